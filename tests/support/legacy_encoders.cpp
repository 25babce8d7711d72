/*
 * Encodes data in two old ZIP methods, as input for the tests of their decoders. Shrinker builds a
 * table of strings, each a known code and one more byte, and sends the code of the longest known
 * string; when the codes run out, it drops the strings that no other builds on. Implode sends
 * literals and references to earlier data, with prefix codes from Tree, whose descriptions go
 * ahead of the data. Both write through BitString, which fixes the order of the bits.
 */
#include "tests/support/legacy_encoders.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tests/support/bit_string.h"

namespace orbaxw::test {
namespace {

class Shrinker {
public:
    Shrinker() { FreeLeaves(); }

    std::string Run(std::string_view data) {
        if (data.empty())
            return {};
        unsigned code = static_cast<uint8_t>(data[0]);
        for (const uint8_t byte : data.substr(1)) {
            // While the string is known, it grows and nothing is sent. For "abab" the codes are
            // 97, 98 and 257: "ab" became 257 when 97 was sent.
            if (const auto known = codes_.find({code, byte}); known != codes_.end()) {
                code = known->second;
                continue;
            }
            Send(code);
            if (free_.empty()) {
                Request(kPartialClear);
                FreeLeaves();
            }
            codes_[{code, byte}] = free_.back();
            free_.pop_back();
            code = byte;
        }
        Send(code);
        return bits_.Data();
    }

private:
    static constexpr unsigned kControl = 256;
    static constexpr unsigned kCodeCount = 8192;
    static constexpr unsigned kWiden = 1;
    static constexpr unsigned kPartialClear = 2;

    // Both numbers have the present width, as the reader cannot know of a change before it has
    // read them.
    void Request(unsigned request) { bits_.Number(kControl, width_).Number(request, width_); }

    void Send(unsigned code) {
        // Code 512 is the first that does not fit in 9 bits: one request goes out in 9 bits, and
        // the code follows in 10. The width never shrinks, not even after a clearing.
        for (; code >> width_ != 0; ++width_)
            Request(kWiden);
        bits_.Number(code, width_);
    }

    // The prefixes are marked before anything is erased, so one call removes only the outermost
    // strings. If 259 builds on 258 and 258 on 257, only 259 goes. It is called with free_ empty,
    // so no code gets in twice.
    void FreeLeaves() {
        std::vector<bool> isPrefix(kCodeCount);
        for (const auto& [string, code] : codes_)
            isPrefix[string.first] = true;
        std::erase_if(codes_, [&](const auto& entry) { return !isPrefix[entry.second]; });
        for (unsigned code = kCodeCount - 1; code > kControl; --code) {
            if (!isPrefix[code])
                free_.push_back(code);
        }
    }

    std::map<std::pair<unsigned, uint8_t>, unsigned> codes_;  // by prefix and suffix
    std::vector<unsigned> free_;                              // the lowest last
    unsigned width_ = 9;
    BitString bits_;
};

// A complete code that uses many lengths up to 16, scattered over the symbols.
class Tree {
public:
    // Splitting a leaf gives two that are one longer, which keeps the code complete. Of 64
    // symbols, the last eleven splits take the deepest leaf from 6 to 16 and then turn back to the
    // shallowest. The stride must have no common factor with half the size, or pairs would
    // overwrite each other.
    Tree(size_t size, size_t stride) : lengths_(size), codes_(size) {
        std::vector<unsigned> leaves{1, 1};
        while (leaves.size() < size) {
            const auto [shallowest, deepest] = std::ranges::minmax_element(leaves);
            const auto split = leaves.size() > size - 12 && *deepest < 16 ? deepest : shallowest;
            leaves.push_back(++*split);
        }
        // Pairs stay together, so that the description has runs and fewer bytes than symbols.
        for (size_t i = 0; i < size; ++i)
            lengths_[(i / 2 * stride * 2 + i % 2) % size] = leaves[i];

        // The canonical code, every bit inverted.
        unsigned next = 0;
        // Lengths 1, 2 and 2 give 0, 10 and 11, which are sent as 1, 01 and 00. The inverted bits
        // above the length do no harm, as only the low ones are sent.
        for (unsigned length = 1; length <= 16; ++length, next *= 2) {
            for (size_t symbol = 0; symbol < size; ++symbol) {
                if (lengths_[symbol] == length)
                    codes_[symbol] = ~next++;
            }
        }
    }

    void Describe(BitString& bits) const {
        std::vector<uint8_t> runs;
        for (const unsigned length : lengths_) {
            // The low four bits hold the length less 1 and the high four the repeats less 1: three
            // symbols of length 5 make 0x24. From 0xF0 on, 16 symbols are counted and a new byte
            // must begin.
            if (!runs.empty() && runs.back() % 16U == length - 1 && runs.back() < 0xF0)
                runs.back() += 16;
            else
                runs.push_back(length - 1);
        }
        bits.Number(runs.size() - 1, 8);
        for (const uint8_t run : runs)
            bits.Number(run, 8);
    }

    void Send(BitString& bits, size_t symbol) const {
        bits.Prefix(codes_[symbol], lengths_[symbol]);
    }

private:
    std::vector<unsigned> lengths_;
    std::vector<unsigned> codes_;
};

}  // namespace

std::string Shrink(std::string_view data) {
    return Shrinker().Run(data);
}

std::string Implode(std::string_view data, uint16_t flags) {
    const unsigned lowBits = flags & 2 ? 7 : 6;
    const bool codedLiterals = flags & 4;
    const size_t minMatch = codedLiterals ? 3 : 2;
    constexpr size_t kLongCode = 63;

    const Tree literals(256, 5);
    const Tree lengths(64, 3);
    const Tree distances(64, 7);
    BitString bits;
    if (codedLiterals)
        literals.Describe(bits);
    lengths.Describe(bits);
    distances.Describe(bits);

    std::unordered_map<std::string_view, size_t> latest;
    for (size_t at = 0; at < data.size();) {
        // A string not seen before is entered at this very position, so its distance is 0. At the
        // end of the data the key gets shorter than minMatch; each such length occurs once, so it
        // never matches.
        size_t& earlier = latest.try_emplace(data.substr(at, minMatch), at).first->second;
        const size_t distance = at - std::exchange(earlier, at);
        // The limit keeps the upper part of the distance below 64, the number of symbols in its
        // tree.
        if (distance == 0 || distance > 64U << lowBits) {
            const uint8_t byte = data[at++];
            bits.Number(1, 1);
            if (codedLiterals)
                literals.Send(bits, byte);
            else
                bits.Number(byte, 8);
            continue;
        }
        const std::string_view ahead = data.substr(at, minMatch + kLongCode + 255);
        // The match may run into the bytes it is itself producing: in "aaaa" with minMatch 2, one
        // literal is followed by distance 1 and length 3.
        const size_t length =
            std::ranges::mismatch(ahead, data.substr(at - distance)).in1 - ahead.begin();
        bits.Number(0, 1).Number(distance - 1, lowBits);
        distances.Send(bits, (distance - 1) >> lowBits);
        // With minMatch 3, a length of 100 leaves 97, sent as 63 and then 34 in eight bits.
        // Exactly 63 is still followed by a 0, because the reader expects the extra byte.
        lengths.Send(bits, std::min(length - minMatch, kLongCode));
        if (length - minMatch >= kLongCode)
            bits.Number(length - minMatch - kLongCode, 8);
        at += length;
    }
    return bits.Data();
}

}  // namespace orbaxw::test
