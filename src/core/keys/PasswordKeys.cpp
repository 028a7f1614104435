#include "keys/PasswordKeys.h"

#include <sodium.h>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kMostPasses = 1000;
constexpr int kLeastMemoryKiB = 8;
constexpr int kMostMemoryKiB = 4 * 1024 * 1024;

// Keeps the engine keys of this program apart from any other use of BLAKE2b
// with the same master key.
constexpr unsigned char kValueKeyPersonal[crypto_generichash_blake2b_PERSONALBYTES] = {
    'C', 'i', 'n', 'd', 'r', 'a', 'l', ' ', 'p', 'a', 'i', 'r', ' ', 'k', 'e', 'y'};

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

} // namespace

PasswordCosts PasswordCosts::Standard()
{
    // Measured on the project's build machine (2 cores): about 0.3 s of one
    // core and 64 MiB; bench/KeyStoreBench prints the figures.
    return PasswordCosts{8, 64 * 1024};
}

bool PasswordCosts::Acceptable() const
{
    return passes >= 1 && passes <= kMostPasses && memoryKiB >= kLeastMemoryKiB && memoryKiB <= kMostMemoryKiB;
}

bool DeriveMasterKey(const SecretString& password, std::string_view salt, PasswordCosts costs, SecretString& master)
{
    // Safe to call again; it fails only when the system gives no randomness,
    // which the derivation does not use.
    if (sodium_init() < 0) return false;
    if (salt.size() != crypto_pwhash_SALTBYTES || !costs.Acceptable()) return false;
    master.clear();
    master.resize(kMasterKeyBytes);
    const int result = crypto_pwhash(reinterpret_cast<unsigned char*>(master.data()), master.size(), password.data(),
                                     password.size(), Bytes(salt), static_cast<unsigned long long>(costs.passes),
                                     static_cast<std::size_t>(costs.memoryKiB) * 1024, crypto_pwhash_ALG_ARGON2ID13);
    if (result != 0) {
        master.clear();
        return false;
    }
    return true;
}

SecretString StoredValueKey(const SecretString& master, std::string_view valueName, std::string_view pairNonce)
{
    // The name and the fresh value, with a zero byte between them, which
    // neither holds, so that no two pairs of them join into the same text.
    SecretString message(valueName);
    message.push_back('\0');
    message.append(pairNonce);
    SecretString digest;
    digest.resize(crypto_generichash_blake2b_BYTES_MAX);
    crypto_generichash_blake2b_salt_personal(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                                             Bytes(message.View()), message.size(), Bytes(master.View()),
                                             master.size(), nullptr, kValueKeyPersonal);
    SecretString key;
    key.reserve(2 * digest.size());
    for (unsigned char byte : digest.View()) {
        key.push_back(kHexDigits[byte >> 4]);
        key.push_back(kHexDigits[byte & 0x0F]);
    }
    return key;
}

std::string HexText(std::string_view bytes)
{
    std::string text;
    text.reserve(2 * bytes.size());
    for (unsigned char byte : bytes) {
        text.push_back(kHexDigits[byte >> 4]);
        text.push_back(kHexDigits[byte & 0x0F]);
    }
    return text;
}

bool BytesOfHex(std::string_view text, std::size_t bytes, std::string& result)
{
    if (text.size() != 2 * bytes) return false;
    std::string decoded(bytes, '\0');
    for (std::size_t i = 0; i < bytes; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        decoded[i] = static_cast<char>(high * 16 + low);
    }
    result = std::move(decoded);
    return true;
}
