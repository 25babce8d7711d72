#include "engine/read/zip_av.h"

#include <algorithm>

#include "base/errors.h"
#include "base/messages.h"
#include "base/text.h"
#include "compression/crypt.h"
#include "engine/read/av_scheme.h"

namespace orbaxw {
namespace {

bool IsMarked(const central_fib& entry) {
    return entry.internalAttributes & (kAvByTime | kAvByAttributes);
}

}  // namespace

ZipAV::ZipAV(const std::vector<central_fib>& entries) {
    for (const central_fib& entry : entries)
        TestAV(entry);
}

void ZipAV::TestAV(const central_fib& entry) {
    if (!IsMarked(entry) || entry.Host() != 0)
        return;
    hasMarkedEntries_ = true;
    sum_ += entry.crc;
    sum_ += entry.internalAttributes & kAvByAttributes ? entry.externalAttributes : entry.time;
    for (const std::string_view record : ExtraBlocks(entry.extra, kAvBlock))
        records_.push_back(record);
}

void ZipAV::CrcError(const central_fib& entry, uint32_t computedCrc) {
    if (IsMarked(entry))
        sum_ += computedCrc - entry.crc;
}

void ZipAV::PrintAV(const central_fib& entry) {
    if (IsMarked(entry))
        PrintAVDetected();
}

void ZipAV::VerifyAV() const {
    if (!hasMarkedEntries_)
        return;
    if (records_.size() != 1)
        Warning(WarningCode::AuthenticityRecordCount);
    else if (!ReportIfGenuine(records_.front()))
        Warning(WarningCode::AuthenticityFailed);
}

bool ZipAV::ReportIfGenuine(std::string_view record) const {
    if (record.size() <= kCryptHeaderSize)
        return false;
    Bytes data(record.begin(), record.end());
    AvScramble(data);

    CryptHeader header;
    std::copy_n(data.begin(), header.size(), header.begin());
    const ByteSpan texts = ByteSpan(data).subspan(header.size());
    Cipher cipher;
    cipher.InitDecrypt(AvKey(sum_), header);
    cipher.DecryptBuf(texts);

    const auto number = Load<uint32_t>(&header[kAvNumberOffset]);
    const std::string_view name = UpToNul(AsText(texts));
    if (!IsAvNumber(number) || name.empty() ||
        AvNameCheck(name, number) != Load<uint32_t>(&header[kAvCheckOffset]))
        return false;
    const std::string_view further = AsText(texts).substr(std::min(name.size() + 1, texts.size()));
    PrintAVInfo(AvNumberText(number), CommentText(name), CommentText(UpToNul(further)));
    return true;
}

}  // namespace orbaxw
