/*
 * Checks functions that need no window, by passing in values and comparing what comes back. The
 * settings tests work on a settings file in a sandbox of their own, and LoadSetup leaves its
 * results in the globals ZipSetup and ViewSetup. The others cover option words, selection rules,
 * the text form of self-extractor lists, typed commands and shortened directory names.
 */
#include <gmock/gmock.h>

#include "app/extract/create_dir.h"
#include "app/framework/ini_file.h"
#include "app/select/select_rules.h"
#include "app/settings/option_words.h"
#include "app/sfx/sfx_lists.h"
#include "app/shell/associations.h"
#include "res/string_table.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {
namespace {

using testing::ElementsAre;

TEST(Settings, UnknownWordsFallBackAndDamageIsIgnored) {
    const Sandbox box;
    box.Write(
        "../config/ORBAXW.INI",
        "\xff junk\r\n[orbax]\r\ncompression = sTORE\r\nZip Date=No\r\nVol Drive=dx\r\n[DISPLAY]\n"
        "GridLines=?\nRowNumbers=?\nFileSize=?\nZoom=-5\nName Width=wide\nAdd Spec3=Text|*.TXT");
    LoadSetup();
    // Fields not named here must equal their defaults, which is how the unknown Zip Date word is
    // checked. Section, key and value match in any case and with blanks around the equals sign,
    // and "dx" counts as its first letter, d.
    EXPECT_TRUE(ZipSetup == (Zipsetup{.Compression = Speed::Store, .VolDrive = 'd'}));
    // A zoom of -5 is raised to 6, and a question mark for RowNumbers reads as false.
    EXPECT_TRUE(ViewSetup == (Viewsetup{.RowNumbers = false, .Zoom = 6}));
    EXPECT_EQ(LoadAddFilter(), "Text|*.TXT|All Files (*.*) | *.*||");
}

TEST(Settings, WritingKeepsOtherLinesAndCannotBeSteeredByAName) {
    const Sandbox box;
    box.Write("../config/ORBAXW.INI", "; mine\n[A]\nx=1\n\n[B]\nx=2\n");
    // A value with line breaks could open a second [B] section, so an empty value is written
    // instead. Section "a" finds [A], and the new key goes before the blank line that ends the
    // section.
    WriteProfileString("a", "Some Key", "name\n[B]\nx=3");
    WriteProfileInt("B", "X", 4);
    EXPECT_EQ(box.Read("../config/ORBAXW.INI"), "; mine\n[A]\nx=1\nSome Key=\n\n[B]\nX=4\n");
}

TEST(OptionWords, FollowTheSettings) {
    EXPECT_THAT(CompressWords({}, AddMode::Freshen, FILE_TYPE::Zip),
                ElementsAre("ADD=FRESHEN", "NORMAL", "Path=None", "Mask=ReadOnly",
                            "Attribute=ReadOnly", "Mask=-Hidden", "Attribute=-Hidden",
                            "Mask=-System", "Attribute=-System", "Sfx=UNKNOWN"));
    // The values are positional and follow the order in which Zipsetup declares its fields, so
    // adding or moving a field there shifts those after it.
    const Zipsetup all{Speed::Extra,
                       ArchiveDate::Keep,
                       false,
                       true,
                       true,
                       false,
                       StoredPath::Absolute,
                       true,
                       true,
                       'a',
                       true,
                       false,
                       true,
                       true,
                       "/t",
                       {},
                       {},
                       {},
                       {},
                       {},
                       {},
                       true,
                       true,
                       true,
                       true,
                       "pw"};
    EXPECT_THAT(CompressWords(all, AddMode::Add, FILE_TYPE::Win16Sfx),
                ElementsAre("ADD=-INCREMENTAL", "MAXIMUM", "ZIPDATE=RETAIN", "MOVE", "Path=ROOT",
                            "Recurse", "Attribute=-ReadOnly", "Attribute=Hidden",
                            "Attribute=System", "Sfx=WIN16", "Volume=a", "Password=pw", "Temp=/t",
                            "Span", "Header", "SHORTNAME=DOS", "204"));
    // Conflict::Newer turns into two words, OVERWRITE and EXTRACT=Update.
    EXPECT_THAT(ExtractWords({.NameConflicts = Conflict::Newer,
                              .VolumeCreation = true,
                              .Hidden = true,
                              .Destination = Medium::Printer}),
                ElementsAre("OVERWRITE", "EXTRACT=Update", "PRINT", "VOLUME", "MASK=+Hidden",
                            "DIRECTORIES"));
}

TEST(SelectRules, ParseDates) {
    // Two-digit years from 80 belong to the 1900s and lower ones to the 2000s: 80 gives 1980 and
    // 79 gives 2079. The day is not compared with the month's length, so 2/30 passes while 1/32
    // does not.
    const std::pair<const char*, DateTimeFields> valid[] = {{"1/2/99", {1999, 1, 2}},
                                                            {"01-02-00", {2000, 1, 2}},
                                                            {"2/30/80", {1980, 2, 30}},
                                                            {"12/31/79", {2079, 12, 31}}};
    for (const auto& [typed, date] : valid)
        EXPECT_EQ(AsciiDateToUINT(typed).date, DateOf(PackDosTime(date))) << typed;
    const std::pair<const char*, const char*> invalid[] = {
        {"", text::kInvalidDateFormat},   {"12/31", text::kInvalidDateFormat},
        {"0/1/99", text::kInvalidMonth},  {"1/32/99", text::kInvalidDay},
        {"1/2/2080", text::kInvalidYear}, {"1/2/9", text::kInvalidYear}};
    for (const auto& [typed, error] : invalid)
        EXPECT_STREQ(AsciiDateToUINT(typed).error, error) << typed;
}

TEST(SelectRules, MatchNames) {
    // The second value makes case count. Without the third, the pattern has to match the whole
    // path; with it, the name after the last slash is enough.
    EXPECT_FALSE((NameRule{"*.TXT", true}.Matches("readme.txt")));
    EXPECT_FALSE((NameRule{"read*"}.Matches("docs/readme.txt")));
    EXPECT_TRUE((NameRule{"READ*", false, true}.Matches("docs/readme.txt")));
}

TEST(SfxLists, GoToTheirTextsAndBack) {
    const std::string text =
        R"x(G|[CreateGroup("G")]|[AddItem("%0a")]|[AddItem("/b","/b","/b",2)]||)x";
    // A relative command gets the prefix %0 and loses it again on the way back. Empty texts are
    // filled with the command, so /b returns with three equal fields instead of the two empty
    // ones.
    EXPECT_EQ((CGroup{"G", {{"a"}, {"/b", "", "", 2}}}.Item2Cmd()), text);
    EXPECT_THAT(CGroup::Cmd2Item(text).items,
                ElementsAre(CGroupItem{"a"}, CGroupItem{"/b", "/b", "/b", 2}));

    CAssocList list{{{"txt", "edit"}, {"doc", "C:\\w"}}};
    EXPECT_EQ(list.Item2Assoc(), "^.txt|%0edit %1|^.doc|C:\\w %1||");
    EXPECT_EQ(CAssocList::Assoc2Item(list.Item2Assoc()).items, list.items);
    // One item more than the limit goes in, and reading back stops at the limit.
    list.items.resize(kMostSfxItems + 1, {"x", "y"});
    EXPECT_EQ(CAssocList::Assoc2Item(list.Item2Assoc()).items.size(), kMostSfxItems);
}

TEST(TypedCommand, KeepsTheFileOneArgument) {
    // Only the typed part is split at blanks and quotes. The file name is appended whole, so its
    // semicolon, blank and quotes stay inside one argument.
    EXPECT_THAT(*TypedCommand("\"/my bin/x\"  -r", "/v/a.b; rm \"c\""),
                ElementsAre("/my bin/x", "-r", "/v/a.b; rm \"c\""));
}

TEST(TruncDirName, KeepsTheLastComponent) {
    EXPECT_EQ(TruncDirName("/short/", 12), "/short/");
    EXPECT_EQ(TruncDirName("/a/long/way/down/", 12), ".../down");
    // The last component is cut as well when it does not fit: ".../", "very " and "..." make
    // exactly 12 characters.
    EXPECT_EQ(TruncDirName("/a/very long name", 12), ".../very ...");
}

}  // namespace
}  // namespace orbaxw::test
