#include "app/framework/file_filter.h"

#include "app/framework/text_pieces.h"
#include "base/text.h"

namespace orbaxw {

std::vector<FilterRow> ParseFilter(std::string_view filter) {
    const std::vector<std::string> pieces = Pieces(filter, '|');
    std::vector<FilterRow> types;
    for (size_t i = 0; i + 1 < pieces.size() && !pieces[i].empty(); i += 2)
        types.push_back({std::string(Trim(pieces[i])), std::string(Trim(pieces[i + 1]))});
    return types;
}

std::string RemoveSpaces(std::string_view patterns) {
    std::string result(patterns);
    if (result.find(';') != std::string::npos)
        std::erase(result, ' ');
    return result;
}

std::vector<std::string> SplitPatterns(std::string_view patterns) {
    std::vector<std::string> pieces = Pieces(RemoveSpaces(patterns), ';');
    std::erase(pieces, "");
    return pieces;
}

}  // namespace orbaxw
