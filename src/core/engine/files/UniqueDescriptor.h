/*
 * Owns one descriptor, with -1 meaning none. A move hands the number over and leaves the source at
 * -1, so only one owner ever closes it. Declaring the moves makes the class impossible to copy.
 */
#pragma once
// An open file descriptor that is closed when its owner goes away.
#include <unistd.h>
#include <utility>

class UniqueDescriptor
{
public:
    UniqueDescriptor() = default;
    explicit UniqueDescriptor(int descriptor) : descriptor_(descriptor) {}
    UniqueDescriptor(UniqueDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    UniqueDescriptor& operator=(UniqueDescriptor&& other) noexcept
    {
        // Without this check, a self-move would close the descriptor that it then keeps.
        if (this != &other) {
            Close();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    ~UniqueDescriptor() { Close(); }

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    void Close()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};
