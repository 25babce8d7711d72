// Between the program's UTF-8 and Qt's texts.
#pragma once

#include <QString>
#include <concepts>
#include <string>
#include <string_view>

namespace orbaxw {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString ToQt(std::integral auto number) {
    return QString::number(number);
}

// The pattern with %1, %2... replaced in one pass, so that a value is never taken for a pattern.
template <typename... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    return ToQt(pattern).arg(ToQt(values)...).toStdString();
}

}  // namespace orbaxw
