#include "engine/sfx/sfx_types.h"

#include "base/text.h"

namespace orbaxw {

std::string NEW_FILE_FILTER;

FILE_TYPE GetFileTypeFromPath(std::string_view path) {
    return EndsWithNoCase(path, ".exe") ? FILE_TYPE::Win16Sfx : FILE_TYPE::Zip;
}

void CreateSfxList() {
    NEW_FILE_FILTER = "Zip File (*.ZIP)|*.ZIP";
    for (const tagCODEITEM& type : SfxTypes) {
        if (static_cast<SfxType>(type.code) > SfxType::Unknown)
            NEW_FILE_FILTER += Concat({"|ORBSFX ", type.name, " File (*.EXE)|*.EXE"});
    }
    NEW_FILE_FILTER += "||";
}

}  // namespace orbaxw
