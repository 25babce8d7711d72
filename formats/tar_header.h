// The block of 512 bytes ahead of each member of a tar file, and the records that extend it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

constexpr size_t kTarBlockSize = 512;
using TarBlock = std::array<uint8_t, kTarBlockSize>;

constexpr char kTarOldSparse = 'S';  // a file with holes, in the oldest form

// Follows the pieces of a file with holes in turn: each lies behind the one before it and within
// the file, and the sizes of all add up to no more than the data that the archive holds.
class SparsePieces {
public:
    SparsePieces(uint64_t fileSize, uint64_t dataSize) : fileSize_(fileSize), dataLeft_(dataSize) {}

    bool Fit(uint64_t offset, uint64_t size);

private:
    uint64_t fileSize_;
    uint64_t dataLeft_;
    uint64_t end_ = 0;
};

// Where the pieces that the archive holds of a file with holes lie in it. The rest of it is zeros.
struct SparseMap {
    uint64_t fileSize = 0;
    std::optional<uint64_t> count;  // of the pieces
    std::vector<uint64_t> numbers;  // the offset and the size of each piece in turn
    bool inData = false;            // the newest form opens the member's data with the map instead
    uint64_t sizeInData = 0;        // of that map, padded to whole blocks
    bool goesOn = false;            // the oldest form: another block of the map follows
    bool isSound = true;

    // Keeps the number, or marks the map as wrong.
    uint64_t Take(std::optional<uint64_t> number);
    void Add(std::optional<uint64_t> number) { numbers.push_back(Take(number)); }

    bool IsWhole() const { return count && numbers.size() % 2 == 0 && numbers.size() / 2 == count; }

    // A map that is short, out of order, beyond the file or beyond the data is wrong, and dropped.
    void Check(uint64_t dataSize);
};

struct TarHeader {
    std::string name;
    std::string linkName;
    uint64_t size = 0;  // of the data behind the header
    int64_t time = 0;
    char type = '0';

    std::optional<SparseMap> sparse;  // of a file with holes
};

bool IsEndOfTar(const TarBlock& block);
bool HasTarChecksum(const TarBlock& block);

// Raises the error for the first field that is wrong.
TarHeader ParseTarHeader(const TarBlock& block);

// Records of the form "LENGTH key=value\n" override what the header says.
void ApplyPaxRecords(std::string_view records, TarHeader& header);

// A block that goes on with the map of the oldest form.
void ReadSparseBlock(const TarBlock& block, SparseMap& map);

// Digits only, as the records and the newest map write them.
std::optional<uint64_t> DecimalNumber(std::string_view text);

}  // namespace orbaxw
