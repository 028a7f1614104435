/*
 * Installs a SecurityNotices handler that gathers each notice's text in a list guarded by a mutex
 * and queues one call on the application object's thread. That call takes every text gathered by
 * then and passes them, joined by spaces, to show, but only while the window still exists.
 */
#include "keys/SecurityNoticeLine.h"

#include "translation/CoreMessageText.h"
#include "secrets/SecurityNotices.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <mutex>

namespace {

// The notices given but not shown yet; one showing is on its way while any is.
struct PendingNotices
{
    std::mutex mutex;
    QStringList texts;
};

} // namespace

void ShowSecurityNotices(QObject* window, std::function<void(const QString& text)> show)
{
    const QPointer<QObject> target(window);
    const auto pending = std::make_shared<PendingNotices>();
    SecurityNotices::SetHandler([target, show, pending](const CoreMessage& text) {
        QCoreApplication* application = QCoreApplication::instance();
        if (!application) return;
        {
            const std::lock_guard<std::mutex> guard(pending->mutex);
            pending->texts << CoreMessageText(text);
            // Only the notice that finds the list empty queues a showing. Later notices join the
            // list that queued showing will take, so three notices given before it runs appear as
            // one line.
            if (pending->texts.size() > 1) return;
        }
        QMetaObject::invokeMethod(
            application,
            [target, show, pending] {
                QStringList texts;
                {
                    const std::lock_guard<std::mutex> guard(pending->mutex);
                    texts.swap(pending->texts);
                }
                // The QPointer becomes null once the window is destroyed, so texts taken after
                // that are dropped unshown.
                if (target) show(texts.join(' '));
            },
            Qt::QueuedConnection);
    });
}
