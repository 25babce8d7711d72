// Which program the desktop opens a file with.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbaxw {

// A program and its arguments. No shell ever sees them.
using Arguments = std::vector<std::string>;

// The file's type is told from its name. Nothing when no application is registered for it.
std::optional<Arguments> AssociatedCommand(const std::string& file);

// A command line that the user typed, with the file as one more argument. NOTEPAD.EXE stands for
// the desktop's text editor.
std::optional<Arguments> TypedCommand(const std::string& commandLine, const std::string& file);

constexpr char kTextEditor[] = "NOTEPAD.EXE";

}  // namespace orbaxw
