/*
 * Buffers a file through one window, which holds bytes read or bytes waiting to be written. The
 * caller's position and the system's are kept apart: a seek sets the first, and MoveTo brings the
 * second into line before a transfer. Reads, large writes and truncation flush the window first,
 * so the file is up to date when they reach it.
 */
#include "base/stream.h"

#include <algorithm>

#include "base/drives.h"

namespace orbaxw {
namespace {

constexpr size_t kWindowCapacity = 64 * 1024;

// From this size on, copying through the buffer costs more than the call that it saves.
constexpr size_t kDirectTransfer = kWindowCapacity / 2;

}  // namespace

StreamFile::StreamFile(const std::string& name, OpenMode mode)
    : StreamFile(name, sysOpenFile(name, mode)) {}

// size_ is built from stamp_ and stamp_ from file_, so their order in the class matters. Without
// an open file the size is 0.
StreamFile::StreamFile(std::string name, FileHandle file)
    : name_(std::move(name)),
      file_(std::move(file)),
      stamp_(sysGetFileStamp(file_).value_or(FileStamp{})),
      size_(stamp_.size) {}

Transfer StreamFile::ReadStream(ByteSpan buffer) {
    if (const SYS_RETURN flushed = Flush(); flushed != SYS_RETURN::Success)
        return {flushed};

    size_t done = 0;
    while (done < buffer.size()) {
        const ByteSpan rest = buffer.subspan(done);
        if (!WindowHolds(position_)) {
            // A large rest goes straight to the caller's memory, and the window keeps what it
            // held.
            if (rest.size() >= kDirectTransfer) {
                const Transfer direct = ReadAt(position_, rest);
                position_ += direct.count;
                return {direct.result, done + direct.count};
            }
            // Bytes that arrived ahead of a failure are handed out first. A count of 0 with
            // Success is the end of the file.
            if (const Transfer filled = FillWindow(); filled.count == 0)
                return {filled.result, done};
        }
        const size_t offset = position_ - windowStart_;
        const size_t count = std::min(rest.size(), windowSize_ - offset);
        std::memcpy(rest.data(), Window() + offset, count);
        position_ += count;
        done += count;
    }
    return {SYS_RETURN::Success, done};
}

Transfer StreamFile::WriteStream(ByteView bytes) {
    if (bytes.empty())
        return {};
    if (bytes.size() >= kDirectTransfer || !IsStreamOpen())
        return WriteThrough(bytes);

    // The write must touch the dirty bytes and end within the capacity. With a window of 100 bytes
    // from 0, a write at 100 continues it, while one at 101 would leave a gap and starts a new
    // window.
    const bool continuesWindow = windowIsDirty_ && position_ >= windowStart_ &&
                                 position_ <= windowStart_ + windowSize_ &&
                                 position_ + bytes.size() <= windowStart_ + kWindowCapacity;
    if (!continuesWindow) {
        if (const SYS_RETURN flushed = Flush(); flushed != SYS_RETURN::Success)
            return {flushed};
        windowStart_ = position_;
        windowSize_ = 0;
        windowIsDirty_ = true;
    }
    std::memcpy(Window() + (position_ - windowStart_), bytes.data(), bytes.size());
    position_ += bytes.size();
    // Overwriting inside the window does not shrink it: 10 bytes at 20 in a window of 100 leave
    // 100.
    windowSize_ = std::max<size_t>(windowSize_, position_ - windowStart_);
    size_ = std::max(size_, position_);
    return {SYS_RETURN::Success, bytes.size()};
}

Transfer StreamFile::WriteThrough(ByteView bytes) {
    if (const SYS_RETURN flushed = Flush(); flushed != SYS_RETURN::Success)
        return {flushed};
    // The window may hold an older copy of the bytes about to be written.
    windowSize_ = 0;
    const Transfer written = WriteAt(position_, bytes);
    position_ += written.count;
    size_ = std::max(size_, position_);
    return written;
}

SYS_RETURN StreamFile::Flush() {
    if (!windowIsDirty_)
        return SYS_RETURN::Success;
    const Transfer written = WriteAt(windowStart_, {Window(), windowSize_});
    // After a failure the window stays dirty, and the next Flush writes it again from its start.
    windowIsDirty_ = !written.Succeeded();
    return written.result;
}

SYS_RETURN StreamFile::Sync() {
    const SYS_RETURN flushed = Flush();
    return flushed == SYS_RETURN::Success && !sysSyncFile(file_) ? SYS_RETURN::Failure : flushed;
}

SYS_RETURN StreamFile::TruncateStream() {
    // What lies behind the cut is never written, so it cannot fill the disk.
    windowSize_ = std::min<uint64_t>(windowSize_, position_ - std::min(position_, windowStart_));
    if (const SYS_RETURN flushed = Flush(); flushed != SYS_RETURN::Success)
        return flushed;
    size_ = position_;
    return sysSetEndOfFile(file_, size_) ? SYS_RETURN::Success : SYS_RETURN::Failure;
}

// The file is closed even when the flush fails, and nothing stays pending afterwards.
SYS_RETURN StreamFile::CloseStream() {
    const SYS_RETURN flushed = Flush();
    windowSize_ = 0;
    windowIsDirty_ = false;
    return file_.Close() ? flushed : SYS_RETURN::Failure;
}

bool StreamFile::WindowHolds(uint64_t offset) const {
    return offset >= windowStart_ && offset - windowStart_ < windowSize_;
}

Transfer StreamFile::FillWindow() {
    windowStart_ = position_;
    windowSize_ = 0;
    const Transfer filled = ReadAt(position_, {Window(), kWindowCapacity});
    windowSize_ = filled.count;
    return filled;
}

uint8_t* StreamFile::Window() {
    if (!window_)
        window_ = std::make_unique_for_overwrite<uint8_t[]>(kWindowCapacity);
    return window_.get();
}

bool StreamFile::MoveTo(uint64_t offset) {
    // Transfers in sequence need no seek, which lets a pipe be written through this class.
    if (offset != filePosition_ && !sysFileSeek(file_, offset))
        return false;
    filePosition_ = offset;
    return true;
}

Transfer StreamFile::ReadAt(uint64_t offset, ByteSpan buffer) {
    if (!MoveTo(offset))
        return {SYS_RETURN::Failure};
    const Transfer read = sysReadFile(file_, buffer);
    filePosition_ += read.count;
    return read;
}

Transfer StreamFile::WriteAt(uint64_t offset, ByteView bytes) {
    if (!MoveTo(offset))
        return {SYS_RETURN::Failure};
    Transfer written = sysWriteFile(file_, bytes.first(RoomFor(offset, bytes.size())));
    filePosition_ += written.count;
    // A write cut short by RoomFor succeeds as a system call, yet counts as a failure here.
    if (written.Succeeded() && written.count < bytes.size())
        written.result = SYS_RETURN::Failure;
    return written;
}

// A drive with a declared capacity takes what fits and is then full, as a real disk is.
size_t StreamFile::RoomFor(uint64_t offset, size_t count) {
    const std::optional<Drive> drive = LimitedDriveOfPath(name_);
    if (!drive)
        return count;
    // The size comes from the system, since size_ also counts buffered bytes. A file of 1000 bytes
    // with 500 free has its limit at 1500, so a write at 1200 may take 300.
    const uint64_t limit = sysGetFileStamp(file_).value_or(stamp_).size + FreeSpace(*drive);
    return std::min<uint64_t>(count, limit - std::min(limit, offset));
}

}  // namespace orbaxw
