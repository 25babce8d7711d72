#include "app/settings/grid_font.h"

#include <QFontInfo>
#include <algorithm>

#include "app/framework/ini_file.h"
#include "app/framework/qt_text.h"

namespace orbaxw {
namespace {

constexpr char kSection[] = "Font";
constexpr char kFaceKey[] = "lfFaceName";
constexpr int kTallest = 250;
constexpr int kHeaviest = 1000;

struct FontKey {
    const char* name;
    int (*get)(const QFont&) = nullptr;  // none: this host has no use for it, and writes 0
    void (*set)(QFont&, int) = nullptr;
};

constexpr FontKey kKeys[] = {
    {"lfHeight", [](const QFont& font) { return -QFontInfo(font).pixelSize(); },
     [](QFont& font, int height) {
         if (height != 0)
             font.setPixelSize(std::abs(std::clamp(height, -kTallest, kTallest)));
     }},
    {"lfWidth"},
    {"lfEscapement"},
    {"lfOrientation"},
    {"lfWeight", [](const QFont& font) -> int { return font.weight(); },
     [](QFont& font, int weight) {
         if (weight > 0 && weight <= kHeaviest)
             font.setWeight(static_cast<QFont::Weight>(weight));
     }},
    {"lfItalic", [](const QFont& font) -> int { return font.italic(); },
     [](QFont& font, int on) { font.setItalic(on); }},
    {"lfUnderline", [](const QFont& font) -> int { return font.underline(); },
     [](QFont& font, int on) { font.setUnderline(on); }},
    {"lfStrikeOut", [](const QFont& font) -> int { return font.strikeOut(); },
     [](QFont& font, int on) { font.setStrikeOut(on); }},
    {"lfCharSet"},
    {"lfOutPrecision"},
    {"lfClipPrecision"},
    {"lfQuality"},
    {"lfPitchAndFamily"},
};

}  // namespace

QFont LoadFontFromIni(QFont font) {
    const IniFile ini;
    for (const FontKey& key : kKeys) {
        if (!key.get)
            continue;
        const int present = key.get(font);
        if (const int stored = ini.GetInt(kSection, key.name, present); stored != present)
            key.set(font, stored);
    }
    font.setFamily(ToQt(ini.GetText(kSection, kFaceKey, font.family().toStdString())));
    return font;
}

void SaveFontToIni(const QFont& font) {
    IniFile ini;
    for (const FontKey& key : kKeys)
        ini.SetInt(kSection, key.name, key.get ? key.get(font) : 0);
    ini.SetText(kSection, kFaceKey, font.family().toStdString());
    ini.Save();
}

}  // namespace orbaxw
