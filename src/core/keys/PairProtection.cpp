/*
 * Decides how the stored pairs are protected and supplies the master key. Read classifies the Keys
 * subkey as plain, password-keyed (flag set, no salt) or salted, checking the stored salt and
 * costs. WriteNewSalt draws a random salt and writes it with this object's costs; DeleteSalt
 * removes those three values. MasterKey keeps the last derived key together with the password,
 * salt and costs it came from, and derives again only when one of them differs; MustDerive reports
 * whether that would happen.
 */
#include "keys/PairProtection.h"

#include "keys/KeyStoreMessages.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsMessages.h"

#include <utility>

namespace {

using namespace SettingsLayout;

} // namespace

PairProtection::PairProtection(PasswordCosts costs, RandomFill random) : costs_(costs), random_(std::move(random)) {}

PairProtection::State PairProtection::Read(const TSettingsStore& settings) const
{
    State state;
    // Without the flag the state is returned as constructed, and no salt is read.
    if (!settings.ReadBool(TSettingsStore::Keys, Password, PasswordDefault)) return state;
    const std::string saltText = settings.ReadString(TSettingsStore::Keys, PasswordSalt, "");
    // An empty or missing salt marks the earlier form, in which the password itself keys every
    // value.
    if (saltText.empty()) {
        state.form = Form::PasswordKeyed;
        return state;
    }
    // A salt that is present but not the expected number of hex bytes counts as damage, not as the
    // earlier form.
    if (!BytesOfHex(saltText, kPasswordSaltBytes, state.salt))
        throw SettingsStoreError::FailedToGetData(
            PasswordSalt, SettingsMessages::Damaged(settings.DatabasePath(),
                                                    KeyStoreMessages::NoSalt(PasswordSalt, kPasswordSaltBytes)));
    // Missing costs read as 0 and must pass Acceptable before any derivation uses them.
    state.costs.passes = settings.ReadInteger(TSettingsStore::Keys, PasswordPasses, 0);
    state.costs.memoryKiB = settings.ReadInteger(TSettingsStore::Keys, PasswordMemoryKiB, 0);
    if (!state.costs.Acceptable())
        throw SettingsStoreError::FailedToGetData(
            PasswordPasses,
            SettingsMessages::Damaged(settings.DatabasePath(),
                                      KeyStoreMessages::UnusableCosts(PasswordPasses, state.costs.passes,
                                                                      PasswordMemoryKiB, state.costs.memoryKiB)));
    state.form = Form::Salted;
    return state;
}

std::string PairProtection::RandomBytes(std::size_t count, const std::string& valueName)
{
    std::string bytes(count, '\0');
    try {
        random_(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    } catch (const SystemRandomnessFailure& failure) {
        // A randomness failure becomes a failed write of the value being made, raised before
        // anything is written.
        throw SettingsStoreError::FailedToSetData(valueName,
                                                  KeyStoreMessages::NothingStoredWithoutRandomness(failure.what()));
    }
    return bytes;
}

PairProtection::State PairProtection::WriteNewSalt(const TSettingsStore& settings)
{
    State state;
    state.form = Form::Salted;
    state.salt = RandomBytes(kPasswordSaltBytes, PasswordSalt);
    state.costs = costs_;
    settings.WriteString(TSettingsStore::Keys, PasswordSalt, HexText(state.salt));
    settings.WriteInteger(TSettingsStore::Keys, PasswordPasses, state.costs.passes);
    settings.WriteInteger(TSettingsStore::Keys, PasswordMemoryKiB, state.costs.memoryKiB);
    return state;
}

void PairProtection::DeleteSalt(const TSettingsStore& settings)
{
    for (const char* name : {PasswordSalt, PasswordPasses, PasswordMemoryKiB})
        settings.DeleteValue(TSettingsStore::Keys, name);
}

bool PairProtection::MustDerive(const State& state, const SecretString& password) const
{
    return !(derived_ && derivedSalt_ == state.salt && derivedCosts_ == state.costs && derivedPassword_ == password);
}

const SecretString& PairProtection::MasterKey(const State& state, const SecretString& password)
{
    if (!MustDerive(state, password)) return master_;
    // Cleared before deriving, so a derivation that throws leaves no cached key matched to the old
    // inputs.
    derived_ = false;
    ++derivations_;
    if (!DeriveMasterKey(password, state.salt, state.costs, master_))
        throw SettingsStoreError::FailedToGetData(PasswordSalt,
                                                  KeyStoreMessages::NoMemoryForDerivation(state.costs.memoryKiB));
    // The inputs are recorded only after success; a later call with the same password, salt and
    // costs returns master_ at once.
    derivedPassword_ = password;
    derivedSalt_ = state.salt;
    derivedCosts_ = state.costs;
    derived_ = true;
    return master_;
}

std::string PairProtection::NewPairNonce(const std::string& valueName)
{
    return HexText(RandomBytes(kPairNonceBytes, valueName));
}
