// The ways in which a message carries a body.
#pragma once

#include "base/byte_stream.h"
#include "formats/line_reader.h"

namespace orbaxw {

enum class TransferEncoding { Lines, QuotedPrintable, Base64, Binary };

// Decodes all that the reader delivers, in any encoding but Binary. Text lines end in CR LF.
void DecodeBody(TransferEncoding encoding, ReadFileByLine& reader, ByteSink& sink);

}  // namespace orbaxw
