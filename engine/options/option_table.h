// The keywords of the option language, each with what it does to the option state.
#pragma once

#include <string_view>
#include <vector>

namespace orbaxw {

class ZipOptions;
struct tagOPTIONITEM;

// A word whose keyword has been found.
struct OptionWord {
    OptionWord(std::string_view word, const tagOPTIONITEM& row);

    std::string_view value;  // behind the first '='; empty without one
    bool negated;            // the keyword begins with '-'
    int code;
};

struct tagOPTIONITEM {
    // False for a value that it does not know.
    using Handler = bool (*)(ZipOptions&, const OptionWord&);

    std::string_view keyword;
    int code;         // for a command word, the command
    Handler handler;  // null for a word that is accepted and changes nothing
};

// The rows whose keyword begins with the word's.
std::vector<const tagOPTIONITEM*> SearchOptionsCode(std::string_view word);

}  // namespace orbaxw
