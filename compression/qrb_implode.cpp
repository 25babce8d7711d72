// The format is told in qrb_format.h. Each position takes the longest match in the dictionary,
// unless that is short and the next position has a better one. Positions are chained by a hash of
// two bytes, so only likely candidates are compared, and those a word at a time.
#include "compression/qrb_implode.h"

#include <utility>

#include "compression/bit_output.h"
#include "compression/shannon_fano.h"

namespace orbaxw {
namespace {

using namespace qrb;

constexpr unsigned kMaxMatch = 516;
constexpr unsigned kMinMatchReach = 256;
constexpr unsigned kLongestLazyMatch = 7;
constexpr unsigned kCheapDistance = 129;  // a match so near is not given up for one byte more

constexpr unsigned DictionarySize(unsigned dictionaryBits) {
    return 1U << (kHighDistanceBits + dictionaryBits);
}

class Implode {
public:
    Implode(ByteSource& source, ByteSink& sink, unsigned literalMode, unsigned dictionaryBits)
        : source_(source), literalMode_(literalMode), dictionaryBits_(dictionaryBits) {
        output_.Start(sink);
    }

    void Run();

private:
    static constexpr size_t kHistory = DictionarySize(kMaxDictionaryBits);
    static constexpr size_t kWindowSize = 4 * kHistory;
    static constexpr size_t kHashCount = 8 * 255 + 10 * 255 + 1;

    const uint8_t* At(uint64_t position) const { return &window_[position - start_]; }
    size_t Hash(uint64_t position) const { return 8 * At(position)[0] + 10 * At(position)[1]; }
    bool FillWindow(uint64_t position);
    Match Search(uint64_t position);
    bool WorthWaiting(Match match, uint64_t position);
    void SendLiteral(uint8_t byte);
    void SendLength(unsigned length);
    void SendMatch(Match match);

    ByteSource& source_;
    const unsigned literalMode_;
    const unsigned dictionaryBits_;
    const std::vector<Code> literals_ = gen_table(kLiteralCodeLengths);
    const std::vector<Code> lengths_ = gen_table(kLengthCodeLengths);
    const std::vector<Code> distances_ = gen_table(kDistanceCodeLengths);
    BitOutput output_;

    // Positions count from the start of the input; the tables hold them plus one, and 0 for none.
    std::array<uint8_t, kWindowSize + kCompareSlack> window_{};
    uint64_t start_ = 0;
    uint64_t end_ = 0;
    bool sourceEnded_ = false;
    uint64_t linked_ = 0;
    std::array<uint64_t, kHashCount> latest_{};
    std::array<uint64_t, 2 * kHistory> earlier_{};
};

void Implode::Run() {
    output_.Put(literalMode_, 8);
    output_.Put(dictionaryBits_, 8);
    for (uint64_t position = 0; output_.MakeRoom() && FillWindow(position);) {
        const Match match = Search(position);
        if (match.length < kMinMatch || WorthWaiting(match, position)) {
            SendLiteral(*At(position++));
        } else {
            SendMatch(match);
            position += match.length;
        }
    }
    SendLength(kEndLength);
    // An empty input would make a stream that the decoder refuses as too short.
    output_.PadToByte();
    if (output_.Size() < kMinStreamSize)
        output_.Put(0, 8);
    output_.Finish();
}

// Keeps a longest match ahead of the position and of the next one. False at the end of the input.
bool Implode::FillWindow(uint64_t position) {
    if (!sourceEnded_ && end_ - position <= kMaxMatch) {
        const uint64_t oldest = position - std::min<uint64_t>(position, kHistory);
        const size_t kept = end_ - oldest;
        std::memmove(window_.data(), At(oldest), kept);
        start_ = oldest;
        end_ += ReadFully(source_, {&window_[kept], kWindowSize - kept});
        sourceEnded_ = end_ - start_ < kWindowSize;
    }
    return position < end_;
}

// Of equally long matches the nearest wins. No position may be searched after a later one.
Match Implode::Search(uint64_t position) {
    const unsigned limit = std::min<uint64_t>(end_ - position, kMaxMatch);
    Match best;
    if (limit < kMinMatch)
        return best;
    for (; linked_ < position; ++linked_)
        earlier_[linked_ % earlier_.size()] = std::exchange(latest_[Hash(linked_)], linked_ + 1);

    for (uint64_t link = latest_[Hash(position)]; link != 0 && best.length < limit;) {
        const uint64_t candidate = link - 1;
        if (position - candidate > DictionarySize(dictionaryBits_))
            break;
        const unsigned length = CommonLength(At(position), At(candidate), limit);
        if (length > best.length)
            best = {length, static_cast<unsigned>(position - candidate)};
        link = earlier_[candidate % earlier_.size()];
    }
    return best.length == kMinMatch && best.distance > kMinMatchReach ? Match{} : best;
}

bool Implode::WorthWaiting(Match match, uint64_t position) {
    if (match.length > kLongestLazyMatch)
        return false;
    const unsigned toBeat = match.length + (match.distance <= kCheapDistance ? 1 : 0);
    return Search(position + 1).length > toBeat;
}

void Implode::SendLiteral(uint8_t byte) {
    output_.Put(0, 1);
    output_.Put(literalMode_ == kCodedLiterals ? literals_[byte] : Code{byte, 8});
}

void Implode::SendLength(unsigned length) {
    unsigned symbol = lengths_.size() - 1;
    while (LengthRange(symbol).base > length)
        --symbol;
    const Range range = LengthRange(symbol);
    output_.Put(1, 1);
    output_.Put(lengths_[symbol]);
    output_.Put(length - range.base, range.extraBits);
}

void Implode::SendMatch(Match match) {
    const unsigned lowBits = LowDistanceBits(match.length, dictionaryBits_);
    SendLength(match.length);
    output_.Put(distances_[(match.distance - 1) >> lowBits]);
    output_.Put(LowBits(match.distance - 1, lowBits), lowBits);
}

}  // namespace

QrbResult implode(ByteSource& source, ByteSink& sink, unsigned literalMode,
                  unsigned dictionarySize) {
    unsigned dictionaryBits = kMinDictionaryBits;
    while (DictionarySize(dictionaryBits) != dictionarySize) {
        if (++dictionaryBits > kMaxDictionaryBits)
            return QrbResult::BadDictionary;
    }
    if (literalMode > kCodedLiterals)
        return QrbResult::BadLiteralMode;
    std::make_unique<Implode>(source, sink, literalMode, dictionaryBits)->Run();
    return QrbResult::Done;
}

}  // namespace orbaxw
