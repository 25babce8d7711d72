#pragma once

#include <cstdint>

namespace orbaxw {

// What compression saved, in tenths of a percent: 0 for nothing, 1000 for everything.
constexpr unsigned GetRatio(uint64_t compressed, uint64_t uncompressed) {
    constexpr uint64_t kWhole = 1000;
    if (uncompressed == 0 || compressed > uncompressed)
        return 0;
    // The halving rounds, and the ratios that users have seen for their archives depend on it.
    while (compressed > UINT32_MAX / kWhole) {
        compressed /= 2;
        uncompressed /= 2;
    }
    return static_cast<unsigned>(kWhole - compressed * kWhole / uncompressed);
}

}  // namespace orbaxw
