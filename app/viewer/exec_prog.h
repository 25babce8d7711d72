// The temporary copies of viewed entries, and the programs that show them.
#pragma once

#include <QTimer>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/shell/child_process.h"
#include "base/temp_file.h"

namespace orbaxw {

struct ExecProg {
    std::string copy;
    ChildProcess program;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// A copy goes when its program has ended, and stays when that outlives us. A program that succeeds
// at once has probably handed the file to another, so its copy stays until we quit.
class ViewerCopies {
public:
    ViewerCopies();
    ~ViewerCopies() { OnTimer(); }

    void AddTempDir(ExecProg viewer);

    // True while we may yet delete a file of this name.
    bool Holds(const std::string& copy) const;

private:
    void OnTimer();

    std::vector<ExecProg> running_;
    std::map<std::string, FileRemover> handedOn_;
    QTimer timer_;
};

}  // namespace orbaxw
