// Between the program's UTF-8 and the character sets that archives store names and comments in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbaxw {

// "OEM" is code page 437.
std::string OemToUtf8(std::string_view stored);

// Nothing when the code page lacks one of the characters.
std::optional<std::string> Utf8ToOem(std::string_view text);

// For bytes of no declared character set: UTF-8 where they are valid as such, else Latin-1.
std::string AnyToUtf8(std::string_view stored);

}  // namespace orbaxw
