/*
 * Finds the last end record by reading windows of up to 64 KiB from the end of the stream
 * backwards, then parses it and fetches its comment.
 */
#include "engine/archive/end_record.h"

#include <algorithm>

namespace orbaxw {
namespace {

constexpr size_t kSearchWindow = 64 * 1024;

}  // namespace

std::optional<central_end> ReadEndRecord(KvStream& stream) {
    Bytes window;
    // Windows overlap by all of a record but one byte, so each position is examined exactly once.
    for (uint64_t stop = stream.StreamSize(); stop >= kEndRecordSize;) {
        window.resize(std::min<uint64_t>(stop, kSearchWindow));
        const uint64_t start = stop - window.size();
        stream.SeekStream(start);
        if (stream.ReadStream(window).count < window.size())
            break;

        // A signature counts only if a whole record fits behind it in the window, so parsing never
        // runs past the bytes read.
        const size_t signatures = window.size() - kEndRecordSize + kSignatureSize;
        const size_t found = FindLastSig(kEndSignature, ByteView(window).first(signatures));
        if (found != std::string::npos) {
            central_end end;
            Bytes comment(ParseEndRecord(ByteView(window).subspan(found), end).comment);
            stream.SeekStream(start + found + kEndRecordSize);
            end.comment = AsText(ByteView(comment).first(stream.ReadStream(comment).count));
            return end;
        }
        // A record cut by this window's start lies whole in the next one. At start 0 this falls
        // below kEndRecordSize and ends the loop.
        stop = start + kEndRecordSize - 1;
    }
    return std::nullopt;
}

}  // namespace orbaxw
