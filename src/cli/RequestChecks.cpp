#include "cli/RequestChecks.h"

#include "cli/CliMessages.h"
#include "cli/RunFailure.h"
#include "cli/StreamFiles.h"
#include "settings/SettingsLocation.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {

// What tells a file apart: its device and number when it exists (so that
// every name of it is the same file), its absolute name when it does not.
using FileIdentity = std::variant<std::pair<dev_t, ino_t>, std::string>;

FileIdentity IdentityOf(const std::string& path)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0) return std::pair(facts.st_dev, facts.st_ino);
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

std::optional<std::pair<dev_t, ino_t>> ExistingIdentity(const std::string& path)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return std::pair(facts.st_dev, facts.st_ino);
}

void RefuseFilesNamedTwice(const CommandLine& line)
{
    std::map<FileIdentity, const std::string*> seen;
    for (const std::string& file : line.files) {
        if (file == kStandardStream) continue;
        const auto [first, added] = seen.emplace(IdentityOf(file), &file);
        if (!added)
            throw UsageError(CliMessages::SameFileTwice(*first->second, file, line.command == CliCommand::Encrypt),
                             false);
    }
}

void RefuseOutputsOverInputs(const CommandLine& line, const std::string& settingsPath)
{
    std::vector<std::pair<std::string, const char*>> kept;   // a file the run reads, and what it is
    if (line.keyFile && *line.keyFile != kStandardStream) kept.emplace_back(*line.keyFile, "the key file");
    if (line.passwordFile && *line.passwordFile != kStandardStream)
        kept.emplace_back(*line.passwordFile, "the password file");
    if (line.setChoice && *line.setChoice != "default" && *line.setChoice != "all")
        kept.emplace_back(*line.setChoice, "the set file");
    kept.emplace_back(settingsPath, "the settings file");

    std::vector<std::string> outputs;
    if (line.outputPath) outputs.push_back(*line.outputPath);
    if (line.inPlace) outputs = line.files;
    for (const std::string& output : outputs) {
        if (output == kStandardStream) continue;
        const auto identity = ExistingIdentity(output);
        if (!identity) continue;
        for (const auto& [file, what] : kept)
            if (ExistingIdentity(file) == identity) throw UsageError(CliMessages::OutputIsKept(output, what), false);
    }
}

// Standard input as a pipe, a terminal or a device is read once: two readers
// would each get a part. "-" names it, and so do /dev/stdin, /dev/fd/0 and
// the like; a file given as standard input is opened anew by each.
void RefuseStandardInputTwice(const CommandLine& line)
{
    struct stat input {};
    if (fstat(STDIN_FILENO, &input) != 0 || S_ISREG(input.st_mode)) return;
    const auto isInput = [&](const std::optional<std::string>& name) {
        if (!name) return false;
        if (*name == kStandardStream) return true;
        struct stat facts {};
        return stat(name->c_str(), &facts) == 0 && facts.st_dev == input.st_dev && facts.st_ino == input.st_ino;
    };
    int readers = line.textMode ? 1 : 0;
    for (const std::string& file : line.files) readers += isInput(file) ? 1 : 0;
    readers += isInput(line.keyFile) ? 1 : 0;
    readers += isInput(line.passwordFile) ? 1 : 0;
    if (readers > 1) throw UsageError(CliMessages::kStandardInputTwice, false);
}

// The folder in which OUT is created or replaced: the folder of the file a
// symbolic link points to when OUT is one.
std::string OutputFolderOf(const std::string& path)
{
    std::string file = path;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const std::unique_ptr<char, void (*)(void*)> target(realpath(path.c_str(), nullptr), std::free);
        if (target) file = target.get();
    }
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

} // namespace

void RefuseHarmfulRequest(const CommandLine& line, const std::string& settingsPath)
{
    RefuseStandardInputTwice(line);
    if (line.command == CliCommand::Keys) return;
    RefuseFilesNamedTwice(line);
    RefuseOutputsOverInputs(line, settingsPath);
}

void CheckNamedSettingsFile(const CommandLine& line)
{
    const char* environment = std::getenv("CINDRAL_SETTINGS");
    std::optional<std::string> named = line.settingsPath;
    if (!named && environment != nullptr && environment[0] != '\0') named = environment;
    if (named && !SettingsFileExists(*named)) throw CliFailure(CliMessages::SettingsFileMissing(*named));
}

void CheckOutputFolder(const CommandLine& line)
{
    if (!line.outputPath || *line.outputPath == kStandardStream || IsStream(*line.outputPath)) return;
    const std::string folder = OutputFolderOf(*line.outputPath);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw CliFailure(CliMessages::OutputFolderMissing(folder));
    if ((info.st_mode & S_IWUSR) == 0 || access(folder.c_str(), W_OK | X_OK) != 0)
        throw CliFailure(CliMessages::OutputFolderReadOnly(folder));
}
