/*
 * Holds the keywords of the option language and the handlers that write each word's meaning into
 * the ZipOptions they are given. A search yields rows by abbreviation, an OptionWord carries the
 * row's code and the text behind '=', and the row's handler applies it, returning false for a
 * value it refuses. Handlers build on what earlier words left: a sort key, a list character or a
 * configuration in progress changes how later words act. While a configuration is being described,
 * words such as ADD or EXTRACT record their modes and leave the command as it is.
 */
#include "engine/options/option_table.h"

#include <algorithm>

#include "base/printer.h"
#include "base/text.h"
#include "engine/options/sub_options.h"
#include "engine/options/zip_options.h"
#include "engine/sfx/sfx_types.h"

namespace orbaxw {
namespace {

constexpr SortCode Reversed(SortCode key) {
    return key + kSortDescending;
}

// clang-format off
constexpr tagCODEITEM SortOptions[] = {
    {"CRC", kSortByCrc},             {"+CRC", kSortByCrc},             {"-CRC", Reversed(kSortByCrc)},
    {"DATE", kSortByDate},           {"+DATE", kSortByDate},           {"-DATE", Reversed(kSortByDate)},
    {"EXTENSION", kSortByExtension}, {"+EXTENSION", kSortByExtension}, {"-EXTENSION", Reversed(kSortByExtension)},
    {"NAME", kSortByName},           {"+NAME", kSortByName},           {"-NAME", Reversed(kSortByName)},
    {"NATURAL", kSortNatural},       {"+NATURAL", kSortNatural},       {"-NATURAL", Reversed(kSortNatural)},
    {"NONE", kSortNatural},          {"+NONE", kSortNatural},          {"-NONE", Reversed(kSortNatural)},
    {"RATIO", kSortByRatio},         {"+RATIO", kSortByRatio},         {"-RATIO", Reversed(kSortByRatio)},
    {"SIZE", kSortBySize},           {"+SIZE", kSortBySize},           {"-SIZE", Reversed(kSortBySize)}};

// In these two, a negative code clears bits and any other sets them.
constexpr tagCODEITEM AttrOptions[] = {
    {"HIDDEN", ~kAttrHidden},     {"+HIDDEN", ~kAttrHidden},     {"-HIDDEN", kAttrHidden},
    {"SYSTEM", ~kAttrSystem},     {"+SYSTEM", ~kAttrSystem},     {"-SYSTEM", kAttrSystem},
    {"READONLY", ~kAttrReadOnly}, {"+READONLY", ~kAttrReadOnly}, {"-READONLY", kAttrReadOnly},
    {"ALL", ~kAttrMaskable},      {"NONE", kAttrMaskable}};
// Naming a time sets its bit, the reverse of AttrOptions, where HIDDEN clears a bit and -HIDDEN
// sets it.
constexpr tagCODEITEM TimeOpts[] = {
    {"ACCESS", kTimeAccess}, {"+ACCESS", kTimeAccess}, {"-ACCESS", ~kTimeAccess},
    {"MODIFY", kTimeModify}, {"+MODIFY", kTimeModify}, {"-MODIFY", ~kTimeModify},
    {"CREATE", kTimeCreate}, {"+CREATE", kTimeCreate}, {"-CREATE", ~kTimeCreate},
    {"ALL", kAllTimes},      {"NONE", ~kAllTimes}};

// ROOT and FULL are two names for one mode. R alone fits both ROOT and RELATIVE and is ambiguous;
// RO is enough.
constexpr tagCODEITEM PathOptions[] = {
    {"CURRENT", PathMode::Current}, {"NONE", PathMode::None},       {"ROOT", PathMode::Full},
    {"FULL", PathMode::Full},       {"SPECIFY", PathMode::Specify}, {"RELATIVE", PathMode::Relative}};
constexpr tagCODEITEM ZipDateOptions[] = {
    {"NONE", ZipDateMode::None},     {"NEWEST", ZipDateMode::Newest},
    {"OLDEST", ZipDateMode::Oldest}, {"RETAIN", ZipDateMode::Retain}};
// These codes replace the whole comment field rather than add to it, so UPDATE must itself carry
// both the added and the replaced bit.
constexpr tagCODEITEM CommentOptions[] = {
    {"NONE", 0}, {"ADD", kCommentAdded}, {"FRESHEN", kCommentReplaced}, {"UNCHANGED", kCommentCopied},
    {"UPDATE", kCommentAdded | kCommentReplaced},
    {"ALL", kCommentAdded | kCommentReplaced | kCommentCopied}};
constexpr tagCODEITEM CmpLevelOptions[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}};
constexpr tagCODEITEM ExtractSubOptions[] = {
    {"ALL", ExtractMode::All}, {"FRESHEN", ExtractMode::Freshen}, {"UPDATE", ExtractMode::Update}};
constexpr tagCODEITEM ViewSubOptions[] = {
    {"NORMAL", ViewMode::Normal}, {"BRIEF", ViewMode::Brief}, {"DETAILS", ViewMode::Details}};
constexpr tagCODEITEM AddSubOptions[] = {
    {"ALL", Command::Add}, {"FRESHEN", Command::Freshen}, {"UPDATE", Command::Update},
    {"INCREMENTAL", Command::Incremental}, {"-INCREMENTAL", Command::NotIncremental}};
constexpr tagCODEITEM LocaleSubOptions[] = {{"ENVIRONMENT", 0}};
constexpr tagCODEITEM VersionOptions[] = {{"MAJOR", kVersionMajor}, {"MINOR", 5}, {"STEP", 0}};
constexpr tagCODEITEM ShortnameSubOptions[] = {
    {"DOS", ShortNameStyle::Dos}, {"OS2", ShortNameStyle::Os2}};
constexpr tagCODEITEM NameTypeOptions[] = {
    {"AUTO", NameType::Automatic}, {"SHORT", NameType::Short}, {"LONG", NameType::Long}};
constexpr tagCODEITEM OverwriteOptions[] = {
    {"PROMPT", OverwriteMode::Prompt}, {"ALL", OverwriteMode::All}, {"NEVER", OverwriteMode::Never}};
// clang-format on

const RunOptions kDefaults;

// Sets the field to the word's value, if it has one. The "-" forms take no value.
template <typename Field>
bool TakeValue(Field& field, const OptionWord& word, SubOptions table) {
    if (word.negated || word.value.empty())
        return true;
    const std::optional<int> code = SearchCode(word.value, table);
    // An unknown value leaves the field as it was and is reported by the return value.
    if (code)
        field = static_cast<Field>(*code);
    return code.has_value();
}

// The same for a word that means `on` by itself and `off` in its "-" form.
template <typename Field>
bool TakeMode(Field& field, const OptionWord& word, SubOptions table, Field on, Field off) {
    // Set before the value is looked up, so a refused value still leaves `on` behind: OVERWRITE=X
    // ends as OverwriteMode::All and false. A caller that passes the field itself as `on` lets a
    // bare word keep the current setting.
    field = word.negated ? off : on;
    return TakeValue(field, word, table);
}

// Applies the items from left to right, each to what the last one left. NONE,MODIFY for times
// first clears all time bits and then sets one. On an unknown item the earlier ones have already
// taken effect.
bool TakeBits(int& bits, std::string_view list, SubOptions table) {
    for (const std::string_view item : Split(list, ',')) {
        const std::optional<int> code = SearchCode(item, table);
        if (!code)
            return false;
        // A complement such as ~kTimeAccess is negative and works as a mask; a plain flag is not
        // and is added.
        bits = *code < 0 ? bits & *code : bits | *code;
    }
    return true;
}

// While a configuration is being described, command words only record their modes.
bool Configuring(const ZipOptions& options) {
    return options.command == Command::Configuration;
}

void SetCommand(ZipOptions& options, Command command) {
    if (!Configuring(options))
        options.command = command;
}

// The field is a template argument, so each field gets a plain function that fits the table; both
// forms of a word share it.
template <bool RunOptions::*field>
bool Switch(ZipOptions& options, const OptionWord& word) {
    options.*field = !word.negated;
    return true;
}

// The "-" form restores the default, a bare word keeps the current character, and of a longer
// value only the first character counts.
template <char RunOptions::*field>
bool Character(ZipOptions& options, const OptionWord& word) {
    if (word.negated)
        options.*field = kDefaults.*field;
    else if (!word.value.empty())
        options.*field = word.value.front();
    return true;
}

template <std::optional<DosTime> RunOptions::*field>
bool Date(ZipOptions& options, const OptionWord& word) {
    if (word.negated) {
        (options.*field).reset();
        return true;
    }
    // A value that gives no date leaves the field empty, so the test below refuses the word.
    options.*field = word.value.empty() ? sysMakeDosPackedTime() : DateFormatInput(word.value);
    return (options.*field).has_value();
}

template <int RunOptions::*field>
bool Attributes(ZipOptions& options, const OptionWord& word) {
    // A bare word means ALL. The bits are changed in place, so several words add up until the "-"
    // form restores the default.
    if (!word.negated)
        return TakeBits(options.*field, word.value.empty() ? "ALL" : word.value, AttrOptions);
    options.*field = kDefaults.*field;
    return true;
}

// The "-" forms take back nothing: a spec counts from the moment it is given.
template <std::vector<std::string> RunOptions::*field>
bool Specs(ZipOptions& options, const OptionWord& word) {
    // A value that begins with the list character is accepted but not kept as a spec. The
    // character is the current one, so an earlier LISTCHAR changes what is recognised.
    const bool namesListFile = word.value.starts_with(options.listChar);
    if (!word.negated && !word.value.empty() && !namesListFile)
        (options.*field).emplace_back(word.value);
    return true;
}

template <int level>
bool FixedLevel(ZipOptions& options, const OptionWord&) {
    options.level = level;
    return true;
}

template <Command command>
bool Unpack(ZipOptions& options, const OptionWord& word) {
    ExtractMode& configured =
        command == Command::Test ? options.configuredTest : options.configuredExtract;
    SetCommand(options, command);
    // -EXTRACT still selects the command; in a configuration it instead puts the stored mode back
    // to All.
    if (word.negated) {
        if (Configuring(options))
            configured = ExtractMode::All;
        return true;
    }
    options.extractOrTestGiven = true;
    // Takes up a key from a SORT that came before; Sort covers the other order. SORT=SIZE ahead of
    // EXTRACT and behind it thus give the same extractSort.
    options.extractSort = options.sort.value_or(options.extractSort);
    const bool known = TakeValue(options.extractMode, word, ExtractSubOptions);
    if (Configuring(options) && !word.value.empty())
        configured = options.extractMode;
    return known;
}

bool PlainCommand(ZipOptions& options, const OptionWord& word) {
    // The row's code is the Command value itself, so the two numberings must agree. This goes
    // round SetCommand: a plain command replaces even Configuration.
    options.command = static_cast<Command>(word.code);
    return true;
}

bool Add(ZipOptions& options, const OptionWord& word) {
    Command mode = Command::Add;
    const bool known = TakeValue(mode, word, AddSubOptions);
    if (Configuring(options))
        options.configuredAdd = mode;
    SetCommand(options, mode == Command::NotIncremental ? Command::Incremental : mode);
    // Outside a configuration, ADD=-INCREMENTAL ends as Command::Incremental with the flag false,
    // and -ADD as Command::Add with it false; ADD=UPDATE leaves the flag alone.
    if (word.negated || mode == Command::Incremental || mode == Command::NotIncremental)
        options.incremental = mode == Command::Incremental;
    options.addGiven |= !word.negated;
    options.addSort = options.sort.value_or(options.addSort);
    return known;
}

bool Browse(ZipOptions& options, const OptionWord& word) {
    options.browse = true;
    options.browsePath = word.value;
    return true;
}

bool Comment(ZipOptions& options, const OptionWord& word) {
    return TakeMode(options.comment, word, CommentOptions, kCommentAdded, 0);
}

bool Configuration(ZipOptions& options, const OptionWord& word) {
    using enum Command;
    // Must come before PlainCommand overwrites the command: the modes given so far become the
    // configured ones. After ADD=UPDATE the command is Update, which lies in the range from Add to
    // Update, so configuredAdd becomes Update. That range relies on the order of the enumerators.
    if (options.command == Incremental)
        options.configuredAdd = options.incremental ? Incremental : NotIncremental;
    else if (options.command >= Add && options.command <= Update)
        options.configuredAdd = options.command;
    else if (options.command == Extract)
        options.configuredExtract = options.extractMode;
    else if (options.command == Test)
        options.configuredTest = options.extractMode;
    return PlainCommand(options, word);
}

bool Path(ZipOptions& options, const OptionWord& word) {
    return TakeMode(options.path, word, PathOptions, PathMode::Current, PathMode::None);
}

bool Directories(ZipOptions& options, const OptionWord& word) {
    // The value is a path mode: DIRECTORIES alone means recursion with PathMode::Current,
    // -DIRECTORIES no recursion with PathMode::None.
    options.recurse = !word.negated;
    return Path(options, word);
}

bool Header(ZipOptions& options, const OptionWord& word) {
    // Only the text behind the last '=' counts: HEADER=a=b gives b.
    const std::string_view value = Split(word.value, '=').back();
    options.header = !word.negated;
    // File and text exclude each other, and the latest word wins. A bare HEADER drops the file but
    // keeps an earlier text.
    options.headerFile.reset();
    if (value.starts_with(options.listChar)) {
        options.headerFile = value.substr(1);
        options.headerText.reset();
    } else if (!value.empty()) {
        options.headerText = value;
    }
    return true;
}

bool Help(ZipOptions& options, const OptionWord& word) {
    if (!word.value.empty()) {
        // The bool serves as an offset of 0 or 1, so HELP=-ADD looks up ADD.
        const auto rows = SearchOptionsCode(word.value.substr(word.value.starts_with('-')));
        // A topic needs exactly one row with a handler; CO fits CONFIGURATION, COMMENT and
        // CONSOLE, so the topic is 0.
        options.helpTopic = rows.size() == 1 && rows.front()->handler ? rows.front()->code : 0;
    }
    return PlainCommand(options, word);
}

bool Level(ZipOptions& options, const OptionWord& word) {
    // Passing the current level as `on` makes a bare LEVEL change nothing.
    return TakeMode(options.level, word, CmpLevelOptions, options.level, kDefaults.level);
}

bool Locale(ZipOptions& options, const OptionWord& word) {
    // Only serves the lookup: the code is dropped, but an unknown value still refuses the word.
    int source = 0;
    options.locale = !word.negated;
    return TakeValue(source, word, LocaleSubOptions);
}

bool More(ZipOptions& options, const OptionWord& word) {
    options.more = !word.negated;
    if (word.negated || word.value.empty())
        return true;
    // A count of 0 is stored but refuses the word; a bare MORE keeps the earlier count.
    options.moreLines = LeadingNumber(word.value);
    return options.moreLines != 0;
}

bool NameSfx(ZipOptions& options, const OptionWord& word) {
    if (!word.value.empty())
        options.nameSfx = word.value;
    return true;
}

bool NameKind(ZipOptions& options, const OptionWord& word) {
    return TakeMode(options.nameType, word, NameTypeOptions, NameType::Short, NameType::Automatic);
}

bool Overwrite(ZipOptions& options, const OptionWord& word) {
    return TakeMode(options.overwrite, word, OverwriteOptions, OverwriteMode::All,
                    OverwriteMode::Prompt);
}

bool Password(ZipOptions& options, const OptionWord& word) {
    options.passwordWanted = !word.negated;
    // Assigned even when empty, so a bare word drops a password given earlier.
    options.password = word.value;
    return true;
}

bool Print(ZipOptions& options, const OptionWord& word) {
    options.printDevice = word.value.empty() ? kDefaultPrinter : word.value;
    return PlainCommand(options, word);
}

bool Sfx(ZipOptions& options, const OptionWord& word) {
    // ImpliedCommand reads this flag when no command word was given, so SFX can act as a command
    // by itself.
    options.sfxRequested = !word.negated;
    return TakeMode(options.sfx, word, SfxTypes, options.sfx, kDefaults.sfx);
}

bool ShortName(ZipOptions& options, const OptionWord& word) {
    options.shortName = !word.negated;
    return TakeMode(options.shortNameStyle, word, ShortnameSubOptions, options.shortNameStyle,
                    ShortNameStyle::Os2);
}

bool Sort(ZipOptions& options, const OptionWord& word) {
    SortCode code = kSortByName;
    // Looked up first, so an unknown key is refused before any field has changed.
    if (!TakeValue(code, word, SortOptions))
        return false;
    if (word.negated) {
        options.addSort = options.extractSort = options.viewSort = kSortNatural;
        if (options.sort)
            options.sort = code;
        return true;
    }
    options.sort = code;
    // Normally only the command in force gets the key. In a configuration, each kind of command
    // already given does: with only ADD and VIEW given before it, SORT=SIZE sets addSort and
    // viewSort but not extractSort.
    const Command command = options.command;
    const bool configuring = Configuring(options);
    if (configuring ? options.addGiven : command == Command::Add)
        options.addSort = code;
    if (configuring ? options.extractOrTestGiven
                    : command == Command::Extract || command == Command::Test)
        options.extractSort = code;
    if (configuring ? options.viewGiven : command == Command::View)
        options.viewSort = code;
    return true;
}

bool Temp(ZipOptions& options, const OptionWord& word) {
    options.temp = word.value;
    return true;
}

bool Times(ZipOptions& options, const OptionWord& word) {
    if (word.negated)
        options.times = kDefaults.times;
    return word.negated || word.value.empty() || TakeBits(options.times, word.value, TimeOpts);
}

bool Version(ZipOptions& options, const OptionWord& word) {
    // PlainCommand returns true, so the && merely orders the steps: VERSION=X still leaves the
    // version command selected when the value is refused.
    return PlainCommand(options, word) &&
           TakeMode(options.versionDetail, word, VersionOptions, kVersionMajor, 0);
}

bool View(ZipOptions& options, const OptionWord& word) {
    // Unlike -ADD and -EXTRACT, -VIEW leaves the command alone and only resets the mode.
    if (!word.negated) {
        SetCommand(options, Command::View);
        options.viewGiven = true;
        options.viewSort = options.sort.value_or(options.viewSort);
    }
    return TakeMode(options.view, word, ViewSubOptions, options.view, ViewMode::Normal);
}

bool Volume(ZipOptions& options, const OptionWord& word) {
    // A value longer than one character switches it off and is accepted: VOLUME=NONE does so.
    // VOLUME=C keeps C as the drive, and VOLUME=7 is refused.
    options.volume = !word.negated && word.value.size() <= 1;
    options.volumeDrive.reset();
    if (!options.volume || word.value.empty())
        return true;
    options.volumeDrive = word.value.front();
    return IsLetter(word.value.front());
}

bool ZipDate(ZipOptions& options, const OptionWord& word) {
    return TakeMode(options.zipDate, word, ZipDateOptions, ZipDateMode::Retain, ZipDateMode::None);
}

// No keyword is the beginning of another, so each can be given in full.
constexpr tagOPTIONITEM kOptionTable[] = {
    {"204", 78, Switch<&RunOptions::limit204>},
    {"-204", 119, Switch<&RunOptions::limit204>},
    {"ADD", 1, Add},
    {"-ADD", 79, Add},
    {"AFTER", 26, Date<&RunOptions::after>},
    {"-AFTER", 80, Date<&RunOptions::after>},
    {"ATTRIBUTES", 27, Attributes<&RunOptions::attributes>},
    {"-ATTRIBUTES", 81, Attributes<&RunOptions::attributes>},
    {"BEFORE", 28, Date<&RunOptions::before>},
    {"-BEFORE", 82, Date<&RunOptions::before>},
    {"BROWSE", 2, Browse},
    {"CONFIGURATION", 17, Configuration},
    {"COMMENT", 30, Comment},
    {"-COMMENT", 84, Comment},
    {"CONSOLE", 13, PlainCommand},
    {"DECODE", 25, Switch<&RunOptions::decode>},
    {"DEFAULT", 18, PlainCommand},
    {"DELETE", 7, PlainCommand},
    {"DIRECTORIES", 32, Directories},
    {"-DIRECTORIES", 85, Directories},
    {"EXCLUDE", 34, Specs<&RunOptions::exclude>},
    {"ENCODE", 24, Switch<&RunOptions::encode>},
    {"-EXCLUDE", 87, Specs<&RunOptions::exclude>},
    {"EXTRACT", 6, Unpack<Command::Extract>},
    {"-EXTRACT", 89, Unpack<Command::Extract>},
    {"FAST", 36, FixedLevel<2>},
    {"FILETYPE", 72, nullptr},
    {"-FILETYPE", 116, nullptr},
    {"FIX", 21, PlainCommand},
    {"HEADER", 38, Header},
    {"-HEADER", 91, Header},
    {"HELP", 10, Help},
    {"ID", 39, nullptr},
    {"-ID", 92, nullptr},
    {"INCLUDE", 41, Specs<&RunOptions::include>},
    {"-INCLUDE", 94, Specs<&RunOptions::include>},
    {"LEVEL", 42, Level},
    {"-LEVEL", 95, Level},
    {"LICENSE", 11, PlainCommand},
    {"LINKS", 37, nullptr},
    {"-LINKS", 96, nullptr},
    {"LISTCHAR", 43, Character<&RunOptions::listChar>},
    {"-LISTCHAR", 97, Character<&RunOptions::listChar>},
    {"LISTSFXTYPES", 22, PlainCommand},
    {"LOCALE", 44, Locale},
    {"-LOCALE", 98, Locale},
    {"LOWERCASE", 29, nullptr},
    {"MASK", 45, Attributes<&RunOptions::mask>},
    {"-MASK", 99, Attributes<&RunOptions::mask>},
    {"MAXIMUM", 46, FixedLevel<9>},
    {"MORE", 48, More},
    {"-MORE", 100, More},
    {"MOVE", 49, Switch<&RunOptions::move>},
    {"-MOVE", 101, Switch<&RunOptions::move>},
    {"NAMESFX", 50, NameSfx},
    {"NAMETYPE", 51, NameKind},
    {"-NAMETYPE", 102, NameKind},
    {"NOEXTENDED", 35, Switch<&RunOptions::noExtended>},
    {"-NOEXTENDED", 88, Switch<&RunOptions::noExtended>},
    {"NOFIX", 53, Switch<&RunOptions::noFix>},
    {"-NOFIX", 104, Switch<&RunOptions::noFix>},
    {"NOZIPEXTENSION", 54, Switch<&RunOptions::noZipExtension>},
    {"-NOZIPEXTENSION", 105, Switch<&RunOptions::noZipExtension>},
    {"NORMAL", 55, FixedLevel<5>},
    {"OPTIONCHAR", 56, Character<&RunOptions::optionChar>},
    {"-OPTIONCHAR", 106, Character<&RunOptions::optionChar>},
    {"OVERWRITE", 57, Overwrite},
    {"-OVERWRITE", 107, Overwrite},
    {"PASSWORD", 59, Password},
    {"-PASSWORD", 108, Password},
    {"PATH", 60, Path},
    {"-PATH", 90, Path},
    {"PERMISSION", 47, nullptr},
    {"PREVIEW", 61, Switch<&RunOptions::preview>},
    {"PRINT", 12, Print},
    {"RECURSE", 62, Switch<&RunOptions::recurse>},
    {"-RECURSE", 110, Switch<&RunOptions::recurse>},
    {"SFX", 63, Sfx},
    {"-SFX", 111, Sfx},
    {"SHORTNAME", 33, ShortName},
    {"-SHORTNAME", 86, ShortName},
    {"SILENT", 64, Switch<&RunOptions::silent>},
    {"-SILENT", 112, Switch<&RunOptions::silent>},
    {"SORT", 65, Sort},
    {"-SORT", 113, Sort},
    {"SPAN", 66, Switch<&RunOptions::span>},
    {"SPEED", 67, FixedLevel<1>},
    {"STORE", 68, FixedLevel<0>},
    {"TEST", 9, Unpack<Command::Test>},
    {"-TEST", 114, Unpack<Command::Test>},
    {"TEMP", 70, Temp},
    {"TIMES", 71, Times},
    {"-TIMES", 115, Times},
    {"VERSION", 20, Version},
    {"VIEW", 74, View},
    {"-VIEW", 117, View},
    {"VOLUME", 73, Volume},
    {"-VOLUME", 118, Volume},
    {"WARNING", 58, Switch<&RunOptions::warning>},
    {"-WARNING", 109, Switch<&RunOptions::warning>},
    {"ZIPDATE", 77, ZipDate},
    {"-ZIPDATE", 120, ZipDate},
};

}  // namespace

// The value is a view into the word, so the word's text must outlive this object.
OptionWord::OptionWord(std::string_view word, const tagOPTIONITEM& row)
    : negated(row.keyword.starts_with('-')), code(row.code) {
    // Split at the first '=' only; a value may hold more of them, which Header relies on.
    if (const size_t equals = word.find('='); equals != std::string_view::npos)
        value = word.substr(equals + 1);
}

// Hands back every candidate and leaves it to the caller to judge: EXT finds EXTRACT alone, EX
// also EXCLUDE. The pointers stay valid, as the table has static storage.
std::vector<const tagOPTIONITEM*> SearchOptionsCode(std::string_view word) {
    const std::string_view keyword = FirstItem(word);
    std::vector<const tagOPTIONITEM*> rows;
    for (const tagOPTIONITEM& row : kOptionTable) {
        if (!keyword.empty() && StartsWithNoCase(row.keyword, keyword))
            rows.push_back(&row);
    }
    return rows;
}

}  // namespace orbaxw
