/*
 * Shows an archive's entries as rows and keeps their sort, selection, fonts and sizes. Sorting
 * reorders the archive itself, after which LoadGrid() copies its entries into the model; a
 * descending view merely reverses that copy. Rows carry the index of their entry, so a selection
 * can be turned into entries whatever the order. ViewSetup supplies the preferences and takes the
 * zoom back, while commands, menus and displayed numbers go through the Host callbacks.
 */
#include "app/archive_window/tov_view.h"

#include <QFontDialog>
#include <algorithm>

#include "app/framework/help_window.h"
#include "app/framework/qt_text.h"
#include "app/prompts/wait_dialogs.h"
#include "app/settings/grid_font.h"

namespace orbaxw {
namespace {

// In the order of SortKey.
constexpr SortCode kSortCodes[] = {kSortByName,  kSortByExtension, kSortBySize,  kSortByDate,
                                   kSortByRatio, kSortByCrc,       kSortByOffset};

// The zoom is the row height in pixels. Stepping up works from 32 or less, so it ends at 35 at
// most; stepping down works from 15 or more, so it ends at 12 at least.
constexpr int kZoomStep = 3;
constexpr int kZoomInUpTo = 32;
constexpr int kZoomOutAbove = 14;
constexpr int kRowPadding = 5;
constexpr int kTitlePadding = 4;
constexpr size_t kRowsPerProgressStep = 150;

}  // namespace

// Only the cells on screen are ever formatted.
class CTovView::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<GridRecord>& Rows() const { return rows_; }

    void SetRows(std::vector<GridRecord> rows) {
        // The rows may only change between these two calls. A reset makes attached views drop
        // their selection and current row.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& /*parent*/) const override {
        return static_cast<int>(rows_.size());
    }

    int columnCount(const QModelIndex& /*parent*/) const override { return kColumnCount; }

    QVariant data(const QModelIndex& index, int role) const override {
        const GridField& field = GridFields[index.column()];
        if (role == Qt::DisplayRole)
            return ToQt(field.text(rows_[index.row()]));
        if (role == Qt::TextAlignmentRole && field.isNumber)
            return (Qt::AlignRight | Qt::AlignVCenter).toInt();
        // An invalid value leaves any other role to the view's defaults.
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return GridFields[section].title;
        // Row numbers come from the base class, which counts from 1.
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<GridRecord> rows_;
};

CTovView::CTovView(std::unique_ptr<ZipFileDoc> document, Host host)
    : document_(std::move(document)), host_(std::move(host)), model_(new Model(this)) {
    // The model must be in place before the widths and hidden columns are set, since the header
    // has no columns until then.
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollMode(ScrollPerPixel);
    setFont(LoadFontFromIni(font()));
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum could otherwise keep the rows taller than a small zoom asks for.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int column = 0; column < kColumnCount; ++column)
        setColumnWidth(column, ViewSetup.Widths[column]);
    SetZoom(ViewSetup.Zoom);
    ShowAsSettingsSay();
    // This loads the first rows and so calls host_.updateNumbers() while the view is still being
    // constructed. The host must not count on a finished document at that point.
    SortBy(ViewSetup.InitialSort);
    connect(this, &QTableView::doubleClicked, [this] { host_.post(CommandId::OpenEntry); });
}

const std::vector<GridRecord>& CTovView::Rows() const {
    return model_->Rows();
}

void CTovView::LoadGrid() {
    const KvZipFile& archive = document_->Archive();
    std::vector<GridRecord> rows;
    rows.reserve(archive.GetFileCount());
    CProgressDlg progress(archive.GetFileCount());
    for (const central_fib* entry : archive.GetCentralPtrs()) {
        // With steps of 150 rows the position is set to 1, 151, 301 and so on, which spares the
        // dialog an update for every entry.
        if (rows.size() % kRowsPerProgressStep == 0)
            progress.SetPosition(rows.size() + 1);
        rows.emplace_back(*entry, archive.GetFileFormatType());
    }
    // The archive keeps its ascending order; only the copied rows are turned round.
    if (descending_)
        std::ranges::reverse(rows);
    model_->SetRows(std::move(rows));
    // Resetting the model clears the selection without a selectionChanged signal, so the numbers
    // must be refreshed here.
    host_.updateNumbers();
}

void CTovView::SortBy(SortKey key) {
    const Direction* direction = ViewSetup.DirectionOf(key);
    sortKey_ = key;
    // A key without a direction in the settings is shown ascending.
    descending_ = direction && *direction == Direction::Descending;
    DefaultSort();
}

void CTovView::SetDescending(bool descending) {
    // exchange() returns the old value, so an unchanged direction costs no reload and keeps the
    // selection. The settings are not touched, and the next SortBy() takes its direction from them
    // again.
    if (std::exchange(descending_, descending) != descending)
        LoadGrid();
}

void CTovView::DefaultSort() {
    // sortKey_ indexes kSortCodes directly, so that table has to follow the enum, with None
    // sorting by offset.
    document_->Archive().SortZipFile(kSortCodes[static_cast<int>(sortKey_)]);
    LoadGrid();
}

// Asking Qt row by row would take time in proportion to the number of ranges for each.
std::vector<bool> CTovView::SelectedRows() const {
    std::vector<bool> selected(Rows().size());
    for (const QItemSelectionRange& range : selectionModel()->selection())
        std::fill_n(selected.begin() + range.top(), range.height(), true);
    return selected;
}

EntryIndices CTovView::AllEntries() const {
    EntryIndices entries;
    for (const GridRecord& row : Rows())
        entries.push_back(row.index);
    return entries;
}

EntryIndices CTovView::SelectedEntries() const {
    const std::vector<bool> selected = SelectedRows();
    EntryIndices entries;
    for (size_t row = 0; row < selected.size(); ++row) {
        if (selected[row])
            entries.push_back(Rows()[row].index);
    }
    return entries;
}

Totals CTovView::GetTotals() const {
    Totals totals;
    for (const GridRecord& row : Rows())
        totals.Add(row);
    return totals;
}

Totals CTovView::GetSelectedTotals() const {
    const std::vector<bool> selected = SelectedRows();
    Totals totals;
    for (size_t row = 0; row < selected.size(); ++row) {
        if (selected[row])
            totals.Add(Rows()[row]);
    }
    return totals;
}

size_t CTovView::SelectedCount() const {
    return GetSelectedTotals().files;
}

bool CTovView::IsOnlyFirstRowSelected() const {
    // The count is tested first because front() needs at least one row.
    return SelectedCount() == 1 && SelectedRows().front();
}

void CTovView::SelectWhere(const std::function<bool(const GridRecord&)>& matches) {
    const std::vector<bool> before = SelectedRows();
    const int count = static_cast<int>(before.size());
    QItemSelection runs;
    for (int row = 0; row < count; ++row) {
        const int first = row;
        // Already selected rows join the runs, so they survive the clearing below. If rows 1, 2
        // and 4 of six qualify, the runs are 1 to 2 and 4 to 4; the outer loop's own step passes
        // over the row that ended a run.
        while (row < count && (before[row] || matches(Rows()[row])))
            ++row;
        if (row > first)
            runs.select(model_->index(first, 0), model_->index(row - 1, kColumnCount - 1));
    }
    // Merging two large selections takes quadratic time; replacing an empty one does not.
    clearSelection();
    selectionModel()->select(runs, QItemSelectionModel::Select);
}

void CTovView::ClearAll() {
    // The current row goes too, or the next selection or key would start from it.
    selectionModel()->clear();
}

void CTovView::OnUpdate() {
    ShowAsSettingsSay();
    // With the key unchanged nothing is reloaded, so the selection stays. A view sorted otherwise
    // by hand goes back to the preferred key.
    if (sortKey_ != ViewSetup.InitialSort)
        SortBy(ViewSetup.InitialSort);
}

void CTovView::ShowAsSettingsSay() {
    setShowGrid(ViewSetup.GridLines);
    verticalHeader()->setVisible(ViewSetup.RowNumbers);
    for (int column = 0; column < kColumnCount; ++column) {
        const auto shown = GridFields[column].shown;
        // A field without a setting has a null pointer here and is never hidden.
        setColumnHidden(column, shown && !(ViewSetup.*shown));
    }
}

ColumnWidths CTovView::GetGridWidths() const {
    ColumnWidths widths = ViewSetup.Widths;
    for (int column = 0; column < kColumnCount; ++column) {
        // Qt reports a width of 0 for a hidden column, so its saved width is kept instead.
        if (!isColumnHidden(column))
            widths[column] = columnWidth(column);
    }
    return widths;
}

void CTovView::SetZoom(int zoom) {
    ViewSetup.Zoom = zoom;
    verticalHeader()->setDefaultSectionSize(zoom);
    horizontalHeader()->setFixedHeight(zoom + kTitlePadding);
    // The view has to lay out its headers again to take up the new fixed height.
    updateGeometries();
}

void CTovView::ZoomIn() {
    const int zoom = verticalHeader()->defaultSectionSize();
    SetZoom(zoom <= kZoomInUpTo ? zoom + kZoomStep : zoom);
}

void CTovView::ZoomOut() {
    const int zoom = verticalHeader()->defaultSectionSize();
    SetZoom(zoom > kZoomOutAbove ? zoom - kZoomStep : zoom);
}

void CTovView::ChooseFont() {
    QFontDialog dialog(font(), window());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(font());
    OfferHelp(dialog, "view");
    if (dialog.exec() != QDialog::Accepted)
        return;
    setFont(dialog.selectedFont());
    // fontInfo() gives the size of the font really in use, even if it was chosen in points. A font
    // of 13 pixels gives rows of 18, replacing the former zoom.
    SetZoom(fontInfo().pixelSize() + kRowPadding);
    SaveFontToIni(font());
}

void CTovView::selectionChanged(const QItemSelection& /*selected*/,
                                const QItemSelection& /*deselected*/) {
    // This replaces the base handling, which works out a region to repaint from the changed
    // ranges; one update of the whole viewport costs the same however many there are.
    viewport()->update();
    host_.updateNumbers();
}

void CTovView::keyPressEvent(QKeyEvent* event) {
    // The numeric pad's Delete carries the keypad modifier and counts too; with Shift, Ctrl or Alt
    // the key goes to the base class.
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & ~Qt::KeypadModifier))
        host_.post(CommandId::RecordDelete);
    else
        QTableView::keyPressEvent(event);
}

void CTovView::contextMenuEvent(QContextMenuEvent* event) {
    host_.showContextMenu(event->globalPos());
}

}  // namespace orbaxw
