// The dialogs that stand in while a load takes long. A quick one never shows them.
#pragma once

#include "app/framework/dialog.h"
#include "app/framework/event_pump.h"
#include "app/framework/progress_bar.h"
#include "base/messages.h"

namespace orbaxw {

class PatientDialog : public Dialog {
protected:
    explicit PatientDialog(std::string_view title) : Dialog(title, "open") {}

    void KeepAlive();

    // Only the end of the work takes it away.
    void reject() override {}

private:
    EventPump pump_{EventPump::kPatience};
};

// The engine's target for as long as it lives.
class CWaitDlg : public PatientDialog, public MessageTarget {
public:
    CWaitDlg();

    Reply OnMessage(ZipMessage message, unsigned parameter, std::string_view text) override;
    void reject() override { reply_ = Reply::Cancel; }

private:
    ScopedTarget target_{this};
    Reply reply_ = Reply::GoOn;
};

class CProgressDlg : public PatientDialog {
public:
    explicit CProgressDlg(size_t count);

    void SetPosition(size_t position);

private:
    CProgressBar* bar_ = new CProgressBar;
};

}  // namespace orbaxw
