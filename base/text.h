// Text, which is UTF-8 throughout the program.
#pragma once

#include <clocale>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Takes the first character off a text that is not empty. A byte that is not valid UTF-8 comes as
// a value of its own, which AppendCharacter turns back into that byte.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

bool IsUtf8(std::string_view text);
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);

// At most that many. Neither cuts inside a character.
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string_view FirstBytes(std::string_view text, size_t count);

// While it lives the C library reads texts as UTF-8, whatever the user's locale is.
class UnicodeScope {
public:
    UnicodeScope();
    ~UnicodeScope() { uselocale(previous_); }
    UnicodeScope(const UnicodeScope&) = delete;
    UnicodeScope& operator=(const UnicodeScope&) = delete;

private:
    locale_t previous_;
};

char32_t sysChooseUpperCaseChar(char32_t character);
std::string sysForceUpperCase(std::string_view text);

// Orders as the lower-case forms do; a text comes before a longer one that begins with it.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The prefix and the suffix are ASCII.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// Without the white space at its ends.
std::string_view Trim(std::string_view text);
std::string_view UpToNul(std::string_view text);

// Always at least one piece; empty pieces count.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The decimal number that the text begins with; 0 without one.
uint64_t LeadingNumber(std::string_view text);

std::string Concat(std::initializer_list<std::string_view> pieces);
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// 1234567 as "1,234,567".
std::string AddCommas(uint64_t number);

}  // namespace orbaxw
