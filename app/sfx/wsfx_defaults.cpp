#include "app/sfx/wsfx_defaults.h"

#include <algorithm>

#include "app/framework/ini_file.h"

namespace orbaxw {
namespace {

constexpr char kSection[] = "WSFX";
constexpr char kOverwriteKey[] = "Overwrite";

constexpr std::pair<const char*, std::string WsfxOpts::*> kTexts[] = {
    {"Caption", &WsfxOpts::caption}, {"Path", &WsfxOpts::path}, {"Run", &WsfxOpts::commandLine},
    {"Assoc", &WsfxOpts::assocList}, {"Group", &WsfxOpts::dde},
};

constexpr std::pair<const char*, bool WsfxOpts::*> kSwitches[] = {
    {"ChkAssoc", &WsfxOpts::assoc},
    {"ChkGroup", &WsfxOpts::group},
    {"SubDir", &WsfxOpts::subdir},
    {"Messages", &WsfxOpts::messages},
};

}  // namespace

WsfxOpts LoadWsfxDefaults() {
    const IniFile ini;
    WsfxOpts options;
    for (const auto& [key, field] : kTexts)
        options.*field = ini.GetText(kSection, key);
    for (const auto& [key, field] : kSwitches)
        options.*field = ini.GetInt(kSection, key, 0) != 0;
    const size_t place = ini.GetInt(kSection, kOverwriteKey, 0);
    options.overwrite = kOverwriteModes[place < std::size(kOverwriteModes) ? place : 0];
    return options;
}

void SaveWsfxDefaults(const WsfxOpts& options) {
    IniFile ini;
    for (const auto& [key, field] : kTexts)
        ini.SetText(kSection, key, options.*field);
    for (const auto& [key, field] : kSwitches)
        ini.SetInt(kSection, key, options.*field);
    ini.SetInt(kSection, kOverwriteKey, PlaceOf(options.overwrite));
    ini.Save();
}

int PlaceOf(OverwriteMode mode) {
    return static_cast<int>(std::ranges::find(kOverwriteModes, mode) - std::begin(kOverwriteModes));
}

}  // namespace orbaxw
