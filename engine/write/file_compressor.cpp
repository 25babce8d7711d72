#include "engine/write/file_compressor.h"

#include <algorithm>

#include "base/messages.h"
#include "compression/crypt.h"
#include "engine/options/zip_options.h"
#include "engine/write/archive_output.h"

namespace orbaxw {
namespace {

constexpr size_t kBufferSize = 256 * 1024;

uint16_t SpeedFlags(int level) {
    switch (level) {
    case 1:
        return kFlagMaximum | kFlagFast;
    case 2:
        return kFlagFast;
    case 9:
        return kFlagMaximum;
    default:
        return 0;
    }
}

}  // namespace

FileCompressor::FileCompressor() : buffer_(kBufferSize) {}

bool FileCompressor::CompressFile(central_fib& entry, tagFILEINFO& file, StreamFile& target) {
    target_ = &target;
    const uint64_t start = target.StreamOffset();
    try {
        Open(file);
        if (Option.passwordWanted)
            Write(CryptHeader{});
        if (Option.level == 0 || !Deflate(entry))
            Store(entry);
    } catch (const Unreadable&) {
        input_ = {};
        Warning(WarningCode::CannotOpen, file.path);
        return false;
    }
    entry.crc = crc_;
    entry.size = input_.StreamOffset();
    entry.compressedSize = target.StreamOffset() - start;
    if (Option.passwordWanted)
        Encrypt(entry, start);
    file.asRead = input_.Stamp();
    input_ = {};
    return true;
}

void FileCompressor::Open(const tagFILEINFO& file) {
    if (file.isRegular)
        input_ = StreamFile(file.path, OpenMode::Read);
    if (!input_.IsStreamOpen() || input_.StreamSize() > kLargestSize)
        throw Unreadable();
    crc_.Reset();
}

// When deflating saves nothing, both files are back where they were and the answer is false.
bool FileCompressor::Deflate(central_fib& entry) {
    const uint64_t start = target_->StreamOffset();
    PrintCompressRatio(
        deflate_.DoDeflate(*this, *this, Option.level, input_.StreamSize(), PrintReadPercent));
    if (target_->StreamOffset() - start >= input_.StreamOffset()) {
        target_->SeekStream(start);
        input_.RewindStream();
        crc_.Reset();
        return false;
    }
    entry.method = kDeflated;
    entry.versionNeeded = kVersionForDeflate;
    entry.flags |= SpeedFlags(Option.level);
    return true;
}

void FileCompressor::Store(central_fib& entry) {
    PrintStoringMsg();
    entry.method = kStored;
    entry.versionNeeded = kVersionForStore;
    while (const size_t count = Read(buffer_))
        Write(ByteView(buffer_).first(count));
}

// The cipher starts from the CRC, which is known only now. So the data is enciphered where it lies.
void FileCompressor::Encrypt(central_fib& entry, uint64_t headerOffset) {
    entry.flags |= kFlagEncrypted;
    entry.versionNeeded = std::max(entry.versionNeeded, kVersionForEncryption);
    if (Option.preview)
        return;

    const uint64_t end = target_->StreamOffset();
    Cipher cipher;
    target_->SeekStream(headerOffset);
    Write(cipher.InitCrypt(Option.password, entry.crc));
    for (uint64_t at; (at = target_->StreamOffset()) < end;) {
        const ByteSpan piece = ByteSpan(buffer_).first(std::min<uint64_t>(kBufferSize, end - at));
        CheckWritten(*target_, target_->Flush());
        if (target_->ReadStream(piece).count < piece.size())
            Error(ErrorCode::Encrypting);
        cipher.EncryptBuff(piece);
        target_->SeekStream(at);
        Write(piece);
    }
}

size_t FileCompressor::Read(ByteSpan buffer) {
    const Transfer read = input_.ReadStream(buffer);
    if (!read.Succeeded() || input_.StreamOffset() > kLargestSize)
        throw Unreadable();
    crc_.Calc(buffer.first(read.count));
    return read.count;
}

size_t FileCompressor::Write(ByteView bytes) {
    WriteChecked(*target_, bytes);
    return bytes.size();
}

}  // namespace orbaxw
