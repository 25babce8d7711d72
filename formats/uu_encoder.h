// Turns a file into UU-encoded text, or into base64 text with the same line structure.
#pragma once

#include <string>

namespace orbaxw {

class KvUUencode {
public:
    enum class Mode { Base64, Uu };

    explicit KvUUencode(Mode mode = Mode::Uu) : mode_(mode) {}

    // Without an output name, the source's with the extension "uue". Asks before it replaces a
    // file. False after any failure or refusal; a Cancel during a read throws, as in a run.
    bool EncodeFile(const std::string& source, const std::string& output = {});

    const std::string& OutputName() const { return outputName_; }

private:
    Mode mode_;
    std::string outputName_;
};

}  // namespace orbaxw
