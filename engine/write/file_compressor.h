// Turns the contents of one file after another into the data of an entry.
#pragma once

#include "base/byte_stream.h"
#include "base/stream.h"
#include "compression/crc.h"
#include "compression/deflate.h"
#include "engine/archive/zip_records.h"
#include "engine/write/in_file.h"

namespace orbaxw {

class FileCompressor final : private ByteSource, private ByteSink {
public:
    FileCompressor();

    // Deflates or stores the file at the target's position, enciphers it when the run has a
    // password, and fills in what the entry says about its data. False, after a warning, when the
    // file cannot be read to its end.
    bool CompressFile(central_fib& entry, tagFILEINFO& file, StreamFile& target);

private:
    struct Unreadable {};

    void Open(const tagFILEINFO& file);
    bool Deflate(central_fib& entry);
    void Store(central_fib& entry);
    void Encrypt(central_fib& entry, uint64_t headerOffset);

    size_t Read(ByteSpan buffer) override;
    size_t Write(ByteView bytes) override;

    ZipDeflate deflate_;
    Bytes buffer_;

    StreamFile input_;
    StreamFile* target_ = nullptr;
    CRC crc_;
};

}  // namespace orbaxw
