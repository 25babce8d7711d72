// All that a codec knows of the world. Failures are thrown through the codec.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"

namespace orbaxw {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Returns the number of bytes placed in the buffer: possibly fewer than fit, 0 only at the end.
    virtual size_t Read(ByteSpan buffer) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Returns the number of bytes accepted: fewer than given once the sink wants no more.
    virtual size_t Write(ByteView bytes) = 0;

    // A run of zeros that need not be written. A sink that cannot leave a hole writes them.
    virtual void Skip(uint64_t count);
};

}  // namespace orbaxw
