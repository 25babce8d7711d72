#include "engine/options/zip_options.h"

#include <algorithm>

#include "base/text.h"
#include "engine/options/option_table.h"

namespace orbaxw {
namespace {

bool IsOneOf(Command command, std::initializer_list<Command> commands) {
    return std::ranges::find(commands, command) != commands.end();
}

}  // namespace

ZipOptions Option;

void ZipOptions::SetOptions(std::string_view word) {
    const std::vector<const tagOPTIONITEM*> rows = SearchOptionsCode(word);
    ErrorCode failure = rows.empty() ? ErrorCode::UnknownOption : ErrorCode::AmbiguousOption;
    if (rows.size() == 1) {
        const tagOPTIONITEM& row = *rows.front();
        if (!row.handler || row.handler(*this, OptionWord(word, row)))
            return;
        failure = ErrorCode::UnknownSubOption;
    }
    Error(failure, std::string(word));
}

bool ZipOptions::IsFileCommand() const {
    using enum Command;
    return !IsOneOf(command, {Help, License, Configuration, Default, Version, Fix, ListSfxTypes});
}

bool ZipOptions::IsModifyCommand() const {
    using enum Command;
    return IsOneOf(command, {Add, Freshen, Update, Incremental, Delete, Header, Sfx, Comment, Fix});
}

bool ZipOptions::ZipExistsCommand() const {
    using enum Command;
    return IsOneOf(
        command, {Freshen, Extract, Delete, View, Test, Print, Console, Header, Sfx, Comment, Fix});
}

bool ZipOptions::PassesDateFilters(DosTime time) const {
    return time >= after.value_or(time) && time <= before.value_or(time);
}

}  // namespace orbaxw
