// The dialogs that edit the settings. Each works on a copy, which OK stores.
#pragma once

#include <optional>

#include "app/framework/dialog.h"
#include "app/settings/setup.h"

namespace orbaxw {

class Zip_Preferences : public Dialog {
public:
    // To have the temporary directory changed, it opens Directories at once and on that field.
    explicit Zip_Preferences(bool askTempDirectory = false);

    void accept() override;

private:
    QGroupBox* ArchiveBitGroup();
    QComboBox* DriveList();
    void OnDirectories(bool focusTemp);

    Zipsetup setup_ = ZipSetup;
};

class Zip_Dirs : public Dialog {
public:
    explicit Zip_Dirs(bool focusTemp);

    void accept() override;

private:
    Zipsetup setup_ = ZipSetup;
};

class Unzip_Preferences : public Dialog {
public:
    // A foreign archive has neither attributes nor a label to restore.
    explicit Unzip_Preferences(bool foreignArchive);

    void accept() override;

private:
    Unzipsetup setup_ = UnzipSetup;
};

class View_Preferences : public Dialog {
public:
    // The widths are those of the active window.
    explicit View_Preferences(const std::optional<ColumnWidths>& widths);

    void accept() override;

private:
    void ShowDirection();

    Viewsetup setup_ = ViewSetup;
    std::optional<ColumnWidths> widths_;
    bool descending_ = false;
    RadioGroup* order_;
};

}  // namespace orbaxw
