#include "tests/support/sample_data.h"

#include <array>
#include <random>

namespace orbaxw::test {

std::string SampleText(size_t size, unsigned seed) {
    constexpr std::array kWords{"archive", "the",   "of",     "window", "entry",   "a",
                                "disk",    "every", "stored", "and",    "extract", "keeps",
                                "only",    "copy",  "with",   "files",  "before",  "directory"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        text += kWords[random() % kWords.size()];
        if (random() % 16 == 0)
            text += std::to_string(random() % 1000);
        text += random() % 10 == 0 ? '\n' : ' ';
    }
    text.resize(size);
    return text;
}

std::string SampleBinary(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string data;
    while (data.size() < size) {
        if (data.size() > 64 && random() % 3 == 0) {
            const size_t from = random() % data.size();
            data += data.substr(from, 3 + random() % 40);
        } else {
            data += {static_cast<char>(random()), static_cast<char>(data.size() >> 6), '\0',
                     static_cast<char>(random() % 8)};
        }
    }
    data.resize(size);
    return data;
}

std::string SampleNoise(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& byte : data)
        byte = static_cast<char>(random());
    return data;
}

}  // namespace orbaxw::test
