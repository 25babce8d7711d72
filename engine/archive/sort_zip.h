// The orders in which entries are shown, extracted and rewritten.
#pragma once

#include <vector>

#include "engine/archive/zip_records.h"

namespace orbaxw {

// A key, plus kSortDescending for the reverse. Sorting is always ascending: whoever asked for the
// reverse walks the result backwards.
using SortCode = unsigned;
constexpr SortCode kSortNatural = 0;
constexpr SortCode kSortByOffset = 1;
constexpr SortCode kSortByName = 2;
constexpr SortCode kSortByExtension = 3;
constexpr SortCode kSortByDate = 4;
constexpr SortCode kSortBySize = 5;
constexpr SortCode kSortByRatio = 6;
constexpr SortCode kSortByCrc = 7;
constexpr SortCode kSortDescending = 8;

using CentralPtrs = std::vector<const central_fib*>;

// Equal keys keep the order of the directory.
CentralPtrs DoSort(SortCode code, const std::vector<central_fib>& entries, bool spanned);

}  // namespace orbaxw
