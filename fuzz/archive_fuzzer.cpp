// Loads, tests, extracts and rewrites an archive. What a rewrite makes must load again.
#include "fuzz/engine_fuzzing.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    test::EngineFuzzing run(data, size);
    KvZipFile archive;
    if (!run.Load(archive, run.kArchive))
        return 0;
    archive.SortZipFile(size % (2 * kSortDescending));
    TestZipFile(&run.user, &archive, {"TEST", "PASSWORD=pw", "NOFIX"}, {});
    run.Extract(archive);

    if (AddZipFile(&run.user, &archive, {"sfx=UNKNOWN", "NOFIX"}, {}) == 0) {
        KvZipFile rewritten;
        if (!run.Load(rewritten, run.kArchive) ||
            rewritten.GetFileCount() != archive.GetFileCount())
            std::abort();
    }
    return 0;
}
