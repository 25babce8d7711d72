#include "tests/support/sandbox.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orbaxw::test {

namespace fs = std::filesystem;

Sandbox::Sandbox()
    : root_(fs::canonical(fs::temp_directory_path()) / "orbaxw-test-XXXXXX"),
      previousDirectory_(fs::current_path()) {
    if (!mkdtemp(root_.data()))
        throw std::runtime_error("cannot make " + root_);
    for (const char* directory : {"/work", "/tmp", "/config"})
        fs::create_directory(root_ + directory);
    SetEnvironment("TMPDIR", root_ + "/tmp");
    SetEnvironment("XDG_CONFIG_HOME", root_ + "/config");
    SetEnvironment("ORBAX_DRIVES", "");
    SetEnvironment("LC_ALL", "C.UTF-8");
    fs::current_path(Path());
}

Sandbox::~Sandbox() {
    for (const auto& [name, value] : previousEnvironment_)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    std::error_code ignored;
    fs::current_path(previousDirectory_, ignored);
    fs::remove_all(root_, ignored);
}

std::string Sandbox::Path(std::string_view name) const {
    const fs::path work = root_ + "/work";
    return name.empty() ? work : work / name;
}

void Sandbox::Write(std::string_view name, std::string_view contents) const {
    const fs::path path = Path(name);
    fs::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << contents))
        throw std::runtime_error("cannot write " + path.string());
}

void Sandbox::Write(const Files& files) const {
    for (const auto& [name, contents] : files)
        Write(name, contents);
}

void Sandbox::MakeDirectory(std::string_view name) const {
    fs::create_directories(Path(name));
}

void Sandbox::Remove(std::string_view name) const {
    fs::remove_all(Path(name));
}

std::string Sandbox::Read(std::string_view name) const {
    const std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + Path(name));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool Sandbox::Exists(std::string_view name) const {
    return fs::exists(fs::symlink_status(Path(name)));
}

Files Sandbox::Tree(std::string_view directory) const {
    Files files;
    std::error_code missing;
    const fs::path top = Path(directory);
    for (const auto& entry : fs::recursive_directory_iterator(top, missing)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(top)] = Read(entry.path().string());
    }
    return files;
}

void Sandbox::SetEnvironment(const std::string& name, const std::string& value) {
    const char* previous = std::getenv(name.c_str());
    previousEnvironment_.try_emplace(
        name, previous ? std::optional<std::string>(previous) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
}

ShellResult Sandbox::TryShell(const std::string& command) const {
    const std::string script = "exec 2>&1 </dev/null; cd '" + Path() + "' || exit\n" + command;
    FILE* pipe = popen(script.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " + command);
    ShellResult result;
    char piece[4096];
    while (const size_t count = std::fread(piece, 1, sizeof piece, pipe))
        result.output.append(piece, count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Sandbox::Shell(const std::string& command) const {
    ShellResult result = TryShell(command);
    if (result.status != 0)
        throw std::runtime_error(command + " failed:\n" + result.output);
    return std::move(result.output);
}

std::string Sandbox::Python(std::string_view script) const {
    Write("../script.py", script);
    return Shell("python3 ../script.py");
}

}  // namespace orbaxw::test
