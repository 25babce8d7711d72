#include "app/prompts/wait_dialogs.h"

#include "res/string_table.h"

namespace orbaxw {

void PatientDialog::KeepAlive() {
    if (!pump_.IsDue())
        return;
    show();
    pump_.ProcessMessages();
}

CWaitDlg::CWaitDlg() : PatientDialog(text::kAppTitle) {
    SetContents(Text("Reading archive..."), {CancelButton("&Cancel")});
    SetWidth(kNarrowWidth);
}

Reply CWaitDlg::OnMessage(ZipMessage message, unsigned /*parameter*/, std::string_view /*text*/) {
    if (message != WM_ZIP_CHECKCANCEL)
        return Reply::GoOn;
    KeepAlive();
    return reply_;
}

CProgressDlg::CProgressDlg(size_t count) : PatientDialog("Load Progress") {
    SetContents(Column({Text("Percent Complete"), bar_}), {});
    SetWidth(kNarrowWidth);
    bar_->SetRange(1, static_cast<int64_t>(count));
}

void CProgressDlg::SetPosition(size_t position) {
    bar_->SetPosition(static_cast<int64_t>(position));
    KeepAlive();
}

}  // namespace orbaxw
