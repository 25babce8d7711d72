// The encoder of method 8.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/byte_stream.h"

namespace orbaxw {

enum class FileType { Binary, Text };

// A guess from a sample of a file's first bytes.
FileType DetermineFileType(ByteView start);

// Serves any number of streams, one after the other.
class ZipDeflate {
public:
    using Progress = std::function<void(unsigned percent)>;

    ZipDeflate();
    ~ZipDeflate();

    // Compresses all that the source delivers, at a level from 1 to 9, and returns the ratio of the
    // output to `inputSize`. Progress, if any, hears 0 to 99 each time the window slides.
    unsigned DoDeflate(ByteSource& source, ByteSink& sink, unsigned level, uint64_t inputSize,
                       const Progress& progress);

private:
    class Encoder;
    std::unique_ptr<Encoder> encoder_;
};

}  // namespace orbaxw
