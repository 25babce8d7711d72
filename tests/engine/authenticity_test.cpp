/*
 * Builds a signed archive of 2,000 entries and checks that the engine confirms it, and that damage
 * to one part turns the confirmation into a warning. SignedEntries returns the entries before they
 * are written, so a test can alter them before ArchiveWith lays out the bytes. Check then runs
 * over the file, and the outcome is read from the messages in user.
 */
#include "engine/read/av_scheme.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/signer.h"

namespace orbaxw::test {
namespace {

using Authenticity = EngineTest;
using Entries = std::vector<HandMadeEntry>;

// More than 64 KB of directory, marked in both ways, with the record on the first entry.
Entries SignedEntries() {
    Entries entries;
    uint32_t sum = 0;
    for (int number = 0; number < 2000; ++number) {
        central_fib& record = entries.emplace_back(std::to_string(number)).record;
        record.internalAttributes = number % 2 ? kAvByTime : kAvByAttributes;
        // Odd entries count with their time and even ones with their attributes, so a test that
        // alters a time has to pick an odd entry such as 1. The sum wraps at 32 bits.
        sum += record.crc + (number % 2 ? record.time : record.externalAttributes);
    }
    entries.front().record.extra = AuthenticityBlock(sum, "A Signer", "Further text");
    return entries;
}

TEST_F(Authenticity, AGenuineRecordIsShown) {
    box.Write("a.zip", ArchiveWith(SignedEntries()));
    Check();
    EXPECT_THAT(user.Warnings(), IsEmpty());
    EXPECT_EQ(user.Texts(WM_ZIP_AVDETECTED).size(), 2000U);
    EXPECT_THAT(
        user.Texts(WM_ZIP_AVINFO),
        ElementsAre(::testing::MatchesRegex("Authentic files Verified!   # [A-Z]{3}[0-9]{3}"),
                    "A Signer"));
    EXPECT_THAT(user.Texts(WM_ZIP_AVEXTRA), ElementsAre("Further text"));
}

TEST_F(Authenticity, AnyChangeFails) {
    using enum WarningCode;
    // Changing only the data leaves the recorded CRC, and so the signed sum, as it was; the entry
    // has to be read to notice. No record at all and a second record both give the count warning.
    const std::pair<void (*)(Entries&), WarningCode> cases[] = {
        {[](Entries& e) { e[1].record.time += 1; }, AuthenticityFailed},
        {[](Entries& e) { e[1].data = "date"; }, AuthenticityFailed},
        {[](Entries& e) { e.pop_back(); }, AuthenticityFailed},
        {[](Entries& e) { e[0].record.extra[17] ^= 1; }, AuthenticityFailed},
        {[](Entries& e) { e[0].record.extra.resize(9); }, AuthenticityFailed},
        {[](Entries& e) { e[0].record.extra.clear(); }, AuthenticityRecordCount},
        {[](Entries& e) { e[1].record.extra = e[0].record.extra; }, AuthenticityRecordCount}};
    for (const auto& [change, warning] : cases) {
        Entries entries = SignedEntries();
        change(entries);
        box.Write("a.zip", ArchiveWith(entries));
        Check();
        EXPECT_THAT(user.Warnings(), Contains(warning));
        EXPECT_THAT(user.Texts(WM_ZIP_AVINFO), IsEmpty());
    }
}

TEST_F(Authenticity, ACrcFailureCountsOnlyForItsOwnRun) {
    Entries entries = SignedEntries();
    entries[1].data = "date";
    box.Write("a.zip", ArchiveWith(entries));
    // Both runs use one loaded archive, so a failure remembered from the first would spoil the
    // second, which tests entry 0 alone.
    const auto archive = Load();
    TestZipFile(&user, archive.get(), {"TEST"}, {});
    user.Clear();
    TestZipFile(&user, archive.get(), {"TEST"}, {0});
    EXPECT_THAT(user.Warnings(), IsEmpty());
}

}  // namespace
}  // namespace orbaxw::test
