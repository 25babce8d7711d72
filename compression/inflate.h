// The decoder of methods 8 and 9, and of gzip members.
#pragma once

#include <memory>

#include "base/byte_stream.h"
#include "base/errors.h"

namespace orbaxw {

// Serves any number of streams, one after the other.
class Inflate {
public:
    enum class Method { Deflate, Deflate64 };

    Inflate();
    ~Inflate();

    // Gives None, BadDeflateTable, BadBlockType or UnexpectedEnd; after a fault the last piece of
    // output is held back. An empty input, and a sink that wants no more, are no faults.
    WarningCode DoInflate(ByteSource& source, ByteSink& sink, Method method);

    // Input that was fetched beyond the end of the stream. Valid until the next DoInflate.
    ByteView Unread() const;

private:
    class Decoder;
    std::unique_ptr<Decoder> decoder_;
};

}  // namespace orbaxw
