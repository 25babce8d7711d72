// The main window: menus, toolbar and status bar around the archive windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/archive_window/tov_doc.h"
#include "app/frame/frame_menus.h"
#include "app/frame/tool_tip_bar.h"
#include "app/viewer/exec_prog.h"

namespace orbaxw {

// Making it loads the settings.
class CMainFrame : public QMainWindow {
public:
    // What the frame asks of the application.
    struct Host {
        std::function<Handler(CommandId)> findHandler;
        std::function<void(const std::string& path)> open;
        std::function<void(const std::vector<std::string>& names, CTovDoc* target, bool shift)>
            drop;
    };

    explicit CMainFrame(Host host);
    ~CMainFrame() override;

    CommandRouter& Router() { return router_; }
    ViewerCopies& Viewers() { return viewers_; }
    const std::string& AddFilter() const { return addFilter_; }

    std::vector<CTovDoc*> Documents() const;

    // Null when none is open.
    CTovDoc* ActiveDocument() const;

    CTovDoc* AddDocument(std::unique_ptr<ZipFileDoc> holder);

    // Brings the bars up to date; a burst of changes costs one update.
    void PostUpdate();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override { dragMoveEvent(event); }
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateStatusBar();
    void UpdateBars();
    void OweKeys();
    void GiveKeysBack();
    CTovDoc* DocumentAt(const QPoint& position) const;

    Host host_;
    CommandRouter router_;
    ViewerCopies viewers_;
    std::string addFilter_;
    int zoomAtStart_ = 0;

    QMdiArea* windows_ = new QMdiArea;
    CToolTipBar* toolbar_ = new CToolTipBar(router_);
    FrameMenus menus_;
    QLabel* prompt_ = nullptr;
    QLabel* archiveNumbers_ = new QLabel;
    QLabel* selectionNumbers_ = new QLabel;
    QTimer update_;
    bool keysOwed_ = false;
};

}  // namespace orbaxw
