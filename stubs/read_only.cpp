// A self-extractor neither writes nor repairs an archive. These stand in the place of the engine's
// two doors to that code, which keeps it out of every stub.
#include "engine/repair/zip_fix.h"
#include "engine/write/create_run.h"

namespace orbaxw {

bool CreateZip(KvZipFile& /*archive*/, const Selection& /*selection*/) {
    return false;
}

bool TryZipFix(StreamFile& /*damaged*/) {
    return false;
}

}  // namespace orbaxw
