/*
 * Asks for the name of a new archive and works out its type, which also decides whether it may
 * span disks. The chosen filter row comes first, and the name decides only when that row does not
 * fix a type.
 */
#include "app/compress/new_archive.h"

#include "app/framework/file_dialog.h"
#include "base/drives.h"
#include "base/path.h"

namespace orbaxw {

FILE_TYPE GetFileType(size_t filterIndex, const std::string& name) {
    // An index outside the table throws, since at() checks it.
    switch (static_cast<SfxType>(SfxTypes.at(filterIndex).code)) {
    case SfxType::DosFull:
        return FILE_TYPE::DosSfx;
    case SfxType::MiniDos:
        return FILE_TYPE::MiniDosSfx;
    case SfxType::Win16:
        return FILE_TYPE::Win16Sfx;
    default:
        return GetFileTypeFromPath(name);
    }
}

std::optional<AddTarget> AskNewArchive(const std::string& directory) {
    FileDialog dialog({.kind = FileDialog::Kind::Save,
                       .topic = "new",
                       .filter = NEW_FILE_FILTER,
                       .extension = "ZIP",
                       .directory = directory});
    const std::optional<std::string> path = dialog.Choose();
    if (!path)
        return std::nullopt;
    const FILE_TYPE type = GetFileType(dialog.FilterIndex(), *path);
    // With a self-extractor row chosen, a name whose own type is Zip gets the extension, so "tool"
    // comes back as "tool.EXE". A name already of a self-extractor type is kept.
    const bool isNamed = type == FILE_TYPE::Zip || GetFileTypeFromPath(*path) != FILE_TYPE::Zip;
    return AddTarget{.path = isNamed ? *path : AppendExtension(*path, "EXE"), .type = type};
}

bool MaySpan(const AddTarget& target) {
    return target.type != FILE_TYPE::DosSfx && target.type != FILE_TYPE::MiniDosSfx &&
           sysGetDriveType(target.path) == DriveType::Removable;
}

}  // namespace orbaxw
