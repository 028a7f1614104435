// Drag and drop on the main window: files dropped anywhere are chosen as a
// Browse command would choose them (the encrypted side for decryption, the
// rest of the window for encryption); a text dropped on a pane goes into it.
#include "main/TfrmMain.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

namespace {

// The local paths a drag carries, or none when it carries anything else
// (a link to a web page is dropped as its text).
QStringList LocalPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

bool TfrmMain::DropsOnCryptSide(const QWidget* target) const
{
    return target && (target == grbCrypt || grbCrypt->isAncestorOf(target));
}

bool TfrmMain::AcceptsFileDrag(const QDropEvent* event)
{
    // A run in progress keeps its choice; files dragged meanwhile are refused,
    // and the status line says why.
    return !LocalPaths(event->mimeData()).isEmpty() && !RefuseChoiceWhileBusy();
}

void TfrmMain::DropFiles(const QDropEvent* event, bool encrypt)
{
    const QStringList paths = LocalPaths(event->mimeData());
    Guarded([&] { ChooseGivenFiles(encrypt, paths); });
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptsFileDrag(event)) event->acceptProposedAction();
    else event->ignore();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptsFileDrag(event)) event->acceptProposedAction();
    else event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    if (!AcceptsFileDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    DropFiles(event, !DropsOnCryptSide(childAt(event->position().toPoint())));
}

// Drags over the panes and the file-name edits: files are the window's, so
// their paths never land in a field as text; a text dropped on a pane that
// still shows its prompt replaces the prompt.
bool TfrmMain::FilterDrop(QWidget* field, QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!LocalPaths(drop->mimeData()).isEmpty()) {
        if (!AcceptsFileDrag(drop)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) DropFiles(drop, !DropsOnCryptSide(field));
        return true;
    }
    if (event->type() == QEvent::Drop && drop->mimeData()->hasText()) {
        Guarded([&] {
            if (field == memOrig && origPromptShown) {
                SetPaneText(memOrig, QString());
                origPromptShown = false;
            } else if (field == memCrypt && cryptPromptShown) {
                SetPaneText(memCrypt, QString());
                cryptPromptShown = false;
            }
        });
    }
    return false;
}
