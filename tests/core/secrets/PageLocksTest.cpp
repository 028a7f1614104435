// Secrets stay out of swap while they live: their pages are locked, and a page
// is unlocked only when no secret is left on it. Read from the kernel's own
// count of this process's locked memory.
#include "secrets/PageLocks.h"
#include "secrets/SecretString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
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

// Whether this process may lock a few pages at all.
bool MayLockPages(long pages)
{
    rlimit limit{};
    return getrlimit(RLIMIT_MEMLOCK, &limit) == 0 &&
           (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= static_cast<rlim_t>((pages + 16) * sysconf(_SC_PAGESIZE)));
}

} // namespace

TEST(PageLocks, APageStaysLockedUntilTheLastSecretOnItIsGone)
{
    if (!MayLockPages(2)) GTEST_SKIP() << "this process may not lock memory";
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
    if (!MayLockPages(8)) GTEST_SKIP() << "this process may not lock memory";
    const long before = LockedKilobytes();
    {
        const SecretString key(std::string(5 * 4096, 'k'));
        // Five pages of key, and parts of the pages around them.
        EXPECT_GE(LockedKilobytes(), before + 5 * 4096 / 1024);
    }
    EXPECT_EQ(LockedKilobytes(), before);
}
