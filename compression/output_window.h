// A decoder's output, with the history that its matches copy from.
#pragma once

#include <cstdint>
#include <memory>

#include "base/byte_stream.h"

namespace orbaxw {

// CopyMatch may scribble on this many bytes behind its match.
constexpr size_t kCopySlack = 32;

// Repeats the bytes that lie `distance` back. They may overlap the copy.
[[gnu::always_inline]] inline void CopyMatch(uint8_t* to, size_t distance, size_t length) {
    constexpr size_t kWide = 16;
    constexpr size_t kWord = sizeof(uint64_t);
    const uint8_t* from = to - distance;
    const uint8_t* const end = to + length;
    if (distance >= kWide) [[likely]] {
        do {
            std::memcpy(to, from, kWide);
            std::memcpy(to + kWide, from + kWide, kWide);
            to += 2 * kWide;
            from += 2 * kWide;
        } while (to < end);
        return;
    }
    // Each word is right for as many bytes as lie between the two places, which doubles the gap.
    for (; static_cast<size_t>(to - from) < kWord; to += to - from)
        Store(to, Load<uint64_t>(from));
    for (; to < end; to += kWord, from += kWord)
        Store(to, Load<uint64_t>(from));
}

// The bytes lie in one straight run, so no copy has to wrap; now and then the history slides back.
class OutputWindow {
public:
    static constexpr size_t kHistory = 0x10000;

    // How much may be added between two calls of MakeRoom.
    static constexpr size_t kRoom = 0x10010;

    OutputWindow();

    void Start(ByteSink& sink);

    // Hands full pieces to the sink. False once it wants no more.
    bool MakeRoom() { return next_ < Limit() || WritePieces(); }

    // Hands everything to the sink. False once it wants no more.
    bool Flush() { return Write(next_ - written_); }

    void Put(uint8_t byte) { *next_++ = byte; }
    void Put(ByteView bytes);

    // False, and nothing is copied, when the distance reaches before the first byte.
    bool Copy(size_t distance, size_t length);

    // A hot loop writes at Next by itself. MakeRoom is due when that reaches the limit.
    uint8_t*& Next() { return next_; }
    const uint8_t* Limit() const { return written_ + kPiece; }
    const uint8_t* Oldest() const { return buffer_.get(); }

private:
    static constexpr size_t kPiece = 0x10000;
    static constexpr size_t kSlideAt = kHistory + 4 * kPiece;

    bool WritePieces();
    bool Write(size_t count);

    std::unique_ptr<uint8_t[]> buffer_;
    ByteSink* sink_ = nullptr;  // none once it wants no more
    uint8_t* written_ = nullptr;
    uint8_t* next_ = nullptr;
};

}  // namespace orbaxw
