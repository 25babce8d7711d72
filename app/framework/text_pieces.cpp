#include "app/framework/text_pieces.h"

#include <fstream>
#include <sstream>

#include "base/sys_file.h"
#include "base/text.h"

namespace orbaxw {

std::optional<std::string> ReadTextFile(const std::string& path) {
    if (!sysOpenFile(path, OpenMode::Read))
        return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    if (pieces.back().empty())
        pieces.pop_back();
    return {pieces.begin(), pieces.end()};
}

}  // namespace orbaxw
