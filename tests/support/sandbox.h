// A directory of its own for each test, and the other programs that tests check us against.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orbaxw::test {

// Contents by path below a directory.
using Files = std::map<std::string, std::string>;

struct ShellResult {
    int status = 0;
    std::string output;  // standard output and standard error
};

// While it lives its directory is the current one, and temporary files, settings and drives are
// its own. It leaves nothing behind.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    std::string Path(std::string_view name = {}) const;

    // Makes the directories on the way.
    void Write(std::string_view name, std::string_view contents) const;
    void Write(const Files& files) const;
    void MakeDirectory(std::string_view name) const;
    void Remove(std::string_view name) const;

    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;

    // Every file below the directory; none when it is missing.
    Files Tree(std::string_view directory) const;

    // What lies below the sandbox's $TMPDIR.
    Files TemporaryFiles() const { return Tree("../tmp"); }

    // Until the sandbox ends.
    void SetEnvironment(const std::string& name, const std::string& value);

    ShellResult TryShell(const std::string& command) const;

    // These return the output, and throw it when the command or the script fails.
    std::string Shell(const std::string& command) const;
    std::string Python(std::string_view script) const;

private:
    std::string root_;
    std::string previousDirectory_;
    std::map<std::string, std::optional<std::string>> previousEnvironment_;
};

}  // namespace orbaxw::test
