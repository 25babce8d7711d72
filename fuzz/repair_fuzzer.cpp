// Repairs anything. A repair that succeeds gives an archive that loads, and of a fitting size.
#include "engine/repair/zip_fix.h"
#include "fuzz/engine_fuzzing.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kMostGrowth = 10;
    test::EngineFuzzing run(data, size);
    const ScopedInput input;
    StreamFile damaged(run.kArchive, OpenMode::Read);
    KvZipFix repair(damaged);
    if (!repair.FixFile())
        return 0;

    KvZipFile fixed;
    if (!run.Load(fixed, repair.GetFixName().c_str()) ||
        fixed.GetZipStream().StreamSize() > kMostGrowth * size)
        std::abort();
    TestZipFile(&run.user, &fixed, {"TEST", "NOFIX"}, {});
    return 0;
}
