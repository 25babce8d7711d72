// The prefix codes of methods 6 and 10, which follow from their lengths alone.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "compression/bit_input.h"

namespace orbaxw {

constexpr unsigned kMaxShannonFanoLength = 16;

// The code of each symbol, from lengths of 1 to 16. None at all when they over-fill the code space.
std::vector<Code> gen_table(ByteView lengths);

// Decodes a symbol with one look-up, in a table as wide as the longest code.
class ShannonFanoTable {
public:
    // False when the lengths over-fill the code space.
    bool Build(ByteView lengths);

    // Nothing for bits that no code stands for.
    std::optional<uint8_t> Decode(BitInput& input) const;

private:
    struct Entry {
        uint8_t symbol = 0;
        uint8_t width = 0;
    };

    std::vector<Entry> entries_;
    unsigned longest_ = 0;
};

}  // namespace orbaxw
