// A list box of texts that stays quick with tens of thousands of lines.
#pragma once

#include <string>
#include <vector>

#include "app/framework/qt.h"

namespace orbaxw {

// It keeps the lines' own bytes, so a file name that is not UTF-8 comes back as it went in.
class LineList : public QListView {
public:
    explicit LineList(SelectionMode mode = SingleSelection, const QIcon& icon = {});

    const std::vector<std::string>& Lines() const;
    void SetLines(std::vector<std::string> lines);

    // Replaces the lines from that row on, and scrolls to the last.
    void ReplaceTail(size_t firstRow, std::vector<std::string> lines);

    std::vector<size_t> SelectedRows() const;
    std::vector<std::string> SelectedLines() const;
    void SelectRow(size_t row);

    // Also when the selection goes with the lines.
    void OnSelectionChange(const std::function<void()>& action);
    void OnDoubleClick(std::function<void(const std::string& line)> action);

private:
    class Model;

    Model* model_;
};

}  // namespace orbaxw
