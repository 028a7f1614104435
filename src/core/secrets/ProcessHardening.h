#pragma once
// What both programs do first, before they hold any key or password: no crash
// may write their memory to a core file, and no other process of the same user
// may read it. The pages that hold secrets are kept out of swap separately, by
// the allocator of SecretString.
namespace ProcessHardening {

// Marks the process as not dumpable (no core file; /proc/PID/mem and ptrace
// closed to other processes of the user) and sets its core-file limit to 0, a
// second bar should anything make it dumpable again. Raises the limit of
// locked memory as far as the system allows (its soft limit to the hard one),
// so that the pages of secrets can be locked. Nothing depends on any of these
// succeeding, so a refusal is passed over; a lock refused later is told then.
void Apply() noexcept;

} // namespace ProcessHardening
