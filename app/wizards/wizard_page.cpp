/*
 * Frames the wizard pages and runs them in sequence. A page is a modal dialog whose result code is
 * read as a Turn, and Back has a code of its own beside Qt's two. RunSteps calls a step, reads its
 * Turn and moves on, back or out.
 */
#include "app/wizards/wizard_page.h"

#include "base/frontend.h"
#include "base/sys_file.h"
#include "base/text.h"
#include "res/string_table.h"
#include "res/wizard_texts.h"

namespace orbaxw {
namespace {

constexpr char kBack[] = "< &Back";
constexpr int kIconSize = 96;
constexpr int kPageLines = 16;

}  // namespace

QPushButton* BackButton(QDialog& page) {
    // The code is neither Accepted nor Rejected, so QDialog emits neither signal, and a page that
    // stores its input on accepted leaves it unstored.
    return Button(kBack, [&page] { page.done(static_cast<int>(Turn::Back)); });
}

void WizardPage::SetPage(QBoxLayout* contents, const char* forward, bool hasBack) {
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize));
    icon->setAlignment(Qt::AlignTop);
    contents->addStretch(1);
    QBoxLayout* page = Row({icon, Growing(contents)});
    page->insertSpacing(1, fontMetrics().height());
    // In a horizontal row the strut sets a least height, which keeps short pages from shrinking:
    // 16 lines of 15 pixels make 240.
    page->addStrut(kPageLines * fontMetrics().lineSpacing());

    QPushButton* next = OkButton(forward);
    if (hasBack)
        SetContents(page, {BackButton(*this), next, CancelButton()});
    else
        SetContents(page, {next, CancelButton()});
    SetWidth(kWideWidth);
    next->setDefault(true);
    next->setFocus();
}

WizardFileDialog::WizardFileDialog(Kind kind, const char* title, const char* filter,
                                   const char* explanation)
    : FileDialog(
          {.kind = kind, .title = title, .topic = "wizard", .filter = filter, .extension = "ZIP"}) {
    AddHeading(Paragraph(explanation));
    AddFooting(Text(Trim(text::kExtWizNext)));
    setLabelText(Accept, "&Next >");
    // Shown for the look of the other pages, but disabled, since no step comes before this one.
    Buttons()->addButton(kBack, QDialogButtonBox::ActionRole)->setEnabled(false);
}

void WizardFileDialog::accept() {
    if (EqualsNoCase(TypedName(), "*.zip") || TypedName() == "*.*")
        GuiMessage(text::kSelectZipFile);
    FileDialog::accept();
}

bool WizardFileDialog::OnFileNameOK(const std::string& path) {
    // An existing file is refused for Save alone, where the name is to become a new archive; Open
    // needs one that exists.
    const bool taken = acceptMode() == AcceptSave && sysAccess(path);
    if (taken)
        GuiMessage(text::kZipFileExists);
    return !taken;
}

bool RunSteps(const std::vector<std::function<Turn()>>& steps) {
    // Answers of Next, Back, Next, Next, Next over three steps run 0, 1, 0, 1, 2 and return true.
    // The first step must not answer Back, as the index is unsigned and has nothing below 0.
    for (size_t step = 0; step < steps.size();) {
        const Turn turn = steps[step]();
        if (turn == Turn::Cancel)
            return false;
        step = turn == Turn::Back ? step - 1 : step + 1;
    }
    return true;
}

}  // namespace orbaxw
