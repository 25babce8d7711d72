/*
 * Sorts pointers to the entries and leaves the entries in place, so the result is good only while
 * the caller's vector stays alive and unchanged. Names and extensions compare as text without
 * case, other keys as one number.
 */
#include "engine/archive/sort_zip.h"

#include <algorithm>

#include "base/path.h"
#include "base/ratio.h"
#include "base/text.h"

namespace orbaxw {
namespace {

uint64_t NumericKey(SortCode key, const central_fib& entry, bool spanned) {
    switch (key) {
    case kSortByDate:
        return entry.time;
    case kSortBySize:
        return entry.size;
    case kSortByRatio:
        return GetRatio(entry.compressedSize, entry.size);
    case kSortByCrc:
        return entry.crc;
    default:
        // The disk fills the high 32 bits, so offset 0 on disk 1 sorts after offset 5000 on disk
        // 0. Without spanning the disk number has no say.
        return uint64_t{spanned ? entry.diskStart : 0U} << 32 | entry.localOffset;
    }
}

bool Precedes(SortCode key, const central_fib& a, const central_fib& b, bool spanned) {
    if (key == kSortByExtension) {
        // Equal extensions fall through to the comparison by name.
        if (const int order = CompareNoCase(ExtensionPart(a.name), ExtensionPart(b.name)))
            return order < 0;
    }
    if (key == kSortByName || key == kSortByExtension)
        return CompareNoCase(a.name, b.name) < 0;
    return NumericKey(key, a, spanned) < NumericKey(key, b, spanned);
}

}  // namespace

CentralPtrs DoSort(SortCode code, const std::vector<central_fib>& entries, bool spanned) {
    const SortCode key = code >= kSortDescending ? code - kSortDescending : code;
    CentralPtrs order;
    order.reserve(entries.size());
    for (const central_fib& entry : entries)
        order.push_back(&entry);
    // Entries with equal keys keep the order they had in the vector, which needs the stable sort.
    std::stable_sort(order.begin(), order.end(), [=](const central_fib* a, const central_fib* b) {
        return Precedes(key, *a, *b, spanned);
    });
    return order;
}

}  // namespace orbaxw
