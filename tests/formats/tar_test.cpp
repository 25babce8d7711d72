/*
 * Checks the tar reader on archives made by real programs and on archives put together here byte
 * by byte. The builders nest: header blocks and padded data form members, extended records go
 * ahead of the member they describe, and two zero blocks close the archive. The real programs
 * supply ordinary names, links, dates and holes, and the handmade archives supply maps of holes
 * that contradict themselves or their data. Large files with holes are compared by a Python
 * script, so that gigabytes of zeros need not be read.
 */
#include <cstdio>
#include <numeric>

#include "tests/formats/formats_fixture.h"

namespace orbaxw::test {
namespace {

constexpr uint64_t kGiB = uint64_t{1} << 30;

// Gives at least eleven digits, which with a closing zero byte fill a 12-byte tar field: 8 becomes
// "00000000010". Values from 8 GiB up need more digits and would run into the next field.
std::string Octal(uint64_t value) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%011llo", static_cast<unsigned long long>(value));
    return digits;
}

// Rounds up to whole blocks of 512 bytes: 513 bytes become 1024, while 512 and 0 stay as they are.
std::string Padded(std::string data) {
    data.resize((data.size() + 511) / 512 * 512, '\0');
    return data;
}

// A header as tar writes it: the fields by their offsets, and the checksum over them.
std::string HeaderBlock(std::string_view name, char type, size_t size,
                        const std::map<size_t, std::string>& fields = {}) {
    // Starting from zeros ends each shorter text with a zero byte. The name must fit in 100 bytes,
    // because the mode is written over whatever lies beyond them.
    std::string block(512, '\0');
    const auto put = [&](size_t offset, std::string_view text) {
        block.replace(offset, text.size(), text);
    };
    put(0, name);
    put(100, "0000644");
    put(124, Octal(size));
    put(136, Octal(1'000'000'000));
    put(156, std::string(1, type));
    // With two blanks this is the mark of GNU tar, whose headers keep the slots that WithSlots
    // fills.
    put(257, "ustar  ");
    // These come after the usual fields, so that they can replace them, and before the sum, so
    // that it covers them.
    for (const auto& [offset, text] : fields)
        put(offset, text);
    // The sum is taken with blanks in its own field. It cannot exceed 512 * 255 = 130,560, so six
    // octal digits hold it, and the last two blanks stay behind them.
    put(148, "        ");
    const auto sum = std::accumulate(block.begin(), block.end(), uint64_t{0},
                                     [](uint64_t total, char c) { return total + uint8_t(c); });
    put(148, Octal(sum).substr(5));
    return block;
}

// Two blocks of zeros mark the end of a tar archive.
std::string Archive(std::string members) {
    return members + std::string(1024, '\0');
}

using Records = std::vector<std::pair<std::string, std::string>>;

// A member behind its records, which say how long each is.
std::string WithRecords(const Records& records, const std::string& data,
                        std::string_view name = "f") {
    std::string text;
    for (const auto& [key, value] : records) {
        const std::string body = " " + key + "=" + value + "\n";
        // The length counts its own digits too, so it is raised until it agrees with itself. For
        // GNU.sparse.size=20 the body has 20 bytes: 21 fails, as two digits and 20 make 22, and 22
        // fits.
        size_t length = body.size() + 1;
        while (std::to_string(length).size() + body.size() != length)
            ++length;
        text += std::to_string(length) + body;
    }
    // A header of type x holds records for the member right behind it, so the order of the two
    // matters.
    return Archive(HeaderBlock("PaxHeaders/f", 'x', text.size()) + Padded(text) +
                   HeaderBlock(name, '0', data.size()) + Padded(data));
}

// The newest form: the map opens the data, one number a line.
std::string WithMapInData(const std::string& map, uint64_t fileSize, const std::string& pieces) {
    // The map is padded to whole blocks, so the pieces start at the next multiple of 512. The size
    // in the header counts both map and pieces, and the size of the unpacked file stands only in
    // the records.
    return WithRecords({{"GNU.sparse.major", "1"},
                        {"GNU.sparse.minor", "0"},
                        {"GNU.sparse.name", "f"},
                        {"GNU.sparse.realsize", std::to_string(fileSize)}},
                       Padded(map) + pieces, "GNUSparseFile.0/f");
}

// The oldest form, with the pieces in the four slots of the header.
std::string WithSlots(const std::vector<uint64_t>& numbers, uint64_t fileSize,
                      const std::string& pieces) {
    // The size in the header is that of the stored pieces, so the size of the whole file goes to
    // offset 483. Offsets and lengths alternate from 386 on, 12 bytes each: four numbers start at
    // 386, 398, 410 and 422. More than eight would run into the field at 483.
    std::map<size_t, std::string> fields{{483, Octal(fileSize)}};
    for (size_t number = 0; number < numbers.size(); ++number)
        fields[386 + 12 * number] = Octal(numbers[number]);
    return Archive(HeaderBlock("f", 'S', pieces.size(), fields) + Padded(pieces));
}

struct OnDisk {
    bool same = false;
    uint64_t bytes = 0;  // that the copy takes on the disk
};

// Reads only where either file holds data: elsewhere both read as zeros.
OnDisk Compare(const Sandbox& box, const std::string& original, const std::string& copy) {
    // The script walks the extents of both files, so that data in one is also compared where the
    // other has a hole. SEEK_DATA fails behind the last data, which ends the walk. An empty read
    // still moves on by one byte, so a short file cannot hold the loop forever.
    const std::string verdict = box.Python(R"(
import os
def extents(name):
    with open(name, 'rb') as f:
        size, at, found = os.fstat(f.fileno()).st_size, 0, []
        while at < size:
            try:
                start = os.lseek(f.fileno(), at, os.SEEK_DATA)
            except OSError:
                break
            at = os.lseek(f.fileno(), start, os.SEEK_HOLE)
            found.append((start, at))
        return size, found
def chunks(name, start, end):
    with open(name, 'rb') as f:
        f.seek(start)
        while start < end:
            chunk = f.read(min(end - start, 1 << 20))
            yield chunk
            start += max(len(chunk), 1)
a, b = ')" + original + "', '" + copy + R"('
(size_a, data_a), (size_b, data_b) = extents(a), extents(b)
same = size_a == size_b and all(list(chunks(a, s, e)) == list(chunks(b, s, e)) for s, e in data_a + data_b)
print(int(same), os.stat(b).st_blocks * 512)
)");
    OnDisk result;
    result.same = verdict.starts_with('1');
    // The script prints a digit, a blank and the number of bytes, so the number starts at index 2.
    result.bytes = std::stoull(verdict.substr(2));
    return result;
}

using Tar = FormatsTest;

TEST_F(Tar, ReadsWhatOtherProgramsWrite) {
    // The directory takes 95 characters. A name of 29 more is too long for the 100 bytes of the
    // name field but can be split at the slash; one of 120 cannot, so the writer needs another way
    // to store it.
    const std::string directory = "top/" + std::string(90, 'd') + "/";
    const std::string longName = directory + std::string(120, 'n');
    Files files{{"top/binary", SampleBinary(70'000)},
                {"top/grün", "a\nb\r\nc"},
                {"top/empty", ""},
                {directory + "split between prefix and name", "s"},
                {longName, "long"}};
    box.Write(files);
    box.Shell("ln top/binary top/hard; ln -s ../binary " + directory + "soft; ln -s " +
              longName.substr(4) +
              " top/far; ln -s far top/chain; touch -d '1996-05-17 17:30' top/empty;"
              "printf x > top/holes; truncate -s 1M top/holes; printf y >> top/holes; truncate -s "
              "2M top/holes");
    // Links are expected to come out as copies of what they lead to, even through a second link,
    // as top/chain does. These entries are added only after the real files were written.
    for (const std::string& name : {directory + "soft", std::string("top/hard")})
        files[name] = files["top/binary"];
    files["top/far"] = files["top/chain"] = "long";
    files["top/holes"] = box.Read("top/holes");

    for (const char* writer : {"tar -cf a.tar top", "tar --format=posix -Scf a.tar top",
                               "bsdtar -cf a.tar top", "python3 -m tarfile -c a.tar top"}) {
        SCOPED_TRACE(writer);
        box.Shell(writer);
        EXPECT_TRUE(Unpacked("a.tar") == files);
        EXPECT_THAT(user.Warnings(), IsEmpty());
        ExpectListedSizes(files);
        EXPECT_EQ(box.Shell("date -r out/top/empty '+%F %R'"), "1996-05-17 17:30\n");
    }
}

TEST_F(Tar, ExtractsTheChosenOneOfTwoNamesakesAndWarnsOfLinksThatLeadNowhere) {
    // The members are 0: f with "1", 1: a link to itself, 2: a link out of the archive, and 3: the
    // f appended later with "2".
    box.Shell(
        "printf 1 > f; ln -s loop loop; ln -s /etc/passwd away; tar -cf a.tar f loop away;"
        "printf 2 > f; tar -rf a.tar f");
    ASSERT_EQ(Open("a.tar"), FileFormat::Tar);
    // A reader that looked members up by name would give the same contents both times.
    for (const auto& [member, contents] : {std::pair{3, "2"}, {0, "1"}}) {
        Extract(member);
        EXPECT_EQ(box.Read("out/f"), contents);
    }
    EXPECT_EQ(Extract(1), ExtractResult::NotWritten);
    EXPECT_EQ(Extract(2), ExtractResult::NotWritten);
    EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::CannotOpen, WarningCode::CannotOpen));
    EXPECT_EQ(box.Read("out/away"), "");
}

TEST_F(Tar, AMemberOfManyBlocksIsWhole) {
    // The three bytes behind 33 MiB leave the last block partly filled.
    box.Shell("truncate -s 33M large; printf end >> large; tar -cf a.tar large");
    Open("a.tar");
    Extract(0);
    box.Shell("cmp large out/large");
}

TEST_F(Tar, NamesTheDamage) {
    box.Shell("touch first; head -c 600 /dev/zero > second; tar -cf a.tar first second");
    const std::string good = box.Read("a.tar");
    // The first file is empty and takes only its header, so the header of the second starts at
    // 512. The checksum is not renewed: a spoiled mode, date or size must be reported as such,
    // although the sum no longer fits either.
    const auto with = [&](size_t offset, const std::string& text) {
        return std::string(good).replace(512 + offset, text.size(), text);
    };
    const std::pair<std::string, ErrorCode> cases[] = {
        {with(100, "0177777"), ErrorCode::TarMode},
        {with(136, "x"), ErrorCode::TarDate},
        {with(124, "9"), ErrorCode::TarSize},
        {with(148, "        "), ErrorCode::TarChecksumMissing},
        {with(0, "S"), ErrorCode::TarChecksum},
        {good.substr(0, 1500), ErrorCode::TarReading}};
    for (const auto& [contents, code] : cases)
        EXPECT_EQ(Refusal("a.tar", contents), code);
}

TEST_F(Tar, FilesWithHolesKeepThem) {
    // A hole of 3 GiB between two pieces; and more pieces than a header holds, under a name too
    // long for it.
    const std::string many = "many-" + std::string(110, 'p');
    // The 30 pieces lie 1,000,000 bytes apart, and notrunc keeps the earlier ones as each is
    // written. The file is then extended past the last piece, so that it ends in a hole.
    box.Shell(
        "printf head > wide; truncate -s 3G wide; printf tail >> wide;"
        "for i in $(seq 0 29); do printf piece$i | dd of=" +
        many + " bs=1 seek=${i}000000 conv=notrunc status=none; done; truncate -s 31M " + many);
    // On a disk that cannot keep holes, the limits on disk use below would say nothing about the
    // reader.
    ASSERT_LT(Compare(box, "wide", "wide").bytes, 1 << 20) << "no holes here";

    for (const char* writer :
         {"--format=gnu", "--sparse-version=0.0 --format=pax", "--sparse-version=0.1 --format=pax",
          "--sparse-version=1.0 --format=pax"}) {
        SCOPED_TRACE(writer);
        // Without this, files and messages left by the previous writer could pass for those of
        // this one.
        box.Remove("out");
        user.Clear();
        box.Shell(std::string("tar --sparse -cf a.tar wide ") + many + " " + writer);
        ASSERT_EQ(Open("a.tar"), FileFormat::Tar);
        ASSERT_THAT(Names(), ElementsAre("wide", many));
        // The listing must give the full size, 3 GiB and the four bytes of "tail", and not the
        // size of the stored data.
        EXPECT_EQ(file->GetFileList()[0].size, 3 * kGiB + 4);
        for (size_t member = 0; member < 2; ++member)
            EXPECT_EQ(Extract(member), ExtractResult::Written);
        EXPECT_THAT(user.Warnings(), IsEmpty());
        for (const std::string& name : {std::string("wide"), many}) {
            const OnDisk copy = Compare(box, name, "out/" + name);
            EXPECT_TRUE(copy.same) << name;
            EXPECT_LT(copy.bytes, 1 << 20) << name;
        }
    }
}

// Where the map of the holes cannot be right, nothing is written at all.
TEST_F(Tar, AWrongMapOfHolesMakesNoFile) {
    // In the sound maps "abcd" goes to offset 0 and "wxyz" to 16, which gives a file of 20 bytes
    // with a hole of 12.
    const std::string pieces = "abcdwxyz";
    const auto pax = [&](const std::string& map, const std::string& fileSize = "20",
                         const std::string& count = "2") {
        return WithRecords({{"GNU.sparse.size", fileSize},
                            {"GNU.sparse.numblocks", count},
                            {"GNU.sparse.name", "f"},
                            {"GNU.sparse.map", map}},
                           pieces, "GNUSparseFile.0/f");
    };
    // This form repeats its keys, one pair for each piece, so the records are kept in a vector,
    // where both repeats and order survive.
    const auto oldPax = [&](const Records& pairs) {
        Records records{{"GNU.sparse.size", "20"}, {"GNU.sparse.numblocks", "2"}};
        records.insert(records.end(), pairs.begin(), pairs.end());
        return WithRecords(records, pieces);
    };
    const Records soundPairs{{"GNU.sparse.offset", "0"},
                             {"GNU.sparse.numbytes", "4"},
                             {"GNU.sparse.offset", "16"},
                             {"GNU.sparse.numbytes", "4"}};

    // Each builder must first produce an archive that unpacks. Otherwise the refusals below could
    // come from a mistake in the builder and not from the map.
    const std::string sound = "abcd" + std::string(12, '\0') + "wxyz";
    for (const std::string& archive :
         {pax("0,4,16,4"), oldPax(soundPairs), WithMapInData("2\n0\n4\n16\n4\n", 20, pieces),
          WithSlots({0, 4, 16, 4}, 20, pieces)}) {
        box.Write("a.tar", archive);
        ASSERT_EQ(Open("a.tar"), FileFormat::Tar);
        EXPECT_EQ(Extract(0), ExtractResult::Written);
        EXPECT_EQ(box.Read("out/f"), sound);
        box.Remove("out");
    }
    EXPECT_THAT(user.Warnings(), IsEmpty());

    // Each case breaks one rule where it can. The offset 18446744073709551615 is the largest in 64
    // bits: adding the length 4 wraps to 3, which looks smaller than the size 20. The next number
    // does not fit in 64 bits at all. In "one pair of two" the single piece uses up all 8 bytes,
    // so only the count gives it away. In "more than the data holds" the pieces end exactly at the
    // size 24 but need 12 stored bytes, and there are 8.
    const std::pair<const char*, std::string> cases[] = {
        {"out of order", pax("16,4,0,4")},
        {"overlapping", pax("0,4,2,4")},
        {"past the real size", pax("0,4,18,4")},
        {"past the real size, far", pax("0,4,18446744073709551615,4")},
        {"a number too large", pax("0,4,99999999999999999999,4")},
        {"not a number", pax("0,4,1x,4")},
        {"cut short", pax("0,4,16")},
        {"fewer pieces than counted", pax("0,4,16,4", "20", "3")},
        {"no count", WithRecords({{"GNU.sparse.size", "20"}, {"GNU.sparse.map", "0,4"}}, pieces)},
        {"more than the data holds", pax("0,4,16,8", "24")},
        {"wrong, and 3 GiB", pax("0,4,0,4", std::to_string(3 * kGiB))},
        {"a size ahead of its offset",
         oldPax({{"GNU.sparse.numbytes", "4"}, {"GNU.sparse.offset", "0"}})},
        {"one pair of two", oldPax({{"GNU.sparse.offset", "0"}, {"GNU.sparse.numbytes", "8"}})},
        {"in the data, overlapping", WithMapInData("2\n0\n4\n2\n4\n", 20, pieces)},
        {"in the data, cut short", WithMapInData("3\n0\n4\n16\n4\n", 20, pieces)},
        {"in the data, a count beyond it", WithMapInData("99999999999999\n0\n4\n", 20, pieces)},
        {"in the data, not a number", WithMapInData("2\n0\n4\n16\n4 \n", 20, pieces)},
        {"in the data, the last line open", WithMapInData("1\n0\n4", 20, "")},
        {"in the data, more than the data holds", WithMapInData("2\n0\n4\n16\n8\n", 24, pieces)},
        {"in the data, past the real size", WithMapInData("2\n0\n4\n16\n4\n", 18, pieces)},
        {"in slots, out of order", WithSlots({16, 4, 0, 4}, 20, pieces)},
        {"in slots, past the real size", WithSlots({0, 4, 18, 4}, 20, pieces)},
        {"in slots, more than the data holds", WithSlots({0, 4, 16, 8}, 24, pieces)},
    };
    for (const auto& [what, archive] : cases) {
        SCOPED_TRACE(what);
        box.Remove("out");
        user.Clear();
        box.Write("a.tar", archive);
        // The archive still opens and can be listed; only extracting the member is refused.
        ASSERT_EQ(Open("a.tar"), FileFormat::Tar);
        EXPECT_EQ(Extract(0), ExtractResult::NotWritten);
        EXPECT_THAT(user.Warnings(), ElementsAre(WarningCode::UnknownMethod));
        // Even a map whose first piece is sound must leave no partial file behind.
        EXPECT_THAT(box.Tree("out"), IsEmpty());
    }
}

}  // namespace
}  // namespace orbaxw::test
