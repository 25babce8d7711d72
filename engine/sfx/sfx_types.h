// The kinds of self-extractor, and the save dialogs' filter that offers them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/frontend.h"
#include "engine/options/sub_options.h"

namespace orbaxw {

// A row's place from 2 on is also its place, counted from 1, in NEW_FILE_FILTER.
inline constexpr std::array<tagCODEITEM, 5> SfxTypes{{
    {"NONE", SfxType::None},
    {"UNKNOWN", SfxType::Unknown},
    {"DOSFULL", SfxType::DosFull},
    {"MINIDOS", SfxType::MiniDos},
    {"WIN16", SfxType::Win16},
}};

enum class FILE_TYPE { Zip = 1, DosSfx, MiniDosSfx, Win16Sfx, OtherSfx };

// Win16Sfx for every ".exe", else Zip.
FILE_TYPE GetFileTypeFromPath(std::string_view path);

// Filled by CreateSfxList at start-up.
extern std::string NEW_FILE_FILTER;
void CreateSfxList();

}  // namespace orbaxw
