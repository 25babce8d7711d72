#include "app/framework/run_dialog.h"

#include "app/framework/message_box.h"
#include "res/string_table.h"

namespace orbaxw {

RunDialog::RunDialog(std::string_view title, const char* topic)
    : Dialog(title, topic), button_(Button("Cancel", [this] {
          reply_ = Reply::Cancel;
          accept();
      })) {
    QTimer::singleShot(0, this, [this] { RunToTheEnd(); });
}

void RunDialog::RunToTheEnd() {
    ReportingFailures([this] { Run(); });
    running_ = false;
    Refresh();
    button_->setText(text::kDoneButton);
    button_->setFocus();
}

Reply RunDialog::OnMessage(ZipMessage message, unsigned parameter, std::string_view text) {
    Note(message, parameter, text);
    if (pump_.IsDue()) {
        Refresh();
        pump_.ProcessMessages();
    }
    return reply_;
}

void RunDialog::Refresh() {
    ShowProgress();
    if (newLines_.empty())
        return;
    results_->ReplaceTail(keptLines_, std::exchange(newLines_, {}));
    keptLines_ = results_->Lines().size();
}

bool RunDialog::StandsForEntry(WarningCode code) {
    return code != WarningCode::UnexpectedSize && code != WarningCode::NoMemoryForComment &&
           code != WarningCode::TemporaryDirectoryMissing;
}

std::string& RunDialog::LastLine() {
    if (newLines_.empty())
        newLines_.push_back(results_->Lines()[--keptLines_]);
    return newLines_.back();
}

void RunDialog::done(int result) {
    if (!running_)
        Dialog::done(result);
}

bool RunDialog::event(QEvent* event) {
    // The engine is asking a question: the user should see how far it has come.
    if (event->type() == QEvent::WindowBlocked && running_)
        Refresh();
    return Dialog::event(event);
}

void RunDialog::keyPressEvent(QKeyEvent* event) {
    // An Enter or Escape meant for the dialog before this one must not stop the run.
    if (!running_)
        Dialog::keyPressEvent(event);
}

}  // namespace orbaxw
