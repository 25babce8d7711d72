// Finds the entries of a damaged archive without trusting its directory.
#pragma once

#include <cstdint>
#include <vector>

#include "base/stream.h"
#include "engine/archive/zip_records.h"

namespace orbaxw {

struct hash_fib {
    central_fib entry;  // its offset is that of its local header in the damaged file
    uint64_t dataOffset = 0;
};

// Set in the flags of an entry that only its central record told of.
constexpr uint16_t kFlagFromCentral = 0x8000;

// In the order of the file.
std::vector<hash_fib> SalvageEntries(KvStream& damaged);

}  // namespace orbaxw
