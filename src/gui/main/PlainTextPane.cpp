/*
 * Every selection this pane exports, whether by copy, cut or drag, is wrapped as secret mime data.
 * The cutting_ flag is raised only inside CutToKeep, and it decides whether the clipboard keeps
 * the text at quit. The keyboard's Cut and the context menu's Cut are both routed into CutToKeep
 * so the flag is always set for a cut.
 */
#include "main/PlainTextPane.h"

#include "main/SecretTextMimeData.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocumentFragment>

PlainTextPane::PlainTextPane(QWidget* parent) : QPlainTextEdit(parent) {}

void PlainTextPane::CutToKeep()
{
    // cut() builds its data through createMimeDataFromSelection, so the flag has to be up for the
    // whole call.
    cutting_ = true;
    cut();
    cutting_ = false;
}

QMimeData* PlainTextPane::createMimeDataFromSelection() const
{
    return new SecretTextMimeData(textCursor().selection().toPlainText(),
                                  cutting_ ? SecretTextMimeData::AtQuit::Kept : SecretTextMimeData::AtQuit::TakenOff);
}

void PlainTextPane::keyPressEvent(QKeyEvent* event)
{
    // Only an editable pane takes Cut here; a read-only one leaves the key to the base class.
    if (event->matches(QKeySequence::Cut) && !isReadOnly()) {
        CutToKeep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainTextPane::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    // The standard menu names its entries; its Cut comes here instead.
    if (QAction* cutEntry = menu->findChild<QAction*>("edit-cut")) {
        // Dropping every connection first makes CutToKeep the entry's only handler.
        disconnect(cutEntry, &QAction::triggered, nullptr, nullptr);
        connect(cutEntry, &QAction::triggered, this, &PlainTextPane::CutToKeep);
    }
    // popup() does not block, so the menu deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
