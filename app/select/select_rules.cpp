#include "app/select/select_rules.h"

#include <algorithm>
#include <optional>

#include "base/path.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kCentury = 100;
constexpr uint64_t kLastMonth = 12;
constexpr uint64_t kLastDay = 31;

// Two digits or four, for the hundred years from 1980.
std::optional<int> ParseYear(std::string_view digits) {
    if ((digits.size() != 2 && digits.size() != 4) || !std::ranges::all_of(digits, IsDigit))
        return std::nullopt;
    const int year = static_cast<int>(LeadingNumber(digits));
    if (digits.size() == 2)
        return kFirstYear + (year + kCentury - kFirstYear % kCentury) % kCentury;
    return year >= kFirstYear && year < kFirstYear + kCentury ? std::optional(year) : std::nullopt;
}

}  // namespace

bool IsInRange(uint64_t value, Range range, uint64_t first, uint64_t second) {
    const bool answers[] = {value<first, value == first, value> first,
                            first < value && value < second};
    return answers[static_cast<int>(range)];
}

ParsedDate AsciiDateToUINT(std::string_view text) {
    text = Trim(text);
    const char separator = text.find('/') != text.rfind('/') ? '/' : '-';
    const size_t first = text.find(separator);
    const size_t last = text.rfind(separator);
    if (first == last)
        return {.error = text::kInvalidDateFormat};
    const uint64_t month = LeadingNumber(text);
    if (month < 1 || month > kLastMonth)
        return {.error = text::kInvalidMonth};
    const uint64_t day = LeadingNumber(text.substr(first + 1));
    if (day < 1 || day > kLastDay)
        return {.error = text::kInvalidDay};
    const std::optional<int> year = ParseYear(text.substr(last + 1));
    if (!year)
        return {.error = text::kInvalidYear};
    return {DateOf(PackDosTime({*year, static_cast<int>(month), static_cast<int>(day)}))};
}

bool NameRule::Matches(std::string_view name) const {
    return (caseSensitive ? MatchSpec : Match)(pattern, ignorePaths ? NamePart(name) : name);
}

}  // namespace orbaxw
