// The signing side of authenticity records, which the program itself only checks.
#pragma once

#include <string>

#include "compression/crypt.h"
#include "engine/read/av_scheme.h"

namespace orbaxw::test {

// The extra field that vouches for entries with this sum.
inline std::string AuthenticityBlock(uint32_t sum, const std::string& name,
                                     const std::string& text) {
    uint32_t number = 123'456'789;
    while (!IsAvNumber(number))
        ++number;

    const std::string plain = std::string(kCryptHeaderSize, '\0') + name + '\0' + text;
    Bytes data(plain.begin(), plain.end());
    Store(&data[kAvCheckOffset], AvNameCheck(name, number));
    Store(&data[kAvNumberOffset], number);

    // The cipher deciphers a header to start, so the enciphered one is found a byte at a time.
    CryptHeader header{};
    Cipher cipher;
    for (size_t at = 0; at <= header.size(); ++at) {
        CryptHeader deciphered = header;
        cipher.InitDecrypt(AvKey(sum), deciphered);
        if (at < header.size())
            header[at] = deciphered[at] ^ data[at];
    }
    std::copy(header.begin(), header.end(), data.begin());
    cipher.EncryptBuff(ByteSpan(data).subspan(header.size()));
    AvScramble(data);

    return std::string{kAvBlock, 0, static_cast<char>(data.size()), 0}.append(AsText(data));
}

}  // namespace orbaxw::test
