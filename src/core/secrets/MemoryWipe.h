#pragma once
// Zeroing memory that held a key, a password or the key text of a file, in a
// way the compiler cannot drop as a store to memory that is about to be freed.
#include <cstddef>

// Zeroes size bytes at data, then tells the wipe observer (when one is set).
void WipeMemory(void* data, std::size_t size) noexcept;

// Called after every wipe with the memory just zeroed, while it still belongs
// to its owner, so that the observer may read it. Tests watch the wipes through
// it; the programs set none.
using WipeObserver = void (*)(const void* data, std::size_t size);

// Sets the observer (nullptr for none) and returns the one set before.
WipeObserver SetWipeObserver(WipeObserver observer) noexcept;
