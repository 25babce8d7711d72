// The dialogs that add rows to the selection by their size, their date or their name.
#pragma once

#include <string>

#include "app/archive_window/tov_view.h"
#include "app/framework/dialog.h"
#include "app/select/select_rules.h"

namespace orbaxw {

struct RangeChoice {
    Range range = Range::Below;
    std::string first;
    std::string second;
};

// A comparison and one value, or two for Between.
class RangeDialog : public Dialog {
protected:
    RangeDialog(const char* title, const QStringList& comparisons, const char* unit,
                RangeChoice start);

    bool IsBetween() const { return choice_.range == Range::Between; }

    RangeChoice choice_;
    QLineEdit* first_ = Edit(choice_.first);
    QLineEdit* second_ = Edit(choice_.second);
};

class Tag_Size : public RangeDialog {
public:
    explicit Tag_Size(CTovView& view);

    void accept() override;

private:
    CTovView& view_;
};

class Tag_Date : public RangeDialog {
public:
    explicit Tag_Date(CTovView& view);

    void accept() override;

private:
    CTovView& view_;
};

class Tag_Name : public Dialog {
public:
    explicit Tag_Name(CTovView& view);

    void accept() override;

private:
    CTovView& view_;
    NameRule rule_;
    QLineEdit* pattern_ = Edit(rule_.pattern);
};

}  // namespace orbaxw
