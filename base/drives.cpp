/*
 * Presents mounted media as lettered drives and answers questions about their type, space and
 * label. The drives come from an environment variable if it is set, else from the mount table, and
 * the list is built anew on each request, so nothing is cached. Paths are matched to drives by
 * comparing resolved names, which is why roots and devices go through ResolveLinks. A label is
 * kept in a small file, with the file system's own label as the fallback for reading.
 */
#include "base/drives.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <mntent.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "base/find_file.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr char kDeclaredDrives[] = "ORBAX_DRIVES";
constexpr char kLabelFile[] = ".volume-label";
constexpr std::string_view kRemovableLetters = "ABDEFGHIJKLMNOPQRSTUVWXYZ";

struct Mount {
    std::string device;
    std::string directory;
};

// The first line of a small file. Reading it is no part of a run, so it is not polled for.
std::string FirstLine(const std::string& path) {
    char buffer[256];
    const ssize_t count =
        read(sysOpenFile(path, OpenMode::Read).Descriptor(), buffer, sizeof buffer);
    // A failed read gives an empty line, which callers take as no answer.
    const std::string_view text(buffer, count < 0 ? 0 : count);
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::vector<Mount> MountedDevices() {
    std::vector<Mount> mounts;
    const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent("/proc/self/mounts", "re"),
                                                      endmntent);
    // getmntent reuses its buffer on the next call, so the strings are copied out at once. Without
    // a table the list stays empty.
    while (const mntent* mount = table ? getmntent(table.get()) : nullptr) {
        if (std::string_view(mount->mnt_fsname).starts_with("/dev/"))
            mounts.push_back({ResolveLinks(mount->mnt_fsname), mount->mnt_dir});
    }
    return mounts;
}

// A partition has no flag of its own; its disk's is one directory up.
bool IsRemovableMedium(const std::string& device) {
    const std::string block = Concat({"/sys/class/block/", NamePart(device)});
    // The entry in /sys/class/block is itself a link, so ".." leads from where it points: from
    // sdb1 to the directory of sdb.
    return FirstLine(block + "/removable") == "1" || FirstLine(block + "/../removable") == "1";
}

std::vector<Drive> MountedRemovableDrives() {
    std::vector<Drive> drives;
    for (const Mount& mount : MountedDevices()) {
        if (mount.directory != "/" && drives.size() < kRemovableLetters.size() &&
            IsRemovableMedium(mount.device))
            drives.push_back({kRemovableLetters[drives.size()], mount.directory});
    }
    return drives;
}

std::vector<Drive> DeclaredDrives() {
    std::vector<Drive> drives;
    // "A=/media/disk:1474560;B=/mnt/usb" declares A with a capacity in bytes and B without one.
    // Malformed parts are passed over.
    for (const std::string_view declaration : Split(Environment(kDeclaredDrives), ';')) {
        if (declaration.size() < 3 || !IsLetter(declaration[0]) || declaration[1] != '=')
            continue;
        Drive drive{static_cast<char>(sysChooseUpperCaseChar(declaration[0]))};
        std::string_view root = declaration.substr(2);
        // Finds the last character that is not a digit; it marks a capacity only if it is a colon
        // with digits behind it. "/mnt/disk2" stops at the k and stays whole, and a root of digits
        // alone finds nothing.
        const size_t colon = root.find_last_not_of("0123456789");
        if (colon < root.size() - 1 && root[colon] == ':') {
            drive.capacity = LeadingNumber(root.substr(colon + 1));
            root = root.substr(0, colon);
        }
        drive.root = ResolveLinks(std::string(root));
        if (drive.IsRemovable())
            drives.push_back(std::move(drive));
    }
    return drives;
}

bool DrivesAreDeclared() {
    return !Environment(kDeclaredDrives).empty();
}

// The directory must end in a slash, as names are appended directly. The whole tree is walked on
// every call, and label files are not counted.
uint64_t BytesBelow(const std::string& directory) {
    uint64_t bytes = 0;
    for (const SYS_FIND_DATA& file : FindFile(directory + "*.*")) {
        if (file.isRegular && file.name != kLabelFile)
            bytes += file.stamp.size;
    }
    for (const std::string& name :
         FindSubdirectories(directory).value_or(std::vector<std::string>{}))
        bytes += BytesBelow(Concat({directory, name, "/"}));
    return bytes;
}

std::string LabelPath(const Drive& drive) {
    return WithSlash(drive.IsRemovable() ? drive.root : ConfigurationDirectory()) + kLabelFile;
}

// The device directory writes odd characters of a label as \xNN.
std::string Unescape(std::string label) {
    // "MY\x20DISK" becomes "MY DISK". Stepping past each decoded character keeps a decoded
    // backslash from starting another escape.
    for (size_t at = 0; (at = label.find("\\x", at)) != std::string::npos; ++at) {
        const long code = std::strtol(label.substr(at + 2, 2).c_str(), nullptr, 16);
        label.replace(at, 4, 1, static_cast<char>(code));
    }
    return label;
}

std::optional<VolumeLabel> FileSystemLabel(const Drive& drive) {
    const std::string labels = "/dev/disk/by-label/";
    for (const Mount& mount : MountedDevices()) {
        if (mount.directory != drive.root)
            continue;
        for (const SYS_FIND_DATA& link : FindFile(labels + "*.*")) {
            // Both sides are resolved device names; the link's own name is the label.
            if (ResolveLinks(labels + link.name) == mount.device)
                return VolumeLabel{Unescape(link.name)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Drive> sysGetDrives() {
    // A set variable replaces detection entirely, even if none of its declarations is valid.
    std::vector<Drive> drives = DrivesAreDeclared() ? DeclaredDrives() : MountedRemovableDrives();
    // The default Drive joins either list, so the result is never empty.
    drives.emplace_back();
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return drives;
}

std::optional<Drive> DriveOfLetter(char letter) {
    for (const Drive& drive : sysGetDrives()) {
        if (sysChooseUpperCaseChar(letter) == static_cast<char32_t>(drive.letter))
            return drive;
    }
    return std::nullopt;
}

Drive DriveOfPath(const std::string& path) {
    std::string existing = sysGetFullPath(path);
    // A path yet to be created belongs to the drive of its nearest existing ancestor.
    while (existing != "/" && !sysAccess(existing))
        existing = ParentDirectory(existing);
    const std::string place = WithSlash(ResolveLinks(existing));

    Drive nearest;
    for (const Drive& drive : sysGetDrives()) {
        // The slashes keep /media/disk from claiming /media/disk2. Of nested roots the longest
        // wins, and without a match the default Drive remains.
        if (place.starts_with(WithSlash(drive.root)) && drive.root.size() > nearest.root.size())
            nearest = drive;
    }
    return nearest;
}

DriveType sysGetDriveType(const std::string& path) {
    if (DriveOfPath(path).IsRemovable())
        return DriveType::Removable;
    // Zeroed so that a failed statfs matches no network type and counts as fixed. The parent is
    // asked because the file itself may not exist yet.
    struct statfs fileSystem {};
    statfs(ParentDirectory(path).c_str(), &fileSystem);
    const auto kind = static_cast<uint32_t>(fileSystem.f_type);
    const bool remote =
        kind == NFS_SUPER_MAGIC || kind == CIFS_SUPER_MAGIC || kind == SMB2_SUPER_MAGIC;
    return remote ? DriveType::Remote : DriveType::Fixed;
}

std::optional<Drive> LimitedDriveOfPath(const std::string& path) {
    // Only a declaration can give a capacity, so detection is spared.
    if (!DrivesAreDeclared())
        return std::nullopt;
    Drive drive = DriveOfPath(path);
    return drive.capacity ? std::optional(std::move(drive)) : std::nullopt;
}

uint64_t FreeSpace(const Drive& drive) {
    const uint64_t capacity = drive.capacity.value_or(UINT64_MAX);
    // The minimum keeps the subtraction from wrapping: 2000000 bytes on a drive of 1474560 leave
    // 0. Without a capacity the result is close to UINT64_MAX.
    return capacity - std::min(capacity, BytesBelow(WithSlash(drive.root)));
}

std::optional<VolumeLabel> sysGetVolumeName(const Drive& drive) {
    const std::string path = LabelPath(drive);
    // An empty label file counts as none, so the file system's label shows through.
    const std::string name = FirstLine(path);
    if (name.empty())
        return FileSystemLabel(drive);
    return VolumeLabel{name, ToDosTime(sysGetFileStamp(path).value_or(FileStamp{}).seconds)};
}

bool sysSetVolumeLabel(const Drive& drive, const std::string& label) {
    const std::string path = LabelPath(drive);
    if (!drive.IsRemovable())
        CreateDirectories(ParentDirectory(path));
    // A disk comes from anywhere, so a link in the label's place is not followed.
    const FileHandle file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    // The file is opened without truncation, so it is cut to length after writing; otherwise
    // BACKUP over HOLIDAYS would leave BACKUPYS. Success also requires that the label has been
    // synced.
    return write(file.Descriptor(), label.data(), label.size()) == std::ssize(label) &&
           sysSetEndOfFile(file, label.size()) && sysSyncFile(file);
}

}  // namespace orbaxw
