#include "app/settings/setup.h"

#include <algorithm>
#include <optional>
#include <span>

#include "app/framework/ini_file.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {

Zipsetup ZipSetup;
Unzipsetup UnzipSetup;
Viewsetup ViewSetup;

namespace {

using WordTable = std::span<const std::string_view>;

constexpr std::string_view CompWords[] = {"SuperFast", "Fast", "Normal", "Extra", "Store"};
constexpr std::string_view DateWords[] = {"Current", "Newest", "Oldest", "Keep"};
constexpr std::string_view YesNoWords[] = {"No", "Yes"};
constexpr std::string_view PathWords[] = {"None", "Relative", "Absolute"};
constexpr std::string_view DirectoryWords[] = {"System", "Archive", "Last", "Specified"};
constexpr std::string_view ConflictWords[] = {"Overwrite", "Freshen", "Newer", "Prompt"};
constexpr std::string_view SortWords[] = {"Filename", "Extension", "Filesize", "Filedate",
                                          "Ratio",    "CRC32",     "None"};
constexpr std::string_view DirWords[] = {"Descending", "Ascending"};

constexpr const char* kWidthKeys[kColumnCount] = {
    "Name Width",   "Date Width", "Time Width",  "Orig Size Width", "Comp Width",
    "Method Width", "Attr Width", "CRC32 Width", "Ratio Width",     "Comment Width"};

constexpr char kAddDirectoryKey[] = "Add Directory";
constexpr char kOpenDirectoryKey[] = "Open Directory";
constexpr char kZoomKey[] = "Zoom";

// Beyond these a damaged file would leave the grid unusable.
constexpr int kLeastZoom = 6;
constexpr int kMostZoom = 300;
constexpr int kWidestColumn = 10000;

int GetValue(WordTable words, std::string_view word, int fallback) {
    const auto row = std::ranges::find_if(words, [&](auto w) { return EqualsNoCase(w, word); });
    return row == words.end() ? fallback : static_cast<int>(row - words.begin());
}

// One section of the file, going into the records or coming out of them. The lists of keys below
// serve both ways.
class Exchange {
public:
    enum Way { Load, Save };

    Exchange(IniFile& ini, const char* section, Way way)
        : ini_(ini), section_(section), way_(way) {}

    void Text(const char* key, std::string& field) {
        if (way_ == Save)
            ini_.SetText(section_, key, field);
        else
            field = ini_.GetText(section_, key, field);
    }

    // A missing key leaves the default. So does an unknown word, unless there is a fallback.
    template <typename Value>
    void Word(const char* key, Value& field, WordTable words, std::optional<int> fallback = {}) {
        const int before = static_cast<int>(field);
        std::string word(words[before]);
        Text(key, word);
        field = static_cast<Value>(GetValue(words, word, fallback.value_or(before)));
    }

    void Switch(const char* key, bool& field, std::optional<int> fallback = {}) {
        Word(key, field, YesNoWords, fallback);
    }

    void Letter(const char* key, char& field) {
        std::string letter(field ? 1 : 0, field);
        Text(key, letter);
        field = letter[0];
    }

    void Widths(ColumnWidths& widths) {
        for (int column = 0; column < kColumnCount; ++column) {
            int& width = widths[column];
            if (way_ == Save)
                ini_.SetInt(section_, kWidthKeys[column], width);
            else
                width =
                    std::clamp(ini_.GetInt(section_, kWidthKeys[column], width), 0, kWidestColumn);
        }
    }

private:
    IniFile& ini_;
    const char* section_;
    Way way_;
};

void ExchangeZipKeys(IniFile& ini, Exchange::Way way) {
    Exchange keys(ini, kZipSection, way);
    keys.Word("Compression", ZipSetup.Compression, CompWords);
    keys.Word("Zip Date", ZipSetup.ZipDate, DateWords);
    keys.Word("Path", ZipSetup.Path, PathWords);
    keys.Switch("Recurse", ZipSetup.Recurse);
    keys.Switch("Mask", ZipSetup.Mask);
    keys.Text("Temp Drive", ZipSetup.TempDir);
    keys.Switch("ReadOnly", ZipSetup.ReadOnly);
    keys.Switch("Hidden", ZipSetup.Hidden);
    keys.Switch("System", ZipSetup.System);
    keys.Switch("Archive", ZipSetup.Archive);
    keys.Switch("Clear Archive Bit", ZipSetup.ClearArchiveBit);
    keys.Switch("Volume Label", ZipSetup.VolumeLabel);
    keys.Switch("Use DOS name", ZipSetup.UseDosName);
    keys.Switch("Use 204 File Limit", ZipSetup.Use204FileLimit);
    keys.Letter("Vol Drive", ZipSetup.VolDrive);
    keys.Text(kAddDirectoryKey, ZipSetup.AddDirectory);
    keys.Word("Add Location", ZipSetup.AddLocation, DirectoryWords);
    keys.Text("Add Specified", ZipSetup.AddSpecified);
    keys.Text(kOpenDirectoryKey, ZipSetup.OpenDirectory);
    keys.Word("Open Location", ZipSetup.OpenLocation, DirectoryWords);
    keys.Text("Open Specified", ZipSetup.OpenSpecified);
}

void ExchangeUnzipKeys(IniFile& ini, Exchange::Way way) {
    Exchange keys(ini, kUnzipSection, way);
    keys.Switch("Directory Creation", UnzipSetup.DirectoryCreation);
    keys.Word("Name Conflicts", UnzipSetup.NameConflicts, ConflictWords);
    keys.Switch("Volume Creation", UnzipSetup.VolumeCreation);
    keys.Switch("ReadOnly", UnzipSetup.ReadOnly);
    keys.Switch("Hidden", UnzipSetup.Hidden);
    keys.Switch("System", UnzipSetup.System);
    keys.Text("View Temp Dir", UnzipSetup.ViewTempDir);
}

void ExchangeViewKeys(IniFile& ini, Exchange::Way way) {
    Exchange keys(ini, kDisplaySection, way);
    keys.Switch("FileSize", ViewSetup.FileSize);
    keys.Switch("FileDate", ViewSetup.FileDate);
    keys.Switch("Attributes", ViewSetup.Attributes);
    keys.Switch("Compressed Size", ViewSetup.CompressedSize);
    keys.Switch("CRC32", ViewSetup.CRC32, false);
    keys.Switch("Ratio", ViewSetup.Ratio, false);
    keys.Switch("Method", ViewSetup.Method, false);
    keys.Switch("Comment", ViewSetup.Comment, false);
    keys.Word("Initial Sort", ViewSetup.InitialSort, SortWords);
    keys.Word("Sort Name", ViewSetup.SortName, DirWords);
    keys.Word("Sort Extension", ViewSetup.SortExtension, DirWords);
    keys.Word("Sort Size", ViewSetup.SortSize, DirWords);
    keys.Word("Sort Date", ViewSetup.SortDate, DirWords);
    keys.Word("Sort Ratio", ViewSetup.SortRatio, DirWords);
    keys.Word("Sort Crc", ViewSetup.SortCrc, DirWords);
    keys.Switch("GridLines", ViewSetup.GridLines);
    keys.Switch("RowNumbers", ViewSetup.RowNumbers, false);
    keys.Switch("Save Column Widths", ViewSetup.SaveColumnWidths);
    if (way == Exchange::Load || ViewSetup.SaveColumnWidths)
        keys.Widths(ViewSetup.Widths);
}

void SaveKeys(void (*exchange)(IniFile&, Exchange::Way)) {
    IniFile ini;
    exchange(ini, Exchange::Save);
    ini.Save();
}

std::string InitialDirectory(Location location, const std::string& archive, const std::string& last,
                             const std::string& specified) {
    const std::string choices[] = {"", std::string(DirectoryPart(archive)), last, specified};
    return choices[static_cast<int>(location)];
}

}  // namespace

Direction* Viewsetup::DirectionOf(SortKey key) {
    Direction* const directions[] = {&SortName,  &SortExtension, &SortSize, &SortDate,
                                     &SortRatio, &SortCrc,       nullptr};
    return directions[static_cast<int>(key)];
}

void LoadSetup() {
    ZipSetup = {};
    UnzipSetup = {};
    ViewSetup = {};
    IniFile ini;
    for (const auto exchange : {ExchangeZipKeys, ExchangeUnzipKeys, ExchangeViewKeys})
        exchange(ini, Exchange::Load);
    ViewSetup.Zoom =
        std::clamp(ini.GetInt(kDisplaySection, kZoomKey, ViewSetup.Zoom), kLeastZoom, kMostZoom);

    const auto longNames = static_cast<SYS_LFN>(ini.GetInt(kLfnSection, "LFN", 0));
    if (longNames >= SYS_LFN::Automatic && longNames <= SYS_LFN::Off)
        sysLfnSupport(longNames);
}

std::string LoadAddFilter() {
    const IniFile ini;
    std::string filter;
    for (char digit = '9'; digit >= '1'; --digit) {
        const std::string pairs = ini.GetText(kDisplaySection, std::string("Add Spec") + digit,
                                              digit == '1' ? text::kDefaultAddSpec : "");
        if (!pairs.empty())
            filter += pairs + '|';
    }
    return filter.empty() ? filter : filter + '|';
}

void SaveZipSetup() {
    SaveKeys(ExchangeZipKeys);
}

void SaveUnzipSetup() {
    SaveKeys(ExchangeUnzipKeys);
}

void SaveViewSetup() {
    SaveKeys(ExchangeViewKeys);
}

void RememberAddDirectory(const std::string& directory) {
    if (std::exchange(ZipSetup.AddDirectory, directory) != directory)
        WriteProfileString(kZipSection, kAddDirectoryKey, directory);
}

void RememberOpenDirectory(const std::string& directory) {
    ZipSetup.OpenDirectory = directory;
    WriteProfileString(kZipSection, kOpenDirectoryKey, directory);
}

void SaveZoom() {
    WriteProfileInt(kDisplaySection, kZoomKey, ViewSetup.Zoom);
}

std::string InitialAddDirectory(const std::string& archive) {
    return InitialDirectory(ZipSetup.AddLocation, archive, ZipSetup.AddDirectory,
                            ZipSetup.AddSpecified);
}

std::string InitialOpenDirectory(const std::string& archive) {
    return InitialDirectory(ZipSetup.OpenLocation, archive, ZipSetup.OpenDirectory,
                            ZipSetup.OpenSpecified);
}

}  // namespace orbaxw
