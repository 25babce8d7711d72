/*
 * Finds the table row that a value's first item abbreviates, ignoring case.
 */
#include "engine/options/sub_options.h"

#include "base/errors.h"
#include "base/text.h"

namespace orbaxw {

std::string_view FirstItem(std::string_view text) {
    return text.substr(0, text.find_first_of("=,"));
}

std::optional<int> SearchCode(std::string_view value, SubOptions table) {
    const std::string_view item = FirstItem(value);
    std::optional<int> code;
    for (const tagCODEITEM& row : table) {
        // An empty item would begin every name, so it is made to match none.
        if (item.empty() || !StartsWithNoCase(row.name, item))
            continue;
        if (code)
            Error(ErrorCode::AmbiguousSubOption, std::string(value));
        code = row.code;
    }
    return code;
}

}  // namespace orbaxw
