// The dialog in which the user chooses what goes into an archive.
#pragma once

#include <string>

#include "app/compress/file_browser.h"
#include "app/compress/new_archive.h"
#include "app/compress/spec_list.h"
#include "app/framework/dialog.h"
#include "app/settings/option_words.h"

namespace orbaxw {

class CAddFiles : public Dialog {
public:
    CAddFiles(AddTarget target, const std::string& filter);

    // Asks, and then compresses. False when the user cancelled.
    bool Run();

    void accept() override;

protected:
    // For the wizard's page, which lays out a few of the controls in its own way.
    CAddFiles(AddTarget target, std::vector<FilterRow> types, const char* topic);

    FileBrowser* Browser() const { return browser_; }
    QPushButton* AddFilesButton();
    QPushButton* AddDirectoryButton();
    QGroupBox* ListGroup(std::initializer_list<LayoutItem> furtherButtons);

    // After OK: asks for the password if one is wanted, and runs the engine.
    void Compress();

    void keyReleaseEvent(QKeyEvent* event) override;

    bool password_ = false;

private:
    QLayout* AddButtons();
    QLayout* Choices();
    QPushButton* ListButton(const char* text, std::function<void()> action);

    void Add(const Specs& entries);
    void OnAddFilter(bool exclude);
    void OnAddListFile();
    void OnManualAdd();
    void OnToggle();
    void OnRemove();
    void OnRemoveAll();

    bool CheckTempDrive();
    bool CheckList();

    AddTarget target_;
    AddMode mode_ = AddMode::Add;
    bool move_ = false;
    bool comment_ = false;
    std::string workingDirectory_;
    FileBrowser* browser_;
    LineList* list_ = new LineList(QListView::ExtendedSelection);
};

}  // namespace orbaxw
