// Huffman codes for the deflate encoder.
#pragma once

#include <cstdint>
#include <span>

#include "compression/bits.h"

namespace orbaxw::deflate {

// Gives each symbol that occurs a code length of at most `limit`, and the others 0. The code is
// complete, except that a lone symbol (or symbol 0, when none occurs) gets the length 1.
void BuildCodeLengths(std::span<const uint32_t> frequencies, unsigned limit, ByteSpan lengths);

void AssignCanonicalCodes(ByteView lengths, std::span<Code> codes);

}  // namespace orbaxw::deflate
