#include "app/framework/line_list.h"

#include <algorithm>

#include "app/framework/qt_text.h"

namespace orbaxw {

class LineList::Model : public QAbstractListModel {
public:
    Model(QListView* view, QIcon icon)
        : QAbstractListModel(view), view_(view), icon_(std::move(icon)) {}

    const std::vector<std::string>& Lines() const { return lines_; }

    void ReplaceTail(size_t firstRow, std::vector<std::string> lines) {
        beginResetModel();
        lines_.resize(firstRow);
        if (firstRow == 0)
            longest_.clear();
        for (std::string& line : lines) {
            if (line.size() > longest_.size())
                longest_ = line;
            lines_.push_back(std::move(line));
        }
        MeasureRows();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return ToQt(lines_[index.row()]);
        if (role == Qt::DecorationRole && !icon_.isNull())
            return icon_;
        return role == Qt::SizeHintRole ? rowSize_ : QVariant();
    }

private:
    // Every row is as wide as the longest line, so that only that line is ever measured.
    void MeasureRows() {
        const QFontMetrics metrics = view_->fontMetrics();
        const int height = metrics.height() + metrics.descent();
        rowSize_ = QSize(metrics.horizontalAdvance(ToQt(longest_)) + 2 * height, height);
    }

    QListView* view_;
    QIcon icon_;
    std::vector<std::string> lines_;
    std::string longest_;
    QSize rowSize_;
};

LineList::LineList(SelectionMode mode, const QIcon& icon) : model_(new Model(this, icon)) {
    setModel(model_);
    setSelectionMode(mode);
    setUniformItemSizes(true);
    setIconSize(QSize(fontMetrics().height(), fontMetrics().height()));
    setTextElideMode(Qt::ElideNone);
}

const std::vector<std::string>& LineList::Lines() const {
    return model_->Lines();
}

void LineList::SetLines(std::vector<std::string> lines) {
    model_->ReplaceTail(0, std::move(lines));
}

void LineList::ReplaceTail(size_t firstRow, std::vector<std::string> lines) {
    model_->ReplaceTail(firstRow, std::move(lines));
    scrollToBottom();
}

std::vector<size_t> LineList::SelectedRows() const {
    std::vector<size_t> rows;
    for (const QModelIndex& index : selectedIndexes())
        rows.push_back(index.row());
    std::ranges::sort(rows);
    return rows;
}

std::vector<std::string> LineList::SelectedLines() const {
    std::vector<std::string> lines;
    for (const size_t row : SelectedRows())
        lines.push_back(Lines()[row]);
    return lines;
}

void LineList::SelectRow(size_t row) {
    selectionModel()->setCurrentIndex(model_->index(static_cast<int>(row)),
                                      QItemSelectionModel::Select);
}

void LineList::OnSelectionChange(const std::function<void()>& action) {
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, action);
    connect(model_, &QAbstractItemModel::modelReset, this, action);
    action();
}

void LineList::OnDoubleClick(std::function<void(const std::string&)> action) {
    connect(this, &QListView::doubleClicked,
            [this, action = std::move(action)](const QModelIndex& index) {
                // A copy: the action may replace the lines.
                action(std::string(Lines()[index.row()]));
            });
}

}  // namespace orbaxw
