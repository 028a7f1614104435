#include "keys/KeyGenerator.h"

#include "charsets/CharacterSetFamilies.h"
#include "engine/SecretTextRun.h"
#include "engine/cipher/Ranrot.h"
#include "keys/KeyStoreMessages.h"
#include "settings/SettingsLayout.h"

#include <algorithm>
#include <charconv>
#include <ctime>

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

SecretString KeyGenerator::EncryptText(const SecretString& key, const SecretString& text)
{
    return RunSecretText(key, text, true);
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
        const SecretString seed = seed_();
        Ranrot generator(seed.View());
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

SecretString KeyGenerator::GetKey()
{
    if (!collecting_) return {};
    CollectionEnd end(*this);

    const auto count = static_cast<std::uint32_t>(chars_.size());
    // Both texts decide the key: they are secrets as much as the key is.
    SecretString first;
    SecretString second;
    first.reserve(first_.size());
    second.reserve(SecondLength);
    for (std::size_t i = 0; i < first_.size(); ++i) {
        first.push_back(static_cast<char>(chars_[first_[i] % count]));
        if (i < static_cast<std::size_t>(SecondLength))
            second.push_back(static_cast<char>(chars_[second_[i] % count]));
    }
    return cipher_(second, first);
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

SecretString KeyGenerator::SeedText()
{
    return SeedTextFrom(FillFromSystemRandomness);
}

SecretString KeyGenerator::SeedTextFrom(const RandomFill& random)
{
    // The system's random bytes are what no one can know; without them the
    // clock alone would seed the pools, and a key is refused instead.
    SecretString bytes;
    bytes.resize(16);
    try {
        random(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    } catch (const SystemRandomnessFailure& failure) {
        throw KeyGeneratorError(KeyStoreMessages::NoKeyWithoutRandomness(failure.what()));
    }

    SecretString seed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char when[128];
    if (localtime_r(&now, &local) && std::strftime(when, sizeof when, "%c", &local) > 0) seed = SecretString(when);
    static constexpr char Hex[] = "0123456789abcdef";
    for (unsigned char byte : bytes.View()) {
        seed.push_back(Hex[byte >> 4]);
        seed.push_back(Hex[byte & 0x0F]);
    }
    return seed;
}
