// Lists and extracts a foreign file. It is built once for each reader, whose extension it is given.
#include "fuzz/engine_fuzzing.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr char kName[] = "a." FOREIGN_EXTENSION;
    test::EngineFuzzing run(data, size, kName);
    if (KvZipFile archive; run.Load(archive, kName))
        run.Extract(archive);
    return 0;
}
