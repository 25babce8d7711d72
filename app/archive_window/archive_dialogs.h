// The small dialogs about an archive as a whole.
#pragma once

#include <optional>
#include <string>

#include "app/archive_window/grid_record.h"
#include "app/framework/dialog.h"

namespace orbaxw {

class ZipStats : public Dialog {
public:
    explicit ZipStats(const Totals& totals);
};

class ZipComment : public Dialog {
public:
    enum Mode { ReadOnly, Editable };

    ZipComment(const std::string& comment, Mode mode);

    std::string Comment() const;
    void reject() override;

private:
    std::string original_;
    QPlainTextEdit* edit_;
};

// Asks for one text. OK waits until there is one.
class TextPrompt : public Dialog {
public:
    std::optional<std::string> Ask();

protected:
    explicit TextPrompt(std::string_view title) : Dialog(title, "archive-file") {}

    QLineEdit* Field() const { return edit_; }
    void SetFields(LayoutItem fields);

private:
    std::string text_;
    QLineEdit* edit_ = Edit(text_);
};

class CFindDir : public TextPrompt {
public:
    CFindDir(std::string_view fileName, bool move);
};

class CRenameDir : public TextPrompt {
public:
    explicit CRenameDir(std::string_view fileName);
};

}  // namespace orbaxw
