#pragma once
// The nickname/key pairs the user chooses keys by, persisted in the subkey Keys
// of the settings store, and the password that protects them.
//
// While the stored flag Password is true, every stored NickName_<i> and
// RealKey_<i> is encrypted by the cipher engine in text mode, with the built-in
// default text set installed for the duration and every option off. Its key is
// no longer the password itself: the password is stretched once, with
// Argon2id and a random salt stored beside the pairs, into a master key, and
// each value is encrypted under a key of its own, derived from the master key,
// the value's name and a fresh random value its pair gets every time it is
// stored (PasswordKeys.h). So no two stored values share the generator's
// draws, and one value known in the clear reveals no other. In memory the lists
// always hold the plain texts. The password itself is never written anywhere,
// and no check value is: a wrong one is not detected, it only decrypts the
// pairs into nonsense of the same lengths.
//
// A protected store of the form earlier versions wrote (no salt: every value
// encrypted with the password itself) is read and written as they did, and
// converted whole, all pairs at once, the next time every pair is stored again
// (StoreAllPairs: when the password is set or removed). Loading never writes
// the pairs, and a single pair stored after a wrong password at start spoils
// that pair only, never all of them.
//
// The master key is derived once (about a third of a second) when it is first
// needed and kept, in locked memory, until the password or the salt changes;
// PrepareMasterKey lets a window derive it at a moment of its choosing.
//
// The main window is reached only through KeyListView. LoadKeyList takes the
// view and keeps it: later pair loads and stores (also those the keys dialog
// starts) clear its status line and reset its progress bar. SetView replaces or,
// with nullptr, detaches it; the window must detach before it is destroyed if
// the store outlives it. Without a view those updates are skipped.
//
// Settings-store failures propagate as SettingsStoreError, and so do the
// protection's own (no memory for the derivation, no random bytes from the
// system, a salt or costs no program writes); engine failures as
// Viginere_Errors or Ranrot_Errors. Only CanStoreKey turns store failures into
// its result. A stored nrKeys beyond what the subkey holds, and a stored
// nickname or key longer than any value may be, fail as damage of the settings
// file before any pair is loaded or any key set up.
//
// Every operation that changes several stored values (the demonstration pairs,
// StoreAllPairs, AddPair, DeletePair and both password transitions) changes
// them all or none: it runs in one settings transaction, and when it fails the
// lists, nrKeys and EnteredPassword are put back as they were, so memory still
// matches the store.
//
// The keys, the password, the master key and the values' keys are
// SecretStrings, and so are the settings store's and the engine's copies of a
// key: wiped when they are given up and kept out of swap where the system
// allows it. While Password is true the settings file only ever holds
// encrypted texts; without a password it holds the keys in the clear anyway.
#include "keys/KeyListView.h"
#include "keys/PairProtection.h"
#include "keys/PasswordKeys.h"
#include "secrets/SecretString.h"
#include "secrets/SystemRandomness.h"
#include "settings/TSettingsStore.h"

#include <functional>
#include <string>
#include <vector>

class KeyStore
{
public:
    // costs are those of a new salt (tests pass cheap ones; what a store holds
    // is always read with the costs stored beside its salt); random gives the
    // salts and the pairs' fresh values.
    explicit KeyStore(TSettingsStore settings = TSettingsStore(), PasswordCosts costs = PasswordCosts::Standard(),
                      RandomFill random = FillFromSystemRandomness);

    void SetView(KeyListView* view) { view_ = view; }
    const TSettingsStore& Settings() const { return settings_; }

    // Loads the pairs into memory and into the window's key box, creating the
    // three demonstration pairs when none are stored, then selects the stored
    // KeyIndex (default 1; a value outside the list selects pair 0) and runs the
    // key box's selection handler. Keeps the view for later status updates.
    void LoadKeyList(KeyListView& view);

    // Loads the pairs into memory without touching the key box; returns the
    // stored KeyIndex (default 0), or 0 when it lies outside the list.
    int ReloadPairs();

    // Reads pair i into position i of the lists, decrypting while Password is true.
    void LoadPair(int index);
    // Writes pair i from the lists, encrypting while Password is true under
    // keys made with a fresh random value (in a protected store of the earlier
    // form, under the password, as that form has it), and records i as KeyIndex.
    void StorePair(int index);
    // StorePair for every pair, then writes KeyIndex = keyIndex; a protected
    // store of the earlier form takes the salted form here (all or nothing).
    void StoreAllPairs(int keyIndex);

    // Appends a pair, stores it and returns its index.
    int AddPair(const std::string& nickname, const SecretString& key);
    // Replaces pair i and stores it.
    void ModifyPair(int index, const std::string& nickname, const SecretString& key);
    // Removes pair i, moving the later pairs down, and returns the caller's key
    // index corrected to lie inside the shortened list (0 when none is left).
    int DeletePair(int index, int keyIndex);

    // Records i as KeyIndex and returns key i; an index outside the list records
    // nothing and returns the empty text.
    SecretString ChooseKey(int index);

    // Whether a key of this length fits into one value of the settings store:
    // writes and deletes the scratch value RealKey_? and never raises.
    bool CanStoreKey(const std::string& key);

    // A password of fewer than 5 characters gets "q#k?:7" appended.
    static SecretString PadPassword(const SecretString& password);

    // Sets a password, as the keys dialog does once the user has typed one:
    // EnteredPassword = password, Password written true, EnteredPassword padded,
    // then every pair stored encrypted and KeyIndex = keyIndex. The dialog shows
    // its information box after this returns, so the pairs are never left plain
    // under a true flag while the box waits.
    void ActivatePassword(const SecretString& password, int keyIndex);
    // Removes the password: Password written false and every pair stored plain,
    // KeyIndex = keyIndex. EnteredPassword keeps its value.
    void RemovePassword(int keyIndex);
    // Whether the stored pairs are protected (the stored flag Password).
    bool PasswordProtected() const;

    const SecretString& EnteredPassword() const { return enteredPassword_; }
    // The start-up prompt hands the typed text over (already padded).
    void SetEnteredPassword(SecretString password) { enteredPassword_ = std::move(password); }

    // Derives the master key of EnteredPassword now, when the stored pairs are
    // protected under a salt and it is not derived yet; otherwise does nothing.
    // The window shows its busy cursor meanwhile, cindral-cli a note.
    void PrepareMasterKey();
    // Whether PrepareMasterKey would derive (and so take its moment).
    bool MasterKeyPending() const;
    // How many times this store derived a master key.
    int Derivations() const { return protection_.Derivations(); }

    const std::vector<std::string>& NicknameList() const { return nicknames_; }
    const std::vector<SecretString>& RealKeyList() const { return realKeys_; }
    int nrKeys() const { return nrKeys_; }

private:
    // Resizes both lists to count empty entries and loads every pair.
    void LoadAllPairs(int count);
    // Reads and decrypts the stored pair i in the given form.
    void ReadPair(int index, const PairProtection::State& state, std::string& nickname, SecretString& key);
    // Encrypts and writes pair i in the given form, with a fresh random value.
    void WritePair(int index, const std::string& nickname, const SecretString& key,
                   const PairProtection::State& state);
    // The password as it is stretched: padded like every password.
    SecretString StretchedPassword() const { return PadPassword(enteredPassword_); }
    // Stores the demonstration pairs when the store still holds no pair (another
    // running copy may have stored some since the count was read; those are
    // loaded instead). Updates the chosen index from the store likewise.
    void StoreDemoPairs(int& chosen);
    // Runs the change in one settings transaction; when it fails, the store is
    // left as it was and the lists, nrKeys and EnteredPassword are put back.
    void AllOrNothing(const std::function<void()>& change);
    void ResetViewProgress();
    void CheckIndex(int index) const;

    TSettingsStore settings_;
    PairProtection protection_;
    KeyListView* view_ = nullptr;
    std::vector<std::string> nicknames_;
    std::vector<SecretString> realKeys_;
    int nrKeys_ = 0;
    SecretString enteredPassword_;
};
