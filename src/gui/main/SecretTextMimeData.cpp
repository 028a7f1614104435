#include "main/SecretTextMimeData.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace {

// The program's end takes secrets off the clipboard; watched from the first
// secret on.
void WatchQuit()
{
    static QPointer<QCoreApplication> watched;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || watched == application) return;
    QObject::connect(application, &QCoreApplication::aboutToQuit, application, &SecretTextMimeData::TakeOffClipboard);
    watched = application;
}

} // namespace

SecretTextMimeData::SecretTextMimeData(const QString& text, AtQuit atQuit) : atQuit_(atQuit)
{
    setText(text);
    setData(HintFormat, HintSecret);
    WatchQuit();
}

void SecretTextMimeData::Copy(const QString& text)
{
    QGuiApplication::clipboard()->setMimeData(new SecretTextMimeData(text));
}

void SecretTextMimeData::TakeOffClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection()) continue;
        // Only the program's own data is of this class; what another program
        // holds comes as the platform's.
        const auto* secret = qobject_cast<const SecretTextMimeData*>(clipboard->mimeData(mode));
        if (secret && !secret->KeptAtQuit()) clipboard->clear(mode);
    }
}
