// The block of 512 bytes ahead of each member of a tar file, and the records that extend it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbaxw {

constexpr size_t kTarBlockSize = 512;
using TarBlock = std::array<uint8_t, kTarBlockSize>;

struct TarHeader {
    std::string name;
    std::string linkName;
    uint64_t size = 0;  // of the data behind the header
    int64_t time = 0;
    char type = '0';

    // Of a file with holes: its whole size, and whether its data opens with a map of them.
    std::optional<uint64_t> sparseSize;
    bool hasSparseMap = false;
};

bool IsEndOfTar(const TarBlock& block);
bool HasTarChecksum(const TarBlock& block);

// Raises the error for the first field that is wrong.
TarHeader ParseTarHeader(const TarBlock& block);

// Records of the form "LENGTH key=value\n" override what the header says.
void ApplyPaxRecords(std::string_view records, TarHeader& header);

}  // namespace orbaxw
