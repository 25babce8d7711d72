/*
 * Collects decoded output in one buffer, so that matches can copy from earlier bytes, and passes
 * it to the sink as written_ follows next_.
 */
#include "compression/output_window.h"

#include <algorithm>

namespace orbaxw {

OutputWindow::OutputWindow()
    : buffer_(std::make_unique_for_overwrite<uint8_t[]>(kSlideAt + kPiece + kRoom + kCopySlack)) {}

void OutputWindow::Start(ByteSink& sink) {
    sink_ = &sink;
    written_ = next_ = buffer_.get();
}

void OutputWindow::Put(ByteView bytes) {
    next_ = std::copy(bytes.begin(), bytes.end(), next_);
}

bool OutputWindow::Copy(size_t distance, size_t length) {
    if (distance > static_cast<size_t>(next_ - Oldest()))
        return false;
    CopyMatch(next_, distance, length);
    next_ += length;
    return true;
}

bool OutputWindow::WritePieces() {
    return Write((next_ - written_) / kPiece * kPiece);
}

bool OutputWindow::Write(size_t count) {
    // A short write drops the sink for good, but written_ still moves on, so a decoder may finish
    // its step before it sees false.
    if (sink_ && count > 0 && sink_->Write({written_, count}) < count)
        sink_ = nullptr;
    written_ += count;
    if (written_ >= &buffer_[kSlideAt]) {
        const size_t waiting = next_ - written_;
        // The last kHistory bytes move along with the unwritten ones, so distances up to 65536
        // still reach their bytes after the slide.
        std::memmove(buffer_.get(), written_ - kHistory, kHistory + waiting);
        written_ = &buffer_[kHistory];
        next_ = written_ + waiting;
    }
    return sink_ != nullptr;
}

}  // namespace orbaxw
