/*
 * Converts through one table of the upper 128 characters, where a character's place plus 128 is
 * its byte; lower bytes pass unchanged. Reading indexes the table and cannot fail, while writing
 * searches it and gives up the whole text at the first character it lacks.
 */
#include "base/charset.h"

#include <cstdint>

#include "base/text.h"

namespace orbaxw {
namespace {

constexpr char32_t kAsciiCount = 128;

constexpr std::u32string_view kOemUpperHalf =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kOemUpperHalf.size() == 128);

}  // namespace

std::string OemToUtf8(std::string_view stored) {
    std::string text;
    text.reserve(stored.size());
    // Taken as unsigned, since a plain char may be negative and would spoil the index.
    for (const uint8_t byte : stored)
        AppendCharacter(text, byte < kAsciiCount ? byte : kOemUpperHalf[byte - kAsciiCount]);
    return text;
}

std::optional<std::string> Utf8ToOem(std::string_view text) {
    std::string stored;
    while (!text.empty()) {
        char32_t character = TakeCharacter(text);
        if (character >= kAsciiCount) {
            const size_t place = kOemUpperHalf.find(character);
            if (place == std::u32string_view::npos)
                return std::nullopt;
            // The letter é is at place 2, so it is stored as byte 130.
            character = kAsciiCount + place;
        }
        stored += static_cast<char>(character);
    }
    return stored;
}

std::string AnyToUtf8(std::string_view stored) {
    if (IsUtf8(stored))
        return std::string(stored);
    std::string text;
    // A Latin-1 byte equals its code point: E9 becomes U+00E9.
    for (const uint8_t byte : stored)
        AppendCharacter(text, byte);
    return text;
}

}  // namespace orbaxw
