#pragma once
// The keys that protect the stored pairs. The password is stretched once, with
// Argon2id and a random salt, into a master key; each stored value (NickName_3,
// RealKey_3) then gets an engine key of its own, derived from the master key,
// the value's name and the fresh value its pair got when it was last stored.
// So no two stored values share the generator's draws: one value known in the
// clear (the demonstration pairs are public) tells nothing about another, and
// a value written again at the same place never reuses an old key. A guess of
// the password costs one Argon2id run.
#include "secrets/SecretString.h"

#include <cstddef>
#include <string>
#include <string_view>

// What one derivation of the master key costs: Argon2id's passes over its
// memory, and that memory in KiB. Stored beside the salt, so that a later
// version may raise them and still open what this one stored.
struct PasswordCosts
{
    int passes = 0;
    int memoryKiB = 0;

    // The costs of a new salt: about a third of a second and 64 MiB here.
    static PasswordCosts Standard();
    // Whether stored costs are ones this program runs: passes from 1 to 1000,
    // memory from 8 KiB to 4 GiB. Others come only from a damaged file.
    bool Acceptable() const;

    friend bool operator==(const PasswordCosts&, const PasswordCosts&) = default;
};

inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kMasterKeyBytes = 32;
inline constexpr std::size_t kPairNonceBytes = 16;

// Puts the master key (32 bytes) of the password for a salt of
// kPasswordSaltBytes into master. Returns false, master empty, when the system
// cannot give the memory the costs ask for (or the salt or costs are unusable).
bool DeriveMasterKey(const SecretString& password, std::string_view salt, PasswordCosts costs, SecretString& master);

// The engine key of one stored value: keyed BLAKE2b-512 over the value's name
// and its pair's fresh value, under the master key, written as 128 lower-case
// hexadecimal digits (the engine takes any text as its key).
SecretString StoredValueKey(const SecretString& master, std::string_view valueName, std::string_view pairNonce);

// Bytes as lower-case hexadecimal digits, and back (nothing unless the text is
// exactly bytes * 2 such digits, in either case).
std::string HexText(std::string_view bytes);
bool BytesOfHex(std::string_view text, std::size_t bytes, std::string& result);
