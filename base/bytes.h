// Runs of bytes, and the little-endian numbers that archive formats keep in them.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace orbaxw {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<uint8_t>;
using ByteView = std::span<const uint8_t>;

static_assert(std::endian::native == std::endian::little, "numbers are loaded as they lie");

template <typename Number>
Number Load(const uint8_t* at) {
    Number value;
    // Copied rather than cast, since the address need not be aligned. The caller makes sure that
    // sizeof(Number) bytes are there. The bytes 50 4B load as the 16-bit number 0x4B50.
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename Number>
void Store(uint8_t* at, Number value) {
    std::memcpy(at, &value, sizeof value);
}

// The view borrows the text's memory and must not outlive it.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace orbaxw
