// Plain encoders for the methods that the program only reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbaxw::test {

// Method 1. The codes widen as they must, and are partially cleared each time all are in use: about
// every 10 KB of noise, or 40 KB of text.
std::string Shrink(std::string_view data);

// Method 6, in the variant that bits 1 and 2 of the general-purpose flags choose.
std::string Implode(std::string_view data, uint16_t flags);

}  // namespace orbaxw::test
