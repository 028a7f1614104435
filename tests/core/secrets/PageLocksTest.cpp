// Secrets stay out of swap while they live: their pages are locked, and a page
// is unlocked only when no secret is left on it. Read from the kernel's own
// count of this process's locked memory.
#include "secrets/PageLocks.h"
#include "secrets/SecretString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// VmLck of /proc/self/status, in kB.
long LockedKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmLck:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long PageKilobytes() { return sysconf(_SC_PAGESIZE) / 1024; }

// Whether locking a page shows in VmLck here: a limit of 0 on locked memory,
// or the address sanitizer (which makes mlock do nothing), keeps it from it.
bool LockingShows()
{
    const long page = sysconf(_SC_PAGESIZE);
    void* probe = std::aligned_alloc(static_cast<std::size_t>(page), static_cast<std::size_t>(page));
    const long before = LockedKilobytes();
    const bool shows = mlock(probe, static_cast<std::size_t>(page)) == 0 && LockedKilobytes() > before;
    munlock(probe, static_cast<std::size_t>(page));
    std::free(probe);
    return shows;
}

} // namespace

TEST(PageLocks, APageStaysLockedUntilTheLastSecretOnItIsGone)
{
    if (!LockingShows()) GTEST_SKIP() << "memory is not locked here";
    const long page = sysconf(_SC_PAGESIZE);
    char* const pages = static_cast<char*>(std::aligned_alloc(static_cast<std::size_t>(page), 2 * page));
    ASSERT_NE(pages, nullptr);
    PageLocks& locks = PageLocks::Process();
    const long before = LockedKilobytes();

    locks.Lock(pages + 10, 20);          // on the first page
    locks.Lock(pages + 100, 20);         // on the first page too
    locks.Lock(pages + page - 8, 16);    // across both pages
    EXPECT_EQ(LockedKilobytes(), before + 2 * PageKilobytes());

    locks.Unlock(pages + 10, 20);
    EXPECT_EQ(LockedKilobytes(), before + 2 * PageKilobytes()) << "two secrets are still on the first page";
    locks.Unlock(pages + page - 8, 16);
    EXPECT_EQ(LockedKilobytes(), before + PageKilobytes()) << "the second page holds no secret any more";
    locks.Unlock(pages + 100, 20);
    EXPECT_EQ(LockedKilobytes(), before);
    std::free(pages);
}

TEST(PageLocks, ASecretStringIsLockedWhileItLives)
{
    if (!LockingShows()) GTEST_SKIP() << "memory is not locked here";
    const long before = LockedKilobytes();
    {
        const SecretString key(std::string(5 * 1024 * PageKilobytes(), 'k'));
        // Five pages of key, and parts of the pages around them.
        EXPECT_GE(LockedKilobytes(), before + 5 * PageKilobytes());
    }
    EXPECT_EQ(LockedKilobytes(), before);
}
