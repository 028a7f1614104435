#pragma once
// What both programs do first, before they hold any key or password: no crash
// may write their memory to a core file, and no other process of the same user
// may read it. The pages that hold secrets are kept out of swap separately, by
// the allocator of SecretString.
namespace ProcessHardening {

// Marks the process as not dumpable (no core file; /proc/PID/mem and ptrace
// closed to other processes of the user) and sets its core-file limit to 0, a
// second bar should anything make it dumpable again. Nothing depends on either
// succeeding, so a refusal is passed over.
void Apply() noexcept;

} // namespace ProcessHardening
