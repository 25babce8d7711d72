#include "compression/crc.h"

namespace orbaxw {

void CRC::Calc(ByteView bytes) {
    for (const uint8_t byte : bytes)
        register_ = CalcCrcByte(byte, register_);
}

}  // namespace orbaxw
