#pragma once
// How the stored pairs are protected, as the subkey Keys holds it, and the
// keys that protection needs: the master key derived from the password (once,
// kept in locked memory until the password or the salt changes) and the fresh
// random values of salts and pairs. The key store decides what is stored; this
// class only reads and writes the protection's own values.
#include "keys/PasswordKeys.h"
#include "secrets/SecretString.h"
#include "secrets/SystemRandomness.h"
#include "settings/TSettingsStore.h"

#include <string>

class PairProtection
{
public:
    enum class Form {
        Plain,          // Password false: the pairs are stored as they are
        PasswordKeyed,  // Password true, no salt: every value encrypted with the password itself (earlier versions)
        Salted,         // Password true with a salt: every value under a key of its own
    };

    struct State
    {
        Form form = Form::Plain;
        std::string salt;   // the salt's bytes, while Salted
        PasswordCosts costs;
    };

    // costs are those of every new salt; random gives the salts and the
    // pairs' fresh values.
    PairProtection(PasswordCosts costs, RandomFill random);

    // The form the store holds now. A salt or costs no program writes fail as
    // damage of the settings file (SettingsStoreError).
    State Read(const TSettingsStore& settings) const;

    // Draws a new salt and writes it with the costs of new salts; the caller
    // writes Password and stores the pairs under it. Raises SettingsStoreError
    // (also when the system gives no random bytes: nothing is written then).
    State WriteNewSalt(const TSettingsStore& settings);
    // Deletes the salt and its costs, once the pairs are stored plain.
    static void DeleteSalt(const TSettingsStore& settings);

    // The master key of the password for a salted state: derived at its first
    // use and kept until it is asked for with another password, salt or costs.
    // Raises SettingsStoreError when the system cannot give the memory.
    const SecretString& MasterKey(const State& state, const SecretString& password);
    // Whether MasterKey would derive, rather than give the key it keeps.
    bool MustDerive(const State& state, const SecretString& password) const;

    // A fresh random value for a pair about to be stored, as 32 hexadecimal
    // digits; valueName names the value in the message when the system gives
    // no random bytes.
    std::string NewPairNonce(const std::string& valueName);

    // How many times a master key was derived, for those who watch the cost.
    int Derivations() const { return derivations_; }

private:
    std::string RandomBytes(std::size_t count, const std::string& valueName);

    PasswordCosts costs_;
    RandomFill random_;
    // The last derivation: what it was for, and its result.
    bool derived_ = false;
    SecretString derivedPassword_;
    std::string derivedSalt_;
    PasswordCosts derivedCosts_;
    SecretString master_;
    int derivations_ = 0;
};
