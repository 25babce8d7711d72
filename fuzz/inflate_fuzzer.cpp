// Both methods, each in one piece and in small ones, which must come to the same.
#include <cstdlib>

#include "compression/inflate.h"
#include "tests/support/memory_streams.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kOutputLimit = 400'000;  // beyond the output's first slide
    static Inflate inflate;
    const auto decode = [&](Inflate::Method method, size_t piece) {
        test::MemorySource source(std::string(AsText({data, size})), piece);
        test::MemorySink sink(kOutputLimit);
        const WarningCode result = inflate.DoInflate(source, sink, method);
        return std::pair(result, sink.Data());
    };
    for (const auto method : {Inflate::Method::Deflate, Inflate::Method::Deflate64}) {
        if (decode(method, SIZE_MAX) != decode(method, 1 + size % 50))
            std::abort();
    }
    return 0;
}
