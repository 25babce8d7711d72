/*
 * Pins down the rules for text that the rest of the program builds on: matching names, converting
 * character sets, formatting numbers and packing DOS times. Most cases sit at a limit, where a
 * simpler implementation would give another answer.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <ctime>

#include "base/charset.h"
#include "base/dos_time.h"
#include "base/path.h"
#include "base/ratio.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {
namespace {

// A star stops at the first place where the next character fits and never tries a later one: in
// "A.B.TXT" it stops at the first dot, and T then fails against B.
TEST(Wildcards, MatchEntriesWithoutGoingBack) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.*", "README", true},     {"*.*", "a.b/c.d.e", true}, {"*.TXT", "a.txt", true},
        {"*.TXT", "A.B.TXT", false}, {"A?C", "A.C", false},      {"?", "", true},
        {"DIR/*", "dir/a/b", true},  {"Ä?", "äö", true},         {"Ã", "C\x03", false},
        {"a", "ab", false},          {"ab", "a", false}};
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(Match(pattern, name), matches) << pattern << ' ' << name;
    EXPECT_FALSE(MatchSpec("a*", "ABC"));
}

TEST(Wildcards, MatchTheDiskAsAShellDoes) {
    EXPECT_TRUE(MatchOnDisk("*.TXT", "a.b.txt"));
    EXPECT_TRUE(MatchOnDisk("*.*", "README"));
    EXPECT_TRUE(MatchOnDisk("?[a-c]*", "Äb"));
    // Only "*.*" as a whole matches names without a dot; elsewhere the dot is required.
    EXPECT_FALSE(MatchOnDisk("a*.*", "abc"));
}

TEST(Text, StrayBytesSurviveAndAreNotUtf8) {
    for (const char* stray : {"\xFF", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsUtf8(stray));
        EXPECT_EQ(FromCharacters(ToCharacters(stray)), stray);
    }
    EXPECT_EQ(FromCharacters(ToCharacters("aä€😀")), "aä€😀");
    // The characters take 1, 2 and 3 bytes. Five bytes would cut the last one, so only three are
    // kept.
    EXPECT_EQ(FirstBytes("aä€", 5), "aä");
}

TEST(Text, TheOemCharacterSetIsCodePage437) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    const std::string decoded =
        Sandbox().Python("import sys; sys.stdout.write(bytes(range(1, 256)).decode('cp437'))");
    EXPECT_EQ(OemToUtf8(all), decoded);
    EXPECT_EQ(Utf8ToOem(decoded), all);
    EXPECT_EQ(Utf8ToOem("€"), std::nullopt);
}

TEST(Text, NumbersAndNames) {
    EXPECT_EQ(AddCommas(999) + " " + AddCommas(1000) + " " + AddCommas(12'345'678'901),
              "999 1,000 12,345,678,901");
    // Output larger than the input counts as no saving, not as a negative one.
    EXPECT_EQ(GetRatio(101, 100), 0U);
    EXPECT_EQ(GetRatio(3'000'000'000, 4'000'000'000), 251U);
    EXPECT_EQ(AppendExtension("/a.b/NEW", "ZIP") + AppendExtension("B.ZIP", "EXE"),
              "/a.b/NEW.ZIPB.EXE");
}

TEST(DosTimes, AreLocalTimeHeldToTheirYears) {
    Sandbox box;
    box.SetEnvironment("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    // The last two lie half an hour before and after summer time begins, at 1:30 and 3:30 local
    // time.
    for (const int64_t instant : {946'684'800, 962'409'600, 954'030'600, 954'034'200})
        EXPECT_EQ(FromDosTime(ToDosTime(instant)), instant);
    EXPECT_EQ(ToDosTime(962'409'600), PackDosTime({2000, 7, 1, 2}));
    EXPECT_EQ(ToDosTime(-1), PackDosTime({1980, 1, 1}));
    // DOS times count seconds in twos, so 58 is the last.
    EXPECT_EQ(ToDosTime(INT64_MAX), PackDosTime({2107, 12, 31, 23, 59, 58}));
    EXPECT_EQ(DateFormatStr(0), "01/01/80");
}

}  // namespace
}  // namespace orbaxw::test
