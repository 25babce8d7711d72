// The first byte gives the entry's flags.
#include "compression/explode.h"
#include "tests/support/memory_streams.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kOutputLimit = 400'000;  // beyond the output's first slide
    if (size == 0)
        return 0;
    test::MemorySource source(std::string(AsText({data + 1, size - 1})), 1 + size % 50);
    test::MemorySink sink(kOutputLimit);
    DoExplode(source, sink, data[0]);
    return 0;
}
