/*
 * Counts, for the whole process, the secrets on each memory page, calling mlock when a page's
 * count leaves zero and munlock when it returns to zero; both Lock and Unlock round the secret out
 * to whole pages and work under one mutex.
 */
#include "secrets/PageLocks.h"

#include "engine/SystemErrorText.h"
#include "secrets/SecretsMessages.h"
#include "secrets/SecurityNotices.h"

#include <atomic>
#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct PageRange
{
    std::uintptr_t first;
    std::uintptr_t end;
};

PageRange PagesOf(const void* data, std::size_t size, std::uintptr_t pageSize)
{
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = start / pageSize * pageSize;
    // With 4096-byte pages, 10 bytes at 0x1FFC give first 0x1000 and end 0x3000: two pages, as the
    // secret crosses a page boundary.
    const std::uintptr_t end = (start + size + pageSize - 1) / pageSize * pageSize;
    return {first, end};
}

// The first refusal is told once; the program goes on with the secret in
// pageable memory.
void ReportRefusal(int error)
{
    static std::atomic<bool> reported{false};
    // exchange lets only one caller ever report.
    if (reported.exchange(true)) return;
    SecurityNotices::Post(SecretsMessages::MemoryNotLocked(SystemErrorText(error)));
}

} // namespace

PageLocks& PageLocks::Process()
{
    static PageLocks* const locks = new PageLocks;
    return *locks;
}

PageLocks::PageLocks()
{
    const long size = sysconf(_SC_PAGESIZE);
    pageSize_ = size > 0 ? static_cast<std::uintptr_t>(size) : 4096;
}

void PageLocks::Lock(const void* data, std::size_t size)
{
    if (!data || size == 0) return;
    const PageRange pages = PagesOf(data, size, pageSize_);
    int refusal = 0;
    {
        // Only the first errno is kept; it is reported after the mutex is released.
        const std::lock_guard<std::mutex> guard(mutex_);
        std::uintptr_t page = pages.first;
        try {
            for (; page < pages.end; page += pageSize_) {
                // A refusal is no error: the page is merely not kept out of swap.
                if (secretsOnPage_[page]++ == 0 && mlock(reinterpret_cast<const void*>(page), pageSize_) != 0 &&
                    refusal == 0)
                    refusal = errno;
            }
        } catch (...) {
            // Only operator[] can throw here, before the failing page is counted, so uncounting
            // from first up to page undoes exactly what this call did.
            UncountPages(pages.first, page);
            throw;
        }
    }
    if (refusal != 0) ReportRefusal(refusal);
}

void PageLocks::Unlock(const void* data, std::size_t size) noexcept
{
    if (!data || size == 0) return;
    const PageRange pages = PagesOf(data, size, pageSize_);
    const std::lock_guard<std::mutex> guard(mutex_);
    UncountPages(pages.first, pages.end);
}

void PageLocks::UncountPages(std::uintptr_t first, std::uintptr_t end) noexcept
{
    for (std::uintptr_t page = first; page < end; page += pageSize_) {
        const auto found = secretsOnPage_.find(page);
        // Pages without an entry are skipped, so no count can wrap below zero.
        if (found == secretsOnPage_.end()) continue;
        if (--found->second == 0) {
            secretsOnPage_.erase(found);
            munlock(reinterpret_cast<const void*>(page), pageSize_);
        }
    }
}
