#pragma once
// The allocator of the memory that holds secrets: its pages are kept out of
// swap where the system allows it (PageLocks), and every byte is wiped before
// the memory goes back to the heap.
#include "secrets/MemoryWipe.h"
#include "secrets/PageLocks.h"

#include <cstddef>
#include <limits>
#include <new>

template <class T>
class SecretAllocator
{
public:
    using value_type = T;

    SecretAllocator() noexcept = default;
    template <class U>
    SecretAllocator(const SecretAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        void* memory = ::operator new(bytes);
        try {
            PageLocks::Process().Lock(memory, bytes);
        } catch (...) {
            ::operator delete(memory);
            throw;
        }
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        WipeMemory(memory, bytes);
        PageLocks::Process().Unlock(memory, bytes);
        ::operator delete(memory);
    }

    template <class U>
    bool operator==(const SecretAllocator<U>&) const noexcept
    {
        return true;
    }
};
