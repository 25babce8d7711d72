#pragma once

#include <optional>

#include "base/stream.h"
#include "engine/archive/zip_records.h"

namespace orbaxw {

// The last end record in the stream, however far from the end, with what there is of its comment.
std::optional<central_end> ReadEndRecord(KvStream& stream);

}  // namespace orbaxw
