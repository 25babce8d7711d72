#include "compression/bit_input.h"

namespace orbaxw {

// A margin lies before the data, for the bytes that the cursor holds, and two behind, for zeros.
BitInput::BitInput() : buffer_(std::make_unique_for_overwrite<uint8_t[]>(kCapacity + 3 * kMargin)) {
    std::memset(buffer_.get(), 0, kMargin);
    cursor_.next = end_ = &buffer_[kMargin];
}

void BitInput::Start(ByteSource& source) {
    source_ = &source;
    end_ = &buffer_[kMargin];
    cursor_ = {end_};
    Fill();
}

void BitInput::Fill() {
    if (source_ && cursor_.next >= Limit())
        Fetch();
    // However many zeros are taken, the cursor stays among those that the buffer holds.
    cursor_.next = std::min<const uint8_t*>(cursor_.next, end_ + kMargin);
    cursor_.Fill();
}

void BitInput::Fetch() {
    uint8_t* const start = &buffer_[kMargin];
    const size_t waiting = end_ - cursor_.next;
    std::memmove(start - sizeof cursor_.bits, cursor_.next - sizeof cursor_.bits,
                 sizeof cursor_.bits + waiting);
    cursor_.next = start;
    end_ = start + waiting;
    while (cursor_.next >= Limit()) {
        const size_t count = source_->Read({end_, start + kCapacity});
        if (count == 0) {
            source_ = nullptr;
            std::memset(end_, 0, 2 * kMargin);
            return;
        }
        end_ += count;
    }
}

ByteView BitInput::TakeBytes(size_t limit) {
    Fill();
    const ByteView unread = Unread();
    const ByteView bytes = unread.first(std::min(limit, unread.size()));
    if (!Overrun())
        cursor_ = {bytes.data() + bytes.size()};
    return bytes;
}

ByteView BitInput::Unread() const {
    const size_t count = Overrun() ? 0 : BitsLeft() / 8;
    return {end_ - count, count};
}

}  // namespace orbaxw
