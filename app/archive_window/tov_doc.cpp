/*
 * Wraps one open archive and its grid in an MDI window. The view owns the archive, so the path and
 * state are reached through it. Reload() reads the archive again after a change and, if that
 * fails, destroys the window; the caller must then drop its reference.
 */
#include "app/archive_window/tov_doc.h"

#include "app/framework/qt_text.h"
#include "engine/busy_lock.h"

namespace orbaxw {

CTovDoc::CTovDoc(std::unique_ptr<ZipFileDoc> holder, CTovView::Host host)
    : view_(new CTovView(std::move(holder), std::move(host))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(view_);
    setWindowTitle(ToQt(GetPathName()));
    setWindowIcon(QApplication::windowIcon());
}

bool CTovDoc::Reload(Order order) {
    if (!Holder().ReloadZipFile()) {
        Destroy();
        return false;
    }
    order == Order::Sorted ? view_->DefaultSort() : view_->LoadGrid();
    return true;
}

void CTovDoc::Destroy() {
    // Hiding hands the menu bar's window buttons back and activates the next window.
    hide();
    mdiArea()->removeSubWindow(this);
    delete this;
}

void CTovDoc::closeEvent(QCloseEvent* event) {
    // While the engine is busy the user can't close the window; Destroy() bypasses this check.
    if (IsKvLocked())
        event->ignore();
    else
        QMdiSubWindow::closeEvent(event);
}

}  // namespace orbaxw
