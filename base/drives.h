// Drives and their labels on this host. C: is the root. The removable drives are the mounted
// removable media, or the directories that ORBAX_DRIVES declares: "A=/some/dir:1457664;B=/other".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/dos_time.h"

namespace orbaxw {

enum class DriveType { Removable = 2, Fixed = 3, Remote = 4 };

struct Drive {
    char letter = 'C';
    std::string root = "/";
    std::optional<uint64_t> capacity;  // a declared drive that has one fills up like a disk

    bool IsRemovable() const { return letter != 'C'; }
};

struct VolumeLabel {
    std::string name;
    DosTime time = 0;
};

// All of them, in the order of their letters.
std::vector<Drive> sysGetDrives();

std::optional<Drive> DriveOfLetter(char letter);

// The path need not exist.
Drive DriveOfPath(const std::string& path);
DriveType sysGetDriveType(const std::string& path);

// The path's drive when that has a declared capacity. Cheap enough to ask for every file.
std::optional<Drive> LimitedDriveOfPath(const std::string& path);

// What is left of a declared capacity.
uint64_t FreeSpace(const Drive& drive);

std::optional<VolumeLabel> sysGetVolumeName(const Drive& drive);

// A label that is already there is overwritten in place, which works on a full disk.
bool sysSetVolumeLabel(const Drive& drive, const std::string& label);

}  // namespace orbaxw
