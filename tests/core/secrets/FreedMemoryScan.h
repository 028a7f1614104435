#pragma once
// Looks into every heap block the program frees through operator delete while
// it is armed, and counts the blocks that still hold a piece of one of the
// texts it looks for: a copy of a key or a password, or of a part of it (as an
// outgrown buffer or a block buffer holds), given back to the heap unwiped.
//
// This test program replaces the global operator delete for it; under the
// address sanitizer, whose allocator must see every allocation, it does not,
// and Available() is false.
#include <cstddef>

namespace FreedMemoryScan {

bool Available();

// Starts counting freed blocks that hold any 12 bytes in a row of either text
// (up to 128 bytes each; they are copied into static storage, never onto the
// heap).
void Arm(const char* first, const char* second = nullptr);
// Stops, and returns how many freed blocks held one of the texts.
int Disarm();

} // namespace FreedMemoryScan

// Allocations that fail on demand, in the same test program: once armed, the
// given number of operator new calls succeed and every later one throws
// std::bad_alloc, as memory running out half-way would. Available() as above.
namespace FailingAllocations {

void FailAfter(int allowed);
// Stops failing; returns how many allocations were refused.
int Heal();

} // namespace FailingAllocations

