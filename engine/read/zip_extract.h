// Extracts, tests or prints the entries of one run, one at a time.
#pragma once

#include <optional>
#include <string>

#include "base/byte_stream.h"
#include "base/output_guard.h"
#include "base/printer.h"
#include "compression/crc.h"
#include "compression/crypt.h"
#include "compression/inflate.h"
#include "engine/archive/zip_file.h"
#include "engine/read/zip_av.h"

namespace orbaxw {

// The name below the target directory that the run's options give an entry.
std::string OutputNameOf(const central_fib& entry);

// To the decoders it is the entry's deciphered data, and the place where their output goes.
class ZipExtract final : private ByteSource, private ByteSink {
public:
    ZipExtract(KvZipFile& archive, OutputGuard& guard);

    // A warning skips the entry. False when the user has cancelled an overwrite question.
    bool File(const central_fib& entry);

    // After the last entry: ends the print job and reports on authenticity.
    void Finish();

    unsigned GetCount() const { return count_; }

private:
    bool CheckVersion(const central_fib& entry) const;
    bool StartDecrypting(const central_fib& entry);

    bool OpenFile(const central_fib& entry);
    bool OpenDirectory(const central_fib& entry);
    bool RestoreLabel() const;
    void SetPrinter();
    bool CloseFile(const central_fib& entry, bool whole);
    void CheckWritten(SYS_RETURN result);

    WarningCode Decode(const central_fib& entry);
    void Unstore();
    void CheckCrc(const central_fib& entry);

    size_t Read(ByteSpan buffer) override;
    size_t Write(ByteView bytes) override;

    KvZipFile& archive_;
    OutputGuard& guard_;
    ZipAV authenticity_;
    Inflate inflate_;
    Bytes copyBuffer_;
    std::optional<Printer> printer_;
    unsigned count_ = 0;
    bool stopped_ = false;

    // The entry at hand.
    std::string name_;        // for warnings
    std::string outputName_;  // for the guard
    OutputFile file_;
    StreamFile* output_ = nullptr;  // the file, the printer, or nothing
    std::optional<Cipher> cipher_;
    CRC crc_;
    uint32_t unread_ = 0;
    uint32_t unwritten_ = 0;
};

}  // namespace orbaxw
