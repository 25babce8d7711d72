// Other programs as judges of what the codecs and their fixtures write.
#pragma once

#include <string>

#include "compression/crc.h"
#include "tests/support/bit_string.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {

// An archive of one entry, "x", whose `stream` is said to give `data`.
inline std::string ZipOf(const std::string& stream, const std::string& data, unsigned method,
                         unsigned flags) {
    CRC crc;
    crc.Calc(AsBytes(data));
    BitString fields;
    fields.Number(20, 16).Number(flags, 16).Number(method, 16).Number(0x00210000, 32);
    fields.Number(crc, 32).Number(stream.size(), 32).Number(data.size(), 32).Number(1, 32);
    const std::string local = "PK\3\4" + fields.Data() + "x" + stream;
    const std::string central =
        std::string("PK\1\2\24\0", 6) + fields.Data() + std::string(14, '\0') + "x";
    BitString end;
    end.Number(0, 32).Number(1, 16).Number(1, 16);
    end.Number(central.size(), 32).Number(local.size(), 32).Number(0, 16);
    return local + central + "PK\5\6" + end.Data();
}

inline bool SevenZipAgrees(const std::string& stream, const std::string& data, unsigned method,
                           unsigned flags = 0) {
    const Sandbox box;
    box.Write("a.zip", ZipOf(stream, data, method, flags));
    return box.TryShell("7zz x a.zip").status == 0 && box.Read("x") == data;
}

}  // namespace orbaxw::test
