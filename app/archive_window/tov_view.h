// The grid of an archive window: one row for each entry, in the order of the current sort.
#pragma once

#include <functional>
#include <vector>

#include "app/archive_window/grid_record.h"
#include "app/archive_window/zip_file_doc.h"
#include "app/framework/commands.h"
#include "app/framework/qt.h"

namespace orbaxw {

class CTovView : public QTableView {
public:
    // What the view asks of the frame around it.
    struct Host {
        std::function<void(CommandId)> post;
        std::function<void()> updateNumbers;
        std::function<void(const QPoint&)> showContextMenu;
    };

    CTovView(std::unique_ptr<ZipFileDoc> document, Host host);

    ZipFileDoc& GetDocument() const { return *document_; }
    const std::vector<GridRecord>& Rows() const;

    // Builds the rows anew, in the archive's present order; a descending sort lists it backwards.
    void LoadGrid();

    // Sorting by a key takes its direction from the settings.
    void SortBy(SortKey key);
    void SetDescending(bool descending);
    void DefaultSort();
    SortKey GetSortKey() const { return sortKey_; }
    bool IsDescending() const { return descending_; }

    // In the order of the rows.
    EntryIndices AllEntries() const;
    EntryIndices SelectedEntries() const;

    Totals GetTotals() const;
    Totals GetSelectedTotals() const;
    size_t SelectedCount() const;
    bool IsOnlyFirstRowSelected() const;

    // Adds to the selection.
    void SelectWhere(const std::function<bool(const GridRecord&)>& matches);

    // Leaves no row selected and none current.
    void ClearAll();

    // After the view preferences were accepted.
    void OnUpdate();

    ColumnWidths GetGridWidths() const;
    void ZoomIn();
    void ZoomOut();
    void ChooseFont();

protected:
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class Model;

    std::vector<bool> SelectedRows() const;
    void ShowAsSettingsSay();
    void SetZoom(int zoom);

    std::unique_ptr<ZipFileDoc> document_;
    Host host_;
    Model* model_;
    SortKey sortKey_ = SortKey::None;
    bool descending_ = false;
};

}  // namespace orbaxw
