// A decoder's input, taken from the lowest bit of each byte up.
#pragma once

#include <cstdint>
#include <memory>

#include "base/byte_stream.h"
#include "compression/bits.h"

namespace orbaxw {

// A place in the input. It checks nothing, and is small enough for a hot loop to copy into
// registers.
struct BitCursor {
    const uint8_t* next = nullptr;  // the first byte that `count` does not cover
    uint64_t bits = 0;
    unsigned count = 0;

    // Brings at least 56 bits to hand.
    [[gnu::always_inline]] void Fill() {
        bits |= Load<uint64_t>(next) << count;
        next += 7 - count / 8;
        count |= 56;
    }

    [[gnu::always_inline]] void Drop(unsigned width) {
        bits >>= width;
        count -= width;
    }
};

// Zeros follow the end of the source, so a decoder may take a whole token and then ask whether it
// was really there.
class BitInput {
public:
    BitInput();

    void Start(ByteSource& source);

    // At most 32 bits at a time.
    uint32_t Peek(unsigned width) {
        if (cursor_.count < width)
            Fill();
        return LowBits(cursor_.bits, width);
    }

    uint32_t Take(unsigned width) {
        const uint32_t value = Peek(width);
        cursor_.Drop(width);
        return value;
    }

    void SkipToByte() { cursor_.Drop(cursor_.count % 8); }

    // On a byte boundary, takes up to `limit` bytes: none only at the end.
    ByteView TakeBytes(size_t limit);

    // Reads on when the buffer runs low, and fills the cursor.
    void Fill();

    // The bits fetched and not yet taken: negative once some of the zeros were taken.
    ptrdiff_t BitsLeft() const { return (end_ - cursor_.next) * 8 + cursor_.count; }
    bool Overrun() const { return BitsLeft() < 0; }

    // The whole bytes fetched and not yet taken.
    ByteView Unread() const;

    // After Fill, and for as long as it stays below the limit, a cursor may fill itself twice.
    BitCursor& Cursor() { return cursor_; }
    const uint8_t* Limit() const { return end_ - kMargin; }

private:
    static constexpr ptrdiff_t kMargin = 32;
    static constexpr size_t kCapacity = 0x10000;

    void Fetch();

    std::unique_ptr<uint8_t[]> buffer_;
    ByteSource* source_ = nullptr;  // none once it has ended
    uint8_t* end_ = nullptr;
    BitCursor cursor_;
};

}  // namespace orbaxw
