// What every reader of a foreign format shares: the source, its members, and their way to disk.
#pragma once

#include <optional>
#include <string>

#include "base/byte_stream.h"
#include "base/errors.h"
#include "base/stream.h"
#include "formats/file_info.h"

namespace orbaxw {

class DecodeFileInfo {
public:
    explicit DecodeFileInfo(StreamFile source) : source_(std::move(source)) {}
    virtual ~DecodeFileInfo() = default;

    // Lists the members, once. A file that is not what it seemed raises the format's error.
    virtual void DecodeFile() = 0;

    const FileList& GetFileList() const { return members_; }
    ExtractResult Extract(size_t member, const Destination& destination);

protected:
    // Takes any amount, and only counts it.
    class Counter : public ByteSink {
    public:
        size_t Write(ByteView bytes) override {
            count += bytes.size();
            return bytes.size();
        }
        void Skip(uint64_t holes) override { count += holes; }

        uint64_t count = 0;
    };

    // Why a member cannot be decoded at all, if that is so.
    virtual WarningCode Refusal(size_t /*member*/) const { return WarningCode::None; }

    // Writes a member's bytes, and says what was wrong with them.
    virtual WarningCode Decode(size_t member, ByteSink& sink) = 0;

    // For a member that knows only its name and size: it has the source's size and time.
    FileInfo MemberOfText(std::string_view name, uint64_t size) const;

    // Takes the name as the format stores it.
    void AddFileToList(FileInfo member);

    // False when the source ends before that.
    bool CopyRange(uint64_t offset, uint64_t count, ByteSink& sink);

    StreamFile source_;
    FileList members_;

private:
    ExtractResult WriteFile(size_t member, const std::string& name, OutputGuard& guard);
};

}  // namespace orbaxw
