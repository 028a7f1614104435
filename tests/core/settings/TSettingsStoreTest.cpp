/*
 * Tests TSettingsStore against real SQLite files in a temporary folder. The tests cover defaults
 * on a missing file, reset and subkey deletion, names that ignore case, value round trips, damage
 * detection, size and count limits, file permissions, odd file names, the default path chosen from
 * the environment, unusable files, locks, concurrent processes and durability after a kill. Files
 * the store would never write itself are built through SettingsDatabase or sqlite3 directly. Error
 * texts are compared whole: a first line naming the operation and value, then "\r\n", then the
 * cause.
 */
#include "settings/SettingsDatabase.h"
#include "settings/SettingsLayout.h"
#include "settings/TSettingsStore.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <vector>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using S = TSettingsStore;

// Keeps the permission, setuid, setgid and sticky bits. EXPECT is used instead of ASSERT because
// gtest's ASSERT macros only compile in functions that return void.
unsigned Mode(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Every value of the five subkeys with the default its readers use.
void ExpectEveryDefault(const TSettingsStore& store)
{
    using namespace SettingsLayout;
    EXPECT_EQ(store.ReadInteger(S::Position, mainTop, mainTopDefault), 50);
    EXPECT_EQ(store.ReadInteger(S::Position, mainLeft, mainLeftDefault), 100);
    // The path default is the current working folder.
    EXPECT_EQ(store.ReadString(S::Position, Path, PathDefault()), fs::current_path().string());
    EXPECT_EQ(store.ReadInteger(S::Permutation, TextPercentage, TextPercentageDefault), 25);
    EXPECT_EQ(store.ReadInteger(S::Permutation, FilePercentage, FilePercentageDefault), 10);
    EXPECT_TRUE(store.ReadBool(S::Permutation, TextDynamic, TextDynamicDefault));
    EXPECT_FALSE(store.ReadBool(S::Permutation, FileDynamic, FileDynamicDefault));
    EXPECT_EQ(store.ReadInteger(S::Shift, TextShift, TextShiftDefault), 0);
    EXPECT_EQ(store.ReadInteger(S::Shift, FileShift, FileShiftDefault), 1);
    EXPECT_EQ(store.ReadInteger(S::Ascii, NrTextIndex, SetCountDefault), 0);
    EXPECT_EQ(store.ReadInteger(S::Ascii, NrFileIndex, SetCountDefault), 0);
    EXPECT_EQ(store.ReadInteger(S::Ascii, TextIndex, SetIndexDefault), 0);
    EXPECT_EQ(store.ReadString(S::Ascii, "Text_0", MissingText), "...");
    EXPECT_EQ(store.ReadString(S::Ascii, "TextName_0", MissingText), "...");
    EXPECT_EQ(store.ReadInteger(S::Keys, nrKeys, nrKeysDefault), 0);
    // The same absent KeyIndex is read with two defaults and gives 1 and then 0, which shows that
    // the default is whatever the caller passes.
    EXPECT_EQ(store.ReadInteger(S::Keys, KeyIndex, KeyIndexDefaultMainWindow), 1);
    EXPECT_EQ(store.ReadInteger(S::Keys, KeyIndex, KeyIndexDefaultKeysDialog), 0);
    EXPECT_FALSE(store.ReadBool(S::Keys, Password, PasswordDefault));
    EXPECT_EQ(store.ReadString(S::Keys, "NickName_0", MissingText), "...");
    EXPECT_EQ(store.ReadString(S::Keys, TempKey, MissingText), "...");
}

// Writes a value of every kind into each of the five subkeys.
void WriteSomethingEverywhere(const TSettingsStore& store)
{
    store.WriteInteger(S::Position, "mainTop", 7);
    store.WriteString(S::Position, "Path", "/data");
    store.WriteInteger(S::Permutation, "TextPercentage", 80);
    store.WriteBool(S::Permutation, "TextDynamic", false);
    store.WriteInteger(S::Shift, "FileShift", 2);
    store.WriteInteger(S::Ascii, "NrTextIndex", 6);
    // A 256-byte text, longer than the short values elsewhere.
    store.WriteString(S::Ascii, "Text_0", std::string(256, '1'));
    store.WriteString(S::Keys, "NickName_0", "alice");
    store.WriteInteger(S::Keys, "KeyIndex", 3);
}

class SettingsStoreTest : public ::testing::Test
{
protected:
    TempSettingsFolder temp;
    TSettingsStore store = temp.Store();
};

TEST_F(SettingsStoreTest, MissingFileReadsEveryDefaultAndIsNotCreatedByReadsOrDeletes)
{
    // Reads, deletes and a reset on a file that does not exist must all succeed without creating
    // it.
    ExpectEveryDefault(store);
    store.DeleteValue(S::Keys, "NickName_0");
    store.DeleteSubkey(S::Keys);
    store.ResetAll();
    EXPECT_FALSE(fs::exists(temp.Path()));
}

TEST_F(SettingsStoreTest, ResetAllBringsBackEveryDefaultAndKeepsOtherKeys)
{
    WriteSomethingEverywhere(store);
    // A subkey outside the five must survive ResetAll.
    store.WriteString("Other", "Kept", "yes");
    store.ResetAll();
    ExpectEveryDefault(store);
    EXPECT_EQ(store.ReadString("Other", "Kept", "..."), "yes");
    store.ResetAll();  // nothing left to delete: completes quietly
}

TEST_F(SettingsStoreTest, DeleteSubkeyRemovesItsValuesAndTheKeysBelowButNoOtherKey)
{
    store.WriteInteger(S::Keys, "nrKeys", 2);
    // A backslash makes Below a subkey under Keys, so deleting Keys removes it too.
    store.WriteInteger("Keys\\Below", "Deep", 5);
    // A sibling that only begins with the same name; the deletion must not touch it.
    store.WriteInteger("KeysAndMore", "Neighbour", 6);  // shares the name's beginning only
    store.WriteInteger(S::Shift, "TextShift", 2);
    // Written in upper case to show that subkey names match regardless of case here too.
    store.DeleteSubkey("KEYS");
    EXPECT_EQ(store.ReadInteger(S::Keys, "nrKeys", -1), -1);
    EXPECT_EQ(store.ReadInteger("Keys\\Below", "Deep", -1), -1);
    EXPECT_EQ(store.ReadInteger("KeysAndMore", "Neighbour", -1), 6);
    EXPECT_EQ(store.ReadInteger(S::Shift, "TextShift", -1), 2);
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCaseAndAWriteReplacesTheValue)
{
    store.WriteInteger(S::Position, "mainTop", 7);
    // Another case spelling addresses the same value, and a string write replaces the stored
    // integer.
    store.WriteString("position", "MAINTOP", "now a string");
    EXPECT_EQ(store.ReadString("POSITION", "maintop", "..."), "now a string");
    store.DeleteValue(S::Position, "MainTop");
    EXPECT_EQ(store.ReadInteger(S::Position, "mainTop", 50), 50);
}

TEST_F(SettingsStoreTest, IntegersAndBoolsRoundTrip)
{
    // Covers zero, both signs and both int limits. INT_MIN is written as -2147483647 - 1 because
    // the literal 2147483648 does not fit an int, and the narrowing inside the braced list would
    // not compile.
    for (int value : {0, 1, -1, 2147483647, -2147483647 - 1, 123456}) {
        store.WriteInteger(S::Position, "mainLeft", value);
        EXPECT_EQ(store.ReadInteger(S::Position, "mainLeft", 100), value);
    }
    // An integer of 2 reads as true.
    store.WriteInteger(S::Keys, "Password", 2);
    EXPECT_TRUE(store.ReadBool(S::Keys, "Password", false));
    store.WriteBool(S::Keys, "Password", true);
    // WriteBool(true) is read back as the integer 1.
    EXPECT_EQ(store.ReadInteger(S::Keys, "Password", 0), 1);
    store.WriteBool(S::Keys, "Password", false);
    EXPECT_FALSE(store.ReadBool(S::Keys, "Password", true));
}

TEST_F(SettingsStoreTest, StringsComeBackByteForByte)
{
    std::string everyByte;
    for (int b = 1; b <= 255; ++b) everyByte += static_cast<char>(b);
    // Index 127 holds byte 128, so highBytes holds exactly the bytes 128 to 255; the ASSERT checks
    // this.
    const std::string highBytes = everyByte.substr(127);
    ASSERT_EQ(highBytes.front(), static_cast<char>(128));

    for (const std::string& value : {everyByte, highBytes, std::string("x")}) {
        store.WriteString(S::Keys, "RealKey_0", value);
        EXPECT_EQ(store.ReadString(S::Keys, "RealKey_0", "..."), value);
    }
    // An existing empty value is the empty text, not the default.
    store.WriteString(S::Keys, "TempKey", "");
    EXPECT_EQ(store.ReadString(S::Keys, "TempKey", "..."), "");
    // A string ends at its first zero byte.
    store.WriteString(S::Keys, "TempKey", std::string("ab\0cd", 5));
    EXPECT_EQ(store.ReadString(S::Keys, "TempKey", "..."), "ab");
}

// A value of the wrong type or size can only come from a damaged or edited
// file: the failure keeps its first line and says so.
TEST_F(SettingsStoreTest, ReadingTheWrongTypeFailsWithTheValueNameAsDamage)
{
    // Both values are texts read as numbers, but the first line differs. The text that fits an
    // integer's size gives "Invalid data type", the longer one gives "Failed to get data"; the
    // cause is the same for both.
    store.WriteString(S::Keys, "Short", "abc");          // fits into an integer's size
    store.WriteString(S::Keys, "Long", "a longer text");  // does not
    store.WriteInteger(S::Keys, "Number", 4);
    {
        SettingsDatabase database(temp.Path(), SettingsDatabase::Access::Write);
        // Writes an integer whose data is 8 bytes, a shape the store never writes, to produce the
        // "8 bytes where a number of 4 bytes belongs" case.
        database.PutValue(std::string(S::RootPath) + "\\Keys", "Wide", StoredValue{StoredValueType::Integer, "12345678"});
        database.Commit();
    }
    const std::string damaged = "The settings file " + temp.Path() + " is damaged: ";
    const std::string advice =
        ". Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are "
        "then lost).";
    struct Case
    {
        std::function<void()> read;
        std::string message;
    };
    const Case cases[] = {
        {[&] { store.ReadInteger(S::Keys, "Short", 0); },
         "Invalid data type for 'Short'\r\n" + damaged + "'Short' holds a text where a number belongs" + advice},
        {[&] { store.ReadBool(S::Keys, "Short", false); },
         "Invalid data type for 'Short'\r\n" + damaged + "'Short' holds a text where a number belongs" + advice},
        {[&] { store.ReadInteger(S::Keys, "Long", 0); },
         "Failed to get data for 'Long'\r\n" + damaged + "'Long' holds a text where a number belongs" + advice},
        {[&] { store.ReadInteger(S::Keys, "Wide", 0); },
         "Failed to get data for 'Wide'\r\n" + damaged + "'Wide' holds 8 bytes where a number of 4 bytes belongs" +
             advice},
        {[&] { store.ReadString(S::Keys, "Number", "..."); },
         "Invalid data type for 'Number'\r\n" + damaged + "'Number' holds a number where a text belongs" + advice},
    };
    // ErrorOf returns each read's failure text; every case must match in full.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST_F(SettingsStoreTest, AnExpandableStringIsReadUnexpanded)
{
    {
        SettingsDatabase database(temp.Path(), SettingsDatabase::Access::Write);
        database.PutValue(std::string(S::RootPath) + "\\Position", "Path",
                          StoredValue{StoredValueType::ExpandString, "%HOME%\\data"});
        database.Commit();
    }
    // The %HOME% part comes back exactly as stored, with no expansion.
    EXPECT_EQ(store.ReadString(S::Position, "Path", "..."), "%HOME%\\data");
    // An expandable string is not a number, so reading it as an integer fails.
    EXPECT_EQ(FirstLineOf(ErrorOf([&] { store.ReadInteger(S::Position, "Path", 0); })), "Failed to get data for 'Path'");
}

TEST_F(SettingsStoreTest, StringsUpTo16383BytesAreStoredAndLongerOnesRefused)
{
    const std::string longest(16383, 'k');
    // 16383 bytes is the largest text the store accepts.
    store.WriteString(S::Keys, "RealKey_?", longest);
    EXPECT_EQ(store.ReadString(S::Keys, "RealKey_?", "..."), longest);

    EXPECT_EQ(ErrorOf([&] { store.WriteString(S::Keys, "RealKey_?", longest + "k"); }),
              "Failed to set data for 'RealKey_?'\r\nA stored text holds at most 16383 bytes; this one has 16384.");
    // The refused write leaves the earlier value in place.
    EXPECT_EQ(store.ReadString(S::Keys, "RealKey_?", "..."), longest);

    // Only an edited or damaged file holds a longer one; it is never handed
    // on (as a key it would take ages to set up).
    {
        SettingsDatabase database(temp.Path(), SettingsDatabase::Access::Write);
        // Bypasses the store's limit to create a file that holds one byte too many.
        database.PutValue(std::string(S::RootPath) + "\\Keys", "RealKey_0",
                          StoredValue{StoredValueType::String, longest + "k"});
        database.Commit();
    }
    const std::string error = ErrorOf([&] { store.ReadString(S::Keys, "RealKey_0", "..."); });
    EXPECT_EQ(FirstLineOf(error), "Failed to get data for 'RealKey_0'");
    EXPECT_TRUE(CauseOf(error).starts_with("The settings file " + temp.Path() +
                                           " is damaged: 'RealKey_0' holds 16384 bytes, more than the 16383 a stored "
                                           "text may hold."))
        << error;
}

TEST_F(SettingsStoreTest, ACountBeyondTheValuesOfItsSubkeyIsDamage)
{
    store.WriteInteger(S::Keys, "nrKeys", 3);
    for (const char* name : {"NickName_0", "RealKey_0", "NickName_1"}) store.WriteString(S::Keys, name, "x");
    // A few missing values inside the count read as their defaults; a count
    // beyond every value stored cannot be right.
    EXPECT_EQ(store.ReadCount(S::Keys, "nrKeys", 0), 3);
    EXPECT_EQ(store.ReadCount(S::Ascii, "NrTextIndex", 0), 0);
    // Counts of 5 or more exceed the 4 stored values, up to INT_MAX, and each is reported with
    // that number.
    for (int count : {5, 5000000, 2147483647}) {
        store.WriteInteger(S::Keys, "nrKeys", count);
        const std::string error = ErrorOf([&] { store.ReadCount(S::Keys, "nrKeys", 0); });
        EXPECT_EQ(FirstLineOf(error), "Failed to get data for 'nrKeys'");
        EXPECT_TRUE(CauseOf(error).starts_with("The settings file " + temp.Path() + " is damaged: 'nrKeys' counts " +
                                               std::to_string(count) +
                                               " entries, but only 4 values are stored under Keys."))
            << error;
    }
    store.WriteInteger(S::Keys, "nrKeys", -4);
    // A negative count is returned as stored; it is not treated as damage.
    EXPECT_EQ(store.ReadCount(S::Keys, "nrKeys", 0), -4);
}

TEST_F(SettingsStoreTest, CreatesAPrivateFolderAndFile)
{
    const fs::path nested = temp.Folder() / "Quorvane" / "Cindral" / "settings.db";
    // Both missing parent folders are created on the first write.
    TSettingsStore(nested.string()).WriteInteger(S::Position, "mainTop", 1);
    EXPECT_EQ(Mode(temp.Folder() / "Quorvane"), 0700u);
    EXPECT_EQ(Mode(nested.parent_path()), 0700u);
    EXPECT_EQ(Mode(nested), 0600u);
    // Nothing but the settings file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(nested.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreTest, DeletedValuesLeaveNoCopyOfTheirBytesInTheFile)
{
    const std::string secret = "secret-key-7Qx!9vLr-" + std::string(300, 'Z');
    store.WriteString(S::Keys, "RealKey_0", secret);
    store.WriteString(S::Keys, "RealKey_?", secret);
    store.WriteInteger(S::Keys, "nrKeys", 1);
    ASSERT_NE(ReadFile(temp.Path()).find("secret-key-7Qx!9vLr-"), std::string::npos);
    store.DeleteValue(S::Keys, "RealKey_?");
    store.DeleteSubkey(S::Keys);
    // After both deletions, no copy of the marker's bytes may remain anywhere in the file.
    EXPECT_EQ(ReadFile(temp.Path()).find("secret-key-7Qx!9vLr-"), std::string::npos);
}

TEST_F(SettingsStoreTest, ARelativeNameLikeAnSqliteUriIsStillAFileName)
{
    // Changes the working folder and always restores it in the destructor, even when a check
    // fails.
    struct WorkingFolder
    {
        fs::path previous = fs::current_path();
        explicit WorkingFolder(const fs::path& folder) { fs::current_path(folder); }
        ~WorkingFolder() { fs::current_path(previous); }
    };
    // A relative name shaped like an SQLite URI with an in-memory mode. The store must treat it as
    // a plain file name.
    const std::string name = "file:settings.db?mode=memory";
    {
        const WorkingFolder inTemp(temp.Folder());
        TSettingsStore(name).WriteInteger(S::Position, "mainTop", 9);
    }
    // The value is read back through the absolute path of a file named literally that, so it went
    // to disk and not to memory.
    EXPECT_EQ(TSettingsStore((temp.Folder() / name).string()).ReadInteger(S::Position, "mainTop", 50), 9);
}

TEST(SettingsLocationTest, DefaultPathFollowsTheEnvironment)
{
    struct Saved
    {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    // Saves the three variables so they can be restored at the end and later tests see the real
    // environment.
    for (const char* name : {"CINDRAL_SETTINGS", "XDG_CONFIG_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }

    setenv("HOME", "/home/u", 1);
    setenv("CINDRAL_SETTINGS", "/tmp/x.db", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // The first variable, when set, wins outright.
    EXPECT_EQ(TSettingsStore::DefaultPath(), "/tmp/x.db");
    unsetenv("CINDRAL_SETTINGS");
    // Without it, an absolute XDG_CONFIG_HOME comes next, with the fixed folders and file name
    // appended.
    EXPECT_EQ(TSettingsStore::DefaultPath(), "/cfg/Quorvane/Cindral/settings.db");
    // A default-constructed store uses DefaultPath.
    EXPECT_EQ(TSettingsStore().DatabasePath(), "/cfg/Quorvane/Cindral/settings.db");
    unsetenv("XDG_CONFIG_HOME");
    // Without both, the path falls back to .config under HOME.
    EXPECT_EQ(TSettingsStore::DefaultPath(), "/home/u/.config/Quorvane/Cindral/settings.db");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(TSettingsStore::DefaultPath(), "/home/u/.config/Quorvane/Cindral/settings.db");

    for (const Saved& s : saved) {
        if (s.value) setenv(s.name, s.value->c_str(), 1);
        else unsetenv(s.name);
    }
}

// Files that are not healthy settings files: every operation fails with its
// first line and the cause, and the file stays exactly as it was.
struct BadFile
{
    const char* what;
    // Builds the bad file at the given path.
    void (*make)(const std::string& path);
    // Builds the expected cause text for that path.
    std::string (*cause)(const std::string& path);
};

void MakeDatabase(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void MakeForeignDatabase(const std::string& path)
{
    MakeDatabase(path, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('bob');");
}

// Opening a database in this journal mode needs files beside it; none may stay.
void MakeForeignWalDatabase(const std::string& path)
{
    MakeDatabase(path, "PRAGMA journal_mode=WAL; CREATE TABLE contacts(name TEXT);");
}

// Another program's database that happens to be empty, but says whose it is.
void MakeOtherApplicationsDatabase(const std::string& path)
{
    MakeDatabase(path, "PRAGMA application_id=1234;");
}

void MakeSettingsOfANewerVersion(const std::string& path)
{
    WriteSomethingEverywhere(TSettingsStore(path));
    // Normal settings are written first; only the raised user_version then sets the file apart,
    // and it must be reported with Newer.
    MakeDatabase(path, "PRAGMA user_version=2;");
}

void MakeSettingsWithDamagedPages(const std::string& path)
{
    WriteSomethingEverywhere(TSettingsStore(path));
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 4096u);
    // Keeps the first 4096 bytes, which the ASSERT shows the file exceeds, and overwrites the
    // rest. The file still opens but reads as malformed.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    WriteFile(path, bytes);
}

void MakeSettingsWithDamagedHeader(const std::string& path)
{
    WriteSomethingEverywhere(TSettingsStore(path));
    std::string bytes = ReadFile(path);
    // Overwrites the 16-byte header string at the start of every SQLite file, so the file is no
    // longer recognized as a database.
    bytes.replace(0, 16, "Not a database!!");
    WriteFile(path, bytes);
}

void MakeTruncatedSettings(const std::string& path)
{
    WriteSomethingEverywhere(TSettingsStore(path));
    // Fifty 1000-byte values make the file large enough that cutting it in half removes pages and
    // not just slack.
    for (int i = 0; i < 50; ++i) TSettingsStore(path).WriteString(S::Keys, "Filler_" + std::to_string(i), std::string(1000, 'f'));
    const std::string bytes = ReadFile(path);
    WriteFile(path, bytes.substr(0, bytes.size() / 2));
}

// The shared ending of every damaged-file cause.
const std::string kDamageAdvice =
    ". Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then "
    "lost).";

std::string NotADatabase(const std::string& path)
{
    return "The settings file " + path + " is damaged: its contents are not a settings database (file is not a "
           "database)" + kDamageAdvice;
}

std::string Malformed(const std::string& path)
{
    return "The settings file " + path + " is damaged: database disk image is malformed" + kDamageAdvice;
}

std::string Foreign(const std::string& path)
{
    return "The file " + path +
           " is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then "
           "starts with new settings.";
}

std::string Newer(const std::string& path)
{
    return "The settings file " + path +
           " was written by a newer version of Cindral. Use that version, or move the file away so that Cindral "
           "starts with new settings.";
}

std::string Folder(const std::string& path)
{
    return "The settings file " + path + " is a folder, not a file. Move the folder away and try again.";
}

class UnusableSettingsFileTest : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(UnusableSettingsFileTest, OperationsFailWithTheirMessageAndTheCauseAndLeaveTheFileUntouched)
{
    TempSettingsFolder temp;
    GetParam().make(temp.Path());
    // If building the file failed fatally, the remaining checks would test the wrong file.
    if (HasFatalFailure()) return;
    const auto contents = [&] { return fs::is_directory(temp.Path()) ? "(a folder)" : ReadFile(temp.Path()); };
    const std::string before = contents();
    const TSettingsStore store = temp.Store();
    const std::string cause = "\r\n" + GetParam().cause(temp.Path());

    EXPECT_EQ(ErrorOf([&] { store.ReadInteger(S::Position, "mainTop", 50); }), "Failed to get data for 'mainTop'" + cause);
    EXPECT_EQ(ErrorOf([&] { store.ReadString(S::Keys, "NickName_0", "..."); }),
              "Failed to get data for 'NickName_0'" + cause);
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(S::Position, "mainTop", 1); }), "Failed to set data for 'mainTop'" + cause);
    EXPECT_EQ(ErrorOf([&] { store.WriteString(S::Keys, "TempKey", "k"); }), "Failed to set data for 'TempKey'" + cause);
    EXPECT_EQ(ErrorOf([&] { store.DeleteValue(S::Keys, "TempKey"); }), "Failed to set data for 'TempKey'" + cause);
    // ResetAll's failure names 'Ascii' rather than a single value.
    EXPECT_EQ(ErrorOf([&] { store.ResetAll(); }), "Failed to set data for 'Ascii'" + cause);

    EXPECT_EQ(contents(), before);
    // No side file may stay beside the bad file; this matters most for the WAL database.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Folder()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSettingsFileTest,
    ::testing::Values(
        BadFile{"TextFile", [](const std::string& p) { WriteFile(p, "mainTop=50\nmainLeft=100\n"); }, NotADatabase},
        BadFile{"ForeignDatabase", MakeForeignDatabase, Foreign},
        BadFile{"ForeignWalDatabase", MakeForeignWalDatabase, Foreign},
        BadFile{"OtherApplication", MakeOtherApplicationsDatabase, Foreign},
        BadFile{"NewerVersion", MakeSettingsOfANewerVersion, Newer},
        BadFile{"DamagedPages", MakeSettingsWithDamagedPages, Malformed},
        BadFile{"DamagedHeader", MakeSettingsWithDamagedHeader, NotADatabase},
        BadFile{"Truncated", MakeTruncatedSettings, Malformed},
        BadFile{"Folder", [](const std::string& p) { fs::create_directory(p); }, Folder}),
    [](const auto& info) { return std::string(info.param.what); });

// Zero bytes count as a new file, not as damage: reads give defaults and writes succeed.
TEST_F(SettingsStoreTest, AnEmptyFileIsTakenOverAsANewSettingsFile)
{
    WriteFile(temp.Path(), "");
    EXPECT_EQ(store.ReadInteger(S::Position, "mainTop", 50), 50);
    store.WriteInteger(S::Position, "mainTop", 8);
    EXPECT_EQ(store.ReadInteger(S::Position, "mainTop", 50), 8);
}

// File modes do not bind the superuser, so as root the checks run in a child
// that has given up its rights (the folder and file handed to that user first).
template <typename Checks>
void AsOrdinaryUser(const TempSettingsFolder& temp, Checks checks)
{
    if (geteuid() != 0) {
        checks();
        return;
    }
    // Folder and file are handed to this id before the fork so that the child can still reach them
    // after giving up root.
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chown(temp.Folder().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(temp.Path().c_str(), kNobody, kNobody), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group is dropped first; once setuid succeeds, the process may no longer change its
        // group. Status 3 marks a failed drop.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        checks();
        // The child's gtest failures do not reach the parent's result, so they are passed back
        // through the exit status.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the checks failed in the unprivileged child";
    chown(temp.Folder().c_str(), 0, 0);
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenRefusesWritesAndStaysUntouched)
{
    store.WriteInteger(S::Position, "mainTop", 7);
    AsOrdinaryUser(temp, [&] {
        // Read-only for the owner: reads work, but writes are refused and the bytes stay the same.
        ASSERT_EQ(chmod(temp.Path().c_str(), 0400), 0);
        const std::string before = ReadFile(temp.Path());
        EXPECT_EQ(store.ReadInteger(S::Position, "mainTop", 50), 7);
        EXPECT_EQ(ErrorOf([&] { store.WriteInteger(S::Position, "mainTop", 1); }),
                  "Failed to set data for 'mainTop'\r\nThe settings file " + temp.Path() +
                      " cannot be written: Permission denied. Free some space on its disk or make it writable, then "
                      "try again.");
        EXPECT_EQ(ReadFile(temp.Path()), before);
        // With no rights at all, even opening the file for a read fails, and the cause says so.
        ASSERT_EQ(chmod(temp.Path().c_str(), 0000), 0);
        EXPECT_EQ(ErrorOf([&] { store.ReadInteger(S::Position, "mainTop", 50); }),
                  "Failed to get data for 'mainTop'\r\nThe settings file " + temp.Path() +
                      " cannot be opened: Permission denied. Check that it is a file you may read and write.");
    });
}

TEST_F(SettingsStoreTest, ALockHeldTooLongMakesTheWriteFailAndTheNextOneSucceed)
{
    store.WriteInteger(S::Position, "mainTop", 7);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(temp.Path().c_str(), &other), SQLITE_OK);
    // A second connection holds an exclusive lock. Going by the expected message, the store's
    // write waits more than 5 seconds before failing.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(S::Position, "mainTop", 1); }),
              "Failed to set data for 'mainTop'\r\nThe settings file " + temp.Path() +
                  " is locked by another program for more than 5 seconds. Close the other program (another Cindral, "
                  "perhaps) and try again.");
    // Once the lock is released, the next write goes through without reopening anything.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.WriteInteger(S::Position, "mainTop", 2);
    EXPECT_EQ(store.ReadInteger(S::Position, "mainTop", 50), 2);
}

// Runs the body in a child process and returns its exit status.
template <typename Body>
pid_t Spawn(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Overwritten by the body's result. A thrown exception gives 2, and _exit keeps the child
        // out of the parent's exit handling. A failed fork returns a negative pid, which callers
        // check.
        int status = 3;
        try {
            status = body();
        } catch (...) {
            status = 2;
        }
        _exit(status);
    }
    return pid;
}

int ExitStatus(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // -1 if waiting fails. A death by signal maps to 128 plus the signal number, so SIGKILL (9)
    // gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(SettingsStoreTest, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int Writes = 40;
    auto writer = [this](const std::string& prefix) {
        // Each child uses its own store on the same file. It fails with 1 if its latest value does
        // not read back, or if Shared ever holds anything but one of the two prefixes.
        return [this, prefix] {
            const TSettingsStore own(temp.Path());
            for (int i = 0; i < Writes; ++i) {
                own.WriteInteger(S::Keys, prefix + std::to_string(i), i);
                own.WriteString(S::Keys, "Shared", prefix);
                if (own.ReadInteger(S::Keys, prefix + std::to_string(i), -1) != i) return 1;
                const std::string shared = own.ReadString(S::Keys, "Shared", "...");
                if (shared != "A_" && shared != "B_") return 1;
            }
            return 0;
        };
    };
    const pid_t first = Spawn(writer("A_"));
    const pid_t second = Spawn(writer("B_"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(ExitStatus(first), 0);
    EXPECT_EQ(ExitStatus(second), 0);
    // All 80 values from both children must be present; none may be lost to the other's writes.
    for (int i = 0; i < Writes; ++i) {
        EXPECT_EQ(store.ReadInteger(S::Keys, "A_" + std::to_string(i), -1), i);
        EXPECT_EQ(store.ReadInteger(S::Keys, "B_" + std::to_string(i), -1), i);
    }
}

TEST_F(SettingsStoreTest, AValueIsStoredWhenTheWriteReturnsEvenIfTheWriterIsKilledAtOnce)
{
    const pid_t child = Spawn([this] {
        temp.Store().WriteString(S::Keys, "TempKey", "handed over");
        // Killed right after the write returns, with no chance to clean up.
        raise(SIGKILL);
        return 0;
    });
    ASSERT_GT(child, 0);
    EXPECT_EQ(ExitStatus(child), 128 + SIGKILL);
    EXPECT_EQ(store.ReadString(S::Keys, "TempKey", "..."), "handed over");
    // The folder holds only the settings file, so the killed writer left no side file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Folder()), fs::directory_iterator()), 1);
}

}  // namespace
