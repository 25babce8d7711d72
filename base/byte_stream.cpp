/*
 * Writes a run of zeros in pieces of at most 64 KiB from one buffer, counting what the sink
 * accepts and stopping when it accepts nothing.
 */
#include "base/byte_stream.h"

#include <algorithm>

namespace orbaxw {

void ByteSink::Skip(uint64_t count) {
    constexpr size_t kZerosAtOnce = 64 * 1024;
    const Bytes zeros(std::min<uint64_t>(count, kZerosAtOnce));
    while (count > 0) {
        const size_t taken = Write(ByteView(zeros).first(std::min<uint64_t>(count, zeros.size())));
        if (taken == 0)
            return;
        count -= taken;
    }
}

}  // namespace orbaxw
