#include "main/PlainTextPane.h"

#include "main/DecryptedTextMimeData.h"

#include <QCoreApplication>
#include <QTextDocumentFragment>

PlainTextPane::PlainTextPane(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &DecryptedTextMimeData::TakeOffClipboard);
}

QMimeData* PlainTextPane::createMimeDataFromSelection() const
{
    return new DecryptedTextMimeData(textCursor().selection().toPlainText());
}
