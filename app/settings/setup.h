// The preferences, as three records for the life of the program and as keys of the INI file.
#pragma once

#include <array>
#include <string>

namespace orbaxw {

// Each enumeration is in the order of its words in the INI file and of its radio buttons.
enum class Speed { SuperFast, Fast, Normal, Extra, Store };
enum class ArchiveDate { Current, Newest, Oldest, Keep };
enum class StoredPath { None, Relative, Absolute };
enum class Location { System, Archive, Last, Specified };
enum class Conflict { Overwrite, Freshen, Newer, Prompt };
enum class SortKey { Filename, Extension, Filesize, Filedate, Ratio, Crc32, None };
enum class Direction { Descending, Ascending };
enum class Medium { Disk, Printer };

struct Zipsetup {
    Speed Compression = Speed::Normal;
    ArchiveDate ZipDate = ArchiveDate::Current;
    bool ReadOnly = true;
    bool Hidden = false;
    bool System = false;
    bool Mask = true;
    StoredPath Path = StoredPath::None;
    bool Recurse = false;
    bool VolumeLabel = false;
    char VolDrive = 'C';
    bool Archive = false;
    bool ClearArchiveBit = true;
    bool UseDosName = false;
    bool Use204FileLimit = false;

    std::string TempDir;
    Location AddLocation = Location::Archive;
    std::string AddDirectory;
    std::string AddSpecified;
    Location OpenLocation = Location::Last;
    std::string OpenDirectory;
    std::string OpenSpecified;

    // Set for each run, and never stored.
    bool Move = false;
    bool Span = false;
    bool Header = false;
    bool PasswordWanted = false;
    std::string Password;

    bool operator==(const Zipsetup&) const = default;
};

struct Unzipsetup {
    static constexpr int kLongestPassword = 130;

    bool DirectoryCreation = true;
    Conflict NameConflicts = Conflict::Prompt;
    bool VolumeCreation = false;
    bool ReadOnly = false;
    bool Hidden = false;
    bool System = false;
    std::string ViewTempDir = ".";

    // Set for each run, and never stored.
    Medium Destination = Medium::Disk;
    std::string Password;

    bool operator==(const Unzipsetup&) const = default;
};

constexpr int kColumnCount = 10;
using ColumnWidths = std::array<int, kColumnCount>;

struct Viewsetup {
    bool FileSize = true;
    bool FileDate = true;
    bool Attributes = true;
    bool Comment = true;
    bool CompressedSize = true;
    bool CRC32 = true;
    bool Ratio = true;
    bool Method = true;

    SortKey InitialSort = SortKey::Filename;
    Direction SortName = Direction::Ascending;
    Direction SortExtension = Direction::Ascending;
    Direction SortSize = Direction::Ascending;
    Direction SortDate = Direction::Descending;
    Direction SortRatio = Direction::Descending;
    Direction SortCrc = Direction::Descending;

    bool GridLines = true;
    bool RowNumbers = true;
    int Zoom = 20;  // the height of a row
    ColumnWidths Widths{200, 85, 110, 85, 85, 100, 45, 95, 60, 100};
    bool SaveColumnWidths = true;

    // Null for SortKey::None.
    Direction* DirectionOf(SortKey key);

    bool operator==(const Viewsetup&) const = default;
};

extern Zipsetup ZipSetup;
extern Unzipsetup UnzipSetup;
extern Viewsetup ViewSetup;

constexpr char kZipSection[] = "ORBAX";
constexpr char kUnzipSection[] = "UNORBAX";
constexpr char kDisplaySection[] = "DISPLAY";
constexpr char kLfnSection[] = "LFN";

// Fills the three records and sets the long-name switch.
void LoadSetup();

// The file types that the add-files dialog offers.
std::string LoadAddFilter();

// "Save as default".
void SaveZipSetup();
void SaveUnzipSetup();
void SaveViewSetup();

// Each changes the record and the INI file at once.
void RememberAddDirectory(const std::string& directory);
void RememberOpenDirectory(const std::string& directory);
void SaveZoom();

// Where the dialogs start that add files and that name an archive; empty for the current
// directory. The archive is the one at hand, if any.
std::string InitialAddDirectory(const std::string& archive);
std::string InitialOpenDirectory(const std::string& archive);

}  // namespace orbaxw
