#include "base/errors.h"

#include <array>

#include "base/frontend.h"
#include "base/messages.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr std::array szErrors{
    "Ambiguous option or command specified - ",
    "Ambiguous sub-option specified - ",
    "Unknown or illegal option - ",
    "Unknown or illegal sub-option - ",
    "No .ZIP file specified",
    "Can't create: ",
    "Nothing to do!",
    "No file(s) found",
    "No file(s) specified for deletion",
    "Disk full, file: ",
    "Can't find .ZIP file: ",
    "Can't open .ZIP file: ",
    "Can't create .ZIP file: ",
    "Renaming temporary .ZIP file, saved as: ",
    "Can't open for write access, file: ",
    "Encrypting file data",
    "Can't open list file: ",
    "Aborted file extract",
    "Aborted file compression",
    "Can't modify a spanned .ZIP file",
    "Insufficient disk space for .ZIP comment",
    "Insufficient disk space for updated file: ",
    "Device not ready: ",
    "Error opening source file. (.UUE or .UUX)",
    "Invalid file format - no 'begin' token found,",
    "Error opening UU/XX destination file.",
    "Error writing to destination file.",
    "Error reading from source file.",
    "Invalid Character Count in Source file. File cannot be encoded.",
    "File cannot be decoded or unarchived - unknown file format.",
    "Error opening source file. (.HQX).",
    "Invalid file format - could not find HexBin 4.0 token in file.",
    "Invalid file format - CRC does not match data in header.",
    "Error opening BinHex destination file.",
    "Error write to destination file.",
    "Invalid file format - CRC does not match data.",
    "Invalid Mime file - missing boundary.",
    "Invalid Mime file - missing context type field.",
    "Invalid Mime file - invalid multi subtype.",
    "Invalid Mime file - bad message subtype.",
    "Invalid Mime file - bad application subtype.",
    "Invalid Mime file - invalid message type.",
    "Invalid Mime file - could not open file.",
    "Invalid Mime file - could not open destination file.",
    "Could not save file to list.",
    "Invalid tar file - mode error.",
    "Invalid tar file - date field is incorrect.",
    "Invalid tar file - file size is incorrect.",
    "Invalid tar file - CRC missing.",
    "Invalid tar file - blank record not valid.",
    "Invalid tar file - checksum (CRC) mismatch.",
    "Invalid gzip file - encrypted files not supported.",
    "Invalid gzip file - multi-files not supported.",
    "Invalid gzip file - method not supported.",
    "Invalid gzip file - not a gzip file.",
    "Invalid gzip file - invalid gzip file.",
    "Invalid gzip file - could not open source file.",
    "Invalid tar file - read error.",
    "Invalid tar file - could not create destination file.",
    "Invalid or unknown file format - could not convert, archive or compress.",
    "Could not encode file with uuencode.",
    "Invalid tar file - could not open file.",
};

constexpr std::array szMemoryErrors{
    "Insufficient memory - To create input work buffer",
    "Insufficient memory - To create .ZIP work buffe",
    "Insufficient memory - To create .ZIP file: ",
    "Insufficient memory - .ZIP central header data",
    "Insufficient memory - For input file list",
    "Insufficient memory - To extract files from .ZIP",
    "Insufficient memory - To fix .ZIP file",
    "Insufficient memory - To create SFX file",
    "Insufficient memory - For Authenticity Verification",
};

constexpr std::array szZipErrors{
    "Error Reading .ZIP file ", "File too small for valid .ZIP data ", "No CE signature found ",
    "Premature end of .ZIP ",   "Local header corrupt or not found ",  "Too many files in ",
};

constexpr std::array szWarnings{
    "can't create: ",
    "illegal path or drive specified: ",
    "requires ORBAX version ",
    "file fails CRC check ",
    "Unexpected size in .ZIP file ",
    "Insufficient memory for .ZIP header comment-Header not set",
    "file: ",
    "Could not open file ",
    "Could not delete file: ",
    "has bad table",
    "has bad compression block type",
    "Unexpected end of compressed data",
    "Skipping encrypted file: ",
    "has bad table",
    "has bad literal table",
    "Can't extract reduced files ",
    "Can't extract tokenized files ",
    "Unknown compression method for file: ",
    "Could not clear archive attribute on file: ",
    "Incorrect password for file: ",
    "Temporary file created in current directory",
    "Authenticity Verification Failed!",
    "Authenticity Verification Failed!",
    "file: ",
    "",
    "directory: ",
    "Insufficient memory for extended attributes",
    "Incorrect multi-volume label",
};

constexpr size_t kLongestBoxText = 511;
constexpr size_t kLongestWarningLine = 259;

// The text for a code in a table whose first row stands for `first`; null outside the table.
template <typename Code>
const char* Row(std::span<const char* const> table, Code first, Code code) {
    const size_t row = static_cast<size_t>(code) - static_cast<size_t>(first);
    return row < table.size() ? table[row] : nullptr;
}

const char* ErrorText(ErrorCode code) {
    if (code >= ErrorCode::ReadingZip)
        return Row(szZipErrors, ErrorCode::ReadingZip, code);
    if (code >= ErrorCode::NoMemoryForInput)
        return Row(szMemoryErrors, ErrorCode::NoMemoryForInput, code);
    return Row(szErrors, ErrorCode::AmbiguousOption, code);
}

}  // namespace

unsigned ExitCode = 0;

const char* CZipFileException::what() const noexcept {
    const char* text = ErrorText(code_);
    return text ? text : "The run was stopped";
}

void Error(ErrorCode code, std::string text) {
    throw CZipFileException(code, std::move(text));
}

void ZipError(ErrorCode code, std::string archiveName) {
    throw CZipFileException(code, std::move(archiveName), true);
}

void ThrowUserAbort() {
    Error(ErrorCode::UserAbort);
}

void Warning(WarningCode code, std::string_view text) {
    const std::string_view phrase = Row(szWarnings, WarningCode::CannotCreate, code);
    const std::string line = code == WarningCode::RequiresVersion ? Concat({phrase, " ", text})
                                                                  : Concat({text, " ", phrase});
    ExitCode = 1;
    SendMsg(WM_ZIP_WARNING, static_cast<unsigned>(code),
            FirstCharacters(line, kLongestWarningLine));
}

void ErrorMsgBox(ErrorCode code, std::string_view text) {
    if (const char* phrase = ErrorText(code))
        GuiMessage(std::string(FirstCharacters(Concat({phrase, text}), kLongestBoxText)));
}

}  // namespace orbaxw
