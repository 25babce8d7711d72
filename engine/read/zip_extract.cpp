#include "engine/read/zip_extract.h"

#include <algorithm>
#include <array>

#include "base/attributes.h"
#include "base/drives.h"
#include "base/messages.h"
#include "base/overwrite.h"
#include "base/path.h"
#include "base/text.h"
#include "compression/explode.h"
#include "compression/qrb_explode.h"
#include "compression/unshrink.h"
#include "engine/options/zip_options.h"

namespace orbaxw {
namespace {

constexpr size_t kCopyBufferSize = 256 * 1024;

struct MethodInfo {
    const char* text;
    WarningCode refusal = WarningCode::None;
};

// By method number. The last row stands for every higher one too.
constexpr std::array<MethodInfo, 12> kMethods{{
    {"   Extracting"},
    {"  Unshrinking"},
    {"   Unreducing", WarningCode::Reduced},
    {"   Unreducing", WarningCode::Reduced},
    {"   Unreducing", WarningCode::Reduced},
    {"   Unreducing", WarningCode::Reduced},
    {"    Exploding"},
    {"   Extracting", WarningCode::Tokenized},
    {"    Inflating"},
    {"    Inflating"},
    {"QRB Exploding"},
    {"Unknown compression method for file", WarningCode::UnknownMethod},
}};

const MethodInfo& MethodOf(const central_fib& entry) {
    return kMethods[std::min<size_t>(entry.method, kMethods.size() - 1)];
}

// The hosts that keep DOS attributes in an entry's external attributes.
bool IsMsSystem(unsigned host) {
    return host == 0 || host == 3 || host == 6 || host == 10;
}

bool IsVolumeLabel(const central_fib& entry) {
    return IsMsSystem(entry.Host()) && (entry.externalAttributes & kAttrVolumeLabel);
}

unsigned RestoredAttributes(const central_fib& entry) {
    return entry.externalAttributes & ~(Option.mask & kAttrMaskable);
}

// Elsewhere the low bits mean something else, and a file comes out as one that has changed.
unsigned FileAttributes(const central_fib& entry) {
    return IsMsSystem(entry.Host()) ? RestoredAttributes(entry) : kAttrArchive;
}

std::string EntryNameOf(const central_fib& entry) {
    return Option.browsePath.empty() ? entry.name : std::string(NamePart(Option.browsePath));
}

}  // namespace

std::string OutputNameOf(const central_fib& entry) {
    std::string name = EntryNameOf(entry);
    const bool dropsPath = Option.command == Command::Extract && !Option.recurse;
    return dropsPath ? std::string(NamePart(name)) : name;
}

ZipExtract::ZipExtract(KvZipFile& archive, OutputGuard& guard)
    : archive_(archive), guard_(guard), authenticity_(archive.Entries()) {}

bool ZipExtract::File(const central_fib& entry) {
    name_ = EntryNameOf(entry);
    outputName_ = OutputNameOf(entry);
    output_ = nullptr;
    unread_ = entry.compressedSize;
    unwritten_ = entry.size;
    crc_.Reset();

    if (!CheckVersion(entry))
        return true;
    archive_.SeekCmpData(entry);
    if (!StartDecrypting(entry))
        return true;

    // No file is touched for the sake of data that cannot be decoded.
    const bool isDirectory = name_.ends_with('/');
    const MethodInfo& method = MethodOf(entry);
    if ((isDirectory || method.refusal == WarningCode::None) && !OpenFile(entry))
        return !stopped_;

    PrintExtractingFilename(outputName_);
    if (Option.command != Command::Test)
        PrintExtractCompMethodMsg(method.text);
    if (isDirectory) {
        ++count_;
        if (Option.command == Command::Extract)
            return true;
    }

    const WarningCode failure = Decode(entry);
    if (failure != WarningCode::None) {
        CloseFile(entry, false);
        Warning(failure, entry.method == kQrbImploded ? "" : name_);
    } else if (CloseFile(entry, true)) {
        CheckCrc(entry);
    }
    return true;
}

void ZipExtract::Finish() {
    if (printer_ && !printer_->Finish())
        Error(ErrorCode::NoWriteAccess, Option.printDevice);
    authenticity_.VerifyAV();
}

bool ZipExtract::CheckVersion(const central_fib& entry) const {
    const unsigned version = entry.versionNeeded;
    if (version <= kOwnVersion)
        return true;
    Warning(WarningCode::RequiresVersion,
            Format("%u.%u to extract: %s", version / 10, version % 10, name_.c_str()));
    return false;
}

bool ZipExtract::StartDecrypting(const central_fib& entry) {
    cipher_.reset();
    if (!(entry.flags & kFlagEncrypted))
        return true;
    if (!Option.passwordWanted) {
        Warning(WarningCode::SkippingEncrypted, name_);
        return false;
    }
    CryptHeader header{};
    Read(header);
    if (Option.password.empty())
        Option.password = InputClass->GetPassword();
    cipher_.emplace().InitDecrypt(Option.password, header);

    // A writer that streams does not know the CRC yet, and checks by the time of day instead.
    const auto checkByte =
        static_cast<uint8_t>(entry.flags & kFlagDescriptor ? entry.time >> 8 : entry.crc >> 24);
    if (header.back() != checkByte)
        Warning(WarningCode::IncorrectPassword, name_);
    return header.back() == checkByte;
}

// True when the entry is to be decoded, be it into nothing.
bool ZipExtract::OpenFile(const central_fib& entry) {
    if (Option.command == Command::Test || Option.command == Command::Console || Option.preview)
        return true;
    if (Option.command == Command::Print) {
        SetPrinter();
        return true;
    }
    if (!OutputGuard::Admit(name_))
        return false;
    if (IsVolumeLabel(entry))
        return Option.volume && RestoreLabel();
    if (name_.ends_with('/'))
        return OpenDirectory(entry);
    const Answer answer = ValidateFile(guard_, outputName_, Option.overwrite, ShownAs::Path);
    stopped_ = answer == Answer::Cancel;
    if (stopped_ || answer == Answer::No)
        return false;
    file_ = guard_.CreateFile(outputName_);
    output_ = &file_.Stream();
    return file_.IsOpen();
}

bool ZipExtract::OpenDirectory(const central_fib& entry) {
    const std::string path = guard_.PathOf(outputName_);
    const bool existed = guard_.Exists(outputName_);
    if (existed) {
        const Answer answer = DecideOverwrite(
            Option.overwrite, [&] { return InputClass->AskOverwriteDirectory(path); });
        stopped_ = answer == Answer::Cancel;
        if (stopped_ || answer == Answer::No)
            return false;
    } else {
        PrintCreateDirMsg(path);
    }
    const FileHandle directory = guard_.CreateDirectory(outputName_);
    if (directory)
        sysSetFileAttributes(directory, RestoredAttributes(entry));
    return directory && !existed;
}

bool ZipExtract::RestoreLabel() const {
    const std::string target = guard_.PathOf("");
    const Drive drive = DriveOfPath(target);
    if (sysSetVolumeLabel(drive, name_))
        return true;
    Warning(WarningCode::CannotCreate, target.empty() ? name_ : drive.letter + (':' + name_));
    return false;
}

void ZipExtract::SetPrinter() {
    if (!printer_)
        printer_.emplace(Option.printDevice);
    output_ = &printer_->Stream();
    if (!output_->IsStreamOpen() || output_->Stamp().IsSameFile(archive_.GetZipStream().Stamp()))
        Error(ErrorCode::NoWriteAccess, Option.printDevice);
}

// Whole means that the decoder came to the end of the data, whatever the CRC says of it.
bool ZipExtract::CloseFile(const central_fib& entry, bool whole) {
    if (output_ != &file_.Stream())
        return true;
    output_ = nullptr;
    return file_.Close(whole, [&](const FileHandle& handle) {
        sysSetFileTime(handle, entry.time);
        sysSetFileAttributes(handle, FileAttributes(entry));
    });
}

void ZipExtract::CheckWritten(SYS_RETURN result) {
    if (output_ == &file_.Stream())
        file_.Check(result);
    else
        RaiseIfUnwritten(outputName_, result);
}

WarningCode ZipExtract::Decode(const central_fib& entry) {
    switch (entry.method) {
    case kStored:
        Unstore();
        return WarningCode::None;
    case kShrunk:
        return DoUnshrink(*this, *this);
    case kImploded:
        return DoExplode(*this, *this, entry.flags);
    case kDeflated:
        return inflate_.DoInflate(*this, *this, Inflate::Method::Deflate);
    case kDeflated64:
        return inflate_.DoInflate(*this, *this, Inflate::Method::Deflate64);
    case kQrbImploded:
        return explode(*this, *this) == QrbResult::Done ? WarningCode::None : WarningCode::BadTable;
    default:
        return MethodOf(entry).refusal;
    }
}

void ZipExtract::Unstore() {
    if (unread_ != unwritten_) {
        Warning(WarningCode::UnexpectedSize);
        unread_ = unwritten_ = std::min(unread_, unwritten_);
    }
    copyBuffer_.resize(kCopyBufferSize);
    while (const size_t count = Read(copyBuffer_))
        Write(ByteView(copyBuffer_).first(count));
}

void ZipExtract::CheckCrc(const central_fib& entry) {
    if (crc_ != entry.crc) {
        authenticity_.CrcError(entry, crc_);
        Warning(WarningCode::CrcMismatch, name_);
        return;
    }
    if (Option.command == Command::Test)
        PrintTestOkMsg();
    else
        PrintExtractOkMsg();
    ZipAV::PrintAV(entry);
    ++count_;
}

size_t ZipExtract::Read(ByteSpan buffer) {
    const size_t count = archive_.ReadZip(buffer.first(std::min<size_t>(buffer.size(), unread_)));
    unread_ -= count;
    if (cipher_)
        cipher_->DecryptBuf(buffer.first(count));
    return count;
}

size_t ZipExtract::Write(ByteView bytes) {
    bytes = bytes.first(std::min<size_t>(bytes.size(), unwritten_));
    if (output_ && !bytes.empty())
        CheckWritten(output_->WriteThrough(bytes).result);
    crc_.Calc(bytes);
    unwritten_ -= bytes.size();
    return bytes.size();
}

}  // namespace orbaxw
