// DOS date-times: local time in two-second steps, from 1980 to 2107.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbaxw {

// The date is the high half, so later times are greater numbers.
using DosTime = uint32_t;

struct DateTimeFields {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

DosTime PackDosTime(const DateTimeFields& fields);

// The fields come as they are stored, valid or not.
DateTimeFields UnpackDosTime(DosTime time);

// From and to seconds since 1970. Times outside the DOS years are held to their ends.
DosTime ToDosTime(int64_t seconds);
int64_t FromDosTime(DosTime time);

// Today at 00:00.
DosTime sysMakeDosPackedTime();

// Exactly six digits MMDDYY, as that day at 00:00.
std::optional<DosTime> DateFormatInput(std::string_view digits);

// MM/DD/YY.
std::string DateFormatStr(DosTime time);

}  // namespace orbaxw
