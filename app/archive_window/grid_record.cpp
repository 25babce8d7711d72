/*
 * Turns an archive entry into a grid row and defines the columns that format it. GridRecord copies
 * the raw values, and the functions in GridFields make text from them when a cell is wanted. The
 * ratio and time formatters are also open to other code, and Totals sums rows for the statistics.
 */
#include "app/archive_window/grid_record.h"

#include "base/attributes.h"
#include "base/ratio.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// Indexed by the entry's method number. The blank that ends a deflated name is a slot for the
// letter that MethodText() puts there.
constexpr const char* kMethodNames[] = {"Stored",    "Shrunk",    "Reduced",     "Reduced",
                                        "Reduced",   "Reduced",   "Imploded",    "Tokenized",
                                        "Deflated ", "Deflated ", "QRB Imploded"};
constexpr const char* kFormatNames[] = {"",           "",     "Uuencode", "Xxencode",
                                        "Binhex 4.0", "Mime", "Tar",      "Gzip"};

std::string MethodText(const GridRecord& row) {
    // Other formats show their own name here, whatever the method field holds. Only rows up to Zip
    // go on to the method table.
    if (row.format > FileFormat::Zip)
        return kFormatNames[static_cast<int>(row.format)];
    // Numbers past the table are shown as they are: 99 gives "Method 99".
    if (row.method >= std::size(kMethodNames))
        return Format("Method %u", row.method);
    std::string name = kMethodNames[row.method];
    if (row.method == kDeflated)
        name.back() = "NXFS"[(row.flags & (kFlagMaximum | kFlagFast)) / kFlagMaximum];
    return name;
}

std::string AttributeText(const GridRecord& row) {
    const auto letter = [&](unsigned bit, char set, char clear) {
        return row.attributes & bit ? set : clear;
    };
    // The result has five characters, one fixed place for each attribute, so the letters line up
    // between rows. A volume label takes the fourth place ahead of a directory.
    return {letter(kAttrSystem, 's', ' '), letter(kAttrHidden, 'h', ' '),
            letter(kAttrReadOnly, 'r', 'w'),
            letter(kAttrVolumeLabel, 'V', letter(kAttrDirectory, 'D', ' ')),
            row.flags & kFlagEncrypted ? '*' : ' '};
}

std::string CommentStart(const std::string& comment) {
    constexpr size_t kLongest = 30;
    constexpr std::string_view kMore = "..";
    // A comment of 30 characters stays whole; one of 31 becomes its first 28 and two dots, again
    // 30. Comparing sizes tells whether anything was cut off.
    if (FirstCharacters(comment, kLongest).size() == comment.size())
        return comment;
    return Concat({FirstCharacters(comment, kLongest - kMore.size()), kMore});
}

}  // namespace

GridRecord::GridRecord(const central_fib& entry, FileFormat archiveFormat)
    : index(entry.index),
      name(entry.name),
      comment(CommentStart(CommentText(entry.comment))),
      time(entry.time),
      size(entry.size),
      compressedSize(entry.compressedSize),
      crc(entry.crc),
      attributes(entry.externalAttributes),
      method(entry.method),
      flags(entry.flags),
      format(archiveFormat) {}

// The position here is the column number, which also indexes the saved widths, so reordering the
// fields changes which width belongs to which. Date and Time hang on one setting and are shown or
// hidden together.
const std::array<GridField, kColumnCount> GridFields{{
    {"Filename", [](const GridRecord& row) { return row.name; }, nullptr},
    {"Date", [](const GridRecord& row) { return DateFormatStr(row.time); }, &Viewsetup::FileDate},
    {"Time", [](const GridRecord& row) { return TimeFormatStr(row.time); }, &Viewsetup::FileDate},
    {"Orig Size", [](const GridRecord& row) { return AddCommas(row.size); }, &Viewsetup::FileSize,
     true},
    {"Comp Size", [](const GridRecord& row) { return AddCommas(row.compressedSize); },
     &Viewsetup::CompressedSize, true},
    {"Method", MethodText, &Viewsetup::Method},
    {"Attr", AttributeText, &Viewsetup::Attributes},
    {"CRC32", [](const GridRecord& row) { return Format("%x", row.crc); }, &Viewsetup::CRC32, true},
    {"Ratio",
     [](const GridRecord& row) { return RatioText(GetRatio(row.compressedSize, row.size)); },
     &Viewsetup::Ratio, true},
    {"Comments", [](const GridRecord& row) { return row.comment; }, &Viewsetup::Comment},
}};

void Totals::Add(const GridRecord& row) {
    ++files;
    // The sums are 64 bits wide because two entries of 3,000,000,000 bytes already exceed a 32-bit
    // count.
    bytes += row.size;
    compressedBytes += row.compressedSize;
}

std::string TimeFormatStr(DosTime time) {
    const DateTimeFields fields = UnpackDosTime(time);
    return Format("%02d:%02d:%02d", fields.hour, fields.minute, fields.second);
}

std::string RatioText(unsigned ratio) {
    // The ratio is in tenths: 423 gives 42 and 3, shown as "42.3%".
    return Format("%2u.%u%%", ratio / 10, ratio % 10);
}

}  // namespace orbaxw
