// Streams of bytes with a position, and the buffered file behind them.
#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/sys_file.h"

namespace orbaxw {

class KvStream {
public:
    virtual ~KvStream() = default;

    // Falls short only at the end of the stream, or with a failure.
    virtual Transfer ReadStream(ByteSpan buffer) = 0;
    virtual Transfer WriteStream(ByteView bytes) = 0;
    virtual bool IsStreamOpen() const = 0;
    virtual uint64_t StreamSize() const = 0;
    virtual uint64_t StreamOffset() const = 0;
    virtual void SeekStream(uint64_t offset) = 0;

    // Cuts the stream at its position.
    virtual SYS_RETURN TruncateStream() = 0;
    virtual SYS_RETURN CloseStream() = 0;

    void RewindStream() { SeekStream(0); }
};

// Small reads and writes, and seeks among them, stay in the buffer. A write may therefore fail only
// when it is flushed: look at what Flush, Sync or CloseStream answers. Destruction drops what has
// not been flushed.
class StreamFile final : public KvStream {
public:
    StreamFile() = default;
    StreamFile(const std::string& name, OpenMode mode);
    StreamFile(std::string name, FileHandle file);

    Transfer ReadStream(ByteSpan buffer) override;
    Transfer WriteStream(ByteView bytes) override;
    bool IsStreamOpen() const override { return static_cast<bool>(file_); }
    uint64_t StreamSize() const override { return size_; }
    uint64_t StreamOffset() const override { return position_; }
    void SeekStream(uint64_t offset) override { position_ = offset; }
    SYS_RETURN TruncateStream() override;
    SYS_RETURN CloseStream() override;

    // Writes past the buffer, so that the count says what the disk really took.
    Transfer WriteThrough(ByteView bytes);

    SYS_RETURN Flush();
    SYS_RETURN Sync();

    const std::string& Name() const { return name_; }
    const FileHandle& StreamHandle() const { return file_; }

    // The file as it was when it was opened.
    const FileStamp& Stamp() const { return stamp_; }

private:
    bool WindowHolds(uint64_t offset) const;
    Transfer FillWindow();
    uint8_t* Window();
    bool MoveTo(uint64_t offset);
    Transfer ReadAt(uint64_t offset, ByteSpan buffer);
    Transfer WriteAt(uint64_t offset, ByteView bytes);
    size_t RoomFor(uint64_t offset, size_t count);

    std::string name_;
    FileHandle file_;
    FileStamp stamp_;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
    uint64_t filePosition_ = 0;  // the system's, moved only when it must be

    // The stretch of the file that the buffer holds.
    std::unique_ptr<uint8_t[]> window_;
    uint64_t windowStart_ = 0;
    size_t windowSize_ = 0;
    bool windowIsDirty_ = false;
};

}  // namespace orbaxw
