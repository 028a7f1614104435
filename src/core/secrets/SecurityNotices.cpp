/*
 * One shared record, under one mutex, of the handler, the texts already posted and the notices
 * awaiting a handler.
 */
#include "secrets/SecurityNotices.h"

#include <mutex>
#include <set>
#include <vector>

namespace SecurityNotices {
namespace {

struct Notices
{
    std::mutex mutex;
    Handler handler;
    std::set<std::string> given;
    std::vector<CoreMessage> waiting;
};

// Never destroyed, so a notice posted during the program's exit still finds it.
Notices& TheNotices()
{
    static Notices* const notices = new Notices;
    return *notices;
}

} // namespace

void Post(const CoreMessage& text)
{
    Notices& notices = TheNotices();
    Handler handler;
    {
        const std::lock_guard<std::mutex> guard(notices.mutex);
        // Texts are compared as English, so a notice that is waiting counts as given and is never
        // queued twice.
        if (!notices.given.insert(text.English()).second) return;
        if (!notices.handler) {
            notices.waiting.push_back(text);
            return;
        }
        handler = notices.handler;
    }
    handler(text);
}

void SetHandler(Handler handler)
{
    Notices& notices = TheNotices();
    std::vector<CoreMessage> waiting;
    {
        const std::lock_guard<std::mutex> guard(notices.mutex);
        notices.handler = handler;
        // Waiting notices are taken under the lock and delivered after it; an empty handler leaves
        // them queued.
        if (handler) waiting.swap(notices.waiting);
    }
    for (const CoreMessage& text : waiting) handler(text);
}

} // namespace SecurityNotices
