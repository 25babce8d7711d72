// The base of the dialogs in which a run of the engine takes place.
#pragma once

#include <string>
#include <vector>

#include "app/framework/dialog.h"
#include "app/framework/event_pump.h"
#include "app/framework/line_list.h"
#include "base/errors.h"
#include "base/messages.h"

namespace orbaxw {

// The run starts once the dialog is on screen. A message only changes members; the controls catch
// up with them ten times a second. Until the run is over nothing closes the dialog.
class RunDialog : public Dialog, public MessageTarget {
public:
    Reply OnMessage(ZipMessage message, unsigned parameter, std::string_view text) final;

    bool IsRunning() const { return running_; }
    void done(int result) override;

protected:
    RunDialog(std::string_view title, const char* topic);

    virtual void Run() = 0;
    virtual void Note(ZipMessage message, unsigned parameter, std::string_view text) = 0;
    virtual void ShowProgress() = 0;

    // Whether a warning comes in the place of an entry's result, and so moves the bar.
    static bool StandsForEntry(WarningCode code);

    LineList* Results() const { return results_; }
    QPushButton* StopButton() const { return button_; }

    void AddLine(std::string line) { newLines_.push_back(std::move(line)); }
    bool HasLines() const { return keptLines_ + newLines_.size() > 0; }
    std::string& LastLine();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RunToTheEnd();
    void Refresh();

    LineList* results_ = new LineList;
    QPushButton* button_;
    EventPump pump_;
    size_t keptLines_ = 0;  // of those that the list shows; the new lines follow them
    std::vector<std::string> newLines_;
    Reply reply_ = Reply::GoOn;
    bool running_ = true;
};

}  // namespace orbaxw
