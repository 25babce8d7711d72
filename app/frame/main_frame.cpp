/*
 * Builds the main window and keeps its bars in step with the archive windows inside it. Commands,
 * files picked through the menus and dropped files go through router_, which runs them later from
 * the event loop, one at a time, and then calls PostUpdate(). That starts the update_ timer, which
 * ends in UpdateBars(), where title, menus, toolbar and number panes are set afresh from
 * ActiveDocument(). The same timer settles the debt noted in keysOwed_, so the keys are handed
 * back only after the Hide event that caused it has been dealt with.
 */
#include "app/frame/main_frame.h"

#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include "app/framework/controls.h"
#include "app/framework/message_box.h"
#include "base/text.h"
#include "engine/busy_lock.h"
#include "engine/sfx/sfx_types.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr QSize kFirstSize(1060, 640);
constexpr int kNumbersWidth = 190;
constexpr int kWindowOffset = 20;

QString NumbersText(const Totals& totals) {
    return ToQt(Fill(text::kFilesAndBytes, totals.files, AddCommas(totals.bytes)));
}

// By way of bytes, since a file's name need not be UTF-8.
std::vector<std::string> LocalFiles(const QMimeData& dragged) {
    std::vector<std::string> names;
    for (const QUrl& url : dragged.urls()) {
        // The fully encoded path is pure ASCII, so Latin-1 loses nothing. Decoding it gives the
        // raw bytes: caf%E9 ends in the single byte E9, which is not valid UTF-8.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (url.isLocalFile())
            names.push_back(sysGetFullPath(path.toStdString()));
    }
    return names;
}

// Only ever as a copy: the other program must not delete what we have yet to store.
bool AcceptFiles(QDropEvent& event) {
    // Where the source does not offer a copy, setDropAction() falls back on another action, so the
    // result is read back before the event is accepted.
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(!IsKvLocked() && event.dropAction() == Qt::CopyAction &&
                      event.mimeData()->hasUrls());
    return event.isAccepted();
}

}  // namespace

CMainFrame::CMainFrame(Host host)
    : host_(std::move(host)),
      router_(host_.findHandler, [this] { PostUpdate(); }),
      menus_(*this, *windows_, router_, [this](const std::string& path) {
          router_.PostTask([this, path] { host_.open(path); });
      }) {
    LoadSetup();
    addFilter_ = LoadAddFilter();
    CreateSfxList();
    // Has to follow LoadSetup(): the destructor saves the zoom only if it differs from the loaded
    // one.
    zoomAtStart_ = ViewSetup.Zoom;

    SetMainWindow(this);
    setAcceptDrops(true);
    setCentralWidget(windows_);
    addToolBar(toolbar_);
    CreateStatusBar();
    resize(kFirstSize.boundedTo(screen()->availableSize()));
    setWindowTitle(text::kMainTitle);

    // With no interval set, the timer fires once the event loop has worked through what is
    // waiting.
    update_.setSingleShot(true);
    update_.callOnTimeout([this] { UpdateBars(); });
    connect(windows_, &QMdiArea::subWindowActivated, &update_, [this] { PostUpdate(); });
    qApp->installEventFilter(this);
    // The window system may yet hand the keys to a dialog that has gone.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* window) {
        if (window && !window->isVisible())
            OweKeys();
    });
    PostUpdate();
}

CMainFrame::~CMainFrame() {
    // Windows still hide while the frame is taken down, and those events must not reach
    // eventFilter() once the members are going.
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    if (ViewSetup.Zoom != zoomAtStart_)
        SaveZoom();
    // The windows report to members that go before Qt would destroy them.
    for (CTovDoc* document : Documents())
        document->Destroy();
    SetMainWindow(nullptr);
}

void CMainFrame::CreateStatusBar() {
    prompt_ = new PathLabel(text::kIdlePrompt);
    statusBar()->addWidget(prompt_, 1);
    for (QLabel* pane : {archiveNumbers_, selectionNumbers_}) {
        pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        pane->setMinimumWidth(kNumbersWidth);
        statusBar()->addPermanentWidget(pane);
    }
}

// The cast holds only while everything put into windows_ is a CTovDoc, as AddDocument() sees to.
std::vector<CTovDoc*> CMainFrame::Documents() const {
    std::vector<CTovDoc*> documents;
    for (QMdiSubWindow* window : windows_->subWindowList())
        documents.push_back(static_cast<CTovDoc*>(window));
    return documents;
}

// The area can be without a current window although some are open. The last entry of the
// activation history, the window used most recently, then takes its place.
CTovDoc* CMainFrame::ActiveDocument() const {
    QMdiSubWindow* active = windows_->currentSubWindow();
    const auto byUse = windows_->subWindowList(QMdiArea::ActivationHistoryOrder);
    return static_cast<CTovDoc*>(active || byUse.empty() ? active : byUse.back());
}

CTovDoc* CMainFrame::AddDocument(std::unique_ptr<ZipFileDoc> holder) {
    if (const CTovDoc* active = ActiveDocument())
        ViewSetup.Widths = active->View().GetGridWidths();
    auto* document = new CTovDoc(
        std::move(holder),
        {.post = [this](CommandId command) { router_.Post(command); },
         .updateNumbers = [this] { PostUpdate(); },
         .showContextMenu = [this](const QPoint& position) { menus_.ShowContextMenu(position); }});

    const QRect room = windows_->viewport()->rect();
    // The new window is not counted yet, so the first one gets 0. In an area 400 high the divisor
    // is 201: the fourth window is shifted by 60, the twelfth by 220 % 201 = 19. The added 1 keeps
    // the divisor above zero when the area has no height.
    const int offset =
        kWindowOffset * static_cast<int>(Documents().size()) % (room.height() / 2 + 1);
    connect(document, &QMdiSubWindow::windowStateChanged, &update_, [this] { PostUpdate(); });
    windows_->addSubWindow(document);
    // Only the top left corner moves; the bottom right one stays in the corner of the area.
    document->setGeometry(room.adjusted(offset, offset, 0, 0));
    document->show();
    windows_->setActiveSubWindow(document);
    return document;
}

void CMainFrame::PostUpdate() {
    update_.start();
}

void CMainFrame::UpdateBars() {
    // The flag is cleared before the call, so a window that hides in the meantime can set it
    // again.
    if (std::exchange(keysOwed_, false))
        GiveKeysBack();
    const CTovDoc* document = ActiveDocument();
    // Qt itself adds the name of a window that fills the frame.
    const bool needsName = document && !document->isMaximized();
    setWindowTitle(text::kMainTitle + (needsName ? " - " + document->windowTitle() : ""));
    menus_.Update(document);
    router_.Update(*toolbar_);
    archiveNumbers_->setText(document ? NumbersText(document->View().GetTotals()) : "");
    selectionNumbers_->setText(document ? NumbersText(document->View().GetSelectedTotals()) : "");
}

// Where no window manager does it, nothing is active once a dialog or box has gone, and the keys
// reach nobody. They go back to the dialog below, else to the frame, unless a window has them.
void CMainFrame::GiveKeysBack() {
    QWidget* owner = TopWindow();
    // An active window that is already hidden counts as none.
    const QWidget* active = QApplication::activeWindow();
    if ((!active || !active->isVisible()) && owner->isVisible() && !owner->isMinimized())
        owner->activateWindow();
}

void CMainFrame::OweKeys() {
    keysOwed_ = true;
    PostUpdate();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Only top-level windows matter here, and of those not pop-ups or tool tips. The event is
    // merely watched: the result is false, so it goes on to its receiver.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip)
            OweKeys();
    }
    return false;
}

bool CMainFrame::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // An empty tip brings the idle prompt back, and so does a tip that arrives while another
    // window is active.
    const QString prompt = static_cast<QStatusTipEvent*>(event)->tip();
    prompt_->setText(prompt.isEmpty() || !isActiveWindow() ? text::kIdlePrompt : prompt);
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // While a command or task holds the lock, closing is refused, or the frame would go from under
    // the running work.
    event->setAccepted(!IsKvLocked());
}

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) {
    AcceptFiles(*event);
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const std::vector<std::string> names = LocalFiles(*event->mimeData());
    if (!AcceptFiles(*event) || names.empty())
        return;
    const QPoint position = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The task runs after the drop event is gone, so it holds copies of the names and the
    // position. The target is looked up only then, which avoids keeping a pointer to a window that
    // may have closed.
    router_.PostTask([=, this] { host_.drop(names, DocumentAt(position), shift); });
}

CTovDoc* CMainFrame::DocumentAt(const QPoint& position) const {
    // childAt() gives the innermost widget, so the search climbs until it meets an archive window.
    // Over the bars or the empty area it runs out of parents and the result is null.
    for (QWidget* widget = childAt(position); widget; widget = widget->parentWidget()) {
        if (auto* document = dynamic_cast<CTovDoc*>(widget))
            return document;
    }
    return nullptr;
}

}  // namespace orbaxw
