// The deflate encoder's two ways of finding earlier copies of a string in its window. They are
// all in this header so that the searches are compiled into the parsing loops.
#pragma once

#include <array>
#include <cstdint>

#include "compression/bits.h"
#include "compression/deflate_format.h"

namespace orbaxw::deflate {

// Positions in the window, each plus one, so that 0 is none.
using PositionTable = std::array<uint16_t, 0x4000>;

inline void SlidePositions(PositionTable& table, uint16_t step) {
    for (uint16_t& entry : table)
        entry = entry > step ? entry - step : 0;
}

// For level 1: the two latest positions for each hash of five bytes, and only of those searched.
class Buckets {
public:
    static constexpr unsigned kShortestMatch = 4;

    void Clear() { slots_.fill(0); }
    void Slide(unsigned step) { SlidePositions(slots_, step); }

    // Also enters the position.
    Match Search(const uint8_t* window, unsigned position, unsigned lookahead) {
        const uint8_t* const here = window + position;
        const unsigned hash =
            Load<uint16_t>(here) + Load<uint16_t>(here + 2) - Load<uint16_t>(here + 3);
        uint16_t* const bucket = &slots_[2 * hash % slots_.size()];
        const unsigned candidates[] = {bucket[0], bucket[1]};
        bucket[1] = bucket[0];
        bucket[0] = position + 1;

        Match best;
        if (lookahead < kShortestMatch)
            return best;
        const unsigned limit = std::min(lookahead, kMaxMatch);
#pragma GCC unroll 2
        for (const unsigned candidate : candidates) {
            if (candidate == 0 || Load<uint32_t>(window + candidate - 1) != Load<uint32_t>(here))
                continue;
            const unsigned length = CommonLength(here, window + candidate - 1, limit);
            if (length > best.length)
                best = {length, position + 1 - candidate};
        }
        return best;
    }

private:
    PositionTable slots_;
};

// For levels 2 to 9: every position is linked to the previous one whose three bytes hash alike.
// The links are made ahead of the search, so it can follow those of any three bytes in the string
// that it looks for, and the longer their steps, the fewer candidates it has to try.
class Chains {
public:
    static constexpr unsigned kWindowSize = 32766;

    void Start(const uint8_t* window, unsigned candidateLimit) {
        window_ = window;
        candidateLimit_ = candidateLimit;
        linked_ = 0;
        heads_.fill(0);
    }

    // Links each new position whose three bytes lie before `end`.
    void Extend(size_t end) {
        const uint8_t* const window = window_;
        size_t position = linked_;
        for (; position + kMinMatch <= end; ++position) {
            const uint8_t* const at = window + position;
            uint16_t& head = heads_[(at[0] * 1024U + at[1] * 32U + at[2]) % heads_.size()];
            steps_[position] = position + 1 - head;
            head = position + 1;
        }
        linked_ = position;
    }

    void Slide(unsigned step) {
        std::copy(steps_.begin() + step, steps_.begin() + linked_, steps_.begin());
        linked_ -= step;
        SlidePositions(heads_, step);
    }

    // The longest match among the candidates tried; of equally long ones, the first.
    Match Search(int position, unsigned lookahead) const {
        if (lookahead < kMinMatch)
            return {};
        const unsigned limit = std::min(lookahead, kMaxMatch);
        Match best{kMinMatch - 1};
        Walk walk{position, 0, candidateLimit_};
        bool switched = false;
        while (Improve(best, walk, position, limit) && best.length < limit) {
            if (switched) {
                const unsigned offset = best.length - kMinMatch;
                if (steps_[walk.candidate + offset] > steps_[walk.candidate + walk.offset])
                    walk.offset = offset;
                continue;
            }
            // A longer match must also hold the last two bytes of this one and the byte behind.
            const int offset = best.length - 2;
            const int previous = position + offset - steps_[position + offset];
            if (previous < 0)
                break;
            // Their chain is taken if it leads further back, or if the plain one has ended.
            switched = previous < static_cast<uint16_t>(walk.candidate - steps_[walk.candidate]);
            if (switched)
                walk = {position, offset, walk.budget};
        }
        return best.length < kMinMatch ? Match{} : best;
    }

    // A match longer than `length`, which is above the minimum; else one that is not.
    Match FindRepNext(int position, unsigned lookahead, unsigned length) const {
        if (length >= lookahead)
            return {};
        const unsigned limit = std::min(lookahead, kMaxMatch);

        // With the offset in the low bits, one comparison finds the widest step and settles ties.
        uint32_t widest = 0;
        for (unsigned offset = 0; offset <= length - 2; ++offset)
            widest = std::max<uint32_t>(widest, steps_[position + offset] << 8 | offset);
        Walk walk{position, static_cast<int>(widest & 0xFF), candidateLimit_};
        widest >>= 8;

        Match best{length};
        while (Improve(best, walk, position, limit) && best.length < limit) {
            const unsigned offset = best.length - kMinMatch;
            if (steps_[walk.candidate + offset] > widest) {
                widest = steps_[walk.candidate + offset];
                walk.offset = offset;
            }
        }
        return best;
    }

private:
    struct Walk {
        int candidate;
        int offset;  // of the three bytes whose links are followed
        unsigned budget;
    };

    // Walks on to the next candidate that beats `best`. False when the chain or the budget ends.
    bool Improve(Match& best, Walk& walk, int position, unsigned limit) const {
        const uint16_t* const steps = &steps_[walk.offset];
        const uint8_t* const tails = window_ + best.length - 1;
        const uint16_t tail = Load<uint16_t>(tails + position);
        while (walk.budget > 0) {
            --walk.budget;
            walk.candidate -= steps[walk.candidate];
            if (walk.candidate < 0)
                break;
            if (Load<uint16_t>(tails + walk.candidate) != tail)
                continue;
            const unsigned length =
                CommonLength(window_ + position, window_ + walk.candidate, limit);
            if (length > best.length) {
                best = {length, static_cast<unsigned>(position - walk.candidate)};
                return true;
            }
        }
        return false;
    }

    const uint8_t* window_ = nullptr;
    unsigned candidateLimit_ = 0;
    size_t linked_ = 0;
    PositionTable heads_;

    // Distances, which stay true when the window slides. One that leads below 0 ends its chain.
    std::array<uint16_t, kWindowSize> steps_;
};

}  // namespace orbaxw::deflate
