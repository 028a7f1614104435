#include "main/PlainTextPane.h"

#include "main/SecretTextMimeData.h"
#include "main/StandardMenuEntry.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocumentFragment>

PlainTextPane::PlainTextPane(QWidget* parent) : QPlainTextEdit(parent) {}

void PlainTextPane::CutToKeep()
{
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
    RedirectMenuEntry(menu, "edit-cut", this, [this] { CutToKeep(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
