// The front half of the deflate encoder: it slides a window over the input and cuts that into
// literals and matches. Level 1 takes whatever one look-up offers. The other levels search chains,
// and put a match off when the next byte starts a better one.
//
// Window and tables together are small enough to stay in the processor's cache, strings are
// compared a word at a time, and a search skips along the rarest three bytes of its string.
#include "compression/deflate.h"

#include "base/ratio.h"
#include "compression/deflate_blocks.h"
#include "compression/deflate_matching.h"

namespace orbaxw {
namespace {

using namespace deflate;

struct Level {
    unsigned textLazyLimit;  // a match this long is taken without a look at the next byte
    unsigned binaryLazyLimit;
    unsigned candidateLimit;
    unsigned history;  // what a slide keeps
};

constexpr unsigned kFirstLazyLevel = 2;
constexpr Level kLevels[] = {
    {5, 4, 6, 21504},    {8, 6, 10, 22528},   {10, 8, 30, 24576},     {15, 13, 45, 25600},
    {30, 25, 60, 28672}, {60, 50, 90, 28672}, {125, 100, 150, 30720}, {160, 150, 1000, 31232},
};

// The window slides as soon as a longest match might no longer fit in what is left of it.
constexpr unsigned kLazySlideAt = Chains::kWindowSize - kMaxMatch - 1;
constexpr unsigned kFastWindowSize = 32768 + kMaxMatch;
constexpr unsigned kFastSlideAt = kFastWindowSize - kMaxMatch + 1;
constexpr unsigned kFastSlideStep = 11264;

// When a match is worse than a literal. Distances cost more in text, whose literals are cheap.
class LazyRules {
public:
    LazyRules(const Level& level, FileType type, uint64_t inputSize)
        : text_(type == FileType::Text),
          lazyLimit_(text_ ? level.textLazyLimit : level.binaryLazyLimit),
          margin_(text_ ? 2048 : 512) {
        constexpr uint64_t kLargeText = 16384;
        if (text_)
            shortMatchReach_ = inputSize >= kLargeText ? 256 : 512;
    }

    bool LooksAhead(Match match) const { return match.length < lazyLimit_; }

    bool PrefersLiteral(Match match, Match next) const {
        return match.length < kMinMatch || next.length > match.length + 1 ||
               (match.length == kMinMatch && match.distance > shortMatchReach_) ||
               (next.length == match.length + 1 && next.distance < match.distance + margin_);
    }

    // The better the data compresses, the nearer the shortest matches must be to pay.
    void Adapt(unsigned ratio) {
        shortMatchReach_ = text_ ? 4096 >> (7 * ratio / 1000) : 32768 >> (ratio / 400);
    }

private:
    bool text_;
    unsigned lazyLimit_;
    unsigned margin_;
    unsigned shortMatchReach_ = 16384;
};

// How much a byte speaks against text. Most of code page 437's upper half does not.
constexpr auto kByteWeights = [] {
    std::array<uint8_t, 256> weights{};
    std::fill(weights.begin(), weights.begin() + 0x20, 1);
    std::fill(weights.begin() + 0x80, weights.begin() + 0xB0, 2);
    std::fill(weights.begin() + 0xFB, weights.end(), 2);
    for (const int byte : {0x09, 0x0A, 0x0D, 0x1B, 0x89, 0x8A, 0x8D, 0xA0})
        weights[byte] = 0;
    for (const int byte : {0x7F, 0x8F, 0x9F, 0xAF})
        weights[byte] = 1;
    weights[0x1A] = 3;
    return weights;
}();

}  // namespace

FileType DetermineFileType(ByteView start) {
    constexpr size_t kHeaderSize = 10240;  // skipped where possible: it may be unlike the rest
    constexpr size_t kSampleSize = 2048;
    constexpr unsigned kBinaryWeight = 256;
    if (start.size() >= kHeaderSize + kSampleSize)
        start = start.subspan(kHeaderSize);
    unsigned weight = 0;
    for (const uint8_t byte : start.first(std::min(start.size(), kSampleSize)))
        weight += kByteWeights[byte];
    return weight >= kBinaryWeight ? FileType::Binary : FileType::Text;
}

class ZipDeflate::Encoder {
public:
    unsigned Run(ByteSource& source, ByteSink& sink, unsigned level, uint64_t inputSize,
                 const Progress& progress);

private:
    void ParseFast();
    void ParseLazily(const Level& level);
    void FillWindow(unsigned size);
    void Slide(unsigned step, unsigned size);
    unsigned RunningRatio() const;
    ByteView Behind(unsigned position) const { return {window_.data(), position}; }

    ByteSource* source_ = nullptr;  // none once it has ended
    const Progress* progress_ = nullptr;
    uint64_t inputSize_ = 0;
    uint64_t totalRead_ = 0;
    unsigned end_ = 0;  // of the data in the window

    std::array<uint8_t, kFastWindowSize + kCompareSlack> window_;
    Buckets buckets_;
    Chains chains_;
    BlockWriter blocks_;
};

unsigned ZipDeflate::Encoder::Run(ByteSource& source, ByteSink& sink, unsigned level,
                                  uint64_t inputSize, const Progress& progress) {
    source_ = &source;
    progress_ = &progress;
    inputSize_ = inputSize;
    totalRead_ = 0;
    end_ = 0;
    blocks_.Start(sink);
    if (level < kFirstLazyLevel)
        ParseFast();
    else
        ParseLazily(kLevels[std::min<size_t>(level - kFirstLazyLevel, std::size(kLevels) - 1)]);
    blocks_.Finish(Behind(end_));
    return GetRatio(blocks_.Size(), inputSize);
}

void ZipDeflate::Encoder::ParseFast() {
    FillWindow(kFastWindowSize);
    buckets_.Clear();
    for (unsigned position = 0; position < end_;) {
        const Match match = buckets_.Search(window_.data(), position, end_ - position);
        if (match.length < kMinMatch)
            blocks_.AddLiteral(window_[position]);
        else
            blocks_.AddMatch(match.length, match.distance);
        position += match.length;

        if (blocks_.Full() && !blocks_.WriteBlock(Behind(position)))
            return;
        if (position >= kFastSlideAt) {
            Slide(kFastSlideStep, kFastWindowSize);
            buckets_.Slide(kFastSlideStep);
            position -= kFastSlideStep;
        }
    }
}

void ZipDeflate::Encoder::ParseLazily(const Level& level) {
    FillWindow(Chains::kWindowSize);
    const FileType type = DetermineFileType(Behind(end_));
    LazyRules rules(level, type, inputSize_);
    blocks_.SetPartition(type == FileType::Text ? kLargePartition : kSmallPartition);
    chains_.Start(window_.data(), level.candidateLimit);
    chains_.Extend(end_);

    Match match;
    bool searched = false;
    for (unsigned position = 0; position < end_;) {
        const unsigned lookahead = end_ - position;
        if (!searched)
            match = chains_.Search(position, lookahead);
        Match next;
        if (match.length <= kMinMatch)
            next = chains_.Search(position + 1, lookahead - 1);
        else if (rules.LooksAhead(match))
            next = chains_.FindRepNext(position + 1, lookahead - 1, match.length);

        searched = rules.PrefersLiteral(match, next);
        if (searched) {
            blocks_.AddLiteral(window_[position++]);
            match = next;
        } else {
            blocks_.AddMatch(match.length, match.distance);
            position += match.length;
        }

        if (blocks_.Full()) {
            if (!blocks_.WriteBlock(Behind(position)))
                return;
            rules.Adapt(RunningRatio());
        }
        if (position >= kLazySlideAt) {
            const unsigned step = Chains::kWindowSize - level.history - kMaxMatch;
            Slide(step, Chains::kWindowSize);
            chains_.Slide(step);
            chains_.Extend(end_);
            position -= step;
        }
    }
}

void ZipDeflate::Encoder::FillWindow(unsigned size) {
    if (source_) {
        const size_t count = ReadFully(*source_, std::span(window_).subspan(end_, size - end_));
        totalRead_ += count;
        end_ += count;
        if (end_ < size)
            source_ = nullptr;
    }
    // Hashes look beyond the end, and must not find there what an earlier stream left.
    std::fill_n(&window_[end_], kCompareSlack, 0);
}

void ZipDeflate::Encoder::Slide(unsigned step, unsigned size) {
    constexpr uint64_t kNearlyDone = 99;
    if (*progress_)
        (*progress_)(totalRead_ < inputSize_ ? totalRead_ * 100 / inputSize_ : kNearlyDone);
    std::copy(&window_[step], &window_[end_], window_.data());
    end_ -= step;
    FillWindow(size);
}

// The output counts in whole 16-bit words here.
unsigned ZipDeflate::Encoder::RunningRatio() const {
    return GetRatio(blocks_.Size() / 2 * 2, totalRead_);
}

ZipDeflate::ZipDeflate() : encoder_(std::make_unique_for_overwrite<Encoder>()) {}

ZipDeflate::~ZipDeflate() = default;

unsigned ZipDeflate::DoDeflate(ByteSource& source, ByteSink& sink, unsigned level,
                               uint64_t inputSize, const Progress& progress) {
    return encoder_->Run(source, sink, level, inputSize, progress);
}

}  // namespace orbaxw
