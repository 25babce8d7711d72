// What marks an archive as spread over removable disks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/drives.h"
#include "base/stream.h"

namespace orbaxw {

// One of these opens the data of an archive that is written with spanning on.
constexpr uint32_t kSpanSignature = 0x08074B50;    // it goes on to a second disk
constexpr uint32_t kOneDiskMarker = 0x30304B50;    // it fitted on one after all
constexpr uint32_t kSpanPlaceholder = 0x0609764B;  // not known yet

// Where a stub keeps room for the span signature.
constexpr uint64_t kStubSignatureOffset = 32;

enum class DiskOfSet { NotSpanned, First, Last };

// Files on a fixed drive are never taken for a set.
DiskOfSet IsFileSpanned(const std::string& path);

// Labels count disks from 1; the records of an archive count them from 0.
std::string DiskLabel(unsigned number);

// Nothing for a disk without a label.
std::optional<unsigned> GetVolNumber(const Drive& drive);

// While it lives the current directory does not keep a disk from being taken out.
class DiskReleased {
public:
    DiskReleased() { sysSetCurrentDirectory("/"); }

private:
    ScopedDirectory previous_;
};

}  // namespace orbaxw
