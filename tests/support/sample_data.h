// Data of known character. The same arguments always give the same bytes.
#pragma once

#include <cstddef>
#include <string>

namespace orbaxw::test {

// Lines of words: compresses well.
std::string SampleText(size_t size, unsigned seed = 1);

// Records with counters and repeats, as in a program file: compresses somewhat.
std::string SampleBinary(size_t size, unsigned seed = 1);

// Does not compress.
std::string SampleNoise(size_t size, unsigned seed = 1);

}  // namespace orbaxw::test
