#pragma once
// Keeps the memory pages that hold secrets out of swap. A page is locked
// (mlock) when the first secret on it arrives and unlocked when the last one
// leaves, so freeing one secret never unlocks a neighbour on the same page.
// Locking is best effort: where the system refuses it (a limit on locked
// memory, no right to lock), the secret simply stays in pageable memory, and
// the first refusal is told once through SecurityNotices.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

class PageLocks
{
public:
    // The one table of the process. It is never destroyed, so secrets freed
    // during the program's exit still find it.
    static PageLocks& Process();

    // Counts a secret of size bytes at data on each page it touches, locking
    // the pages that had none. Throws std::bad_alloc, locking nothing, when
    // the table cannot grow.
    void Lock(const void* data, std::size_t size);
    // Uncounts it, unlocking the pages that hold no secret any more.
    void Unlock(const void* data, std::size_t size) noexcept;

private:
    PageLocks();
    // Uncounts the pages from first up to end; the mutex is held.
    void UncountPages(std::uintptr_t first, std::uintptr_t end) noexcept;

    std::uintptr_t pageSize_;
    std::mutex mutex_;
    std::unordered_map<std::uintptr_t, std::size_t> secretsOnPage_;
};
