#include "engine/read/av_scheme.h"

#include <bit>

#include "base/text.h"
#include "compression/crc.h"

namespace orbaxw {
namespace {

constexpr uint32_t kKeyMask = 0x4F524258;
constexpr uint32_t kNameSeedMask = 0x56454C4D;
constexpr uint8_t kScrambleStart = 0xA7;
constexpr uint8_t kScrambleStep = 29;
constexpr uint32_t kNumberDivisor = 211;
constexpr uint32_t kDigitSumDivisor = 7;
constexpr int kTextRotation = 11;

}  // namespace

std::string AvKey(uint32_t sum) {
    return Format("%08X", sum ^ kKeyMask);
}

void AvScramble(ByteSpan data) {
    uint8_t mask = kScrambleStart;
    for (uint8_t& byte : data) {
        byte ^= mask;
        mask += kScrambleStep;
    }
}

bool IsAvNumber(uint32_t number) {
    uint32_t digitSum = 0;
    for (const char digit : std::to_string(number))
        digitSum += digit - '0';
    return number != 0 && number % kNumberDivisor == 0 && digitSum % kDigitSumDivisor == 0;
}

uint32_t AvNameCheck(std::string_view name, uint32_t number) {
    CRC crc(number ^ kNameSeedMask);
    crc.Calc(AsBytes(name));
    return std::rotl<uint32_t>(crc, static_cast<int>(number % 32));
}

std::string AvNumberText(uint32_t number) {
    constexpr uint32_t kLetters = 26;
    uint32_t rest = std::rotl(number, kTextRotation);
    std::string text;
    for (int letter = 0; letter < 3; ++letter, rest /= kLetters)
        text += static_cast<char>('A' + rest % kLetters);
    return text + Format("%03u", rest % 1000);
}

}  // namespace orbaxw
