// Checks an archive's authenticity record in the course of one run. It only reports.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/archive/zip_records.h"

namespace orbaxw {

class ZipAV {
public:
    explicit ZipAV(const std::vector<central_fib>& entries);

    // Makes the sum tell of the data that was really found.
    void CrcError(const central_fib& entry, uint32_t computedCrc);

    static void PrintAV(const central_fib& entry);

    // Silent for an archive without marked entries.
    void VerifyAV() const;

private:
    void TestAV(const central_fib& entry);
    bool ReportIfGenuine(std::string_view record) const;

    uint32_t sum_ = 0;
    bool hasMarkedEntries_ = false;
    std::vector<std::string_view> records_;
};

}  // namespace orbaxw
