#pragma once
// The one type that holds keys, passwords and the contents of key files: a
// byte string whose memory is kept out of swap where the system allows it and
// wiped whenever it is given up, whether the string is destroyed, emptied,
// shortened, assigned over or outgrows its buffer.
//
// It converts where the engine and the store need bytes: View() reads it in
// place, and a std::string is made only by an explicit std::string(View()).
// Texts come in by copy; a std::string given as an rvalue is taken over and
// the source is wiped.
#include "secrets/SecretAllocator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class SecretString
{
public:
    SecretString() = default;
    SecretString(const char* text);
    SecretString(std::string_view text);
    SecretString(const std::string& text);
    // Takes the text over; the source is wiped and left empty.
    SecretString(std::string&& text);

    SecretString(const SecretString&) = default;
    SecretString(SecretString&&) noexcept = default;
    SecretString& operator=(const SecretString& other);
    // The text held before is wiped as its buffer is given up.
    SecretString& operator=(SecretString&&) noexcept = default;
    ~SecretString() = default;

    std::string_view View() const { return {bytes_.data(), bytes_.size()}; }
    const char* data() const { return bytes_.data(); }
    char* data() { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    char back() const { return bytes_.back(); }

    // Wipes the text and leaves the string empty.
    void clear() noexcept;
    // Shortening wipes the bytes cut off; lengthening appends fill.
    void resize(std::size_t size, char fill = '\0');
    void pop_back() { resize(size() - 1); }
    void push_back(char c) { bytes_.push_back(c); }
    // Takes room for size bytes at once; the buffer given up is wiped.
    void reserve(std::size_t size) { bytes_.reserve(size); }
    SecretString& append(std::string_view text);

    friend bool operator==(const SecretString& a, const SecretString& b) { return a.View() == b.View(); }
    friend SecretString operator+(const SecretString& a, std::string_view b);

private:
    std::vector<char, SecretAllocator<char>> bytes_;
};
