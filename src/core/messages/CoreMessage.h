#pragma once
// A message of the program for its user, kept as the English template it is
// written in (places %1 to %9) and the texts that fill the places. cindral-cli
// shows the English; the window shows the template in the user's language and
// fills it with the same texts, some of which are messages of their own.
#include <string>
#include <vector>

// Marks a template for the translators' tools (it stands where they look for
// translatable texts); to the compiler it is the text itself.
#define CINDRAL_MESSAGE(context, text) text

class CoreMessage
{
public:
    CoreMessage() = default;
    // A text that is shown as it is: a path, a number, the system's reason.
    CoreMessage(std::string data) : data_(std::move(data)) {}
    CoreMessage(const char* data) : data_(data) {}
    // A template of the group `context`, filled in order by `parts`.
    CoreMessage(const char* context, const char* source, std::vector<CoreMessage> parts = {})
        : context_(context), source_(source), parts_(std::move(parts))
    {
    }

    bool IsTemplate() const { return source_ != nullptr; }
    const char* Context() const { return context_; }
    const char* Source() const { return source_; }
    const std::vector<CoreMessage>& Parts() const { return parts_; }
    const std::string& Data() const { return data_; }

    std::string English() const;
    operator std::string() const { return English(); }

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    std::vector<CoreMessage> parts_;
    std::string data_;
};

// The template with %1 to %9 replaced by values[0] to values[8], in one pass:
// a value that holds "%2" stays as it is. A place without a value stays too.
std::string FillPlaceholders(const std::string& templateText, const std::vector<std::string>& values);
