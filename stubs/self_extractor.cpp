// The program inside every self-extractor. Its stub starts it as: orbsfx MODE ARCHIVE ARGUMENT...
#include <cstdlib>
#include <span>
#include <vector>

#include "base/text.h"
#include "engine/engine_api.h"
#include "engine/sfx/wsfx_opts.h"
#include "stubs/console.h"

namespace orbaxw {
namespace {

constexpr int kFailure = 2;

// What the stubs without a record do, and the one whose record is missing.
WsfxOpts PlainOptions() {
    WsfxOpts options;
    options.subdir = true;
    options.messages = true;
    return options;
}

Words OptionWords(const WsfxOpts& options, bool asksForPassword) {
    Words words{"EXTRACT"};
    if (options.subdir)
        words.emplace_back("DIRECTORIES");
    if (options.overwrite != OverwriteMode::Prompt)
        words.emplace_back(options.overwrite == OverwriteMode::All ? "OVERWRITE"
                                                                   : "OVERWRITE=NEVER");
    if (asksForPassword)
        words.emplace_back("PASSWORD");
    return words;
}

// Whoever made the archive wrote this command, so the user sees it and decides.
int OfferCommand(const std::string& command, const std::string& directory) {
    if (command.empty() ||
        !Console::Confirm(Concat({"Run this command in ", directory, "?\n    ", command, "\n"})))
        return EXIT_SUCCESS;
    if (sysSetCurrentDirectory(directory) && std::system(command.c_str()) == 0)
        return EXIT_SUCCESS;
    GuiMessage("The command failed.");
    return kFailure;
}

int SelfExtract(Console& console, std::string_view mode, const std::string& path,
                std::string directory) {
    WsfxOpts options = PlainOptions();
    if (WsfxOpts stored; mode == "WIN16" && stored.Read(path))
        options = stored;
    if (directory.empty())
        directory = options.path;
    console.SetQuiet(!options.messages);
    if (!options.caption.empty())
        Console::Say(options.caption);

    KvZipFile archive;
    archive.SetName(path);
    archive.OpenZip();
    archive.ReadZipDir();
    if (!directory.empty() && !CreateDirectories(directory))
        Error(ErrorCode::CannotCreate, directory);

    // Keeping every existing file leaves the engine with nothing done, which is no failure here.
    const int failed =
        ExtractZipFile(&console, &archive, OptionWords(options, mode != "MINIDOS"), {}, directory);
    if (failed && !console.HasOnlySkipped())
        return kFailure;
    if (ExitCode != 0) {
        GuiMessage("Not every file could be extracted.");
        return EXIT_FAILURE;
    }
    return OfferCommand(options.commandLine, sysGetFullPath(directory));
}

enum class Request { Extract, Help, Misuse };

// The user may ask for help, and name one directory: behind "--" when it begins with "-".
Request ReadArguments(std::span<char* const> arguments, std::string& directory,
                      std::string& problem) {
    std::vector<std::string_view> directories;
    bool optionsEnded = false;
    for (const std::string_view argument : arguments) {
        if (optionsEnded || !argument.starts_with('-')) {
            directories.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            return Request::Help;
        } else {
            problem = Concat({"Unknown option ", argument, "\n"});
            return Request::Misuse;
        }
    }
    if (directories.size() > 1)
        return Request::Misuse;
    if (!directories.empty())
        directory = directories.front();
    return Request::Extract;
}

}  // namespace
}  // namespace orbaxw

int main(int argc, char** argv) {
    using namespace orbaxw;
    Console console;
    InstallFrontend(&console);
    const std::string usage =
        Concat({"usage: ", argc > 2 ? argv[2] : "NAME.EXE",
                " [DIRECTORY]\nThis self-extracting archive extracts its files, into DIRECTORY "
                "when one is given."});
    std::string directory;
    std::string problem;
    const Request request =
        argc < 3 ? Request::Misuse : ReadArguments({argv + 3, argv + argc}, directory, problem);
    if (request == Request::Help) {
        Console::Say(usage);
        return EXIT_SUCCESS;
    }
    if (request == Request::Misuse) {
        GuiMessage(problem + usage);
        return kFailure;
    }
    try {
        return SelfExtract(console, argv[1], argv[2], directory);
    } catch (const CZipFileException& failure) {
        ErrorMsgBox(failure.Code(), failure.Text());
        return kFailure;
    }
}
