// A stream cipher over three keys, which the password and then every plain byte stir. It is weak,
// and is here because every ZIP reader knows it. Each byte waits for the one before it, so all
// there is to do for speed is to keep the keys in registers.
#include "compression/crypt.h"

#include <sys/random.h>

#include <cerrno>

#include "base/errors.h"
#include "compression/crc.h"

namespace orbaxw {
namespace {

// Requests this small are never cut short.
void FillAtRandom(ByteSpan bytes) {
    while (getrandom(bytes.data(), bytes.size(), 0) < 0) {
        if (errno != EINTR)
            Error(ErrorCode::Encrypting);
    }
}

}  // namespace

inline void Cipher::Keys::Update(uint8_t plain) {
    constexpr uint32_t kMultiplier = 134'775'813;
    key0 = CRC::CalcCrcByte(plain, key0);
    key1 = (key1 + (key0 & 0xFF)) * kMultiplier + 1;
    key2 = CRC::CalcCrcByte(key1 >> 24, key2);
}

inline uint8_t Cipher::Keys::StreamByte() const {
    const uint32_t factor = key2 | 2;
    return factor * (factor ^ 1) >> 8;
}

void Cipher::SetKeys(std::string_view password) {
    keys_ = {};
    for (const uint8_t byte : AsBytes(password))
        keys_.Update(byte);
}

CryptHeader Cipher::InitCrypt(std::string_view password, uint32_t crc) {
    CryptHeader header{};
    FillAtRandom(header);
    header.back() = crc >> 24;
    SetKeys(password);
    EncryptBuff(header);
    return header;
}

void Cipher::InitDecrypt(std::string_view password, CryptHeader& header) {
    SetKeys(password);
    DecryptBuf(header);
}

void Cipher::EncryptBuff(ByteSpan bytes) {
    Keys keys = keys_;
    for (uint8_t& byte : bytes) {
        const uint8_t plain = byte;
        byte ^= keys.StreamByte();
        keys.Update(plain);
    }
    keys_ = keys;
}

void Cipher::DecryptBuf(ByteSpan bytes) {
    Keys keys = keys_;
    for (uint8_t& byte : bytes) {
        byte ^= keys.StreamByte();
        keys.Update(byte);
    }
    keys_ = keys;
}

}  // namespace orbaxw
