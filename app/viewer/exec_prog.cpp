/*
 * Watches the viewers that were started and deletes their temporary copies when they end. The
 * timer runs only while there is a program to watch, so AddTempDir starts it and OnTimer stops it.
 */
#include "app/viewer/exec_prog.h"

#include <algorithm>

namespace orbaxw {
namespace {

constexpr std::chrono::seconds kPeriod{1};
constexpr std::chrono::seconds kFirstSeconds{5};

}  // namespace

ViewerCopies::ViewerCopies() {
    timer_.setInterval(kPeriod);
    timer_.callOnTimeout([this] { OnTimer(); });
}

void ViewerCopies::AddTempDir(ExecProg viewer) {
    running_.push_back(std::move(viewer));
    if (!timer_.isActive())
        timer_.start();
}

bool ViewerCopies::Holds(const std::string& copy) const {
    return handedOn_.contains(copy) || std::ranges::count(running_, copy, &ExecProg::copy) > 0;
}

void ViewerCopies::OnTimer() {
    std::erase_if(running_, [this](const ExecProg& viewer) {
        // Poll reports the end only once, so the entry has to leave the list in this same pass.
        const ChildProcess::State state = viewer.program.Poll();
        if (state == ChildProcess::State::Running)
            return false;
        // The copy is deleted at the end of this call unless the remover moves on to handedOn_. A
        // success after 2 seconds keeps the file, one after 8 does not.
        FileRemover remover(viewer.copy);
        const auto age = std::chrono::steady_clock::now() - viewer.started;
        if (state == ChildProcess::State::Succeeded && age < kFirstSeconds)
            handedOn_.emplace(viewer.copy, std::move(remover));
        return true;
    });
    if (running_.empty())
        timer_.stop();
}

}  // namespace orbaxw
