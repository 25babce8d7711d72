// Streams of bits written by hand, for the decoders to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbaxw::test {

// Fills each byte from its lowest bit up, and leaves zeros in the rest of the last one.
class BitString {
public:
    // The lowest bit first.
    BitString& Number(uint32_t value, unsigned width) {
        for (unsigned bit = 0; bit < width; ++bit)
            Add(value >> bit & 1);
        return *this;
    }

    // The highest bit first, as prefix codes are sent.
    BitString& Prefix(uint32_t code, unsigned width) {
        while (width-- > 0)
            Add(code >> width & 1);
        return *this;
    }

    // Ones and zeros in the order of the stream. Blanks are for the eye.
    BitString& Digits(std::string_view digits) {
        for (const char digit : digits) {
            if (digit != ' ')
                Add(digit == '1');
        }
        return *this;
    }

    const std::string& Data() const { return data_; }

private:
    void Add(bool bit) {
        if (count_ % 8 == 0)
            data_ += '\0';
        data_.back() = static_cast<char>(data_.back() | bit << count_++ % 8);
    }

    std::string data_;
    size_t count_ = 0;
};

}  // namespace orbaxw::test
