#include "app/select/select_dialogs.h"

#include "base/frontend.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

// What the next dialog starts with.
RangeChoice lastSize;
Range lastDateRange = Range::Below;
bool Case = false;
bool Paths = false;

}  // namespace

RangeDialog::RangeDialog(const char* title, const QStringList& comparisons, const char* unit,
                         RangeChoice start)
    : Dialog(title, "select"), choice_(std::move(start)) {
    auto* comparison = new QComboBox;
    comparison->addItems(comparisons);
    comparison->setCurrentIndex(static_cast<int>(choice_.range));
    QLabel* joint = Text("and");
    joint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::array<QWidget*, 3> upper{comparison, first_, Text(unit)};
    const std::array<QWidget*, 3> lower{joint, second_, Text(unit)};
    auto* grid = new QGridLayout;
    for (int column = 0; column < std::ssize(upper); ++column) {
        grid->addWidget(upper[column], 0, column);
        grid->addWidget(lower[column], 1, column);
    }
    SetContents(grid, {OkButton(), CancelButton()});
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const auto showLower = [this, lower](int chosen) {
        choice_.range = static_cast<Range>(chosen);
        for (QWidget* widget : lower)
            widget->setVisible(IsBetween());
    };
    showLower(comparison->currentIndex());
    connect(comparison, &QComboBox::currentIndexChanged, showLower);
}

Tag_Size::Tag_Size(CTovView& view)
    : RangeDialog("Select by file size", {"Less than", "Equal to", "Greater than", "Between"},
                  "bytes", lastSize),
      view_(view) {}

void Tag_Size::accept() {
    const uint64_t first = LeadingNumber(Trim(choice_.first));
    const uint64_t second = LeadingNumber(Trim(choice_.second));
    if (choice_.first.empty())
        return Refuse(first_, text::kInvalidSize);
    if (IsBetween() && choice_.second.empty())
        return Refuse(second_, text::kInvalidSize);
    if (IsBetween() && second < first)
        return Refuse(first_, text::kInvalidRange);
    lastSize = choice_;
    view_.SelectWhere(
        [&](const GridRecord& row) { return IsInRange(row.size, choice_.range, first, second); });
    Dialog::accept();
}

Tag_Date::Tag_Date(CTovView& view)
    : RangeDialog("Select by file date", {"Before", "Equal to", "After", "Between"},
                  "(Format MM/DD/YY)", {lastDateRange}),
      view_(view) {}

void Tag_Date::accept() {
    const ParsedDate first = AsciiDateToUINT(choice_.first);
    const ParsedDate second = AsciiDateToUINT(choice_.second);
    if (first.error)
        return Refuse(first_, first.error);
    if (IsBetween() && second.error) {
        GuiMessage(second.error);
        return Refuse(second_, text::kInvalidDate);
    }
    if (IsBetween() && second.date < first.date)
        return Refuse(first_, text::kInvalidRange);
    lastDateRange = choice_.range;
    view_.SelectWhere([&](const GridRecord& row) {
        return IsInRange(DateOf(row.time), choice_.range, first.date, second.date);
    });
    Dialog::accept();
}

Tag_Name::Tag_Name(CTovView& view)
    : Dialog("Select by filename", "select"),
      view_(view),
      rule_{.caseSensitive = Case, .ignorePaths = Paths} {
    SetContents(Column({Titled("&Filename or pattern:", pattern_),
                        Check("&Case sensitive", rule_.caseSensitive),
                        Check("Ignore &path names", rule_.ignorePaths)}),
                {OkButton(), CancelButton()});
    SetWidth(kNarrowWidth);
}

void Tag_Name::accept() {
    if (rule_.pattern.empty())
        return Refuse(pattern_, text::kNoFilespec);
    Case = rule_.caseSensitive;
    Paths = rule_.ignorePaths;
    view_.SelectWhere([this](const GridRecord& row) { return rule_.Matches(row.name); });
    Dialog::accept();
}

}  // namespace orbaxw
