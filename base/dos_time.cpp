/*
 * Packs and unpacks DOS date-times and converts them to and from Unix time and six-digit dates.
 * Everything goes through DateTimeFields, with PackDosTime and UnpackDosTime alone knowing the bit
 * layout. Stored fields may be invalid, so the functions that interpret them replace a zero month
 * or day by 1.
 */
#include "base/dos_time.h"

#include <algorithm>
#include <ctime>

#include "base/text.h"

namespace orbaxw {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;
constexpr int kTmFirstYear = 1900;
constexpr DosTime kDateBits = 0xFFFF0000;

// Well behind the last DOS year, and well inside what the calendar functions take.
constexpr int64_t kFarFuture = int64_t{1} << 33;

}  // namespace

DosTime PackDosTime(const DateTimeFields& fields) {
    // The year must lie in 1980 to 2107 to fit its seven bits. 4 July 1996, 13:45:30 gives a date
    // of 0x20E4 and a time of 0x6DAF, together 0x20E46DAF.
    const DosTime date = (fields.year - kFirstYear) << 9 | fields.month << 5 | fields.day;
    const DosTime time = fields.hour << 11 | fields.minute << 5 | fields.second / 2;
    return date << 16 | time;
}

DateTimeFields UnpackDosTime(DosTime time) {
    const auto bits = [time](int first, int count) {
        return static_cast<int>(time >> first & ((1U << count) - 1));
    };
    return {.year = kFirstYear + bits(25, 7),
            .month = bits(21, 4),
            .day = bits(16, 5),
            .hour = bits(11, 5),
            .minute = bits(5, 6),
            .second = bits(0, 5) * 2};
}

DosTime ToDosTime(int64_t seconds) {
    // Clamped first so that localtime_r cannot fail on an extreme value. Both bounds lie outside
    // the DOS years, so the year tests below still catch them.
    const time_t instant = std::clamp<int64_t>(seconds, 0, kFarFuture);
    tm local{};
    localtime_r(&instant, &local);
    const int year = kTmFirstYear + local.tm_year;
    if (year < kFirstYear)
        return PackDosTime({});
    if (year > kLastYear)
        return PackDosTime({kLastYear, 12, 31, 23, 59, 58});
    return PackDosTime(
        {year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec});
}

// Found by correcting a guess, since mktime looks at the time-zone file anew on every call.
int64_t FromDosTime(DosTime time) {
    const DateTimeFields fields = UnpackDosTime(time);
    tm wallClock{.tm_sec = fields.second,
                 .tm_min = fields.minute,
                 .tm_hour = fields.hour,
                 .tm_mday = std::max(fields.day, 1),
                 .tm_mon = std::max(fields.month, 1) - 1,
                 .tm_year = fields.year - kTmFirstYear};
    // Months 13 to 15 fit the four stored bits; timegm carries them into the next year.
    const time_t asIfUniversal = timegm(&wallClock);
    time_t instant = asIfUniversal;
    // For 12:00 at two hours ahead of UTC, the first pass turns 12:00 UTC into 10:00 UTC. The
    // second takes the offset in force at that instant, which differs when a clock change lies
    // between the two.
    for (int correction = 0; correction < 2; ++correction) {
        tm local{};
        localtime_r(&instant, &local);
        instant = asIfUniversal - local.tm_gmtoff;
    }
    return instant;
}

DosTime sysMakeDosPackedTime() {
    return ToDosTime(std::time(nullptr)) & kDateBits;
}

std::optional<DosTime> DateFormatInput(std::string_view digits) {
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(), IsDigit))
        return std::nullopt;
    const auto pair = [digits](size_t at) {
        return (digits[at] - '0') * 10 + digits[at + 1] - '0';
    };
    const int month = pair(0);
    const int day = pair(2);
    const int year = pair(4);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Years 80 to 99 mean 1980 to 1999 and 00 to 79 mean 2000 to 2079, all within the DOS range.
    return PackDosTime({year + (year >= 80 ? 1900 : 2000), month, day});
}

std::string DateFormatStr(DosTime time) {
    const DateTimeFields fields = UnpackDosTime(time);
    const int month = fields.month < 1 || fields.month > 12 ? 1 : fields.month;
    return Format("%02d/%02d/%02d", month, std::max(fields.day, 1), fields.year % 100);
}

}  // namespace orbaxw
