/*
 * Builds GZIP files with the gzip tool, alters them byte by byte and checks the names, contents
 * and warnings that come out. The constructor leaves two variants in the sandbox: data.txt.gz,
 * whose header holds a name and a time, and bare, which holds neither. The tests cut, join and
 * patch copies of these.
 */
#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

class Gzip : public FormatsTest {
protected:
    Gzip() {
        box.Write("data.txt", data);
        // The time is set before gzip runs, because gzip stores it in the header, where the first
        // test expects it back.
        box.Shell(
            "touch -d '1996-05-17 17:30' data.txt; gzip -k data.txt; gzip -n < data.txt > bare");
    }

    const std::string data = SampleText(300'000);
};

TEST_F(Gzip, IsNamedByItsHeaderOrAfterItsFile) {
    EXPECT_TRUE(Unpacked("data.txt.gz") == (Files{{"data.txt", data}}));
    ExpectListedSizes({{"data.txt", data}});
    EXPECT_EQ(box.Shell("date -r out/data.txt '+%F %R'"), "1996-05-17 17:30\n");

    const std::string bare = box.Read("bare");
    // The length is given because the text contains zero bytes. It adds up to 4 for the extra
    // field, 5 for the name and 8 for the comment.
    const std::string optionalParts("\2\0xyname\0comment\0", 17);
    box.Write({{"a.tgz", bare},
               {"b.gz",
                bare.substr(0, 3) + '\x1C' + bare.substr(4, 6) + optionalParts + bare.substr(10)}});
    EXPECT_TRUE(Unpacked("a.tgz") == (Files{{"a.tar", data}}));
    EXPECT_TRUE(Unpacked("b.gz") == (Files{{"name", data}}));
}

TEST_F(Gzip, JoinsEveryMemberAndChecksEach) {
    const std::string bare = box.Read("bare");
    box.Shell("printf x | gzip > small");
    // The zeros at the end are padding and must not raise a warning.
    box.Write("a.gz", bare + box.Read("small") + bare + std::string(100, '\0'));
    EXPECT_TRUE(Unpacked("a.gz") == (Files{{"a.tar", data + "x" + data}}));
    EXPECT_THAT(user.Warnings(), IsEmpty());

    // A member ends in four bytes of CRC and four of length, so 8 from the end hits the first and
    // 4 the second. The intact member behind it shows that the damage is reported once.
    const auto flipped = [&](size_t fromEnd) {
        std::string damaged = bare;
        damaged[bare.size() - fromEnd] ^= 1;
        return damaged + bare;
    };
    const std::pair<std::string, WarningCode> cases[] = {
        {flipped(8), WarningCode::CrcMismatch},
        {flipped(4), WarningCode::CrcMismatch},
        {bare.substr(0, 5000), WarningCode::UnexpectedEnd},
        {bare.substr(0, bare.size() - 1), WarningCode::UnexpectedEnd},
        {bare + "not a member", WarningCode::UnexpectedSize}};
    for (const auto& [contents, warning] : cases) {
        box.Write("a.gz", contents);
        Unpacked("a.gz");
        EXPECT_THAT(user.Warnings(), ElementsAre(warning));
    }
}

TEST_F(Gzip, RefusesHeadersThatItCannotFollow) {
    // Offset 0 is the signature, 2 the method and 3 the flags.
    const std::tuple<size_t, char, ErrorCode> cases[] = {{0, 'x', ErrorCode::GzipSignature},
                                                         {2, 7, ErrorCode::GzipMethod},
                                                         {3, 0x02, ErrorCode::GzipMultiPart},
                                                         {3, 0x20, ErrorCode::GzipEncrypted}};
    for (const auto& [offset, value, code] : cases)
        EXPECT_EQ(Refusal("a.gz", box.Read("bare").replace(offset, 1, 1, value)), code);
    // Ten fixed bytes and "dat": the header breaks off inside the name, before its closing zero.
    EXPECT_EQ(Refusal("a.gz", box.Read("data.txt.gz").substr(0, 13)), ErrorCode::GzipInvalid);
}

}  // namespace
}  // namespace orbaxw::test
