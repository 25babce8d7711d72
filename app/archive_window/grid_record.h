// A row of an archive window, and the columns that show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/settings/setup.h"
#include "engine/archive/zip_records.h"
#include "formats/file_format.h"

namespace orbaxw {

// A copy of what the row shows, so that it can be painted while its archive is being replaced.
struct GridRecord {
    GridRecord(const central_fib& entry, FileFormat archiveFormat);

    unsigned index;  // the entry's, whatever the order of the rows
    std::string name;
    std::string comment;
    DosTime time;
    uint32_t size;
    uint32_t compressedSize;
    uint32_t crc;
    uint32_t attributes;
    uint16_t method;
    uint16_t flags;
    FileFormat format;
};

struct GridField {
    const char* title;
    std::string (*text)(const GridRecord&);
    bool Viewsetup::*shown;  // none: always
    bool isNumber = false;
};

extern const std::array<GridField, kColumnCount> GridFields;

// The sums over some rows.
struct Totals {
    size_t files = 0;
    uint64_t bytes = 0;
    uint64_t compressedBytes = 0;

    void Add(const GridRecord& row);
};

// HH:MM:SS, valid or not.
std::string TimeFormatStr(DosTime time);

// Tenths of a percent as " 5.0%".
std::string RatioText(unsigned ratio);

}  // namespace orbaxw
