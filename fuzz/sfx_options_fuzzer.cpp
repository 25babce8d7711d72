// Reads a self-extractor's options record. Whatever was read survives being written again.
#include "engine/sfx/wsfx_opts.h"
#include "fuzz/engine_fuzzing.h"

using namespace orbaxw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WsfxOpts options;
    if (const test::EngineFuzzing run(data, size); !options.Read(run.kArchive))
        return 0;
    const Bytes written = options.Write(0);
    const test::EngineFuzzing run(written.data(), written.size());
    if (WsfxOpts again; !again.Read(run.kArchive) || again != options)
        std::abort();
    return 0;
}
