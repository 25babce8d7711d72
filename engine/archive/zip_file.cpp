// Naming an archive, opening it, and reading the data of its entries.
#include "engine/archive/zip_file.h"

#include <algorithm>
#include <array>

#include "base/find_file.h"
#include "base/frontend.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/archive/disk_set.h"
#include "engine/options/zip_options.h"
#include "engine/repair/zip_fix.h"

namespace orbaxw {
namespace {

constexpr std::array kFinishedEndings{".",    ".zip", ".exe",  ".uue", ".xxe", ".hqx", ".mim",
                                      ".mme", ".tar", ".gzip", ".gz",  ".tgz", ".z"};

bool WantsExtension(std::string_view name) {
    return !Option.noZipExtension && !Option.decode &&
           std::ranges::none_of(kFinishedEndings, [name](const char* ending) {
               return EndsWithNoCase(name, ending);
           });
}

// The name with the extension in the case in which such a file exists.
std::string WithExtension(const std::string& name) {
    const std::string extension =
        Option.sfxRequested && Option.command != Command::None ? ".exe" : ".zip";
    const std::string upper = name + sysForceUpperCase(extension);
    return !sysAccess(name + extension) && sysAccess(upper) ? upper : name + extension;
}

bool Contains(std::string_view text, std::string_view upper, std::string_view lower) {
    return text.find(upper) != std::string::npos || text.find(lower) != std::string::npos;
}

bool AskToOpen(std::string_view member, std::string_view kind) {
    return GuiMessage(Concat({"This file holds the ", kind, " ", member,
                              ".\n\nUnpack it to a temporary directory and open it?"}),
                      {BoxButtons::YesNo, BoxIcon::Question});
}

}  // namespace

void KvZipFile::SetName(const std::string& name) {
    fullName_ =
        name.empty() ? "" : sysGetFullPath(WantsExtension(name) ? WithExtension(name) : name);
}

void KvZipFile::SetConvert2(const std::string& name) {
    convertName_ = name.empty() ? "" : sysGetFullPath(name);
}

void KvZipFile::OpenZip() {
    const ScopedInput input;
    CloseZip();
    isNew_ = !FindZip();
    if (isNew_) {
        if (Option.ZipExistsCommand())
            Error(ErrorCode::CannotFindZip, fullName_);
        return;
    }
    if (!OpenForeign())
        OpenStream();
}

void KvZipFile::CloseZip() {
    stream_ = {};
    converter_.reset();
    order_.clear();
    entries_.clear();
    end_ = {};
    asLoaded_.reset();
    spanned_ = false;
    currentDisk_ = 0;
}

// A name with wildcards stands for its first match.
bool KvZipFile::FindZip() {
    const FindFile search(fullName_);
    if (search.Found()) {
        fullName_ = CatFileName(fullName_, search.begin()->name);
        return true;
    }
    if (!IsDirectory(DriveOfPath(fullName_).root))
        Error(ErrorCode::DeviceNotReady, fullName_);
    return false;
}

// A file that its decoder cannot list is read as a ZIP archive.
bool KvZipFile::OpenForeign() {
    do {
        converter_.reset();
        asLoaded_ = sysGetFileStamp(fullName_);
        auto converter = std::make_unique<CheckFileFormat>(fullName_);
        converter->PerformCheck();
        converter->Convert();
        if (converter->Type() == FileFormat::None)
            return false;
        if (Option.IsModifyCommand())
            Error(ErrorCode::CannotConvert);
        converter_ = std::move(converter);
    } while (!unpacked_ && OfferToUnpack());
    return true;
}

bool KvZipFile::OfferToUnpack() {
    const FileList& members = converter_->GetFileList();
    if (members.empty() || members.front().name.ends_with('/'))
        return false;
    const std::string& first = members.front().name;
    const bool wanted = converter_->Type() == FileFormat::Gzip && Contains(first, ".TAR", ".tar")
                            ? AskToOpen(first, "tar file")
                            : Contains(first, ".ZIP", ".zip") && AskToOpen(first, ".ZIP file");
    if (wanted) {
        unpacked_ = std::make_unique<UnpackedFile>(*converter_);
        fullName_ = unpacked_->Path();
    }
    return wanted;
}

void KvZipFile::OpenStream() {
    const bool rewriting = Option.IsModifyCommand() && convertName_.empty();
    stream_ = StreamFile(fullName_, rewriting ? OpenMode::Update : OpenMode::Read);
    if (!stream_.IsStreamOpen())
        Error(sysAccess(fullName_) ? ErrorCode::CannotOpenZip : ErrorCode::NoWriteAccess,
              fullName_);
    asLoaded_ = stream_.Stamp();
}

void KvZipFile::OpenLastDisk() {
    stream_ = {};
    if (const DiskReleased released; InputClass->InsertLastDiskPrompt() == Answer::Cancel)
        Error(ErrorCode::AbortedExtract);
    OpenStream();
}

// A disk without a label is taken on trust.
void KvZipFile::AskDisk(unsigned disk) {
    const unsigned number = disk + 1;
    do {
        stream_ = {};
        currentDisk_ = kNoDisk;
        if (const DiskReleased released; InputClass->InsertSpecificDisk(number) == Answer::Cancel)
            Error(ErrorCode::AbortedExtract);
        OpenStream();
    } while (GetVolNumber(DriveOfPath(fullName_)).value_or(number) != number);
    currentDisk_ = disk;
}

std::string KvZipFile::SeekCmpData(const central_fib& entry) {
    if (spanned_ && currentDisk_ != entry.diskStart)
        AskDisk(entry.diskStart);
    stream_.SeekStream(entry.localOffset);

    std::array<uint8_t, kLocalHeaderSize> fixed;
    ReadZipVerify(fixed);
    central_fib local;
    const TailLengths lengths = ParseLocalHeader(fixed, local);
    if (Load<uint32_t>(fixed.data()) != kLocalSignature ||
        (local.crc != entry.crc && !(local.flags & kFlagDescriptor)))
        FileError(ErrorCode::LocalHeaderCorrupt);
    ReadText(lengths.name);
    return ReadText(lengths.extra);
}

size_t KvZipFile::ReadZip(ByteSpan buffer) {
    for (size_t done = 0;;) {
        const Transfer read = stream_.ReadStream(buffer.subspan(done));
        if (!read.Succeeded())
            FileError(ErrorCode::ReadingZip);
        done += read.count;
        if (done == buffer.size() || !spanned_ || currentDisk_ >= end_.thisDisk)
            return done;
        AskDisk(currentDisk_ + 1);
    }
}

void KvZipFile::ReadZipVerify(ByteSpan buffer) {
    if (ReadZip(buffer) < buffer.size())
        FileError(ErrorCode::PrematureEnd);
}

std::string KvZipFile::ReadText(size_t length) {
    std::string text(length, '\0');
    ReadZipVerify({reinterpret_cast<uint8_t*>(text.data()), length});
    return text;
}

void KvZipFile::FileError(ErrorCode code) {
    if (!Option.noFix && !spanned_ && code != ErrorCode::TooManyFiles && TryZipFix(stream_))
        Error(ErrorCode::Quiet);
    ZipError(code, fullName_);
}

}  // namespace orbaxw
