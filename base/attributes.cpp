/*
 * Maps DOS attributes to permission bits and one extended attribute. Writing records the size and
 * modification time along with a cleared archive bit; reading compares that record with the file's
 * present state, so any change to either makes the bit appear set again. Both directions build the
 * record with StateText, whose format must therefore stay the same for files already marked.
 */
#include "base/attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>

#include "base/text.h"

namespace orbaxw {
namespace {

// Holds the hidden and system bits as a number and, when the archive bit is clear, a blank and the
// state of the file at the time.
constexpr char kExtendedName[] = "user.orbaxw";
// The longest value is 53 bytes: one digit for the bits, then a blank, 20 characters, a blank, 20,
// a point and 9. A longer foreign value makes getxattr fail and is read as none.
constexpr size_t kLongestValue = 80;

constexpr unsigned kKeptBits = kAttrHidden | kAttrSystem;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string StateText(const struct stat& status) {
    return Format(" %ld %ld.%09ld", status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

bool StoreExtended(int descriptor, unsigned attributes, const struct stat& status) {
    std::string value = std::to_string(attributes & kKeptBits);
    // A hidden file of 1200 bytes with its archive bit clear gives "2 1200 1700000000.000000000";
    // with the bit set it gives just "2".
    if (!(attributes & kAttrArchive) && !S_ISDIR(status.st_mode))
        value += StateText(status);
    // Nothing differs from the defaults, so the attribute is removed. Having none, or a file
    // system without such attributes, is success too.
    if (value == "0")
        return fremovexattr(descriptor, kExtendedName) == 0 || errno == ENODATA || errno == ENOTSUP;
    return fsetxattr(descriptor, kExtendedName, value.data(), value.size(), 0) == 0;
}

}  // namespace

unsigned AttributesOf(const std::string& path, const struct stat& status) {
    char buffer[kLongestValue];
    const ssize_t length = getxattr(path.c_str(), kExtendedName, buffer, sizeof buffer);
    const std::string_view value(buffer, length < 0 ? 0 : length);

    unsigned attributes = LeadingNumber(value) & kKeptBits;
    if (S_ISDIR(status.st_mode))
        return attributes | kAttrDirectory;
    if (!(status.st_mode & S_IWUSR))
        attributes |= kAttrReadOnly;
    // The state text starts with a blank, so a size of 200 cannot match the tail of a recorded
    // 1200.
    if (value.empty() || !value.ends_with(StateText(status)))
        attributes |= kAttrArchive;
    return attributes;
}

std::optional<unsigned> sysGetFileAttributes(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return AttributesOf(path, status);
}

bool sysSetFileAttributes(const FileHandle& file, unsigned attributes) {
    const int descriptor = file.Descriptor();
    struct stat status;
    if (fstat(descriptor, &status) != 0)
        return false;
    if (S_ISDIR(status.st_mode))
        return StoreExtended(descriptor, attributes, status);

    // An extended attribute can only be written while the file can.
    const mode_t permissions = status.st_mode & ALLPERMS;
    const bool wasReadOnly = !(permissions & S_IWUSR);
    if (wasReadOnly && fchmod(descriptor, permissions | S_IWUSR) != 0)
        return false;
    // The status from before the permission change still serves: changing permissions or extended
    // attributes leaves size and modification time alone.
    const bool stored = StoreExtended(descriptor, attributes, status);
    if (attributes & kAttrReadOnly)
        return fchmod(descriptor, wasReadOnly ? permissions : permissions & ~kWriteBits) == 0 &&
               stored;
    return stored;
}

bool sysSetFileAttributes(const std::string& path, unsigned attributes) {
    // Reading access is enough to change permissions through a descriptor, and also opens
    // directories. O_NONBLOCK keeps a pipe without a writer from hanging the call.
    return sysSetFileAttributes(FileHandle(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
                                attributes);
}

}  // namespace orbaxw
