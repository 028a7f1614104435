#include "main/DecryptedTextMimeData.h"

#include <QClipboard>
#include <QGuiApplication>

DecryptedTextMimeData::DecryptedTextMimeData(const QString& text)
{
    setText(text);
    setData(HintFormat, HintSecret);
}

void DecryptedTextMimeData::TakeOffClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
        // Only the program's own data is of this class; what another program
        // holds comes as the platform's.
        if (qobject_cast<const DecryptedTextMimeData*>(clipboard->mimeData(mode))) clipboard->clear(mode);
    }
}
