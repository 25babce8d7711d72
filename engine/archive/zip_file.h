// One archive: its file, its directory in memory, and the way to each entry's data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/stream.h"
#include "engine/archive/sort_zip.h"
#include "engine/archive/sub_zip.h"
#include "engine/archive/unpacked_file.h"
#include "engine/archive/zip_records.h"
#include "formats/check_file_format.h"

namespace orbaxw {

// To load an archive: SetName, OpenZip, ReadZipDir. The last two may ask questions, and fail by
// throwing a CZipFileException, whose box ErrorMsgBox shows. A missing file loads as a new archive.
class KvZipFile {
public:
    KvZipFile() = default;
    KvZipFile(const KvZipFile&) = delete;
    KvZipFile& operator=(const KvZipFile&) = delete;

    void SetName(const std::string& name);
    void UseNameConversion(bool convert) { nameConversion_ = convert; }
    bool UseNameConversion() const { return nameConversion_; }

    // For a foreign file that holds an archive this offers to unpack that, and opens it instead.
    void OpenZip();
    void ReadZipDir();

    // Lets go of the file and forgets its entries.
    void CloseZip();

    // The absolute path of the file that was opened.
    const std::string& GetFullName() const { return fullName_; }

    // Where a run writes instead of rewriting the archive; empty for none.
    void SetConvert2(const std::string& name);
    const std::string& GetConvert2() const { return convertName_; }

    bool IsNew() const { return isNew_; }
    bool IsSpanned() const { return spanned_; }
    bool IsForeign() const { return converter_ != nullptr; }
    FileFormat GetFileFormatType() const {
        return converter_ ? converter_->Type() : FileFormat::Zip;
    }

    // False once anything, a run of ours included, has changed or replaced the file.
    bool IsUnchangedOnDisk() const { return sysGetFileStamp(fullName_) == asLoaded_; }

    // The same for the file held open there: it is the one loaded, and the name still leads to it.
    bool IsUnchangedOnDisk(const FileHandle& open) const {
        return sysGetFileStamp(open) == asLoaded_ && IsUnchangedOnDisk();
    }

    // What OpenZip unpacked, for an owner that outlives this object; null when there is none.
    std::unique_ptr<UnpackedFile> TakeUnpackedFile() { return std::move(unpacked_); }

    // In the order of the directory, which never changes.
    const std::vector<central_fib>& Entries() const { return entries_; }
    size_t GetFileCount() const { return entries_.size(); }
    const central_end& GetCentralEnd() const { return end_; }

    // In the order of the latest sort, which a rewrite keeps.
    const CentralPtrs& GetCentralPtrs() const { return order_; }
    void SortZipFile(SortCode code) { order_ = DoSort(code, entries_, spanned_); }

    SubZip& GetSubZip() { return subZip_; }
    StreamFile& GetZipStream() { return stream_; }
    CheckFileFormat& GetConverter() { return *converter_; }

    // Goes to the entry's data, on whichever disk, and returns the extra field of its local header.
    std::string SeekCmpData(const central_fib& entry);

    // Reads on from there, from disk to disk. The first falls short only at the archive's end, for
    // which the second fails.
    size_t ReadZip(ByteSpan buffer);
    void ReadZipVerify(ByteSpan buffer);

    // The way of every archive-format error: offers the repair first.
    [[noreturn]] void FileError(ErrorCode code);

private:
    static constexpr unsigned kNoDisk = ~0U;

    bool OpenForeign();
    bool OfferToUnpack();
    bool FindZip();
    void OpenStream();

    void OpenLastDisk();
    void AskDisk(unsigned disk);

    void FindEndRecord();
    void ReadCentralDir();
    size_t ReadCentralRecord();
    std::string ReadText(size_t length);
    void ReadOtherCentralDir();

    std::string fullName_;
    std::string convertName_;
    bool nameConversion_ = true;
    bool isNew_ = false;
    std::optional<FileStamp> asLoaded_;
    StreamFile stream_;

    bool spanned_ = false;
    unsigned currentDisk_ = 0;

    central_end end_;
    std::vector<central_fib> entries_;
    CentralPtrs order_;
    SubZip subZip_;

    std::unique_ptr<CheckFileFormat> converter_;
    std::unique_ptr<UnpackedFile> unpacked_;
};

}  // namespace orbaxw
