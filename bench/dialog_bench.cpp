// dialog_bench add ARCHIVE DIR, or dialog_bench extract ARCHIVE DIR: one run inside the real
// progress dialog. Prints the seconds from its first paint to its end.

#include <chrono>
#include <cstdio>
#include <numeric>

#include "app/compress/add_stat.h"
#include "app/extract/test_ext.h"
#include "app/prompts/gui_input.h"

using namespace orbaxw;
using Clock = std::chrono::steady_clock;

namespace {

// A timer without an interval fires each time the event loop has dealt with its waiting events.
// The first tick starts the clock, and the first that finds the run over stops it and closes the
// dialog, which lets DoModal return.
Clock::duration TimeRun(RunDialog& dialog) {
    Clock::time_point start;
    Clock::duration taken{};
    QTimer watch;
    watch.callOnTimeout([&] {
        if (start == Clock::time_point())
            start = Clock::now();
        if (dialog.IsRunning())
            return;
        taken = Clock::now() - start;
        dialog.accept();
    });
    watch.start();
    dialog.DoModal();
    return taken;
}

Clock::duration Add(const std::string& archive, const std::string& directory) {
    // These settings are global, so they are in place before the dialog is built.
    ZipSetup.Recurse = true;
    ZipSetup.Path = StoredPath::Relative;
    AddStat dialog(
        {.target = {archive}, .specs = {AllFilesOf(directory)}, .workingDirectory = directory});
    return TimeRun(dialog);
}

Clock::duration Extract(const std::string& archive, const std::string& directory) {
    // Files left by an earlier extraction are overwritten, so the same directory can serve again.
    UnzipSetup.NameConflicts = Conflict::Overwrite;
    ZipFileDoc document;
    if (!document.LoadZipFile(archive))
        std::exit(EXIT_FAILURE);
    // Holds 0 up to the file count less one, which selects every entry.
    EntryIndices entries(document.Archive().GetFileCount());
    std::iota(entries.begin(), entries.end(), 0);
    TestExt dialog(document, entries, directory);
    return TimeRun(dialog);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 3 || (words[0] != "add" && words[0] != "extract")) {
        std::fputs("usage: dialog_bench add|extract ARCHIVE DIR\n", stderr);
        return EXIT_FAILURE;
    }
    // Must come before the QApplication, which picks its platform plugin as it is constructed.
    if (Environment("DISPLAY").empty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication qt(argc, argv);
    const GuiFrontend frontend;
    const auto run = words[0] == "add" ? Add : Extract;
    const std::chrono::duration<double> taken =
        run(sysGetFullPath(words[1]), sysGetFullPath(words[2]));
    std::printf("%.4f\n", taken.count());
    // The time is printed even for a run that failed; only the exit status tells the two apart.
    return ExitCode == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
