#pragma once
// The key generator's logic: a key of a chosen length whose characters all come
// from a chosen text set, made from the clock, operating-system randomness and
// the mouse positions the window feeds in. Without the system's randomness it
// makes no key at all (KeyGeneratorError): the clock alone is no secret.
//
// Start installs the key set (the chosen text set without the four reserved
// bytes) as the active text set and fills two pools with numbers drawn from a
// generator seeded by the seed text; every mouse position is added into the
// pools; GetKey reduces the pools to two texts of key-set characters and passes
// the first through the cipher engine keyed with the second. The previous
// active text set is put back on every way out of a collection: GetKey (also
// when the engine fails), Stop and destruction.
#include "charsets/ActiveSetTable.h"
#include "engine/CipherParameters.h"
#include "engine/LongestKey.h"
#include "secrets/SecretAllocator.h"
#include "secrets/SecretString.h"
#include "secrets/SystemRandomness.h"
#include "settings/TSettingsStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// No key can be made; the message says why, for the user.
class KeyGeneratorError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class KeyGenerator
{
public:
    static constexpr int DefaultLength = 100;
    // The longest key the program takes anywhere.
    static constexpr int MaxLength = static_cast<int>(kLongestKey);
    static constexpr int SecondLength = 800;

    // The text that seeds the pools' generator; at least 4 characters.
    using SeedSource = std::function<SecretString()>;

    // The engine pass that turns the first pool's text into the key, keyed
    // with the second's.
    using Cipher = std::function<SecretString(const SecretString& key, const SecretString& text)>;

    explicit KeyGenerator(TSettingsStore settings = TSettingsStore(), SeedSource seed = &SeedText,
                          Cipher cipher = &EncryptText);
    ~KeyGenerator() = default;
    KeyGenerator(const KeyGenerator&) = delete;
    KeyGenerator& operator=(const KeyGenerator&) = delete;

    // The key length for the text of the length field: nothing when the text is
    // not a whole number (the dialog starts afresh); MaxLength for anything
    // longer and DefaultLength for anything below 1, marked as corrected so the
    // field shows the length used.
    struct LengthEntry
    {
        int length = DefaultLength;
        bool corrected = false;
    };
    static std::optional<LengthEntry> ReadLength(const std::string& text);

    // The names of the stored text sets and the index of the chosen one.
    struct TextSets
    {
        std::vector<std::string> names;
        int chosen = 0;
    };
    TextSets StoredTextSets() const;

    // The byte values of a stored set text that a key may use, ascending: the
    // members ("1") without the reserved bytes that stand for white space.
    static std::vector<unsigned char> KeySetMembers(const std::string& setText);

    // Begins a collection for a key of keyLength characters (1..MaxLength) from
    // the stored text set setIndex. Returns false, changing nothing, when that
    // set has no character a key may use; raises KeyGeneratorError, changing
    // nothing, when the system gives no random bytes. A collection already
    // running is dropped first.
    bool Start(int setIndex, int keyLength);

    // Adds one mouse position (relative to the frame, not negative) into the
    // pools. Returns true when this movement completed a pass over the first
    // pool, from which on a key may be taken.
    bool Move(int x, int y);

    // Movements since Start in percent of the key length; rises past 100.
    int Percentage() const;
    bool Collecting() const { return collecting_; }
    int KeyLength() const { return keyLength_; }
    // Whether the key set is installed as the active text set.
    bool SetInstalled() const { return keySet_.has_value(); }

    // Builds the key from the pools; ends the collection, releases the pools and
    // puts the previous text set back, also when the engine raises (its
    // Viginere_Errors or Ranrot_Errors propagate).
    SecretString GetKey();

    // Ends a collection without a key (Cancel, closing the window).
    void Stop();

    // The local date and time as text followed by 16 operating-system random
    // bytes written as hexadecimal digits. Raises KeyGeneratorError when the
    // system gives none.
    static SecretString SeedText();
    static SecretString SeedTextFrom(const RandomFill& random);
    // One unwatched engine run that encrypts a text: text mode, no diffusion,
    // no permutation, the active text set.
    static SecretString EncryptText(const SecretString& key, const SecretString& text);

private:
    TSettingsStore settings_;
    SeedSource seed_;
    Cipher cipher_;
    bool collecting_ = false;
    int keyLength_ = DefaultLength;
    std::vector<unsigned char> chars_;
    // The pools decide the key: wiped when freed, kept out of swap.
    using Pool = std::vector<std::uint32_t, SecretAllocator<std::uint32_t>>;
    Pool first_;
    Pool second_;
    int pos_ = 0;
    int moves_ = 0;
    std::optional<ScopedTextFlags> keySet_;
};
