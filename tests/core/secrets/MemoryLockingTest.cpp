// Secrets are kept out of swap as far as the system allows: both programs raise
// their limit of locked memory to the hard limit at start, and when locking is
// still refused, the user is told once and the program goes on.
#include "secrets/ProcessHardening.h"
#include "secrets/SecretString.h"
#include "secrets/SecurityNotices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <linux/capability.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLockingIsReal = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLockingIsReal = false;
#else
constexpr bool kLockingIsReal = true;
#endif
#else
constexpr bool kLockingIsReal = true;
#endif

// Takes the right to lock memory beyond the limit away from this process, as
// an ordinary user has it (a test may run as root).
bool DropTheRightToLockMemory()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (auto& word : data) {
        word.effective &= ~CAP_TO_MASK(CAP_IPC_LOCK);
        word.permitted &= ~CAP_TO_MASK(CAP_IPC_LOCK);
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Run in a child process: each ends it with 0 when it saw what it should.
[[noreturn]] void RaiseTheLimitAtStart()
{
    rlimit limit{};
    getrlimit(RLIMIT_MEMLOCK, &limit);
    if (limit.rlim_max == 0) std::exit(0);   // nothing to raise
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_MEMLOCK, &limit);
    ProcessHardening::Apply();
    rlimit after{};
    getrlimit(RLIMIT_MEMLOCK, &after);
    std::exit(after.rlim_cur == limit.rlim_max ? 0 : 1);
}

[[noreturn]] void LockWithoutTheRight()
{
    if (!DropTheRightToLockMemory()) std::exit(2);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_MEMLOCK, &none) != 0) std::exit(3);
    static std::vector<std::string> told;
    SecurityNotices::SetHandler([](const std::string& text) {
        if (text.rfind("Keys and passwords", 0) == 0) told.push_back(text);
    });
    std::vector<SecretString> secrets;
    for (int i = 0; i < 4; ++i) secrets.emplace_back(std::string(3 * 4096, static_cast<char>('a' + i)));
    if (secrets[3].View() != std::string(3 * 4096, 'd')) std::exit(4);
    if (told.size() != 1) std::exit(10 + static_cast<int>(told.size()));
    // The system's reason stands in the brackets.
    const std::string start = "Keys and passwords cannot be kept out of the swap space: the system refused to lock "
                              "memory (Operation not permitted). ";
    const std::string end = "Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.";
    std::exit(told[0] == start + end ? 0 : 5);
}

} // namespace

TEST(MemoryLocking, TheStartRaisesTheLimitOfLockedMemoryToTheHardLimit)
{
    EXPECT_EXIT(RaiseTheLimitAtStart(), ::testing::ExitedWithCode(0), "");
}

TEST(MemoryLocking, ARefusedLockIsToldOnceAndTheSecretIsStillKept)
{
    if (!kLockingIsReal) GTEST_SKIP() << "the address sanitizer makes mlock do nothing";
    EXPECT_EXIT(LockWithoutTheRight(), ::testing::ExitedWithCode(0), "");
}

// Each notice is given once; those given before anyone shows them wait.
TEST(SecurityNoticesTest, EachTextIsGivenOnceAndWaitsForItsHandler)
{
    SecurityNotices::Post("first notice of this test");
    SecurityNotices::Post("second notice of this test");
    SecurityNotices::Post("first notice of this test");
    std::vector<std::string> given;
    SecurityNotices::SetHandler([&given](const std::string& text) { given.push_back(text); });
    SecurityNotices::Post("second notice of this test");
    SecurityNotices::Post("third notice of this test");
    SecurityNotices::SetHandler({});
    EXPECT_EQ(given, (std::vector<std::string>{"first notice of this test", "second notice of this test",
                                               "third notice of this test"}));
}
