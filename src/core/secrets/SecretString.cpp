/*
 * Copies text into a vector whose allocator locks and wipes its memory, and wipes explicitly only
 * what the vector would leave behind: bytes dropped by clear, shortening or a shorter assignment,
 * and an rvalue std::string source.
 */
#include "secrets/SecretString.h"

#include "secrets/MemoryWipe.h"
#include "secrets/StringWipe.h"

SecretString::SecretString(const char* text) : SecretString(std::string_view(text)) {}

SecretString::SecretString(std::string_view text) : bytes_(text.begin(), text.end()) {}

SecretString::SecretString(const std::string& text) : SecretString(std::string_view(text)) {}

SecretString::SecretString(std::string&& text) : SecretString(std::string_view(text))
{
    // The bytes are copied first, so the source is wiped only once the copy exists.
    WipeString(text);
}

SecretString& SecretString::operator=(const SecretString& other)
{
    if (this != &other) {
        // A shorter text would otherwise leave the end of the longer one
        // behind in the buffer.
        clear();
        bytes_ = other.bytes_;
    }
    return *this;
}

void SecretString::clear() noexcept
{
    WipeMemory(bytes_.data(), bytes_.size());
    bytes_.clear();
}

void SecretString::resize(std::size_t size, char fill)
{
    if (size < bytes_.size()) WipeMemory(bytes_.data() + size, bytes_.size() - size);
    bytes_.resize(size, fill);
}

SecretString& SecretString::append(std::string_view text)
{
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
}

SecretString operator+(const SecretString& a, std::string_view b)
{
    SecretString joined;
    // Reserving the sum first avoids regrowing between the two appends.
    joined.bytes_.reserve(a.size() + b.size());
    joined.append(a.View());
    joined.append(b);
    return joined;
}
