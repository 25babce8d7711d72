/*
 * Handles text one character at a time: TakeCharacter decodes UTF-8, AppendCharacter encodes it,
 * and the conversions, case changes and comparisons are built on these two. Bytes that are not
 * valid UTF-8 travel as values from 0xDC80 to 0xDCFF, so a text that is decoded and encoded again
 * comes back byte for byte. Characters beyond ASCII change case by one fixed locale, which is also
 * the one that UnicodeScope puts in force.
 */
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cwctype>

namespace orbaxw {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Stray bytes travel as surrogates, which no valid text holds.
constexpr char32_t kStrayByteBase = 0xDC00;

// The smallest character that takes as many bytes as the index says.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

// Case never depends on the user's language: an archive matches alike everywhere.
locale_t UnicodeLocale() {
    static const locale_t unicode = [] {
        // Made once and never freed, since a UnicodeScope may have it in use. Systems without
        // C.UTF-8 get the plain C locale.
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return unicode;
}

char32_t LowerCase(char32_t character) {
    if (character < kFirstNonAscii)
        return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character;
    return towlower_l(character, UnicodeLocale());
}

}  // namespace

// The leading one bits of the first byte give the length: 0xE2 has three, so E2 82 AC keeps 0x2
// from the first byte, adds six bits from each of the others and gives 0x20AC. A continuation byte
// in front has a single one bit and so counts as stray. The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::countl_one(lead);
    if (length >= 2 && length <= 4 && length <= text.size()) {
        char32_t character = lead & (0x7F >> length);
        size_t taken = 1;
        for (; taken < length && IsContinuation(text[taken]); ++taken)
            character = character << 6 | (text[taken] & 0x3F);
        // Refuses characters written longer than needed, such as C0 AF for 0x2F, and encoded
        // surrogates, which would be mistaken for stray bytes.
        if (taken == length && character >= kSmallestOfLength[length] &&
            character <= kLastCharacter && !IsSurrogate(character)) {
            text.remove_prefix(length);
            return character;
        }
    }
    // A failed sequence gives up only its first byte, so the valid characters after it are still
    // found: E2 41 gives a stray byte and then an A.
    text.remove_prefix(1);
    return lead < kFirstNonAscii ? lead : kStrayByteBase + lead;
}

void AppendCharacter(std::string& text, char32_t character) {
    // The low byte of a stray value is the original byte: 0xDCE2 becomes E2 again.
    if (character < kFirstNonAscii || IsSurrogate(character)) {
        text += static_cast<char>(character);
        return;
    }
    int length = 2;
    while (length < 4 && character >= kSmallestOfLength[length + 1])
        ++length;
    // For 0x20AC the length is 3. 0xFF00 >> 3 has the low byte E0, and the top bits add 2, which
    // makes E2; the loop then writes 82 and AC.
    text += static_cast<char>(0xFF00 >> length | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

// TakeCharacter refuses encoded surrogates, so one that comes out of it can only be a stray byte.
bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        if (IsSurrogate(TakeCharacter(text)))
            return false;
    }
    return true;
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        AppendCharacter(text, character);
    return text;
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

// Moves the cut back while the byte behind it continues a character. Cutting 61 E2 82 AC to 3
// bytes leaves 1, as the three-byte character does not fit. A count at or above the size keeps the
// whole text.
std::string_view FirstBytes(std::string_view text, size_t count) {
    while (count > 0 && count < text.size() && IsContinuation(text[count]))
        --count;
    return text.substr(0, count);
}

// uselocale changes the calling thread only, so the scope must end on the thread that began it.
UnicodeScope::UnicodeScope() : previous_(uselocale(UnicodeLocale())) {}

char32_t sysChooseUpperCaseChar(char32_t character) {
    if (character < kFirstNonAscii)
        return character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character;
    return towupper_l(character, UnicodeLocale());
}

std::string sysForceUpperCase(std::string_view text) {
    std::string upper;
    while (!text.empty())
        AppendCharacter(upper, sysChooseUpperCaseChar(TakeCharacter(text)));
    return upper;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const char32_t left = LowerCase(TakeCharacter(a));
        const char32_t right = LowerCase(TakeCharacter(b));
        if (left != right)
            return left < right ? -1 : 1;
    }
    // At least one text is used up here. If only a is, this gives 0 - 1, so the shorter text comes
    // first; if both are, 0.
    return int{b.empty()} - int{a.empty()};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view Trim(std::string_view text) {
    // For nothing but white space the search finds no position, and the minimum empties the text.
    // The next search then gives npos, whose + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// The pieces point into the caller's text and must not outlive it. "a,,b" gives "a", "" and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// A sign or a space in front gives 0, and so does a number too large for 64 bits, because
// from_chars then leaves the value alone.
uint64_t LeadingNumber(std::string_view text) {
    uint64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The first pass used up the arguments, so they are started anew. The size + 1 lets the
    // closing zero fall on the string's own terminator.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string AddCommas(uint64_t number) {
    constexpr size_t kGroup = 3;
    std::string digits = std::to_string(number);
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (size_t end = digits.size(); end > kGroup; end -= kGroup)
        digits.insert(end - kGroup, 1, ',');
    return digits;
}

}  // namespace orbaxw
