// Other programs that we start. They outlive us if they want to.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "app/shell/associations.h"

namespace orbaxw {

class ChildProcess {
public:
    enum class State { Running, Succeeded, Failed };

    explicit ChildProcess(pid_t id) : id_(id) {}

    // Tells of the end only once.
    State Poll() const;

    // Has it cleared away whenever it ends.
    void Detach() const;

private:
    pid_t id_;
};

struct StartResult {
    std::optional<ChildProcess> program;
    int error = 0;  // the system's, or 0 when there was no command
};

StartResult StartProgram(const std::optional<Arguments>& command, const std::string& directory);
std::string StartFailureText(int error, const std::string& file);

}  // namespace orbaxw
