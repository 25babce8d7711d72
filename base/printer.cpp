/*
 * Sends printed entries to a print job or to the end of a file. The constructor ignores SIGPIPE
 * and opens the stream, the caller writes to it, and Finish closes it and waits for the spooler.
 * Destruction without Finish kills the job.
 */
#include "base/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/text.h"

namespace orbaxw {
namespace {

bool EndsSuccessfully(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// A spooler that gives up must fail our write, not end the program.
Printer::Printer(const std::string& device) : previousPipeHandler_(std::signal(SIGPIPE, SIG_IGN)) {
    stream_ = EqualsNoCase(device, kDefaultPrinter) ? StreamFile(device, StartSpooler())
                                                    : StreamFile(device, OpenMode::Append);
}

// A job that was not finished is not printed.
Printer::~Printer() {
    if (spooler_ != 0) {
        // Killed before the pipe closes, or lp would take the end of its input for a finished job.
        kill(spooler_, SIGTERM);
        stream_ = {};
        EndsSuccessfully(spooler_);
    }
    std::signal(SIGPIPE, previousPipeHandler_);
}

bool Printer::Finish() {
    const bool closed = stream_.CloseStream() == SYS_RETURN::Success;
    // The stream is closed by now; otherwise lp would wait for more input and we for lp. Zero
    // tells the destructor that nothing is left to kill.
    return (spooler_ == 0 || EndsSuccessfully(std::exchange(spooler_, 0))) && closed;
}

FileHandle Printer::StartSpooler() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const FileHandle readEnd(ends[0]);
    FileHandle writeEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard input loses the close-on-exec flag that the pipe's own ends keep.
    posix_spawn_file_actions_adddup2(&actions, readEnd.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "lp";
    char* const arguments[] = {program, nullptr};
    const int failure = posix_spawnp(&spooler_, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure) {
        spooler_ = 0;
        return {};
    }
    return writeEnd;
}

}  // namespace orbaxw
