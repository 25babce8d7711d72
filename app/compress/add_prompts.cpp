/*
 * Asks for a spec typed by hand, for a password and for the base directory of relative paths.
 * EditSpec keeps its input and hands it out through Entry, while PassDlg writes to the global
 * ZipSetup on OK and on Cancel alike, so its caller needs no result.
 */
#include "app/compress/add_prompts.h"

#include "app/compress/spec_list.h"
#include "app/framework/ini_file.h"
#include "app/settings/setup.h"
#include "base/frontend.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr char kMaskKey[] = "Mask Password";
constexpr int kLongestPassword = 260;

}  // namespace

EditSpec::EditSpec() : Dialog("Manual Add", "add") {
    SetContents(Column({Titled("&Filename or pattern:", edit_),
                        new RadioGroup({"Include", "&Exclude"}, exclude_)}),
                {OkButton(), CancelButton()});
    SetWidth(kUsualWidth);
}

std::string EditSpec::Entry() const {
    return exclude_ ? AsExclusion(text_) : AsInclusion(text_);
}

void EditSpec::accept() {
    // Tested in the inclusion form whichever button is chosen, so that an entry with no pattern in
    // it never reaches the list.
    if (AsInclusion(text_).empty())
        Refuse(edit_, text::kNoPattern);
    else
        Dialog::accept();
}

PassDlg::PassDlg()
    : Dialog("Password", "password"),
      mask_(IniFile().GetInt(kDisplaySection, kMaskKey, 1) != 0),
      edit_(PasswordEdit(password_, kLongestPassword)) {
    QCheckBox* mask = Check("&Mask Password", mask_);
    SetContents(Column({Titled("Enter &Password:", edit_), mask}), {OkButton(), CancelButton()});
    SetWidth(kNarrowWidth);
    const auto showAsChosen = [this] {
        edit_->setEchoMode(mask_ ? QLineEdit::Password : QLineEdit::Normal);
        edit_->setFocus();
    };
    // Called once by hand, because toggled fires only on a change and the stored setting has to
    // show from the start.
    showAsChosen();
    connect(mask, &QCheckBox::toggled, showAsChosen);
}

void PassDlg::accept() {
    if (password_.empty()) {
        Refuse(edit_, text::kNoPassword);
        return;
    }
    ZipSetup.PasswordWanted = true;
    ZipSetup.Password = password_;
    // The masking choice is remembered only after OK.
    WriteProfileInt(kDisplaySection, kMaskKey, mask_);
    Dialog::accept();
}

void PassDlg::reject() {
    Dialog::reject();
    ZipSetup.PasswordWanted = false;
    GuiMessage(text::kNotProtected, {.icon = BoxIcon::Information});
}

DefDirectory::DefDirectory() : PickDirDlg("Default Directory") {
    AddHeading(Paragraph(text::kRelativePath));
}

}  // namespace orbaxw
