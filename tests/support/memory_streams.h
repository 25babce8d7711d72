// A source and a sink in memory, for running a codec by itself.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/byte_stream.h"

namespace orbaxw::test {

// Delivers at most `piece` bytes a call.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string data, size_t piece = SIZE_MAX)
        : data_(std::move(data)), piece_(piece) {}

    size_t Read(ByteSpan buffer) override {
        const size_t count = std::min({buffer.size(), piece_, data_.size() - position_});
        std::copy_n(AsBytes(data_).data() + position_, count, buffer.data());
        position_ += count;
        return count;
    }

private:
    std::string data_;
    size_t piece_;
    size_t position_ = 0;
};

// Accepts at most `limit` bytes in all.
class MemorySink : public ByteSink {
public:
    explicit MemorySink(size_t limit = SIZE_MAX) : limit_(limit) {}

    size_t Write(ByteView bytes) override {
        const size_t count = std::min(bytes.size(), limit_ - data_.size());
        data_ += AsText(bytes.first(count));
        return count;
    }

    const std::string& Data() const { return data_; }

private:
    size_t limit_;
    std::string data_;
};

}  // namespace orbaxw::test
