// orbaxw [FILE...], or orbaxw --dde COMMAND.

#include <algorithm>
#include <cstdio>

#include "app/tov_app.h"
#include "res/string_table.h"

using namespace orbaxw;

namespace {

bool HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !Environment(name).empty(); });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<DdeCommand> command;
    if (words.size() == 2 && words[0] == "--dde") {
        command = ParseDdeCommand(words[1]);
        const DdeReply reply = command ? SendDdeCommand(words[1]) : DdeReply::Refused;
        if (reply != DdeReply::NoServer)
            return reply == DdeReply::Taken ? EXIT_SUCCESS : EXIT_FAILURE;
        words.clear();
    }
    if (!HasDisplay()) {
        std::fprintf(stderr, "%s\n", text::kNoDisplay);
        return EXIT_FAILURE;
    }

    // Every argument is the name of a file, so Qt gets none.
    int programOnly = 1;
    const QApplication qt(programOnly, argv);
    CTovApp app;
    app.InitInstance(words, QApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    if (command)
        app.OnDDECommand(*command);
    return QApplication::exec();
}
