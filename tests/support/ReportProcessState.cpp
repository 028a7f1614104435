// Loaded into a program under test with LD_PRELOAD. When the program ends, it
// writes what the program left of its own protection to the file named by
// CINDRAL_TEST_PROCESS_REPORT: its dumpable flag and its core-file limits
// (soft and hard), as "dumpable N\ncore SOFT HARD\n".
#include <cstdio>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

__attribute__((destructor)) void ReportProcessState()
{
    const char* path = std::getenv("CINDRAL_TEST_PROCESS_REPORT");
    if (!path) return;
    // Straight to the system, past any prctl another library puts in between.
    const long dumpable = syscall(SYS_prctl, PR_GET_DUMPABLE, 0, 0, 0, 0);
    rlimit core{};
    if (getrlimit(RLIMIT_CORE, &core) != 0) return;
    std::FILE* report = std::fopen(path, "w");
    if (!report) return;
    std::fprintf(report, "dumpable %ld\ncore %llu %llu\n", dumpable, static_cast<unsigned long long>(core.rlim_cur),
                 static_cast<unsigned long long>(core.rlim_max));
    std::fclose(report);
}

} // namespace
