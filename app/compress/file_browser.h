// The upper half of the add-files dialog: drives, directories and the files that pass a filter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/framework/controls.h"
#include "app/framework/file_filter.h"
#include "app/framework/line_list.h"

namespace orbaxw {

class FileBrowser : public QWidget {
public:
    // Without file types it shows every file, and no filter.
    FileBrowser(const std::string& directory, std::vector<FilterRow> types);

    const std::string& Directory() const { return directory_; }
    const std::string& Filter() const { return filter_; }
    QLineEdit* FilterEdit() const { return filterEdit_; }
    LineList* Files() const { return files_; }

    std::vector<std::string> SelectedPaths() const;

    // The selected subdirectory, else the one that is shown.
    std::string ChosenDirectory() const;

    std::string PathOf(const std::string& name) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* FilterFields(std::vector<FilterRow> types);
    void Enter(const std::string& directory);
    void ListFiles();

    std::string directory_;
    std::string filter_ = "*.*";
    std::vector<std::string> allFiles_;

    QLineEdit* directoryEdit_ = new QLineEdit;
    QLineEdit* filterEdit_ = nullptr;
    QComboBox* drives_ = new QComboBox;
    LineList* directories_;
    LineList* files_;
};

}  // namespace orbaxw
