/*
 * Feeds option words to ZipOptions and checks the state they leave or the error they raise. Parsed
 * applies a line of words in turn to one fresh object, so a case can show how a later word changes
 * what an earlier one set. Two tests are tables of such lines, one for accepted and one for
 * refused words. The others walk the keyword table itself and check the file filter built from the
 * list of self-extractor stubs.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/options/option_table.h"
#include "engine/options/zip_options.h"
#include "engine/sfx/sfx_types.h"

namespace orbaxw::test {
namespace {

// Words are split at single spaces, so no case can hold a value with a space in it. An empty line
// has to yield one empty word, since a case below expects that word to be refused. An exception
// from SetOptions passes through to the caller.
ZipOptions Parsed(std::string_view words) {
    ZipOptions options;
    for (const std::string_view word : Split(words, ' '))
        options.SetOptions(word);
    return options;
}

TEST(Options, WordsSetTheState) {
    using O = const ZipOptions&;
    // Case is ignored and a keyword may be cut short as long as it stays clear, as OVER does for
    // OVERWRITE. A leading minus mostly undoes a word, but -TEST still chooses the Test command. A
    // bare LEVEL keeps the 7 set before it. MASK clears the bits it names: with ReadOnly and
    // System gone, Hidden is left. SORT after ADD sets the order for adding and not the one for
    // viewing. A password keeps everything after its first equals sign, while HEADER=a=b takes
    // just b as its text.
    const std::pair<const char*, bool (*)(O)> cases[] = {
        {"add=fresh", [](O o) { return o.command == Command::Freshen; }},
        {"ADD=INCREMENTAL", [](O o) { return o.command == Command::Incremental && o.incremental; }},
        {"ADD=-INC", [](O o) { return o.command == Command::Incremental && !o.incremental; }},
        {"EXTRACT=Update -TEST",
         [](O o) { return o.command == Command::Test && o.extractMode == ExtractMode::Update; }},
        {"OVER", [](O o) { return o.overwrite == OverwriteMode::All; }},
        {"OVERWRITE=N", [](O o) { return o.overwrite == OverwriteMode::Never; }},
        {"OVERWRITE -over", [](O o) { return o.overwrite == OverwriteMode::Prompt; }},
        {"LEVEL=7 LEVEL", [](O o) { return o.level == 7; }},
        {"MAXIMUM -LEVEL", [](O o) { return o.level == 5; }},
        {"Attribute=Hidden", [](O o) { return o.attributes == kAttrSystem; }},
        {"ATTRIBUTES ATTR=-READ", [](O o) { return o.attributes == kAttrReadOnly; }},
        {"MASK=ReadOnly,+System", [](O o) { return (o.mask & kAttrMaskable) == kAttrHidden; }},
        {"MASK -MASK", [](O o) { return o.mask == ~0; }},
        {"TIMES=NONE,MODIFY", [](O o) { return o.times == kTimeModify; }},
        {"DIRECTORIES=ROOT", [](O o) { return o.recurse && o.path == PathMode::Full; }},
        {"RECURSE -DIRECTORIES", [](O o) { return !o.recurse && o.path == PathMode::None; }},
        {"SORT=-DATE EXTRACT", [](O o) { return o.extractSort == 12; }},
        {"VIEW=B SORT=NAT", [](O o) { return o.view == ViewMode::Brief && o.sort == 0U; }},
        {"ADD SORT", [](O o) { return o.addSort == kSortByName && o.viewSort == 0; }},
        {"Sfx=WIN", [](O o) { return o.sfxRequested && o.sfx == SfxType::Win16; }},
        {"sfx=UNKNOWN -SFX", [](O o) { return !o.sfxRequested && o.sfx == SfxType::Win16; }},
        {"VOLUME=C", [](O o) { return o.volume && o.volumeDrive == 'C'; }},
        {"VOLUME=CD", [](O o) { return !o.volume; }},
        {"HEADER=a=b", [](O o) { return o.header && o.headerText == "b"; }},
        {"HEADER=a LISTCHAR=+ HEADER=+f", [](O o) { return o.headerFile == "f" && !o.headerText; }},
        {"Password=a=b,c", [](O o) { return o.passwordWanted && o.password == "a=b,c"; }},
        {"AFTER=123199 BEFORE=010100",
         [](O o) {
             // Dates are month, day and two digits of the year: 99 means 1999 and 00 means 2000,
             // so the later date has the smaller number.
             return o.after == PackDosTime({1999, 12, 31}) && o.before == PackDosTime({2000, 1, 1});
         }},
        {"AFTER BEFORE -BEFORE",
         [](O o) { return o.after == sysMakeDosPackedTime() && !o.before; }},
        {"EXCLUDE=a EXCLUDE=@list", [](O o) { return o.exclude == std::vector<std::string>{"a"}; }},
        {"COMMENT=UP", [](O o) { return o.comment == (kCommentAdded | kCommentReplaced); }},
        {"ZIPDATE", [](O o) { return o.zipDate == ZipDateMode::Retain; }},
        {"PRINT", [](O o) { return o.command == Command::Print && o.printDevice == "PRN"; }},
        {"HELP=-SPAN", [](O o) { return o.command == Command::Help && o.helpTopic == 66; }},
        {"ADD=UPDATE CONFIG TEST=F",
         [](O o) {
             // Words on either side of CONFIG end up in the configured fields: ADD=UPDATE stands
             // before it and TEST=F after it, and neither takes the command away from
             // Configuration.
             return o.command == Command::Configuration && o.configuredAdd == Command::Update &&
                    o.configuredTest == ExtractMode::Freshen;
         }},
        {"LINKS -ID PERMISSION", [](O o) { return o.command == Command::None; }},
    };
    for (const auto& [words, holds] : cases)
        EXPECT_TRUE(holds(Parsed(words))) << words;
}

TEST(Options, WordsThatAreNotUnderstoodAreErrors) {
    using enum ErrorCode;
    // PA fits both PASSWORD and PATH. ADDS shows that a word longer than its keyword does not
    // match, and -SPAN is refused as an option though HELP takes it as a topic. AFTER needs all
    // six digits and a real month, so 1231 and 133199 both fail. NA is too short to choose a sort
    // key, while NAT in the table above is enough.
    const std::pair<const char*, ErrorCode> cases[] = {{"pa=x", AmbiguousOption},
                                                       {"S", AmbiguousOption},
                                                       {"+X", UnknownOption},
                                                       {"", UnknownOption},
                                                       {"ADDS", UnknownOption},
                                                       {"-SPAN", UnknownOption},
                                                       {"LEVEL=10", UnknownSubOption},
                                                       {"MASK=ReadOnly,Foo", UnknownSubOption},
                                                       {"AFTER=1231", UnknownSubOption},
                                                       {"AFTER=133199", UnknownSubOption},
                                                       {"MORE=0", UnknownSubOption},
                                                       {"VOLUME=1", UnknownSubOption},
                                                       {"SORT=NA", AmbiguousSubOption}};
    for (const auto& [word, code] : cases) {
        try {
            Parsed(word);
            // Reached only when nothing was thrown, so a word that is wrongly accepted fails here.
            ADD_FAILURE() << word;
        } catch (const CZipFileException& failure) {
            EXPECT_EQ(failure.Code(), code) << word;
            // An ambiguous sub-option is reported by its value alone, the other errors by the
            // whole word as it was given.
            EXPECT_EQ(failure.Text(), code == AmbiguousSubOption ? "NA" : word);
        }
    }
}

TEST(Options, EveryKeywordCanBeGivenInFull) {
    size_t rows = 0;
    // These are the characters that keywords start with, and each is looked up as a prefix of
    // length one. A row is found under its own first character, so a keyword with a new one needs
    // that character added here, and any new row changes the total below.
    for (const char first : std::string_view("-2ABCDEFHILMNOPRSTVWZ")) {
        for (const tagOPTIONITEM* row : SearchOptionsCode({&first, 1})) {
            // A full keyword has to be accepted even where a longer keyword begins with the same
            // letters.
            EXPECT_NO_THROW(Parsed(row->keyword)) << row->keyword;
            ++rows;
        }
    }
    EXPECT_EQ(rows, 102U);
}

TEST(Options, TheSaveFilterOffersEachStub) {
    // This call has to come first, as it fills the filter. Each choice is a text and a pattern
    // parted by bars, and a double bar ends the list.
    CreateSfxList();
    EXPECT_EQ(NEW_FILE_FILTER,
              "Zip File (*.ZIP)|*.ZIP|ORBSFX DOSFULL File (*.EXE)|*.EXE|"
              "ORBSFX MINIDOS File (*.EXE)|*.EXE|ORBSFX WIN16 File (*.EXE)|*.EXE||");
}

}  // namespace
}  // namespace orbaxw::test
