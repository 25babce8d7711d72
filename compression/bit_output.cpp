/*
 * Collects output in a buffer and hands it to the sink once kPiece bytes wait, or at Finish.
 * PutBytes checks no bounds, so callers must use MakeRoom in between.
 */
#include "compression/bit_output.h"

#include <algorithm>

namespace orbaxw {

BitOutput::BitOutput()
    : buffer_(std::make_unique_for_overwrite<uint8_t[]>(kPiece + kRoom + sizeof pen_.bits)) {}

void BitOutput::Start(ByteSink& sink) {
    sink_ = &sink;
    written_ = 0;
    pen_ = {buffer_.get()};
}

void BitOutput::PutBytes(ByteView bytes) {
    pen_.next = std::copy(bytes.begin(), bytes.end(), pen_.next);
}

bool BitOutput::MakeRoom() {
    if (Waiting() >= kPiece)
        Write();
    return sink_ != nullptr;
}

void BitOutput::Finish() {
    PadToByte();
    Write();
}

void BitOutput::Write() {
    const size_t count = Waiting();
    // A short write drops the sink until the next Start, and MakeRoom answers false.
    if (sink_ && count > 0 && sink_->Write({buffer_.get(), count}) < count)
        sink_ = nullptr;
    written_ += count;
    pen_.next = buffer_.get();
}

}  // namespace orbaxw
