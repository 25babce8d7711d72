#include "formats/decode_file_info.h"

#include <algorithm>

#include "base/charset.h"
#include "base/messages.h"
#include "base/path.h"

namespace orbaxw {
namespace {

constexpr uint64_t kCopyPiece = 256 * 1024;

// As many as a record can count.
constexpr size_t kMostMembers = UINT16_MAX;

// A file that the disk has no room for is taken back, and ends the run.
class MemberOutput : public ByteSink {
public:
    MemberOutput(OutputGuard& guard, const std::string& name) : file_(guard.CreateFile(name)) {}

    bool IsOpen() const { return file_.IsOpen(); }

    size_t Write(ByteView bytes) override {
        file_.Check(Stream().WriteStream(bytes).result);
        return bytes.size();
    }

    // A hole takes no room on the disk; the file's length is set when it is closed.
    void Skip(uint64_t count) override { Stream().SeekStream(Stream().StreamOffset() + count); }

    bool Close(const FileInfo& member, bool whole) {
        if (whole && Stream().StreamOffset() > Stream().StreamSize())
            file_.Check(Stream().TruncateStream());
        return file_.Close(whole, [&](const FileHandle& handle) {
            if (member.timeIsOwn)
                sysSetFileTime(handle, member.time);
        });
    }

private:
    StreamFile& Stream() { return file_.Stream(); }

    OutputFile file_;
};

}  // namespace

ExtractResult DecodeFileInfo::Extract(size_t member, const Destination& destination) {
    const std::string& fullName = members_[member].name;
    OutputGuard& guard = destination.guard;
    if (!OutputGuard::Admit(fullName))
        return ExtractResult::NotWritten;
    if (fullName.ends_with('/'))
        return guard.CreateDirectory(fullName) ? ExtractResult::Written : ExtractResult::NotWritten;
    if (const WarningCode refusal = Refusal(member); refusal != WarningCode::None) {
        Warning(refusal, fullName);
        return ExtractResult::NotWritten;
    }

    std::string name(destination.keepPaths ? fullName : NamePart(fullName));
    const Answer answer = ValidateFile(guard, name, destination.overwrite, ShownAs::Name);
    if (answer == Answer::Yes)
        return WriteFile(member, name, guard);
    return answer == Answer::No ? ExtractResult::NotWritten : ExtractResult::Stopped;
}

// What a damaged member gave is kept where no file stood before, as it is for a damaged entry.
ExtractResult DecodeFileInfo::WriteFile(size_t member, const std::string& name,
                                        OutputGuard& guard) {
    MemberOutput output(guard, name);
    if (!output.IsOpen())
        return ExtractResult::NotWritten;
    const WarningCode failure = Decode(member, output);
    const bool closed = output.Close(members_[member], failure == WarningCode::None);
    if (failure == WarningCode::None)
        return closed ? ExtractResult::Written : ExtractResult::NotWritten;
    Warning(failure, members_[member].name);
    return ExtractResult::NotWritten;
}

FileInfo DecodeFileInfo::MemberOfText(std::string_view name, uint64_t size) const {
    return {std::string(name), size, source_.StreamSize(), ToDosTime(source_.Stamp().seconds)};
}

void DecodeFileInfo::AddFileToList(FileInfo member) {
    if (members_.size() == kMostMembers)
        ZipError(ErrorCode::TooManyFiles, source_.Name());
    member.name = FixSlash(AnyToUtf8(member.name));
    while (member.size > 0 && member.name.ends_with('/'))  // as a directory it would lose its data
        member.name.pop_back();
    members_.push_back(std::move(member));
}

bool DecodeFileInfo::CopyRange(uint64_t offset, uint64_t count, ByteSink& sink) {
    Bytes buffer(std::min(count, kCopyPiece));
    source_.SeekStream(offset);
    for (; count > 0; count -= buffer.size()) {
        buffer.resize(std::min(count, kCopyPiece));
        if (source_.ReadStream(buffer).count < buffer.size())
            return false;
        sink.Write(buffer);
    }
    return true;
}

}  // namespace orbaxw
