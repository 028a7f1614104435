#pragma once
// Watches the wipes of secrets through the wipe observer: for each, where it
// was and whether the memory read zero right after it, before it was freed.
#include "secrets/MemoryWipe.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class WipeRecorder
{
public:
    WipeRecorder()
    {
        Wipes().clear();
        Wipes().reserve(4096);
        previous_ = SetWipeObserver(&Record);
    }
    ~WipeRecorder() { SetWipeObserver(previous_); }
    WipeRecorder(const WipeRecorder&) = delete;
    WipeRecorder& operator=(const WipeRecorder&) = delete;

    // Whether one wipe covered all size bytes at data and left them zero.
    static bool Zeroed(const void* data, std::size_t size)
    {
        const auto start = reinterpret_cast<std::uintptr_t>(data);
        return std::any_of(Wipes().begin(), Wipes().end(), [&](const Wipe& wipe) {
            return wipe.readZero && wipe.start <= start && start + size <= wipe.start + wipe.size;
        });
    }

    // Whether a wipe of exactly size bytes left them zero.
    static bool ZeroedBlockOf(std::size_t size)
    {
        return std::any_of(Wipes().begin(), Wipes().end(),
                           [&](const Wipe& wipe) { return wipe.readZero && wipe.size == size; });
    }

private:
    struct Wipe
    {
        std::uintptr_t start;
        std::size_t size;
        bool readZero;
    };

    static std::vector<Wipe>& Wipes()
    {
        static std::vector<Wipe> wipes;
        return wipes;
    }

    static void Record(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        const bool zero = std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
        if (Wipes().size() < Wipes().capacity())
            Wipes().push_back({reinterpret_cast<std::uintptr_t>(data), size, zero});
    }

    WipeObserver previous_ = nullptr;
};
