#include "charsets/CharacterSetFamilies.h"

#include "charsets/ActiveSetTable.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTransaction.h"
#include "settings/TSettingsStore.h"

#include <stdexcept>

namespace {

constexpr std::size_t SetTextLength = 256;
// The bytes that stand for white space in a prepared text: SP, CR, LF, HT.
constexpr int ReservedBytes[] = {222, 165, 254, 208};

const char* SetPrefix(TSetFamily family)
{
    return family == sfText ? SettingsLayout::TextSetPrefix : SettingsLayout::FileSetPrefix;
}

const char* NamePrefix(TSetFamily family)
{
    return family == sfText ? SettingsLayout::TextNamePrefix : SettingsLayout::FileNamePrefix;
}

const char* CountName(TSetFamily family)
{
    return family == sfText ? SettingsLayout::NrTextIndex : SettingsLayout::NrFileIndex;
}

const char* ChosenName(TSetFamily family)
{
    return family == sfText ? SettingsLayout::TextIndex : SettingsLayout::FileIndex;
}

std::string SetValueName(TSetFamily family, int n)
{
    return SettingsLayout::IndexedName(SetPrefix(family), n);
}

std::string NameValueName(TSetFamily family, int n)
{
    return SettingsLayout::IndexedName(NamePrefix(family), n);
}

std::string ReadAscii(const TSettingsStore& store, const std::string& name)
{
    return store.ReadString(TSettingsStore::Ascii, name, SettingsLayout::MissingText);
}

void WriteAscii(const TSettingsStore& store, const std::string& name, const std::string& value)
{
    store.WriteString(TSettingsStore::Ascii, name, value);
}

MalformedSetError DamagedStoredSet(const TSettingsStore& store, TSetFamily family, int n)
{
    return MalformedSetError("The stored character set '" + SetName(store, family, n) + "' (" +
                             SetValueName(family, n) + ") is damaged and cannot be used.");
}

std::string FallingBackToDefault(const MalformedSetError& error)
{
    return error.Message() + " The default character set is used instead.";
}

// The stored set n converted; a malformed text raises an error naming the set.
TCharacterSet StoredSet(const TSettingsStore& store, TSetFamily family, int n)
{
    const std::string setText = ReadAscii(store, SetValueName(family, n));
    try {
        return SetTextToFlags(setText);
    } catch (const MalformedSetError&) {
        throw DamagedStoredSet(store, family, n);
    }
}

}  // namespace

TCharacterSet SetTextToFlags(const std::string& setText)
{
    if (setText.size() < SetTextLength)
        throw MalformedSetError("A character set text must hold 256 digits.");
    TCharacterSet flags{};
    for (std::size_t b = 0; b < SetTextLength; ++b) {
        const char c = setText[b];
        if (c < '0' || c > '9') throw MalformedSetError("A character set text must hold 256 digits.");
        flags[b] = c != '0';
    }
    return flags;
}

std::string FlagsToSetText(const TCharacterSet& flags)
{
    std::string setText(SetTextLength, '0');
    for (std::size_t b = 0; b < SetTextLength; ++b)
        if (flags[b]) setText[b] = '1';
    return setText;
}

std::string DeriveFileSet(const std::string& textSetText)
{
    std::string fileSetText = textSetText;
    for (int b : ReservedBytes)
        if (static_cast<std::size_t>(b) < fileSetText.size()) fileSetText[static_cast<std::size_t>(b)] = '0';
    return fileSetText;
}

void EnsureDefaultSets(const TSettingsStore& store)
{
    // Every later start ends here, reading only.
    if (SetCount(store, sfText) + SetCount(store, sfFile) != 0) return;

    // All sets or none: a first start cut short must not leave a family
    // counted with sets missing. Asked again inside the transaction, in case a
    // second copy started at the same moment and wrote them meanwhile.
    SettingsTransaction transaction(store);
    if (SetCount(store, sfText) + SetCount(store, sfFile) != 0) return;

    WriteAscii(store, SetValueName(sfText, 0), FlagsToSetText(BuiltInDefault(sfText)));
    WriteAscii(store, SetValueName(sfFile, 0), FlagsToSetText(BuiltInDefault(sfFile)));
    WriteAscii(store, NameValueName(sfText, 0), DefaultTextSetName);
    WriteAscii(store, NameValueName(sfFile, 0), DefaultFileSetName);

    // Sets 1 to 5 grow out of one working set, each step changing the last.
    TCharacterSet working{};
    auto change = [&working](int first, int last, bool member) {
        for (int b = first; b <= last; ++b) working[static_cast<std::size_t>(b)] = member;
    };
    auto addReserved = [&working] {
        for (int b : ReservedBytes) working[static_cast<std::size_t>(b)] = true;
    };
    int n = 0;
    auto writeSet = [&](const char* name) {
        ++n;
        const std::string textSet = FlagsToSetText(working);
        WriteAscii(store, SetValueName(sfText, n), textSet);
        WriteAscii(store, NameValueName(sfText, n), name);
        WriteAscii(store, SetValueName(sfFile, n), DeriveFileSet(textSet));
        WriteAscii(store, NameValueName(sfFile, n), name);
    };
    change(48, 57, true);
    addReserved();
    writeSet("Digits");
    change(48, 57, false);
    change(65, 90, true);
    writeSet("Capital Letters");
    change(97, 122, true);
    change(48, 57, true);
    writeSet("Digits & Letters");
    change(33, 126, true);
    writeSet("Standard English Text");
    change(0, 255, false);
    addReserved();
    writeSet("Empty");

    store.WriteInteger(TSettingsStore::Ascii, SettingsLayout::NrTextIndex, n + 1);
    store.WriteInteger(TSettingsStore::Ascii, SettingsLayout::NrFileIndex, n + 1);
    transaction.Commit();
}

std::vector<std::string> LoadActiveSets(const TSettingsStore& store)
{
    std::vector<std::string> messages;
    for (TSetFamily family : {sfText, sfFile}) {
        TCharacterSet flags = BuiltInDefault(family);
        if (const int chosen = ChosenIndex(store, family); chosen != 0) {
            try {
                flags = StoredSet(store, family, chosen);
            } catch (const MalformedSetError& error) {
                messages.push_back(FallingBackToDefault(error));
            }
        }
        SetActiveFlags(family, flags);
    }
    return messages;
}

int SetCount(const TSettingsStore& store, TSetFamily family)
{
    return store.ReadCount(TSettingsStore::Ascii, CountName(family), SettingsLayout::SetCountDefault);
}

std::string SetName(const TSettingsStore& store, TSetFamily family, int n)
{
    return ReadAscii(store, NameValueName(family, n));
}

TCharacterSet SetMembership(const TSettingsStore& store, TSetFamily family, int n)
{
    return n == 0 ? BuiltInDefault(family) : StoredSet(store, family, n);
}

void StoreSet(const TSettingsStore& store, TSetFamily family, int n, const TCharacterSet& flags)
{
    WriteAscii(store, SetValueName(family, n), FlagsToSetText(flags));
}

int AddSet(const TSettingsStore& store, TSetFamily family, const std::string& name)
{
    // The count is read here rather than taken from the caller, and in the
    // same transaction as the writes, so that a set added meanwhile by a second
    // running copy is never overwritten and no set is counted without its name.
    SettingsTransaction transaction(store);
    const int c = SetCount(store, family);
    WriteAscii(store, SetValueName(family, c), FlagsToSetText(BuiltInDefault(family)));
    store.WriteInteger(TSettingsStore::Ascii, CountName(family), c + 1);
    WriteAscii(store, NameValueName(family, c), name);
    transaction.Commit();
    return c;
}

std::string DeleteSet(const TSettingsStore& store, TSetFamily family, int n)
{
    // The sets move down, the count shrinks and the last index goes all
    // together or not at all.
    SettingsTransaction transaction(store);
    const int count = SetCount(store, family);
    // Entry 0 is the built-in default and can never be deleted; an index
    // beyond the list would shorten it without deleting anything.
    if (n < 1 || n >= count) throw std::out_of_range("DeleteSet: no stored set " + std::to_string(n));

    const int chosen = ChosenIndex(store, family);
    const std::string name = SetName(store, family, n);
    const int c = count - 1;
    for (int i = n; i < c; ++i) {
        WriteAscii(store, SetValueName(family, i), ReadAscii(store, SetValueName(family, i + 1)));
        WriteAscii(store, NameValueName(family, i), ReadAscii(store, NameValueName(family, i + 1)));
    }
    store.WriteInteger(TSettingsStore::Ascii, CountName(family), c);
    if (chosen >= c) store.WriteInteger(TSettingsStore::Ascii, ChosenName(family), 0);
    store.DeleteValue(TSettingsStore::Ascii, SetValueName(family, c));
    store.DeleteValue(TSettingsStore::Ascii, NameValueName(family, c));
    transaction.Commit();
    return name;
}

int ChosenIndex(const TSettingsStore& store, TSetFamily family)
{
    return store.ReadInteger(TSettingsStore::Ascii, ChosenName(family), SettingsLayout::SetIndexDefault);
}

void ChooseSet(const TSettingsStore& store, TSetFamily family, int n, const TCharacterSet& flags)
{
    SetActiveFlags(family, flags);
    store.WriteInteger(TSettingsStore::Ascii, ChosenName(family), n);
}
