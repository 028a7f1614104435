// The settings file holds the stored keys: when the program opens it for
// writing, a file others may read or write is made the user's alone, and so is
// the folder of the standard location; each change is told once. Values that
// are replaced or deleted leave nothing of themselves in the file.
#include "secrets/SecurityNotices.h"
#include "settings/SettingsLocation.h"
#include "settings/TSettingsStore.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Collects the notices while it lives.
class NoticeRecorder
{
public:
    NoticeRecorder()
    {
        SecurityNotices::SetHandler([this](const std::string& text) { notices.push_back(text); });
    }
    ~NoticeRecorder() { SecurityNotices::SetHandler({}); }
    std::vector<std::string> notices;
};

// Sets an environment variable for the lifetime of the object.
class EnvironmentValue
{
public:
    EnvironmentValue(const char* name, const char* value) : name_(name)
    {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentValue() { previous_.empty() ? unsetenv(name_) : setenv(name_, previous_.c_str(), 1); }

private:
    const char* name_;
    std::string previous_;
};

} // namespace

TEST(SettingsPrivacy, AFileOthersMayReadIsMadePrivateWhenItIsWrittenAndTheUserIsToldOnce)
{
    const ScratchFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::string path = folder / "settings.db";
    const TSettingsStore store(path);
    store.WriteInteger(TSettingsStore::Shift, "TextShift", 1);
    ASSERT_EQ(ModeOf(path), 0600u);

    NoticeRecorder recorder;
    ::chmod(path.c_str(), 0664);
    EXPECT_EQ(store.ReadInteger(TSettingsStore::Shift, "TextShift", 0), 1);
    EXPECT_EQ(ModeOf(path), 0664u) << "a read changes nothing";
    EXPECT_TRUE(recorder.notices.empty());

    store.WriteInteger(TSettingsStore::Shift, "TextShift", 2);
    EXPECT_EQ(ModeOf(path), 0600u);
    store.WriteInteger(TSettingsStore::Shift, "FileShift", 2);
    EXPECT_EQ(recorder.notices,
              std::vector<std::string>{"The settings file " + path +
                                       " could be read or written by other users (permissions 0664); it is now "
                                       "yours alone (0600)."});
    EXPECT_EQ(ModeOf(folder.Path()), 0755u) << "a folder the user chose keeps its mode";
}

TEST(SettingsPrivacy, TheFolderOfTheStandardLocationIsMadePrivateToo)
{
    const ScratchFolder config;
    const EnvironmentValue xdg("XDG_CONFIG_HOME", config.Path().c_str());
    const EnvironmentValue chosen("CINDRAL_SETTINGS", nullptr);
    const std::string path = StandardSettingsPath();
    ASSERT_EQ(path, config / "Quorvane/Cindral/settings.db");
    TSettingsStore store;
    store.WriteInteger(TSettingsStore::Shift, "TextShift", 1);
    const std::string own = config / "Quorvane/Cindral";
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(ModeOf(path), 0600u);

    NoticeRecorder recorder;
    ::chmod(own.c_str(), 0755);
    ::chmod(path.c_str(), 0644);
    store.WriteInteger(TSettingsStore::Shift, "TextShift", 2);
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(recorder.notices,
              (std::vector<std::string>{
                  "The settings file " + path +
                      " could be read or written by other users (permissions 0644); it is now yours alone (0600).",
                  "The folder " + own +
                      " of the settings file was open to other users (permissions 0755); it is now yours alone "
                      "(0700)."}));
}

// A replaced or deleted value is overwritten in the file, not merely unlinked:
// no old key is left in the file's free pages for a copy of it to give away.
TEST(SettingsPrivacy, ReplacedAndDeletedValuesLeaveNothingInTheFile)
{
    const ScratchFolder folder;
    const std::string path = folder / "settings.db";
    const TSettingsStore store(path);
    const std::string first = "the FIRST key, which was replaced: Qm7#zv!2";
    const std::string second = "the SECOND key, which was deleted: Lp@9zR$4";
    store.WriteString(TSettingsStore::Keys, "RealKey_0", first);
    store.WriteString(TSettingsStore::Keys, "RealKey_1", second);
    ASSERT_NE(ReadFile(path).find(first), std::string::npos);
    store.WriteString(TSettingsStore::Keys, "RealKey_0", "another key");
    store.DeleteValue(TSettingsStore::Keys, "RealKey_1");
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.find("FIRST key"), std::string::npos);
    EXPECT_EQ(bytes.find("SECOND key"), std::string::npos);
    EXPECT_NE(bytes.find("another key"), std::string::npos);
}
