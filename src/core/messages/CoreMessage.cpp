/*
 * Renders a message as English: a plain text is given as it stands, and a template has each part
 * rendered first, recursively, then put into its %1 to %9 places.
 */
#include "messages/CoreMessage.h"

std::string CoreMessage::English() const
{
    if (!IsTemplate()) return data_;
    std::vector<std::string> values;
    values.reserve(parts_.size());
    for (const CoreMessage& part : parts_) values.push_back(part.English());
    return FillPlaceholders(source_, values);
}

std::string FillPlaceholders(const std::string& templateText, const std::vector<std::string>& values)
{
    std::string text;
    text.reserve(templateText.size());
    for (std::size_t at = 0; at < templateText.size(); ++at) {
        const char c = templateText[at];
        // Only 1 to 9 after '%' name a place: "%0" or a final '%' are copied as written, and %3
        // with two values stays as text.
        if (c == '%' && at + 1 < templateText.size() && templateText[at + 1] >= '1' && templateText[at + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(templateText[at + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}
