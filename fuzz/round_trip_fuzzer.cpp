// Whatever is compressed must come back. The first byte chooses the encoder and its settings, and
// the second how far the rest is stretched, so that short inputs reach the window's slides.
#include <cstdlib>

#include "compression/deflate.h"
#include "compression/inflate.h"
#include "compression/qrb_explode.h"
#include "compression/qrb_implode.h"
#include "tests/support/memory_streams.h"

using namespace orbaxw;

namespace {

// Copies of the seed. Its own bytes say how each is changed, which gives matches of all kinds.
std::string Stretch(ByteView seed, size_t size) {
    std::string data(AsText(seed));
    for (size_t round = 0; !seed.empty() && data.size() < size; ++round) {
        const uint8_t change = seed[round % seed.size()];
        for (const uint8_t byte : seed.subspan(change % seed.size()))
            data += static_cast<char>(change % 2 ? byte : byte * (2 * round + 1) + round / 7);
    }
    return data;
}

std::string ThroughDeflate(const std::string& data, unsigned level) {
    static ZipDeflate deflate;
    static Inflate inflate;
    test::MemorySource source(data);
    test::MemorySink packed;
    deflate.DoDeflate(source, packed, level, data.size(), {});
    test::MemorySource stream(packed.Data());
    test::MemorySink unpacked;
    if (inflate.DoInflate(stream, unpacked, Inflate::Method::Deflate) != WarningCode::None ||
        !inflate.Unread().empty())
        std::abort();
    return unpacked.Data();
}

std::string ThroughMethod10(const std::string& data, unsigned variant) {
    test::MemorySource source(data);
    test::MemorySink packed;
    implode(source, packed, variant % 2, 1024 << variant / 2);
    test::MemorySource stream(packed.Data());
    test::MemorySink unpacked;
    if (explode(stream, unpacked) != QrbResult::Done)
        std::abort();
    return unpacked.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr unsigned kLevels = 9;
    constexpr unsigned kMethod10Variants = 6;
    constexpr size_t kStretchUnit = 300;
    if (size < 2)
        return 0;
    const unsigned choice = data[0] % (kLevels + kMethod10Variants);
    const std::string plain = Stretch({data + 2, size - 2}, data[1] * kStretchUnit);
    const std::string back = choice < kLevels ? ThroughDeflate(plain, choice + 1)
                                              : ThroughMethod10(plain, choice - kLevels);
    if (back != plain)
        std::abort();
    return 0;
}
