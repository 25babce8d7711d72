// Huffman's method on a heap. Only the number of leaves at each depth is taken from the tree: that
// is easily brought within a limit, and the lengths then go to the leaves by weight. Ties in the
// heap decide which of two equally good codes comes out, and so show in the stream.
#include "compression/huffman.h"

#include "compression/deflate_format.h"

namespace orbaxw::deflate {
namespace {

using LengthCounts = std::array<unsigned, kMaxCodeLength + 1>;

struct Node {
    uint32_t weight;
    uint32_t number;  // symbols first, then the joints, of which the root has the lowest
};

// The lightest node on top. Entry k has the children 2k and 2k + 1.
class Heap {
public:
    explicit Heap(std::span<const uint32_t> frequencies) {
        for (uint32_t symbol = 0; symbol < frequencies.size(); ++symbol) {
            nodes_[size_ + 1] = {frequencies[symbol], symbol};
            size_ += frequencies[symbol] != 0;
        }
        for (unsigned at = size_ / 2; at > 0; --at)
            Sift(at, nodes_[at]);
    }

    unsigned Size() const { return size_; }
    Node Top() const { return nodes_[1]; }
    void ReplaceTop(Node node) { Sift(1, node); }
    void Pop() { ReplaceTop(nodes_[size_--]); }

private:
    void Sift(unsigned at, Node node) {
        for (unsigned child = 2 * at; child <= size_; at = child, child *= 2) {
            if (child < size_)
                child += nodes_[child + 1].weight <= nodes_[child].weight;
            if (nodes_[child].weight > node.weight)
                break;
            nodes_[at] = nodes_[child];
        }
        nodes_[at] = node;
    }

    std::array<Node, kLiteralSymbols + 1> nodes_;
    unsigned size_ = 0;
};

// Leaves that were lifted to the limit over-fill the code space. Each step makes room for one of
// them beside the deepest leaf that can still go down.
void RepairOverfill(LengthCounts& counts, unsigned limit) {
    unsigned space = 0;
    for (unsigned length = 1; length <= limit; ++length)
        space += counts[length] << (limit - length);
    for (; space > 1U << limit; --space) {
        unsigned length = limit - 1;
        while (counts[length] == 0)
            --length;
        --counts[limit];
        --counts[length];
        counts[length + 1] += 2;
    }
}

}  // namespace

void BuildCodeLengths(std::span<const uint32_t> frequencies, unsigned limit, ByteSpan lengths) {
    std::ranges::fill(lengths, 0);
    Heap heap(frequencies);
    const unsigned leafCount = heap.Size();
    if (leafCount < 2) {
        lengths[leafCount == 1 ? heap.Top().number : 0] = 1;
        return;
    }

    const unsigned root = frequencies.size();
    std::array<uint16_t, 2 * kLiteralSymbols> parents{};
    std::array<uint16_t, kLiteralSymbols + 1> leaves{};  // the lightest first
    for (unsigned taken = 0; heap.Size() > 1;) {
        const Node first = heap.Top();
        heap.Pop();
        const Node second = heap.Top();
        const uint32_t joint = root + heap.Size() - 1;
        for (const Node& child : {first, second}) {
            parents[child.number] = joint;
            leaves[taken] = child.number;
            taken += child.number < root;
        }
        heap.ReplaceTop({first.weight + second.weight, joint});
    }

    std::array<uint16_t, 2 * kLiteralSymbols> depths{};
    for (unsigned joint = root + 1; joint < root + leafCount - 1; ++joint)
        depths[joint] = depths[parents[joint]] + 1;
    LengthCounts counts{};
    for (const uint16_t leaf : std::span(leaves).first(leafCount))
        ++counts[std::min(depths[parents[leaf]] + 1U, limit)];
    RepairOverfill(counts, limit);

    const uint16_t* leaf = leaves.data();
    for (unsigned length = limit; length > 0; --length) {
        for (unsigned left = counts[length]; left > 0; --left)
            lengths[*leaf++] = length;
    }
}

void AssignCanonicalCodes(ByteView lengths, std::span<Code> codes) {
    LengthCounts counts{};
    for (const uint8_t length : lengths)
        ++counts[length];
    LengthCounts next{};
    for (unsigned length = 1; length < kMaxCodeLength; ++length)
        next[length + 1] = (next[length] + counts[length]) * 2;
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const unsigned length = lengths[symbol];
        codes[symbol] = {ReverseBits(next[length]++, length), length};
    }
}

}  // namespace orbaxw::deflate
