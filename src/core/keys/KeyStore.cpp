#include "keys/KeyStore.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"
#include "keys/DemoKeys.h"
#include "secrets/StringWipe.h"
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

// One engine run over a stored nickname or key: text mode, unwatched, no
// diffusion and no permutation, so the result has the length of the input.
// A key is the text when storing and the result when loading: the text given
// to the engine is wiped after the run, and the result is taken over.
SecretString TransformStoredText(const SecretString& password, std::string_view text, bool encrypt)
{
    // An empty nickname or key stays empty; the engine has nothing to transform.
    if (text.empty()) return {};
    CipherParameters parameters;
    parameters.key = password;
    parameters.input.assign(text);
    const ScopedStringWipe wipeInput(parameters.input);
    parameters.isFile = false;
    parameters.display = false;
    parameters.shift = 0;
    parameters.textPercentage = 0;
    parameters.filePercentage = 0;
    parameters.textDynamic = false;
    parameters.fileDynamic = false;
    return RunCipher(parameters, encrypt);
}

std::string PlainNickname(const SecretString& nickname) { return std::string(nickname.View()); }

} // namespace

KeyStore::KeyStore(TSettingsStore settings) : settings_(std::move(settings)) {}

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

void KeyStore::LoadPair(int index)
{
    if (index < 0) throw std::out_of_range("No nickname/key pair " + std::to_string(index));
    std::string nickname = settings_.ReadString(TSettingsStore::Keys, NicknameName(index), kMissingValue);
    std::string storedKey = settings_.ReadString(TSettingsStore::Keys, RealKeyName(index), kMissingValue);
    const ScopedStringWipe wipeStoredKey(storedKey);
    SecretString key;
    if (settings_.ReadBool(TSettingsStore::Keys, kPassword, false))
    {
        // Stored pairs are always processed with the default text set, whatever
        // set the user has chosen; the guard puts the user's set back also when
        // a run fails.
        ScopedTextFlags defaultTextSet(BuiltInDefault(sfText));
        nickname = PlainNickname(TransformStoredText(enteredPassword_, nickname, false));
        key = TransformStoredText(enteredPassword_, storedKey, false);
    }
    else
    {
        key = SecretString(std::move(storedKey));
    }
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
    const bool protectedPairs = settings_.ReadBool(TSettingsStore::Keys, kPassword, false);
    std::string nickname = nicknames_[index];
    SecretString key = realKeys_[index];
    if (protectedPairs)
    {
        ScopedTextFlags defaultTextSet(BuiltInDefault(sfText));
        nickname = PlainNickname(TransformStoredText(enteredPassword_, nickname, true));
        key = TransformStoredText(enteredPassword_, key.View(), true);
    }
    settings_.WriteString(TSettingsStore::Keys, NicknameName(index), nickname);
    // The store takes std::string; without a password this copy is the plain key.
    std::string storedKey(key.View());
    const ScopedStringWipe wipeStoredKey(storedKey);
    settings_.WriteString(TSettingsStore::Keys, RealKeyName(index), storedKey);
    settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, index);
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
    for (int i = 0; i < nrKeys_; ++i) LoadPair(i);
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
        settings_.WriteInteger(TSettingsStore::Keys, kNrKeys, nrKeys_);
        settings_.WriteInteger(TSettingsStore::Keys, kKeyIndex, chosen);
        for (int i = 0; i < nrKeys_; ++i) StorePair(i);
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
    nicknames_[index] = nickname;
    realKeys_[index] = key;
    StorePair(index);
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
        enteredPassword_ = password;
        settings_.WriteBool(TSettingsStore::Keys, kPassword, true);
        enteredPassword_ = PadPassword(enteredPassword_);
        StoreAllPairs(keyIndex);
    });
}

void KeyStore::RemovePassword(int keyIndex)
{
    AllOrNothing([&] {
        settings_.WriteBool(TSettingsStore::Keys, kPassword, false);
        StoreAllPairs(keyIndex);
    });
}

bool KeyStore::PasswordProtected() const
{
    return settings_.ReadBool(TSettingsStore::Keys, kPassword, false);
}
