/*
 * Carries out an extract or test run and reports on it. Run starts the document's operation with
 * this dialog as the receiver, and Note turns the messages that come back into result lines,
 * counts and bar positions. name_ and current_ carry over between messages, since the lines about
 * an entry's outcome use the name that an earlier message set. ShowProgress copies this state to
 * the fields.
 */
#include "app/extract/test_ext.h"

#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr int kAvLines = 4;

// The further text of an authenticity record.
class CInfoDlg : public Dialog {
public:
    CInfoDlg(std::string_view title, std::string_view details, std::string_view further)
        : Dialog(title, "authenticity") {
        SetContents(ReadOnlyText(Concat({details, "\n", further})), {CancelButton("&Close")});
        SetWidth(kUsualWidth);
    }
};

}  // namespace

// Members are initialised in the order of their declaration. directory_ must therefore stay ahead
// of verb_, which is chosen by it, and avDetails_ ahead of avGroup_, which wraps it.
TestExt::TestExt(ZipFileDoc& document, EntryIndices entries, std::optional<std::string> directory)
    : RunDialog("Extract / Test Zip", "extract-status"),
      document_(document),
      entries_(std::move(entries)),
      directory_(std::move(directory)),
      verb_(directory_ ? text::kExtracting : text::kTesting) {
    SetContents(Column({Form({{".Zip File:", new PathLabel(document.GetFilename())},
                              {"Filename:", nameField_}}),
                        bar_, Growing(Results()), avGroup_,
                        Row({Text("Warnings:"), warningField_, kSpace, counterField_})}),
                {StopButton()});
    SetWidth(kWideWidth);
    avDetails_->setFixedHeight(kAvLines * fontMetrics().lineSpacing());
    avGroup_->hide();
    // With 5 entries the bar runs from 1 to 5, the values current_ takes as entries are counted.
    bar_->SetRange(1, static_cast<int64_t>(entries_.size()));
}

void TestExt::Run() {
    if (directory_)
        document_.Extract(*this, entries_, *directory_);
    else
        document_.Test(*this, entries_);
}

void TestExt::Note(ZipMessage message, unsigned parameter, std::string_view text) {
    switch (message) {
    case WM_ZIP_CURRENTFILE:
        // Only a current file counts as an entry; a created directory just replaces the name.
        ++current_;
        [[fallthrough]];
    case WM_ZIP_CREATEDIR:
        name_ = text;
        break;
    case WM_ZIP_TESTOK:
    case WM_ZIP_EXTRACTOK:
        AddLine(Concat({verb_, ": ", name_, " - OK"}));
        MoveBar();
        break;
    case WM_ZIP_WARNING:
        ++warnings_;
        AddLine(Fill(text::kEntryWarning, verb_, name_, parameter, text));
        // A warning that stands for the entry moves the bar as an OK or an error does. Others add
        // a line and leave the bar alone.
        if (StandsForEntry(static_cast<WarningCode>(parameter)))
            MoveBar();
        break;
    case WM_ZIP_ERROR:
        AddLine(Fill(text::kEntryError, verb_, name_, parameter, text));
        MoveBar();
        break;
    case WM_ZIP_SKIPEXISTING:
        OnSkipped(text::kSkippingExisting, text);
        break;
    case WM_ZIP_SKIPNEWER:
        OnSkipped(text::kSkippingNewer, text);
        break;
    case WM_ZIP_AVDETECTED:
        // The mark is appended to the line already written, so there has to be one.
        if (HasLines())
            LastLine() += text::kAuthenticMark;
        break;
    case WM_ZIP_AVINFO:
        OnAvInfo(parameter != 0, text);
        break;
    case WM_ZIP_AVEXTRA:
        // The title and details come from earlier WM_ZIP_AVINFO messages, so this message has to
        // follow them.
        if (parameter != 0)
            CInfoDlg(avVerdict_, avDetails_->toPlainText().toStdString(), text).DoModal();
        break;
    case WM_ZIP_PROCESSCOMPLETE:
        OnComplete(parameter);
        break;
    default:
        break;
    }
}

void TestExt::OnSkipped(std::string_view reason, std::string_view name) {
    AddLine(Concat({reason, name}));
    // A skipped entry is counted here, and its name comes with the message, leaving name_ as it
    // was.
    ++current_;
    MoveBar();
}

void TestExt::OnAvInfo(bool isDetail, std::string_view text) {
    AddLine(" ");
    if (!isDetail) {
        avVerdict_ = text;
        AddLine(avVerdict_);
        return;
    }
    avDetails_->setPlainText(ToQt(text));
    // The group is hidden only until the first details arrive, so the window grows once; later
    // details just replace the text.
    if (avGroup_->isHidden())
        resize(width(), height() + avGroup_->sizeHint().height());
    avGroup_->show();
}

// A cancelled disk prompt adds no line, and codes other than the two named count as done.
void TestExt::OnComplete(unsigned code) {
    if (code == kAborted) {
        AddLine(text::kUserStopped);
    } else if (code != kDiskPromptCancelled) {
        AddLine(text::kDone);
        // Sets the counter and the bar to the end even if fewer entries were counted on the way.
        current_ = entries_.size();
        MoveBar();
    }
}

void TestExt::ShowProgress() {
    nameField_->setText(ToQt(name_));
    counterField_->setText(ToQt(Fill(text::kCounter, current_, entries_.size())));
    warningField_->setText(ToQt(warnings_));
}

void ExtractTest(ZipFileDoc& document, EntryIndices entries, std::optional<std::string> directory) {
    // An empty list would also give the bar a range of 1 to 0.
    if (!entries.empty())
        TestExt(document, std::move(entries), std::move(directory)).DoModal();
}

}  // namespace orbaxw
