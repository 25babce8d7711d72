// The option state: what the words of a run have asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/attributes.h"
#include "base/dos_time.h"
#include "base/errors.h"
#include "base/frontend.h"
#include "base/overwrite.h"
#include "engine/archive/sort_zip.h"

namespace orbaxw {

enum class Command {
    None = 0,
    Add = 1,
    Freshen = 3,
    Update,
    Incremental,
    Extract,
    Delete,
    View,
    Test,
    Help,
    License,
    Print,
    Console,
    Header,
    Sfx,  // also copies entries from another archive
    Comment,
    Configuration,
    Default,
    NotIncremental,  // an add mode, never a command
    Version,
    Fix,
    ListSfxTypes,
};

enum class ExtractMode { All, Freshen, Update };
enum class PathMode { None, Current, Specify, Full, Relative };
enum class ZipDateMode { None, Retain, Oldest, Newest };
enum class ShortNameStyle { Dos, Os2 };
enum class NameType { Automatic, Short, Long };
enum class ViewMode { Normal = 74, Brief, Details };

// Which entries are offered a comment.
constexpr int kCommentAdded = 1;
constexpr int kCommentReplaced = 2;
constexpr int kCommentCopied = 4;

constexpr int kTimeAccess = 1;
constexpr int kTimeModify = 2;
constexpr int kTimeCreate = 4;
constexpr int kAllTimes = kTimeAccess | kTimeModify | kTimeCreate;

constexpr int kVersionMajor = 2;

// Every run starts from these defaults. Fields are named after the words that set them.
struct RunOptions {
    Command command = Command::None;

    // Which files and entries.
    std::vector<std::string> include;
    std::vector<std::string> exclude;
    int attributes = kAttrHidden | kAttrSystem;  // files with one of these are not added
    std::optional<DosTime> after;
    std::optional<DosTime> before;
    bool recurse = false;
    PathMode path = PathMode::Current;
    int mask = ~0;  // attributes that adding keeps and extracting drops
    bool volume = false;
    std::optional<char> volumeDrive;
    bool passwordWanted = false;
    std::string password;
    bool preview = false;

    // Writing.
    int level = 5;
    int comment = 0;
    bool header = false;
    std::optional<std::string> headerFile;
    std::optional<std::string> headerText;
    bool incremental = false;
    bool move = false;
    bool sfxRequested = false;
    SfxType sfx = SfxType::Win16;
    std::string nameSfx;
    bool span = false;
    bool shortName = false;
    ShortNameStyle shortNameStyle = ShortNameStyle::Dos;
    bool limit204 = false;
    ZipDateMode zipDate = ZipDateMode::None;
    std::string temp;

    // Extracting.
    ExtractMode extractMode = ExtractMode::All;
    OverwriteMode overwrite = OverwriteMode::Prompt;
    bool browse = false;
    std::string browsePath;
    std::string printDevice;

    // Opening an archive.
    bool noFix = false;
    bool noZipExtension = true;
    bool decode = false;
    char listChar = '@';

    // Understood and noted, though no run of this program depends on them.
    std::optional<SortCode> sort;
    SortCode addSort = kSortNatural;
    SortCode extractSort = kSortNatural;
    SortCode viewSort = kSortNatural;
    bool addGiven = false;
    bool extractOrTestGiven = false;
    bool viewGiven = false;
    Command configuredAdd = Command::Add;
    ExtractMode configuredExtract = ExtractMode::All;
    ExtractMode configuredTest = ExtractMode::All;
    NameType nameType = NameType::Automatic;
    ViewMode view = ViewMode::Normal;
    int times = kAllTimes;
    int helpTopic = 0;
    int versionDetail = 0;
    bool more = false;
    unsigned moreLines = 0;
    bool noExtended = false;
    bool encode = false;
    bool locale = false;
    bool silent = false;
    bool warning = false;
    char optionChar = '-';
};

class ZipOptions : public RunOptions {
public:
    void SetDefaultConfig() { static_cast<RunOptions&>(*this) = {}; }

    // Takes one word: KEYWORD, KEYWORD=value or KEYWORD=value,value. Keywords and values may be
    // abbreviated and in any case. A word that is not understood is an error.
    void SetOptions(std::string_view word);

    bool IsFileCommand() const;
    bool IsModifyCommand() const;
    bool ZipExistsCommand() const;

    bool PassesDateFilters(DosTime time) const;

    // Against which PATH=CURRENT cuts stored names; the current directory when empty. No word sets
    // it, and it outlasts a run.
    std::string baseDirectory;
};

extern ZipOptions Option;

}  // namespace orbaxw
