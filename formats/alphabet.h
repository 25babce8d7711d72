// The alphabets of 64 characters in which the text formats write six bits at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orbaxw {

class Alphabet {
public:
    static constexpr int kOutside = -1;

    // Some alphabets have a second way to write a zero.
    constexpr explicit Alphabet(std::string_view characters, std::string_view otherZeros = {})
        : characters_(characters) {
        values_.fill(kOutside);
        for (size_t value = 0; value < characters.size(); ++value)
            values_[static_cast<uint8_t>(characters[value])] = static_cast<int8_t>(value);
        for (const char zero : otherZeros)
            values_[static_cast<uint8_t>(zero)] = 0;
    }

    char TableValue(uint32_t bits) const { return characters_[bits % 64]; }
    int DecodeValue(char character) const { return values_[static_cast<uint8_t>(character)]; }

private:
    std::string_view characters_;
    std::array<int8_t, 256> values_{};
};

inline constexpr Alphabet kUuAlphabet{
    R"(`!"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_)", " "};
inline constexpr Alphabet kXxAlphabet{
    "+-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"};
inline constexpr Alphabet kBase64Alphabet{
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"};
inline constexpr Alphabet kBinHexAlphabet{
    R"(!"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr)"};

// Joins values of six bits into bytes, the first one highest.
class SixBitJoiner {
public:
    // True when that completes a byte.
    bool Add(int value) {
        bits_ = bits_ << 6 | value;
        count_ += 6;
        if (count_ < 8)
            return false;
        count_ -= 8;
        return true;
    }

    uint8_t Byte() const { return static_cast<uint8_t>(bits_ >> count_); }

private:
    uint32_t bits_ = 0;
    unsigned count_ = 0;
};

}  // namespace orbaxw
