// The reader of MIME messages. Each body that is not itself split into parts is a member.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/decode_file_info.h"
#include "formats/line_reader.h"
#include "formats/mime_header.h"

namespace orbaxw {

class KvMimeDecode : public DecodeFileInfo {
public:
    using DecodeFileInfo::DecodeFileInfo;

    void DecodeFile() override;

private:
    struct Part {
        TransferEncoding encoding;
        uint64_t start = 0;
        uint64_t end = 0;
        bool withHeader = false;  // a message that is one text comes out whole
    };

    // What a header block or a body ran into.
    struct Stop {
        enum class Kind { BlankLine, Separator, Closing, EndOfFile } kind;
        uint64_t before = 0;  // where the text ahead of it ends
        uint64_t after = 0;
    };

    Stop ReadHeader(ReadFileByLine& reader, MimeHeader& header);
    Stop SkipBody(ReadFileByLine& reader);
    std::optional<Stop> AsBoundary(const Line& line, size_t previousEnding);
    void AddPart(const MimeHeader& header, const Part& part);

    WarningCode Decode(size_t member, ByteSink& sink) override;

    std::vector<std::string> boundaries_;  // the innermost last
    std::vector<Part> parts_;
    unsigned partCounter_ = 0;
};

}  // namespace orbaxw
