#include "engine/files/AttributeTakeover.h"

#include "engine/EngineMessages.h"
#include "engine/SystemErrorText.h"

#include <cerrno>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

const char* const kAccessList = "system.posix_acl_access";
const std::string kUserPrefix = "user.";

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

// The answers of a file that has no such attribute, or of a file system
// that has none at all.
bool NoneThere(int error) { return error == ENODATA || error == EOPNOTSUPP; }

// An attribute's value; errno tells why there is none.
std::optional<std::string> AttributeOf(int descriptor, const char* name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(descriptor, name, nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t read = ::fgetxattr(descriptor, name, value.data(), value.size());
        if (read >= 0) {
            value.resize(static_cast<std::size_t>(read));
            return value;
        }
        if (errno != ERANGE) return std::nullopt;   // ERANGE: it grew meanwhile
    }
}

// The names of the file's attributes, each ended by a zero byte.
std::optional<std::string> AttributeNamesOf(int descriptor)
{
    for (;;) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string names(static_cast<std::size_t>(size), '\0');
        const ssize_t read = ::flistxattr(descriptor, names.data(), names.size());
        if (read >= 0) {
            names.resize(static_cast<std::size_t>(read));
            return names;
        }
        if (errno != ERANGE) return std::nullopt;
    }
}

// Copies the user attributes; returns 0, or the first failure's error number.
int CopyUserAttributes(int from, int to, FileOperations& files)
{
    const std::optional<std::string> names = AttributeNamesOf(from);
    if (!names) return NoneThere(errno) ? 0 : errno;
    int firstError = 0;
    for (std::size_t start = 0; start < names->size();) {
        const std::string name = names->c_str() + start;
        start += name.size() + 1;
        if (name.compare(0, kUserPrefix.size(), kUserPrefix) != 0) continue;
        const std::optional<std::string> value = AttributeOf(from, name.c_str());
        int error = value ? files.SetAttribute(to, name, *value) : (errno == ENODATA ? 0 : errno);
        if (error != 0 && firstError == 0) firstError = error;
    }
    return firstError;
}

// Takes away an access control list that a new file inherited from its
// folder's default one.
int DropAccessList(int to)
{
    if (::fremovexattr(to, kAccessList) != 0 && !NoneThere(errno)) return errno;
    return 0;
}

// Gives to the access control list of from, or none when from has none.
// Returns 0, or the error number of a list that could not be given or taken
// away.
int CopyAccessList(int from, int to, FileOperations& files)
{
    const std::optional<std::string> list = AttributeOf(from, kAccessList);
    if (list) return files.SetAttribute(to, kAccessList, *list);
    if (!NoneThere(errno)) return errno;
    return DropAccessList(to);
}

} // namespace

int TakeOverAttributes(int from, int to, const FileFacts& replaced, const std::string& output, FileOperations& files,
                       std::vector<CoreMessage>& warnings)
{
    const std::optional<FileFacts> own = FactsOf(to);
    if (!own) return errno;
    bool ownerKept = own->owner == replaced.owner;
    bool groupKept = own->group == replaced.group;
    int ownerError = 0;
    if (!ownerKept || !groupKept) {
        // Only the superuser may give a file away; others may pass it to a
        // group of their own.
        ownerError = files.ChangeOwner(to, replaced.owner, replaced.group);
        if (ownerError == 0) {
            ownerKept = groupKept = true;
        } else if (!groupKept && files.ChangeOwner(to, static_cast<uid_t>(-1), replaced.group) == 0) {
            groupKept = true;
        }
    }
    mode_t permissions = replaced.permissions;
    if (!ownerKept) permissions &= S_IRWXU;
    if (!groupKept) permissions &= ~S_IRWXG;
    if (!ownerKept || !groupKept) permissions &= ~(S_ISUID | S_ISGID);

    if (const int error = CopyUserAttributes(from, to, files))
        warnings.push_back(EngineMessages::AttributesNotKept(output, SystemErrorText(error)));
    // The list grants rights to the people the former owner chose; a file
    // with another owner starts without them. With the list the group bits
    // are its mask: without it they would open the file to the owning group
    // as far as the mask allowed anyone.
    const int listError = ownerKept ? CopyAccessList(from, to, files) : 0;
    if (listError != 0) permissions &= ~S_IRWXG;
    // Its owner's only: an inherited list's mask follows the bits below.
    if (!ownerKept) DropAccessList(to);
    // After the owner: a change of owner clears the set-ID bits. After the
    // list: setting a list sets the permission bits too.
    if (::fchmod(to, permissions) != 0) return errno;

    if (!ownerKept || !groupKept)
        warnings.push_back(EngineMessages::OwnerNotKept(output, ownerKept, groupKept, UserName(replaced.owner),
                                                        GroupName(replaced.group), SystemErrorText(ownerError),
                                                        permissions));
    if (listError != 0)
        warnings.push_back(EngineMessages::AccessListNotKept(output, SystemErrorText(listError), permissions));
    return 0;
}
