#pragma once
// Wiping the std::string copies of a secret that an interface taking
// std::string makes unavoidable (the settings store, the generator's key text,
// the text the engine transforms for the key store).
#include <string>

// Zeroes every byte the string holds, its whole capacity included (what a move,
// a shorter assignment or a removed line break left behind), and leaves it
// empty. Its buffer, wiped, stays with it until it is freed.
void WipeString(std::string& text) noexcept;

// Wipes a string when the scope that handed it on ends, also by an exception.
class ScopedStringWipe
{
public:
    explicit ScopedStringWipe(std::string& text) : text_(text) {}
    ~ScopedStringWipe() { WipeString(text_); }

    ScopedStringWipe(const ScopedStringWipe&) = delete;
    ScopedStringWipe& operator=(const ScopedStringWipe&) = delete;

private:
    std::string& text_;
};
