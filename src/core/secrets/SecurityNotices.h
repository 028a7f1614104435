#pragma once
// Notices about how well the user's secrets are kept that are no failure: the
// program goes on, but the user should know (memory that could not be locked,
// a settings file that others could read). Each text is given once per run of
// the program; the program shows it its own way (the window in its status
// line, cindral-cli on standard error).
#include "messages/CoreMessage.h"

#include <functional>
#include <string>

namespace SecurityNotices {

using Handler = std::function<void(const CoreMessage& text)>;

// Hands the text to the handler, unless the same text was given before. Safe
// on any thread; the handler runs on the posting thread, outside any lock of
// the poster's (it must not post itself).
void Post(const CoreMessage& text);

// Sets the handler (an empty one for none). Notices posted while there was
// none are handed to the new one at once, in the order they came.
void SetHandler(Handler handler);

} // namespace SecurityNotices
