// An encoder's output, filled from the lowest bit of each byte up.
#pragma once

#include <cstdint>
#include <memory>

#include "base/byte_stream.h"
#include "compression/bits.h"

namespace orbaxw {

// A place in the output. It checks nothing, and is small enough for a hot loop to copy into
// registers.
struct BitPen {
    uint8_t* next = nullptr;  // the byte being filled
    uint64_t bits = 0;
    unsigned count = 0;

    // At most 56 bits, with none set above them.
    void Put(uint64_t value, unsigned width) {
        bits |= value << count;
        count += width;
        Store(next, bits);
        next += count / 8;
        bits >>= count & ~7U;
        count %= 8;
    }
};

class BitOutput {
public:
    // How many bytes may be added between two calls of MakeRoom.
    static constexpr size_t kRoom = 0x10000;

    BitOutput();

    void Start(ByteSink& sink);

    void Put(uint64_t value, unsigned width) { pen_.Put(value, width); }
    void Put(Code code) { Put(code.bits, code.width); }
    void PadToByte() { Put(0, -pen_.count % 8); }

    // Only on a byte boundary.
    void PutBytes(ByteView bytes);

    // Hands over a full buffer. False once the sink wants no more.
    bool MakeRoom();

    // Pads the last byte and hands over the rest.
    void Finish();

    // The whole bytes since the start.
    uint64_t Size() const { return written_ + Waiting(); }

    BitPen& Pen() { return pen_; }

private:
    static constexpr size_t kPiece = 0x8000;

    size_t Waiting() const { return pen_.next - buffer_.get(); }
    void Write();

    std::unique_ptr<uint8_t[]> buffer_;
    ByteSink* sink_ = nullptr;  // none once it wants no more
    uint64_t written_ = 0;
    BitPen pen_;
};

}  // namespace orbaxw
