/*
 * Sets the dumpable flag and two resource limits with plain system calls, ignoring every return
 * value.
 */
#include "secrets/ProcessHardening.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace ProcessHardening {

void Apply() noexcept
{
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit noCoreFiles{0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFiles);
    rlimit locked{};
    // Skipped when the soft limit already equals the hard one.
    if (getrlimit(RLIMIT_MEMLOCK, &locked) == 0 && locked.rlim_cur != locked.rlim_max) {
        locked.rlim_cur = locked.rlim_max;
        setrlimit(RLIMIT_MEMLOCK, &locked);
    }
}

} // namespace ProcessHardening
