/*
 * Starts programs with posix_spawnp and follows them with waitpid. StartProgram gives either a
 * process or an error number, which StartFailureText puts into words. Someone must then poll the
 * process until it ends, or call Detach to have that done, because an ended child stays in the
 * process table until it is waited for.
 */
#include "app/shell/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "app/framework/qt.h"
#include "app/framework/qt_text.h"
#include "res/string_table.h"

namespace orbaxw {

ChildProcess::State ChildProcess::Poll() const {
    int status = 0;
    // Zero means still running. A status of 0 is a normal exit with code 0, so a signal counts as
    // failure, as does asking again after the end was reported.
    const pid_t ended = waitpid(id_, &status, WNOHANG);
    if (ended == 0)
        return State::Running;
    return ended == id_ && status == 0 ? State::Succeeded : State::Failed;
}

void ChildProcess::Detach() const {
    // The timer holds a copy, so the original object may go at once.
    if (Poll() == State::Running)
        QTimer::singleShot(std::chrono::seconds(1), qApp, [child = *this] { child.Detach(); });
}

StartResult StartProgram(const std::optional<Arguments>& command, const std::string& directory) {
    if (!command)
        return {};
    // The pointers lead into this copy's strings, which must not change until the spawn is done.
    Arguments arguments = *command;
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t id = 0;
    const int error = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? StartResult{.error = error} : StartResult{.program = ChildProcess(id)};
}

std::string StartFailureText(int error, const std::string& file) {
    switch (error) {
    case 0:
        return text::kStartNoAssociation;
    case ENOENT:
        return text::kStartFileNotFound;
    case ENOTDIR:
        return text::kStartPathNotFound;
    case ENOMEM:
        return text::kStartOutOfMemory;
    case ENOEXEC:
        return text::kStartUnknownType;
    default:
        return Fill(text::kErrorExecuting, file);
    }
}

}  // namespace orbaxw
