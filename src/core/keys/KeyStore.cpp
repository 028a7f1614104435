#include "keys/KeyStore.h"

#include "charsets/ActiveSetTable.h"
#include "engine/SecretTextRun.h"
#include "keys/DemoKeys.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTransaction.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr const char* kNrKeys = "nrKeys";
constexpr const char* kKeyIndex = "KeyIndex";
constexpr const char* kPassword = "Password";
constexpr const char* kScratchKey = "RealKey_?";
constexpr const char* kMissingValue = "...";
constexpr const char* kShortPasswordSuffix = "q#k?:7";

std::string NicknameName(int index) { return "NickName_" + std::to_string(index); }
std::string RealKeyName(int index) { return "RealKey_" + std::to_string(index); }
std::string NonceName(int index) { return SettingsLayout::IndexedName(SettingsLayout::PairNoncePrefix, index); }

// One engine run over a stored nickname or key: text mode, unwatched, no
// diffusion and no permutation, so the result has the length of the input;
// the caller has installed the built-in default text set. Keys, texts and
// results stay in locked, wiped memory throughout.
SecretString Transform(const SecretString& key, const SecretString& text, bool encrypt)
{
    return RunSecretText(key, text, encrypt);
}

} // namespace

KeyStore::KeyStore(TSettingsStore settings, PasswordCosts costs, RandomFill random)
    : settings_(std::move(settings)), protection_(costs, std::move(random))
{
}

void KeyStore::ResetViewProgress()
{
    if (!view_) return;
    view_->SetStatusText("");
    view_->SetProgressPosition(0);
}

void KeyStore::CheckIndex(int index) const
{
    if (index < 0 || index >= nrKeys_ || index >= static_cast<int>(nicknames_.size()))
        throw std::out_of_range("No nickname/key pair " + std::to_string(index));
}

void KeyStore::ReadPair(int index, const PairProtection::State& state, std::string& nickname, SecretString& key)
{
    SecretString storedNickname = settings_.ReadSecret(TSettingsStore::Keys, NicknameName(index), kMissingValue);
    SecretString storedKey = settings_.ReadSecret(TSettingsStore::Keys, RealKeyName(index), kMissingValue);
    if (state.form == PairProtection::Form::Plain) {
        nickname.assign(storedNickname.View());
        key = std::move(storedKey);
        return;
    }
    // Stored pairs are always processed with the default text set, whatever
    // set the user has chosen; the guard puts the user's set back also when
    // a run fails.
    const ScopedTextFlags defaultTextSet(BuiltInDefault(sfText));
    if (state.form == PairProtection::Form::PasswordKeyed) {
        // The earlier form: the password itself is every value's key.
        nickname.assign(Transform(enteredPassword_, storedNickname, false).View());
        key = Transform(enteredPassword_, storedKey, false);
        return;
    }
    // A missing fresh value, like a missing text, gives nonsense, not a message.
    const std::string nonce = settings_.ReadString(TSettingsStore::Keys, NonceName(index), "");
    const SecretString& master = protection_.MasterKey(state, StretchedPassword());
    nickname.assign(Transform(StoredValueKey(master, NicknameName(index), nonce), storedNickname, false).View());
    key = Transform(StoredValueKey(master, RealKeyName(index), nonce), storedKey, false);
}

void KeyStore::WritePair(int index, const std::string& nickname, const SecretString& key,
                         const PairProtection::State& state)
{
    if (state.form == PairProtection::Form::Plain) {
        settings_.WriteString(TSettingsStore::Keys, NicknameName(index), nickname);
        settings_.WriteSecret(TSettingsStore::Keys, RealKeyName(index), key);
        settings_.DeleteValue(TSettingsStore::Keys, NonceName(index));
        return;
    }
    if (state.form == PairProtection::Form::PasswordKeyed) {
        // A store of the earlier form keeps it until every pair is stored
        // again at once (StoreAllPairs): a single pair stored after a wrong
        // password at start then spoils that pair only, as it always did, and
        // never all of them.
        const ScopedTextFlags defaultTextSet(BuiltInDefault(sfText));
        const SecretString storedNickname = Transform(enteredPassword_, SecretString(nickname), true);
        const SecretString storedKey = Transform(enteredPassword_, key, true);
        settings_.WriteSecret(TSettingsStore::Keys, NicknameName(index), storedNickname);
        settings_.WriteSecret(TSettingsStore::Keys, RealKeyName(index), storedKey);
        return;
    }
    // A fresh random value every time the pair is stored: its values' keys are
    // new ones, so an old copy of a value stored here before (in a backup, or
    // one of the public demonstration pairs) gives no draws for the new one.
    const std::string nonce = protection_.NewPairNonce(NonceName(index));
    const SecretString& master = protection_.MasterKey(state, StretchedPassword());
    SecretString storedNickname;
    SecretString storedKey;
    {
        const ScopedTextFlags defaultTextSet(BuiltInDefault(sfText));
        storedNickname = Transform(StoredValueKey(master, NicknameName(index), nonce), SecretString(nickname), true);
        storedKey = Transform(StoredValueKey(master, RealKeyName(index), nonce), key, true);
    }
    settings_.WriteSecret(TSettingsStore::Keys, NicknameName(index), storedNickname);
    settings_.WriteSecret(TSettingsStore::Keys, RealKeyName(index), storedKey);
    settings_.WriteString(TSettingsStore::Keys, NonceName(index), nonce);
}

void KeyStore::LoadPair(int index)
{
    if (index < 0) throw std::out_of_range("No nickname/key pair " + std::to_string(index));
    std::string nickname;
    SecretString key;
    ReadPair(index, protection_.Read(settings_), nickname, key);
    const auto needed = static_cast<std::size_t>(index) + 1;
    if (nicknames_.size() < needed) nicknames_.resize(needed);
    if (realKeys_.size() < needed) realKeys_.resize(needed);
    nicknames_[index] = std::move(nickname);
    realKeys_[index] = std::move(key);
    ResetViewProgress();
}

void KeyStore::StorePair(int index)
{
    CheckIndex(index);
    SettingsTransaction transaction(settings_);
    WritePair(index, nicknames_[index], realKeys_[index], protection_.Read(settings_));
    settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, index);
    transaction.Commit();
    ResetViewProgress();
}

void KeyStore::AllOrNothing(const std::function<void()>& change)
{
    std::vector<std::string> nicknames = nicknames_;
    std::vector<SecretString> realKeys = realKeys_;
    const int nrKeys = nrKeys_;
    SecretString enteredPassword = enteredPassword_;
    try
    {
        SettingsTransaction transaction(settings_);
        change();
        transaction.Commit();
    }
    catch (...)
    {
        nicknames_ = std::move(nicknames);
        realKeys_ = std::move(realKeys);
        nrKeys_ = nrKeys;
        enteredPassword_ = std::move(enteredPassword);
        throw;
    }
}

void KeyStore::StoreAllPairs(int keyIndex)
{
    AllOrNothing([&] {
        // Every pair is stored again here, so a protected store of the
        // earlier form takes a salt and the salted form, all pairs at once.
        if (protection_.Read(settings_).form == PairProtection::Form::PasswordKeyed)
            protection_.WriteNewSalt(settings_);
        for (int i = 0; i < nrKeys_; ++i) StorePair(i);
        settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, keyIndex);
    });
}

void KeyStore::LoadAllPairs(int count)
{
    nicknames_.clear();
    realKeys_.clear();
    nrKeys_ = count > 0 ? count : 0;
    nicknames_.resize(nrKeys_);
    realKeys_.resize(nrKeys_);
    if (nrKeys_ == 0) return;
    const PairProtection::State state = protection_.Read(settings_);
    for (int i = 0; i < nrKeys_; ++i) {
        ReadPair(i, state, nicknames_[i], realKeys_[i]);
        ResetViewProgress();
    }
}

void KeyStore::LoadKeyList(KeyListView& view)
{
    view_ = &view;
    int chosen = settings_.ReadInteger(TSettingsStore::Keys, kKeyIndex, 1);
    const int stored = settings_.ReadCount(TSettingsStore::Keys, kNrKeys, 0);

    view.ClearKeyBox();
    nicknames_.clear();
    realKeys_.clear();
    nrKeys_ = 0;

    if (stored > 0)
    {
        LoadAllPairs(stored);
    }
    else
    {
        StoreDemoPairs(chosen);
    }

    for (const std::string& nickname : nicknames_) view.AppendKeyItem(nickname);

    // A KeyIndex outside the list can only come from a hand-edited store.
    if (chosen < 0 || chosen >= nrKeys_) chosen = 0;
    view.SelectKeyItem(chosen);
    view.SetKeyIndex(chosen);
    view.SetCurrentKey(realKeys_[chosen]);
    view.KeyBoxSelectionChanged();
}

void KeyStore::StoreDemoPairs(int& chosen)
{
    // The lists are empty here, so a failure leaves them matching the store,
    // which keeps holding no pair.
    AllOrNothing([&] {
        if (const int stored = settings_.ReadCount(TSettingsStore::Keys, kNrKeys, 0); stored > 0)
        {
            chosen = settings_.ReadInteger(TSettingsStore::Keys, kKeyIndex, 1);
            LoadAllPairs(stored);
            return;
        }
        for (NicknameKeyPair& pair : DemoPairs())
        {
            nicknames_.push_back(std::move(pair.nickname));
            realKeys_.emplace_back(std::move(pair.key));
        }
        nrKeys_ = static_cast<int>(nicknames_.size());
        // The count goes last, so a failure half-way leaves no count of pairs
        // that are not all there.
        for (int i = 0; i < nrKeys_; ++i) StorePair(i);
        settings_.WriteInteger(TSettingsStore::Keys, kNrKeys, nrKeys_);
        settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, chosen);
    });
}

int KeyStore::ReloadPairs()
{
    const int keyIndex = settings_.ReadInteger(TSettingsStore::Keys, kKeyIndex, 0);
    LoadAllPairs(settings_.ReadCount(TSettingsStore::Keys, kNrKeys, 0));
    return keyIndex >= 0 && keyIndex < nrKeys_ ? keyIndex : 0;
}

int KeyStore::AddPair(const std::string& nickname, const SecretString& key)
{
    const int index = nrKeys_;
    AllOrNothing([&] {
        nicknames_.resize(index);
        realKeys_.resize(index);
        nicknames_.push_back(nickname);
        realKeys_.push_back(key);
        nrKeys_ = index + 1;
        StorePair(index);
        settings_.WriteInteger(TSettingsStore::Keys, kNrKeys, nrKeys_);
    });
    return index;
}

void KeyStore::ModifyPair(int index, const std::string& nickname, const SecretString& key)
{
    CheckIndex(index);
    AllOrNothing([&] {
        nicknames_[index] = nickname;
        realKeys_[index] = key;
        StorePair(index);
    });
}

int KeyStore::DeletePair(int index, int keyIndex)
{
    CheckIndex(index);
    AllOrNothing([&] {
        const int remaining = nrKeys_ - 1;
        for (int j = index; j < remaining; ++j)
        {
            nicknames_[j] = nicknames_[j + 1];
            realKeys_[j] = realKeys_[j + 1];
            StorePair(j);
        }
        nrKeys_ = remaining;
        settings_.WriteInteger(TSettingsStore::Keys, kNrKeys, nrKeys_);
        settings_.DeleteValue(TSettingsStore::Keys, NicknameName(nrKeys_));
        settings_.DeleteValue(TSettingsStore::Keys, RealKeyName(nrKeys_));
        settings_.DeleteValue(TSettingsStore::Keys, NonceName(nrKeys_));
        // Keep the lists exactly nrKeys long, so nothing reads the moved-out entry.
        nicknames_.resize(nrKeys_);
        realKeys_.resize(nrKeys_);

        if (keyIndex >= nrKeys_)
        {
            keyIndex = nrKeys_ > 0 ? nrKeys_ - 1 : 0;
            settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, keyIndex);
        }
    });
    return keyIndex;
}

SecretString KeyStore::ChooseKey(int index)
{
    if (index < 0 || index >= nrKeys_ || index >= static_cast<int>(realKeys_.size())) return {};
    settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, index);
    return realKeys_[index];
}

bool KeyStore::CanStoreKey(const std::string& key)
{
    bool fits = true;
    try
    {
        settings_.WriteString(TSettingsStore::Keys, kScratchKey, key);
    }
    catch (const SettingsStoreError&)
    {
        fits = false;
    }
    try
    {
        // Also after a refused write, so no scratch value is ever left behind.
        settings_.DeleteValue(TSettingsStore::Keys, kScratchKey);
    }
    catch (const SettingsStoreError&)
    {
        fits = false;
    }
    return fits;
}

SecretString KeyStore::PadPassword(const SecretString& password)
{
    if (password.size() < 5) return password + kShortPasswordSuffix;
    return password;
}

void KeyStore::ActivatePassword(const SecretString& password, int keyIndex)
{
    // The flag and the pairs change together: a failure half-way must never
    // leave plain pairs under a true flag, nor pairs encrypted under a password
    // the program no longer holds.
    AllOrNothing([&] {
        enteredPassword_ = PadPassword(password);
        settings_.WriteBool(TSettingsStore::Keys, kPassword, true);
        // A new salt every time a password is set: the same password over the
        // same pairs never gives the same file twice.
        protection_.WriteNewSalt(settings_);
        StoreAllPairs(keyIndex);
    });
}

void KeyStore::RemovePassword(int keyIndex)
{
    AllOrNothing([&] {
        settings_.WriteBool(TSettingsStore::Keys, kPassword, false);
        StoreAllPairs(keyIndex);
        PairProtection::DeleteSalt(settings_);
    });
}

bool KeyStore::PasswordProtected() const
{
    return settings_.ReadBool(TSettingsStore::Keys, kPassword, false);
}

bool KeyStore::MasterKeyPending() const
{
    const PairProtection::State state = protection_.Read(settings_);
    return state.form == PairProtection::Form::Salted && protection_.MustDerive(state, StretchedPassword());
}

void KeyStore::PrepareMasterKey()
{
    const PairProtection::State state = protection_.Read(settings_);
    if (state.form == PairProtection::Form::Salted) protection_.MasterKey(state, StretchedPassword());
}
