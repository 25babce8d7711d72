/*
 * Names the file formats, with None as the zero value.
 */
#pragma once

namespace orbaxw {

enum class FileFormat { None = 0, Zip = 1, Uu, Xx, BinHex, Mime, Tar, Gzip };

}  // namespace orbaxw
