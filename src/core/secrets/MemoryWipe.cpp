#include "secrets/MemoryWipe.h"

#include <atomic>
#include <string.h>

namespace {

std::atomic<WipeObserver> gObserver{nullptr};

} // namespace

void WipeMemory(void* data, std::size_t size) noexcept
{
    if (!data || size == 0) return;
    // Unlike memset, explicit_bzero is never left out because the memory is
    // not read again.
    explicit_bzero(data, size);
    if (const WipeObserver observer = gObserver.load(std::memory_order_acquire)) observer(data, size);
}

WipeObserver SetWipeObserver(WipeObserver observer) noexcept
{
    return gObserver.exchange(observer, std::memory_order_acq_rel);
}
