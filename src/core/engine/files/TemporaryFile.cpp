#include "engine/files/TemporaryFile.h"

#include "engine/EngineErrors.h"
#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderPrefix(const std::string& folder)
{
    return folder.empty() ? "" : (folder.back() == '/' ? folder : folder + "/");
}

// The answers of a file system that has no unnamed files.
bool LacksUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

std::string UserName(uid_t user)
{
    const passwd* entry = ::getpwuid(user);
    return entry ? entry->pw_name : std::to_string(user);
}

std::string GroupName(gid_t group)
{
    const struct group* entry = ::getgrgid(group);
    return entry ? entry->gr_name : std::to_string(group);
}

} // namespace

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

TemporaryFile::TemporaryFile(const std::string& folder, Use use, const std::string& output, FileOperations& files)
    : folder_(folder), output_(output), files_(files)
{
    const int unnamed = files_.CreateUnnamed(folder_, use == Use::Result);
    if (unnamed >= 0) {
        descriptor_ = UniqueDescriptor(unnamed);
        return;
    }
    if (!LacksUnnamedFiles(-unnamed))
        throw Viginere_Errors(EngineMessages::CannotWriteFile(output_, SystemErrorText(-unnamed)));
    for (long number = 0;; ++number) {
        path_ = FolderPrefix(folder_) + std::to_string(number) + ".tmp";
        const int descriptor =
            ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) {
            descriptor_ = UniqueDescriptor(descriptor);
            return;
        }
        if (errno != EEXIST) {
            const int error = errno;
            path_.clear();
            throw Viginere_Errors(EngineMessages::CannotWriteFile(output_, SystemErrorText(error)));
        }
    }
}

TemporaryFile::~TemporaryFile()
{
    descriptor_.Close();
    if (!placed_ && !path_.empty()) ::unlink(path_.c_str());
}

void TemporaryFile::NotReplaced(int error) const
{
    throw Viginere_Errors(EngineMessages::OutputNotReplaced(output_, SystemErrorText(error)));
}

void TemporaryFile::PutInPlace(const std::string& target, const std::optional<FileFacts>& replaced,
                               std::vector<std::string>& warnings)
{
    if (replaced) TakeOverOwnerAndPermissions(*replaced, warnings);
    if (const int error = files_.Sync(descriptor_.Get())) NotReplaced(error);
    Name(target, replaced.has_value());
    placed_ = true;
    descriptor_.Close();
    // Make the new name itself durable; the data already is.
    const std::string folder = FolderOf(target);
    const UniqueDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) ::fsync(directory.Get());
}

void TemporaryFile::TakeOverOwnerAndPermissions(const FileFacts& replaced, std::vector<std::string>& warnings)
{
    const std::optional<FileFacts> own = FactsOf(descriptor_.Get());
    if (!own) NotReplaced(errno);
    if (own->owner != replaced.owner || own->group != replaced.group) {
        // Only the superuser may give a file away; others may pass it to a group
        // of their own. The run goes on either way, the user told which.
        if (const int error = files_.ChangeOwner(descriptor_.Get(), replaced.owner, replaced.group))
            warnings.push_back(
                EngineMessages::OwnerNotKept(output_, UserName(replaced.owner), GroupName(replaced.group),
                                             SystemErrorText(error)));
    }
    // After the owner: a change of owner clears the set-id bits.
    if (::fchmod(descriptor_.Get(), replaced.permissions) != 0) NotReplaced(errno);
}

void TemporaryFile::Name(const std::string& target, bool replacing)
{
    if (!path_.empty()) {
        if (const int error = files_.Rename(path_, target)) NotReplaced(error);
        return;
    }
    // A new output gets its name at once; the name appears with the file's
    // whole contents or not at all. A file that another program put there
    // meanwhile is not replaced unseen.
    if (!replacing) {
        if (const int error = files_.Link(descriptor_.Get(), target)) NotReplaced(error);
        return;
    }
    // A name can only be given where none is; the file takes a free temporary
    // name for the moment it needs to be renamed over the one it replaces.
    for (long number = 0;; ++number) {
        const std::string name = FolderPrefix(folder_) + std::to_string(number) + ".tmp";
        const int error = files_.Link(descriptor_.Get(), name);
        if (error == EEXIST) continue;
        if (error != 0) NotReplaced(error);
        if (const int renameError = files_.Rename(name, target)) {
            ::unlink(name.c_str());
            NotReplaced(renameError);
        }
        return;
    }
}
