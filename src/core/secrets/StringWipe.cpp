#include "secrets/StringWipe.h"

#include "secrets/MemoryWipe.h"

void WipeString(std::string& text) noexcept
{
    // Growing to the capacity never reallocates, and it makes every byte the
    // buffer holds part of the text, so that all of them may be written.
    text.resize(text.capacity());
    WipeMemory(text.data(), text.size());
    text.clear();
}
