#include "stubs/console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "base/errors.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// Texts come from the archive, and must not be able to steer the terminal or to hide anything.
void Show(FILE* stream, std::string_view text, std::string_view ending) {
    std::string shown;
    for (const char32_t c : ToCharacters(text)) {
        const bool isControl = (c < ' ' && c != '\n') || (c >= 0x7F && c < 0xA0);
        AppendCharacter(shown, isControl ? '?' : c);
    }
    std::fputs(shown.append(ending).c_str(), stream);
    std::fflush(stream);
}

std::string AskLine(std::string_view question) {
    Show(stderr, question, " ");
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != '\n' && c != EOF)
        line += static_cast<char>(c);
    if (c == EOF || !isatty(STDIN_FILENO))
        Show(stderr, "", "\n");
    return line;
}

Answer AskLetter(std::string_view question) {
    const std::string line = AskLine(question);
    if (EqualsNoCase(line, "y") || EqualsNoCase(line, "yes"))
        return Answer::Yes;
    if (EqualsNoCase(line, "a") || EqualsNoCase(line, "all"))
        return Answer::All;
    return EqualsNoCase(line, "v") || EqualsNoCase(line, "never") ? Answer::Never : Answer::No;
}

// Typing is not shown while this lives. Nor does it interrupt, so the terminal is always put back.
class EchoOff {
public:
    EchoOff() : isTerminal_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
        termios silent = saved_;
        silent.c_lflag = (silent.c_lflag & ~(ECHO | ISIG)) | ECHONL;
        if (isTerminal_)
            tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    ~EchoOff() {
        if (isTerminal_)
            tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }

private:
    termios saved_{};
    bool isTerminal_;
};

class ConsoleInput : public Input {
public:
    using Input::AskOverwriteQuestion;

    Answer AskOverwriteQuestion(const std::string& name) override {
        return AskLetter(name + " already exists. Overwrite? [y]es, [n]o, [a]ll, ne[v]er:");
    }

    // Asked once: no password is an answer too.
    std::string GetPassword() override {
        if (!password_) {
            const EchoOff echoOff;
            password_ = AskLine("Password:");
        }
        return *password_;
    }

    Answer InsertLastDiskPrompt() override { return AskForDisk("the last disk"); }
    Answer InsertSpecificDisk(unsigned number) override {
        return AskForDisk(Format("disk #%u", number));
    }

private:
    static Answer AskForDisk(const std::string& disk) {
        return Console::Confirm("Insert " + disk + ". Ready?") ? Answer::GoOn : Answer::Cancel;
    }

    std::optional<std::string> password_;
};

}  // namespace

bool Console::MessageBox(const std::string& text, const BoxStyle& style) {
    if (style.buttons != BoxButtons::Ok)
        return Confirm(text);
    if (skipped_ && text == CZipFileException(ErrorCode::NoFilesFound).what())
        onlySkipped_ = true;
    else
        Show(stderr, text, "\n");
    return true;
}

std::unique_ptr<Input> Console::NewInput() {
    return std::make_unique<ConsoleInput>();
}

Reply Console::OnMessage(ZipMessage message, unsigned /*parameter*/, std::string_view text) {
    skipped_ |= message == WM_ZIP_SKIPEXISTING;
    if (message == WM_ZIP_WARNING)
        Show(stderr, Concat({"Warning: ", text}), "\n");
    else if (message == WM_ZIP_CURRENTFILE && !quiet_)
        Say(Concat({"Extracting ", text}));
    else if (message == WM_ZIP_SKIPEXISTING && !quiet_)
        Say(Concat({"Skipping ", text}));
    return Reply::GoOn;
}

void Console::Say(std::string_view text) {
    Show(stdout, text, "\n");
}

bool Console::Confirm(std::string_view question) {
    return AskLetter(Concat({question, " [y/N]"})) == Answer::Yes;
}

}  // namespace orbaxw
