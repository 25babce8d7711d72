// The arithmetic of authenticity records, which signer and checker share.
//
// A record is the extra block 0x0007. Unscrambled, it is enciphered as an entry is, under a key
// made from a sum over the marked entries. Its header holds a check value and the signer's number;
// behind that come the signer's name, a NUL, and any further text. It shows that the entries are
// those that were signed. It is no defence against a forger who knows these rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace orbaxw {

constexpr uint16_t kAvBlock = 0x0007;

// Internal attributes that mark an entry, and say what joins its CRC in the sum.
constexpr uint16_t kAvByTime = 0x0002;
constexpr uint16_t kAvByAttributes = 0x0004;

// Places in the deciphered header.
constexpr size_t kAvCheckOffset = 4;
constexpr size_t kAvNumberOffset = 8;

std::string AvKey(uint32_t sum);

// Its own inverse.
void AvScramble(ByteSpan data);

bool IsAvNumber(uint32_t number);
uint32_t AvNameCheck(std::string_view name, uint32_t number);

// Three capital letters and three digits.
std::string AvNumberText(uint32_t number);

}  // namespace orbaxw
