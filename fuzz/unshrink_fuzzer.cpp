/*
 * Feeds the raw input to DoUnshrink in pieces of 1 to 50 bytes; its result is ignored, as damaged
 * input may fail.
 */
#include "compression/unshrink.h"
#include "tests/support/memory_streams.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kOutputLimit = 400'000;  // beyond the output's first slide
    test::MemorySource source(std::string(AsText({data, size})), 1 + size % 50);
    test::MemorySink sink(kOutputLimit);
    DoUnshrink(source, sink);
    return 0;
}
