// A shrunk stream is LZW: each code stands for a string, and makes a new code of the string before
// it and its own first byte. On request the codes grow from 9 to 13 bits, or those that no other
// code builds on are freed. A string is spelled once, backwards, and then copied whole.
#include "compression/unshrink.h"

#include <array>

#include "compression/bit_input.h"
#include "compression/output_window.h"

namespace orbaxw {
namespace {

constexpr unsigned kMinCodeSize = 9;
constexpr unsigned kMaxCodeSize = 13;
constexpr unsigned kCodeCount = 1 << kMaxCodeSize;

// Below this code lie the bytes, and above it the strings. A request follows it.
constexpr unsigned kControl = 256;
constexpr unsigned kFirstString = kControl + 1;
enum Request { kWidenCodes = 1, kPartialClear };

class Unshrink {
public:
    Unshrink(ByteSource& source, ByteSink& sink) {
        input_.Start(source);
        output_.Start(sink);
    }

    bool Run() {
        const bool sound = Decode();
        return !output_.Flush() || sound;
    }

private:
    struct Link {
        uint16_t prefix = 0;
        uint8_t suffix = 0;
        bool inUse = false;
    };

    bool Decode();
    bool Obey(unsigned request);
    void PartialClear();
    bool IsFree(unsigned code) const { return code >= kFirstString && !links_[code].inUse; }
    bool Spell(unsigned code);
    bool Extend(uint8_t byte);
    bool MakeCode(unsigned prefix, uint8_t suffix);

    BitInput input_;
    OutputWindow output_;
    unsigned codeSize_ = kMinCodeSize;
    unsigned firstFree_ = kFirstString;  // no code below it is free
    std::array<Link, kCodeCount> links_;

    // The latest code's string, at the end of the stack. No sound string fills that.
    std::array<uint8_t, kCodeCount> stack_{};
    ByteSpan string_;
};

bool Unshrink::Decode() {
    unsigned previous = input_.Take(codeSize_);
    if (input_.Overrun())
        return true;
    if (previous >= kControl || !Spell(previous))
        return false;
    output_.Put(string_);

    while (output_.MakeRoom()) {
        const unsigned code = input_.Take(codeSize_);
        if (input_.Overrun())
            break;
        if (code == kControl) {
            if (!Obey(input_.Take(codeSize_)) || input_.Overrun())
                return false;
            continue;
        }
        if (!Spell(code))
            return false;
        output_.Put(string_);
        if (!MakeCode(previous, string_.front()))
            return false;
        previous = code;
    }
    return true;
}

bool Unshrink::Obey(unsigned request) {
    if (request == kWidenCodes)
        return ++codeSize_ <= kMaxCodeSize;
    if (request == kPartialClear)
        PartialClear();
    return request == kPartialClear;
}

// A freed code keeps its link until it is reused, and with it its prefix in use.
void Unshrink::PartialClear() {
    for (Link& link : links_)
        link.inUse = false;
    for (const Link& link : links_)
        links_[link.prefix].inUse = true;
    firstFree_ = kFirstString;
}

// A free code is the one that the encoder had just made: the previous string and its first byte.
// After a partial clear an older code may have it as its prefix.
bool Unshrink::Spell(unsigned code) {
    if (IsFree(code))
        return Extend(string_.front());
    if (code >= kFirstString && IsFree(links_[code].prefix))
        return Extend(string_.front()) && Extend(links_[code].suffix);

    size_t start = stack_.size() - 1;
    for (; code >= kFirstString; code = links_[code].prefix) {
        if (start == 0)
            return false;  // the links run in a circle
        stack_[start--] = links_[code].suffix;
    }
    stack_[start] = code;
    string_ = ByteSpan(stack_).subspan(start);
    return true;
}

bool Unshrink::Extend(uint8_t byte) {
    if (string_.size() == stack_.size())
        return false;
    std::memmove(string_.data() - 1, string_.data(), string_.size());
    stack_.back() = byte;
    string_ = ByteSpan(stack_).last(string_.size() + 1);
    return true;
}

bool Unshrink::MakeCode(unsigned prefix, uint8_t suffix) {
    while (firstFree_ < kCodeCount && links_[firstFree_].inUse)
        ++firstFree_;
    if (firstFree_ == kCodeCount)
        return false;
    links_[firstFree_] = {static_cast<uint16_t>(prefix), suffix, true};
    return true;
}

}  // namespace

WarningCode DoUnshrink(ByteSource& source, ByteSink& sink) {
    const bool sound = std::make_unique<Unshrink>(source, sink)->Run();
    return sound ? WarningCode::None : WarningCode::BadTable;
}

}  // namespace orbaxw
