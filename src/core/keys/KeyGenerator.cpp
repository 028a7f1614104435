#include "keys/KeyGenerator.h"

#include "charsets/CharacterSetFamilies.h"
#include "engine/CipherParameters.h"
#include "engine/cipher/Ranrot.h"
#include "engine/Viginere.h"
#include "secrets/StringWipe.h"
#include "settings/SettingsLayout.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <sys/random.h>

namespace {

// The bytes that stand for white space in prepared texts: a key never holds them.
constexpr unsigned char ReservedBytes[] = {0xDE, 0xA5, 0xFE, 0xD0};

bool IsReserved(unsigned char byte)
{
    for (unsigned char reserved : ReservedBytes)
        if (byte == reserved) return true;
    return false;
}

// Ends a collection when the scope is left, whether GetKey finishes or the
// engine raises.
class CollectionEnd
{
public:
    explicit CollectionEnd(KeyGenerator& generator) : generator_(generator) {}
    ~CollectionEnd() { generator_.Stop(); }
    CollectionEnd(const CollectionEnd&) = delete;
    CollectionEnd& operator=(const CollectionEnd&) = delete;

private:
    KeyGenerator& generator_;
};

} // namespace

KeyGenerator::KeyGenerator(TSettingsStore settings, SeedSource seed, Cipher cipher)
    : settings_(std::move(settings)), seed_(std::move(seed)), cipher_(std::move(cipher))
{
}

std::string KeyGenerator::EncryptText(const CipherParameters& parameters)
{
    return RunCipher(parameters, true);
}

std::optional<KeyGenerator::LengthEntry> KeyGenerator::ReadLength(const std::string& text)
{
    // A whole number with an optional sign and nothing else; anything beyond the
    // range of int is still a number and is bounded like any other.
    std::size_t start = 0;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;

    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) return LengthEntry{negative ? DefaultLength : MaxLength, true};
    if (negative) value = -value;
    if (value > MaxLength) return LengthEntry{MaxLength, true};
    if (value < 1) return LengthEntry{DefaultLength, true};
    return LengthEntry{static_cast<int>(value), false};
}

KeyGenerator::TextSets KeyGenerator::StoredTextSets() const
{
    TextSets sets;
    const int count = SetCount(settings_, sfText);
    for (int i = 0; i < count; ++i) sets.names.push_back(SetName(settings_, sfText, i));
    sets.chosen = ChosenIndex(settings_, sfText);
    return sets;
}

std::vector<unsigned char> KeyGenerator::KeySetMembers(const std::string& setText)
{
    std::vector<unsigned char> members;
    for (int b = 0; b < 256 && static_cast<std::size_t>(b) < setText.size(); ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (setText[b] == '1' && !IsReserved(byte)) members.push_back(byte);
    }
    return members;
}

bool KeyGenerator::Start(int setIndex, int keyLength)
{
    Stop();
    if (setIndex < 0) return false;
    // The stored set text itself, for the default set too: a key may come from
    // whatever the store holds for the set the user picked.
    const std::string setText = settings_.ReadString(TSettingsStore::Ascii, SettingsLayout::IndexedName(SettingsLayout::TextSetPrefix, setIndex),
                                                       SettingsLayout::KeyGenSetTextDefault);
    std::vector<unsigned char> chars = KeySetMembers(setText);
    if (chars.empty()) return false;

    // Draw the pools before anything is installed, so a generator failure
    // leaves the active text set untouched.
    const std::size_t length = static_cast<std::size_t>(std::clamp(keyLength, 1, MaxLength));
    const auto count = static_cast<std::uint32_t>(chars.size());
    Pool first(length);
    Pool second(SecondLength);
    {
        Ranrot generator(seed_());
        for (std::size_t k = 0; k < length; ++k) {
            first[k] = generator.Draw(count);
            second[k % SecondLength] = generator.Draw(count);
        }
        for (std::size_t j = length; j < static_cast<std::size_t>(SecondLength); ++j)
            second[j] = generator.Draw(count);
    }

    TCharacterSet keySet{};
    for (unsigned char c : chars) keySet[c] = true;
    keySet_.emplace(keySet);

    chars_ = std::move(chars);
    first_ = std::move(first);
    second_ = std::move(second);
    keyLength_ = static_cast<int>(length);
    pos_ = 0;
    moves_ = 0;
    collecting_ = true;
    return true;
}

bool KeyGenerator::Move(int x, int y)
{
    if (!collecting_) return false;
    // The pools wrap around like the 32-bit integers they are.
    first_[pos_] += static_cast<std::uint32_t>(std::max(x, 0));
    second_[pos_ % SecondLength] += static_cast<std::uint32_t>(std::max(y, 0));
    ++moves_;
    ++pos_;
    if (pos_ == keyLength_) {
        pos_ = 0;
        return true;
    }
    return false;
}

int KeyGenerator::Percentage() const
{
    return static_cast<int>(static_cast<long long>(moves_) * 100 / keyLength_);
}

std::string KeyGenerator::GetKey()
{
    if (!collecting_) return {};
    CollectionEnd end(*this);

    const auto count = static_cast<std::uint32_t>(chars_.size());
    // Both texts decide the key; the engine takes the second as a secret, and
    // what is left of the first is wiped when this scope ends.
    std::string first;
    std::string second;
    const ScopedStringWipe wipeFirst(first);
    const ScopedStringWipe wipeSecond(second);
    first.reserve(first_.size());
    second.reserve(SecondLength);
    for (std::size_t i = 0; i < first_.size(); ++i) {
        first.push_back(static_cast<char>(chars_[first_[i] % count]));
        if (i < static_cast<std::size_t>(SecondLength))
            second.push_back(static_cast<char>(chars_[second_[i] % count]));
    }

    CipherParameters parameters;
    parameters.key = std::move(second);
    parameters.input = first;
    const ScopedStringWipe wipeInput(parameters.input);
    return cipher_(parameters);
}

void KeyGenerator::Stop()
{
    collecting_ = false;
    first_ = {};
    second_ = {};
    chars_.clear();
    pos_ = 0;
    keySet_.reset();
}

std::string KeyGenerator::SeedText()
{
    std::string seed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char when[128];
    if (localtime_r(&now, &local) && std::strftime(when, sizeof when, "%c", &local) > 0) seed = when;

    unsigned char bytes[16];
    std::size_t filled = 0;
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char Hex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < filled; ++i) {
        seed.push_back(Hex[bytes[i] >> 4]);
        seed.push_back(Hex[bytes[i] & 0x0F]);
    }
    // The generator needs at least four characters; the clock alone gives more,
    // but neither source is guaranteed.
    while (seed.size() < 4) seed.push_back('0' + static_cast<char>(now % 10));
    return seed;
}
