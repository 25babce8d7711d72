#include "engine/repair/zip_fix.h"

#include <algorithm>

#include "base/attributes.h"
#include "base/errors.h"
#include "base/frontend.h"
#include "base/path.h"
#include "base/temp_file.h"
#include "base/text.h"
#include "engine/write/archive_output.h"

namespace orbaxw {
namespace {

constexpr size_t kCopyBufferSize = 256 * 1024;

}  // namespace

bool KvZipFix::FixFile() {
    if (!ChooseName())
        return false;
    std::vector<hash_fib> entries = SalvageEntries(damaged_);
    if (entries.size() > UINT16_MAX)
        ZipError(ErrorCode::TooManyFiles, damaged_.Name());
    if (!entries.empty())
        ReconstructZip(entries);
    return !entries.empty();
}

bool KvZipFix::ChooseName() {
    name_ = InputClass->GetLine("Enter a new .ZIP file name (kvfixed): ");
    if (name_.empty())
        name_ = "kvfixed";
    if (ExtensionPart(name_).empty())
        name_ += ".zip";
    if (IsSameFile(name_, damaged_.Name()))
        Error(ErrorCode::CannotCreate, name_);
    return !sysAccess(name_) ||
           InputClass->GetYesNo(Concat({"File ", name_, " already exists.  Overwrite"}));
}

// A file of that name is replaced, not emptied: it may be open in a window, or be a link.
void KvZipFix::ReconstructZip(std::vector<hash_fib>& entries) {
    sysDeleteFile(name_);
    output_ = StreamFile(name_, OpenMode::CreateNew);
    if (!output_.IsStreamOpen())
        Error(ErrorCode::CannotCreate, name_);
    FileRemover unfinished(name_);

    buffer_.resize(kCopyBufferSize);
    for (hash_fib& found : entries)
        CopyFileToRec(found);
    WriteCd(entries);
    CheckWritten(output_, output_.Sync());
    CheckWritten(output_, output_.CloseStream());
    unfinished.Keep();
}

// An entry that the damage has cut off keeps its sizes and what there is of its data.
void KvZipFix::CopyFileToRec(hash_fib& found) {
    central_fib& entry = found.entry;
    entry.localOffset = output_.StreamOffset();
    WriteChecked(output_, LocalHeaderBytes(entry, entry.extra));
    damaged_.SeekStream(found.dataOffset);
    for (size_t left = entry.compressedSize; left > 0;) {
        const ByteSpan piece = ByteSpan(buffer_).first(std::min(left, buffer_.size()));
        const size_t count = damaged_.ReadStream(piece).count;
        WriteChecked(output_, piece.first(count));
        left = count < piece.size() ? 0 : left - count;
    }
    WriteChecked(output_, DescriptorBytes(entry, entry.extra));
}

void KvZipFix::WriteCd(std::vector<hash_fib>& entries) {
    const auto count = static_cast<uint16_t>(entries.size());
    central_end end{.entriesOnDisk = count,
                    .totalEntries = count,
                    .directoryOffset = static_cast<uint32_t>(output_.StreamOffset())};
    for (hash_fib& found : entries) {
        central_fib& entry = found.entry;
        entry.externalAttributes =
            kAttrArchive | (entry.storedName.ends_with('/') ? kAttrDirectory : 0);
        WriteChecked(output_, CentralHeaderBytes(entry));
    }
    end.directorySize = output_.StreamOffset() - end.directoryOffset;
    WriteChecked(output_, EndRecordBytes(end));
}

bool TryZipFix(StreamFile& damaged) {
    KvZipFix repair(damaged);
    if (!InputClass->GetYesNo("Errors were found in .ZIP file, attempt to fix") ||
        !repair.FixFile())
        return false;
    GuiMessage(Concat({"The files that could be recovered are in the new archive\n",
                       sysGetFullPath(repair.GetFixName()),
                       "\n\nOpen it and test it. The damaged archive has not been changed."}),
               {.caption = "Notice"});
    return true;
}

}  // namespace orbaxw
