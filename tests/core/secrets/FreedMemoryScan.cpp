/*
 * Replaces the global operator new and delete so tests can find unwiped copies of texts in freed
 * heap blocks and make allocations fail on demand. Arm copies up to two texts into static storage
 * and turns the scan on. While it is on, each delete passes its block to ScanBeforeFree, which
 * counts that block once if it holds a run of up to 12 bytes of either text; Disarm returns the
 * count. FailAfter lets a given number of new calls through and then throws std::bad_alloc until
 * Heal. Under the address sanitizer the operators are not replaced, so neither count ever moves.
 */
#include "FreedMemoryScan.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CINDRAL_SCAN_FREED_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CINDRAL_SCAN_FREED_MEMORY 0
#endif
#endif
#ifndef CINDRAL_SCAN_FREED_MEMORY
#define CINDRAL_SCAN_FREED_MEMORY 1
#endif

namespace {

constexpr std::size_t kLongestText = 128;
// As much of a text as a block must hold to count.
constexpr std::size_t kPiece = 12;

struct Texts
{
    std::atomic<bool> armed{false};
    std::atomic<int> found{0};
    char text[2][kLongestText] = {};
    std::size_t length[2] = {0, 0};
} gScan;

void Remember(int slot, const char* text)
{
    // Texts are cut to their first 128 bytes, and a null text leaves the slot empty so the scan
    // skips it.
    gScan.length[slot] = text ? std::min(std::strlen(text), kLongestText) : 0;
    if (text) std::memcpy(gScan.text[slot], text, gScan.length[slot]);
}

[[maybe_unused]] void ScanBeforeFree(void* block)
{
    if (!block || !gScan.armed.load(std::memory_order_acquire)) return;
    // The whole usable size is searched, which may be more than was asked for.
    const std::size_t size = malloc_usable_size(block);
    for (int slot = 0; slot < 2; ++slot) {
        const std::size_t length = gScan.length[slot];
        // A window of min(12, length) bytes slides along the text: a 20-byte text gives starts 0
        // to 8, and a 5-byte text gives one window.
        for (std::size_t start = 0; start + std::min(kPiece, length) <= length && length > 0; ++start) {
            if (memmem(block, size, gScan.text[slot] + start, std::min(kPiece, length))) {
                gScan.found.fetch_add(1, std::memory_order_relaxed);
                return;
            }
        }
    }
}

} // namespace

namespace FreedMemoryScan {

bool Available() { return CINDRAL_SCAN_FREED_MEMORY != 0; }

void Arm(const char* first, const char* second)
{
    Remember(0, first);
    Remember(1, second);
    gScan.found.store(0);
    gScan.armed.store(true, std::memory_order_release);
}

int Disarm()
{
    gScan.armed.store(false, std::memory_order_release);
    return gScan.found.load();
}

} // namespace FreedMemoryScan

namespace {

struct Failing
{
    std::atomic<bool> armed{false};
    std::atomic<int> left{0};
    std::atomic<int> refused{0};
} gFailing;

} // namespace

namespace FailingAllocations {

void FailAfter(int allowed)
{
    gFailing.left.store(allowed);
    gFailing.refused.store(0);
    gFailing.armed.store(true, std::memory_order_release);
}

int Heal()
{
    gFailing.armed.store(false, std::memory_order_release);
    return gFailing.refused.load();
}

} // namespace FailingAllocations

#if CINDRAL_SCAN_FREED_MEMORY
void* operator new(std::size_t size)
{
    // fetch_sub returns the count before it falls, so FailAfter(2) lets two calls through and the
    // third throws.
    if (gFailing.armed.load(std::memory_order_acquire) && gFailing.left.fetch_sub(1) <= 0) {
        gFailing.refused.fetch_add(1);
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }

// The operator new above takes its memory from malloc, so these give it back
// with free.
void operator delete(void* block) noexcept
{
    ScanBeforeFree(block);
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    ScanBeforeFree(block);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    ScanBeforeFree(block);
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    ScanBeforeFree(block);
    std::free(block);
}
#endif
