#pragma once
// Random bytes from the operating system (getrandom), for what must not be
// guessed: the salt of the password, the fresh value of each stored pair, the
// seed of the key generator. There is no fallback: when the system cannot give
// them, the operation that needs them fails.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

// The system gave no random bytes; the message says why, for the user.
class SystemRandomnessFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Fills size bytes at data, or raises SystemRandomnessFailure.
using RandomFill = std::function<void(unsigned char* data, std::size_t size)>;

// getrandom(2), waiting for the system's pool to be ready, retried when a
// signal interrupts it.
void FillFromSystemRandomness(unsigned char* data, std::size_t size);
