/*
 * Builds the modal dialogs about an archive as a whole: its figures, its comment, and the prompts
 * for a new place or name. A constructor lays out the fields and buttons; the caller then runs the
 * dialog and reads the answer. Both prompts rest on TextPrompt, whose edit is tied to the string
 * that Ask() hands out.
 */
#include "app/archive_window/archive_dialogs.h"

#include <QFontDatabase>

#include "app/framework/file_dialog.h"
#include "base/ratio.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// The trailing blank keeps a right-aligned figure off the edge of its column.
QLabel* Figure(const std::string& value) {
    QLabel* label = Text(value + " ");
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

ZipStats::ZipStats(const Totals& totals) : Dialog(".ZIP File Statistics", "statistics") {
    const unsigned ratio = GetRatio(totals.compressedBytes, totals.bytes);
    SetContents(Form({{"Files in .ZIP:", Figure(std::to_string(totals.files))},
                      {"Uncompressed Size:", Figure(AddCommas(totals.bytes))},
                      {"Compressed Size:", Figure(AddCommas(totals.compressedBytes))},
                      {"Compression Ratio:", Figure(RatioText(ratio))}}),
                {OkButton()});
    SetWidth(kNarrowWidth);
}

ZipComment::ZipComment(const std::string& comment, Mode mode)
    : Dialog(".Zip Comment", "comment"), original_(comment), edit_(ReadOnlyText(comment)) {
    edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setReadOnly(mode == ReadOnly);
    if (mode == ReadOnly) {
        SetContents(Column({edit_, Text("Read Only")}), {CancelButton("&Cancel")});
    } else {
        SetContents(edit_, {OkButton("&Save"), Button("&Delete", [this] { edit_->clear(); }),
                            CancelButton("&Cancel")});
    }
    SetWidth(kUsualWidth);
    edit_->setFocus();
}

std::string ZipComment::Comment() const {
    // The edit knows only one kind of line end; an untouched comment keeps its own.
    const QString text = edit_->toPlainText();
    // Delete empties the edit from code, which need not mark the document modified. Without the
    // test for empty text the deleted comment could come back as the original.
    const bool untouched = !edit_->document()->isModified() && !text.isEmpty();
    return untouched ? original_ : QString(text).replace("\n", "\r\n").toStdString();
}

// Escape ends a Qt dialog through reject() as well, so that way out clears the shared setting too.
void ZipComment::reject() {
    ZipSetup.Header = false;
    Dialog::reject();
}

std::optional<std::string> TextPrompt::Ask() {
    // The string is copied out, so the answer outlives a prompt that was a mere temporary.
    return DoModal() ? std::optional(text_) : std::nullopt;
}

void TextPrompt::SetFields(LayoutItem fields) {
    QPushButton* ok = OkButton();
    // The edit starts empty and textChanged reports only later changes, so the button must begin
    // disabled.
    ok->setEnabled(false);
    connect(edit_, &QLineEdit::textChanged,
            [ok](const QString& text) { ok->setDisabled(text.isEmpty()); });
    SetContents(fields, {ok, CancelButton()});
    SetWidth(kUsualWidth);
}

CFindDir::CFindDir(std::string_view fileName, bool move)
    : TextPrompt(Concat({move ? "Move - " : "Copy - ", fileName})) {
    SetFields(Form(
        {{"Copy/move to location:", Row({Field(), BrowseDirectoryButton("Browse", Field())})}}));
}

CRenameDir::CRenameDir(std::string_view fileName) : TextPrompt(Concat({"Rename - ", fileName})) {
    SetFields(Column({Form({{"Rename File:", Field()}}),
                      Text("The extension will be appended to the new .ZIP file name.")}));
}

}  // namespace orbaxw
