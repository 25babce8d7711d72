// DOS attributes on this host. Read-only is the owner's write bit. Hidden, system and a cleared
// archive bit live in an extended attribute, where the file system has such things.
#pragma once

#include <optional>
#include <string>

#include "base/sys_file.h"

namespace orbaxw {

constexpr unsigned kAttrReadOnly = 0x01;
constexpr unsigned kAttrHidden = 0x02;
constexpr unsigned kAttrSystem = 0x04;
constexpr unsigned kAttrVolumeLabel = 0x08;
constexpr unsigned kAttrDirectory = 0x10;
constexpr unsigned kAttrArchive = 0x20;

// The attributes that the option words can filter by and mask off.
constexpr unsigned kAttrMaskable = kAttrReadOnly | kAttrHidden | kAttrSystem;

std::optional<unsigned> sysGetFileAttributes(const std::string& path);

// For a caller that has already looked the file up.
unsigned AttributesOf(const std::string& path, const struct stat& status);

// A cleared archive bit holds only until the file next changes, so this comes after the last write.
bool sysSetFileAttributes(const FileHandle& file, unsigned attributes);
bool sysSetFileAttributes(const std::string& path, unsigned attributes);

}  // namespace orbaxw
