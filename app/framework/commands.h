// The commands of menus, toolbar and keys, and the rules by which their targets carry them out.
#pragma once

#include <functional>
#include <optional>
#include <span>

namespace orbaxw {

enum class CommandId {
    None,

    New,
    Open,
    Close,
    Wizard,
    Convert,
    UuEncode,
    Associate,
    CopyArchive,
    MoveArchive,
    DeleteArchive,
    RenameArchive,
    Exit,

    AddFiles,
    NozipAdd,
    DeleteFiles,
    RecordDelete,  // the Delete key, which is never greyed and so has to explain a refusal
    Statistics,
    ViewComment,
    CopyTo,
    MoveTo,
    ZipPreferences,

    OpenEntry,
    ExtractFiles,
    NozipExtract,
    TestFiles,
    SfxOptions,
    UnzipPreferences,

    SelectAll,
    ClearAll,
    SelectByName,
    SelectBySize,
    SelectByDate,

    SortByName,
    SortByExtension,
    SortBySize,
    SortByDate,
    SortByRatio,
    SortByCrc,
    Unsorted,
    Ascending,
    Descending,

    Gridlines,
    ZoomIn,
    ZoomOut,
    Font,
    ViewPreferences,

    Cascade,
    Tile,

    HelpIndex,
    UsingHelp,
    Help,
    ContextHelp,
    License,
    About,
    GoOnline,
};

struct CommandText {
    CommandId command;
    const char* topic;   // of the help page
    const char* prompt;  // for the status bar
    const char* tip;     // for a toolbar button
};

// A command as things stand. One that nobody handles is greyed.
struct Handler {
    std::function<void()> run;
    bool enabled = false;
    std::optional<bool> checked;
};

// A row of a target's command table.
template <typename Target>
struct CommandRule {
    CommandId command;
    void (*run)(Target&);
    bool (*enabled)(const Target&) = nullptr;  // none: always
    bool (*checked)(const Target&) = nullptr;  // none: it has no check mark
};

template <typename Target>
Handler FindHandler(std::span<const CommandRule<Target>> rules, CommandId command, Target& target) {
    for (const CommandRule<Target>& rule : rules) {
        if (rule.command != command)
            continue;
        return {.run = [&] { rule.run(target); },
                .enabled = !rule.enabled || rule.enabled(target),
                .checked = rule.checked ? std::optional(rule.checked(target)) : std::nullopt};
    }
    return {};
}

}  // namespace orbaxw
