// Numbered errors, which end a run, and numbered warnings, which do not.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace orbaxw {

enum class ErrorCode {
    Quiet = 0,  // ends a run without a box; as a decoder's state, "no error"

    AmbiguousOption = 2,
    AmbiguousSubOption,
    UnknownOption,
    UnknownSubOption,
    NoZipFile,
    CannotCreate,
    NothingToDo,
    NoFilesFound,
    NoFilesForDeletion,
    DiskFull,
    CannotFindZip,
    CannotOpenZip,
    CannotCreateZip,
    RenamingTemporary,
    NoWriteAccess,
    Encrypting,
    CannotOpenList,
    AbortedExtract,
    AbortedCompression,
    ModifyingSpanned,
    NoSpaceForComment,
    NoSpaceForUpdate,
    DeviceNotReady,

    UuOpeningSource = 25,
    UuNoBegin,
    UuOpeningDestination,
    UuWriting,
    UuReading,
    UuCharacterCount,
    UnknownFormat,
    BinHexOpeningSource,
    BinHexNoToken,
    BinHexHeaderCrc,
    BinHexOpeningDestination,
    BinHexWriting,
    BinHexDataCrc,
    MimeNoBoundary,
    MimeNoContentType,
    MimeMultipartSubtype,
    MimeMessageSubtype,
    MimeApplicationSubtype,
    MimeMessageType,
    MimeOpeningSource,
    MimeOpeningDestination,
    CannotList,
    TarMode,
    TarDate,
    TarSize,
    TarChecksumMissing,
    TarBlankRecord,
    TarChecksum,
    GzipEncrypted,
    GzipMultiPart,
    GzipMethod,
    GzipSignature,
    GzipInvalid,
    GzipOpeningSource,
    TarReading,
    TarOpeningDestination,
    CannotConvert,
    CannotEncode,
    TarOpeningSource,

    NoMemoryForInput = 100,
    NoMemoryForWork,
    NoMemoryToCreate,
    NoMemoryForDirectory,
    NoMemoryForFileList,
    NoMemoryToExtract,
    NoMemoryToFix,
    NoMemoryForSfx,
    NoMemoryForAuthenticity,

    // Archive-format errors, raised through ZipError.
    ReadingZip = 150,
    FileTooSmall,
    NoEndRecord,
    PrematureEnd,
    LocalHeaderCorrupt,
    TooManyFiles,

    ReadCancelled = 255,
    UserAbort = 500,
};

enum class WarningCode {
    None = 0,
    CannotCreate,
    IllegalPath,
    RequiresVersion,
    CrcMismatch,
    UnexpectedSize,
    NoMemoryForComment,
    File,
    CannotOpen,
    CannotDelete,
    BadDeflateTable,
    BadBlockType,
    UnexpectedEnd,
    SkippingEncrypted,
    BadTable,
    BadLiteralTable,
    Reduced,
    Tokenized,
    UnknownMethod,
    CannotClearArchiveBit,
    IncorrectPassword,
    TemporaryDirectoryMissing,
    AuthenticityRecordCount,
    AuthenticityFailed,
    ShortNameExists,
    Plain,
    Directory,
    NoMemoryForAttributes,
    IncorrectLabel,
};

class CZipFileException : public std::exception {
public:
    explicit CZipFileException(ErrorCode code, std::string text = {}, bool formatError = false)
        : code_(code), text_(std::move(text)), formatError_(formatError) {}

    ErrorCode Code() const { return code_; }
    const std::string& Text() const { return text_; }
    bool IsFormatError() const { return formatError_; }
    bool IsCancel() const {
        return code_ == ErrorCode::UserAbort || code_ == ErrorCode::ReadCancelled;
    }

    const char* what() const noexcept override;

private:
    ErrorCode code_;
    std::string text_;
    bool formatError_;
};

// The result of the latest run: 0, or 1 once it has reported a warning.
extern unsigned ExitCode;

[[noreturn]] void Error(ErrorCode code, std::string text = {});
[[noreturn]] void ZipError(ErrorCode code, std::string archiveName);
[[noreturn]] void ThrowUserAbort();

// Reports to the run's target, whose reply may end the run as a user abort.
void Warning(WarningCode code, std::string_view text = {});

// The box for an error: its text, then the argument. Quiet codes and cancels show nothing.
void ErrorMsgBox(ErrorCode code, std::string_view text);

}  // namespace orbaxw
