// The traditional encryption of ZIP.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace orbaxw {

constexpr size_t kCryptHeaderSize = 12;
using CryptHeader = std::array<uint8_t, kCryptHeaderSize>;

// One stream at a time: an Init call starts it, and its data follows in pieces of any size.
class Cipher {
public:
    // Returns the enciphered header: random bytes, then the high byte of `crc`.
    CryptHeader InitCrypt(std::string_view password, uint32_t crc);

    // Deciphers the header, whose last byte is then the one to check.
    void InitDecrypt(std::string_view password, CryptHeader& header);

    void EncryptBuff(ByteSpan bytes);
    void DecryptBuf(ByteSpan bytes);

private:
    struct Keys {
        uint32_t key0 = 0x12345678;
        uint32_t key1 = 0x23456789;
        uint32_t key2 = 0x34567890;

        void Update(uint8_t plain);
        uint8_t StreamByte() const;
    };

    void SetKeys(std::string_view password);

    Keys keys_;
};

}  // namespace orbaxw
