#pragma once
// The cases of the pinned ciphertext table: every diffusion level, static and
// dynamic permutations at a few percentages, texts under the default text set
// and files under the all-bytes set, a short, a 69-byte and a 3000-byte key,
// and sizes of one block, several blocks and either side of 32768.
#include <cstddef>
#include <string>

namespace pinned {

enum class Mode { Text, File };

inline std::string Key(int which)
{
    if (which == 0) return "key";   // lengthened by the engine to 9 bytes
    const std::size_t length = which == 1 ? 69 : 3000;
    std::string key;
    for (std::size_t i = 0; i < length; ++i) {
        // Printable keys for the first two; the long one runs through every
        // non-zero byte, so bytes above 0x7F seed as negative values.
        key += which == 1 ? static_cast<char>(33 + (i * 7 + i / 5) % 94) : static_cast<char>(1 + (i * 131 + 7) % 255);
    }
    return key;
}

// Texts carry no zero byte; files carry every byte value.
inline std::string Data(Mode mode, std::size_t size)
{
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t value = i * i * 7 + i * 13 + i / 3;
        data[i] = mode == Mode::Text ? static_cast<char>(1 + value % 255) : static_cast<char>(value % 256);
    }
    return data;
}

struct Case
{
    Mode mode;
    int key;          // 0, 1 or 2 for Key()
    int level;        // 0 None, 1 Some, 2 Full
    bool dynamic;
    int percentage;
    std::size_t size;
    const char* sha256;   // of the encrypted bytes
};

} // namespace pinned
