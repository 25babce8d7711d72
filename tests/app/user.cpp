/*
 * Plays a person at the program's windows: it sends clicks and keys to the widgets and reads their
 * texts back. A modal dialog blocks the command that opened it, so its answer is queued in
 * expected_ beforehand. Watch, rearmed by a timer that also fires in nested event loops, hands the
 * dialog to the front entry and turns exceptions into test failures. Commands such as Choose, Drop
 * and PressKey end in Settle, so that a query made next sees the finished state. Start has to come
 * before anything that uses Frame() or View(), since both go through app_.
 */
#include "tests/app/user.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include "app/framework/run_dialog.h"
#include "app/prompts/wait_dialogs.h"

namespace orbaxw::test {
namespace {

constexpr char kBox[] = "(message box)";
constexpr int kPatienceInMs = 60000;

// Drops the shortcut after the tab and the mnemonic marks: "&Open\tCtrl+O" becomes "Open", and "A
// && B" becomes "A & B".
std::string Caption(QString text) {
    return text.section('\t', 0, 0)
        .replace(QRegularExpression("&(.)"), "\\1")
        .trimmed()
        .toStdString();
}

template <typename Control>
std::vector<Control*> Visible(const QWidget& window) {
    // The focus chain is a ring, so the walk ends when it comes round to the window. Its order
    // gives the numbers that Field and List count by, so a changed tab order renumbers the
    // controls.
    std::vector<Control*> controls;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        auto* control = dynamic_cast<Control*>(next);
        if (control && control->isVisibleTo(&window) && control->window() == window.window())
            controls.push_back(control);
    }
    return controls;
}

// Takes the first visible match. Inside a step the exception reaches Watch, which reports it
// together with what the dialog says.
template <typename Item>
Item& Captioned(const auto& items, const std::string& caption) {
    for (Item* item : items) {
        if (item->isVisible() && Caption(item->text()) == caption)
            return *item;
    }
    throw std::runtime_error("nothing is called " + caption);
}

Lines EnabledEntries(const QWidget& menu) {
    Lines captions;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            captions.push_back(Caption(action->text()) + (action->isChecked() ? " *" : ""));
    }
    return captions;
}

// The place of the line in `lines` is used as the row number, so `lines` must be in the model's
// order. Of equal lines the first is taken.
QPoint PositionOf(QAbstractItemView& view, const Lines& lines, const std::string& line) {
    const auto row = std::ranges::find(lines, line);
    if (row == lines.end())
        throw std::runtime_error("no line says " + line);
    const QModelIndex index = view.model()->index(static_cast<int>(row - lines.begin()), 0);
    // Scrolling comes first, because visualRect depends on the scroll position. The intersection
    // keeps the point on screen: a row 400 wide in a viewport 100 wide is clicked near 50, not at
    // 200.
    view.scrollTo(index);
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

void ClickTwice(QAbstractItemView& view, const QPoint& position) {
    // An item view accepts a double click only on the item that was pressed before it, and
    // otherwise treats it as a mere press.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, position);
}

}  // namespace

QAbstractButton& Window::Button(const std::string& caption) const {
    return Captioned<QAbstractButton>(Visible<QAbstractButton>(widget_), caption);
}

QLineEdit& Window::Field(size_t number) const {
    // With too few fields at() throws, which fails the step instead of reading past the end.
    return *Visible<QLineEdit>(widget_).at(number);
}

LineList& Window::List(size_t number) const {
    return *Visible<LineList>(widget_).at(number);
}

Lines Window::Labels() const {
    Lines texts;
    for (const QLabel* label : Visible<QLabel>(widget_))
        texts.push_back(label->text().toStdString());
    return texts;
}

const Window& Window::Press(const std::string& caption) const {
    QAbstractButton& button = Button(caption);
    EXPECT_TRUE(button.isEnabled()) << caption;
    // Near the left edge, because a check box or radio button reacts only on its mark and text,
    // which may end well before the middle of the widget.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    return *this;
}

const Window& Window::Type(const std::string& text, size_t field) const {
    // Without a window manager nobody gives the focus back after a box.
    QApplication::setActiveWindow(&widget_);
    Field(field).setFocus();
    Field(field).clear();
    QTest::keyClicks(&Field(field), ToQt(text));
    // An open popup takes the mouse and the keyboard, so the completions would get in the way of
    // the next press.
    if (QWidget* completions = QApplication::activePopupWidget())
        completions->hide();
    return *this;
}

const Window& Window::Key(Qt::Key key) const {
    QTest::keyClick(widget_.focusWidget() ? widget_.focusWidget() : &widget_, key);
    return *this;
}

const Window& Window::Combo(int item) const {
    // This is the object name that Qt's own file dialog gives to its list of filters. Other
    // dialogs get their first visible combo box.
    auto* combo = widget_.findChild<QComboBox*>("fileTypeCombo");
    combo = combo ? combo : Visible<QComboBox>(widget_).at(0);
    // Home makes the result independent of the item chosen before: item 2 is Home, Down, Down.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int step = 0; step < item; ++step)
        QTest::keyClick(combo, Qt::Key_Down);
    return *this;
}

const Window& Window::Click(const std::string& line, size_t list) const {
    LineList& lines = List(list);
    lines.setFocus();
    // With Control the click toggles one line of an extended selection and keeps the others, so
    // clicking the same line twice undoes it.
    QTest::mouseClick(lines.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      PositionOf(lines, lines.Lines(), line));
    return *this;
}

const Window& Window::DoubleClick(const std::string& line, size_t list) const {
    ClickTwice(List(list), PositionOf(List(list), List(list).Lines(), line));
    return *this;
}

User::User() {
    // The environment has to be complete before qt_ is made, since QApplication picks its platform
    // in the constructor.
    box_.SetEnvironment("QT_QPA_PLATFORM", "offscreen");
    box_.SetEnvironment("QT_LOGGING_RULES", "default.warning=false");
    for (const char* name :
         {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "XDG_RUNTIME_DIR"})
        box_.SetEnvironment(name, box_.Path("../data"));
    // The types of files are the system's; the applications for them are the test's.
    box_.Shell("mkdir -m 700 ../data; ln -s /usr/share/mime ../data/mime");
    // QApplication keeps references to argc and argv, so they must live as long as it does; hence
    // static.
    static char name[] = "orbaxw";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    qt_.emplace(argc, argv);
    Watch();
}

User::~User() {
    for (const Expected& missing : expected_)
        ADD_FAILURE() << "never shown: " << missing.title;
    // Widgets must go before the QApplication. Both are reset here because expected_ and inHand_
    // are declared later and would otherwise be destroyed first, while the timer of Watch could
    // still refer to them.
    app_.reset();
    qt_.reset();
}

void User::Watch() {
    // Anew each time, so that it also looks while a step is waiting for a dialog of its own.
    QTimer::singleShot(0, qApp, [this] { Watch(); });
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A dialog in hand is skipped because its step may be running an event loop, in which this
    // function is called again for the same dialog.
    if (!dialog || inHand_.contains(dialog) || dynamic_cast<PatientDialog*>(dialog))
        return;
    const auto* run = dynamic_cast<RunDialog*>(dialog);
    // A running RunDialog is left alone until it ends, unless the front entry was queued by
    // ExpectDuringRun and TargetWindow is set.
    const bool interrupt = TargetWindow && !expected_.empty() && expected_.front().duringRun;
    if (run && run->IsRunning() && !interrupt)
        return;

    inHand_.insert(dialog);
    // Message boxes go by one fixed name whatever their title, so that ExpectBox can tell them
    // from other dialogs.
    const std::string title =
        qobject_cast<QMessageBox*>(dialog) ? kBox : dialog->windowTitle().toStdString();
    try {
        // Only the front entry counts, and its title need only be a beginning: "Add" accepts "Add
        // Files", and an empty title accepts any dialog.
        if (expected_.empty() || !title.starts_with(expected_.front().title))
            throw std::runtime_error("unexpected");
        // The entry leaves the queue before its step runs, because the step may open another
        // dialog, which must find its own entry in front.
        const Step step = std::move(expected_.front().step);
        expected_.pop_front();
        step(Window(*dialog));
    } catch (const std::exception& failure) {
        const Lines said = run ? Window(*dialog).List().Lines() : Window(*dialog).Labels();
        ADD_FAILURE() << title << testing::PrintToString(said) << ": " << failure.what();
        // Without this the command that opened the dialog would never return and the test would
        // hang.
        dialog->done(QDialog::Rejected);
    }
    // A later dialog may be given the same address and would be ignored if the entry stayed.
    inHand_.erase(dialog);
}

void User::Start(const Lines& words, bool shift) {
    Quit();
    app_.emplace().InitInstance(words, shift);
    Settle();
}

void User::Quit() {
    if (!app_)
        return;
    // Leaves by the menu as a user would, so a dialog that comes up on exit must be expected
    // beforehand.
    Choose("File", "Exit");
    EXPECT_TRUE(Frame().isHidden());
    app_.reset();
}

void User::Expect(const std::string& title, Step step) {
    expected_.push_back({title, std::move(step)});
}

void User::ExpectPress(const std::string& title, const std::string& button) {
    Expect(title, [=](const Window& dialog) { dialog.Press(button); });
}

void User::ExpectBox(const std::string& text, const std::string& button) {
    Expect(kBox, [=](const Window& box) {
        // The cast relies on Watch giving the name kBox to message boxes.
        EXPECT_THAT(static_cast<QMessageBox&>(box.Widget()).text().toStdString(), HasSubstr(text));
        box.Press(button);
    });
}

void User::ExpectFileName(const std::string& title, const std::string& name, int type) {
    Expect(title, [=](const Window& dialog) { dialog.Combo(type).Type(name).Key(Qt::Key_Return); });
}

void User::ExpectAdding(const Lines& files, const Lines& options) {
    Expect("Add Files", [=](const Window& dialog) {
        for (const std::string& file : files)
            dialog.DoubleClick(file, kFiles);
        for (const std::string& option : options)
            dialog.Press(option);
        dialog.Press("OK");
    });
}

void User::ExpectRun() {
    Expect("", [this](const Window& dialog) {
        // The empty title lets any dialog in, so this lookup does the checking: it throws when no
        // button is called "Done", before results_ is touched.
        dialog.Button("Done");
        results_ = dialog.List().Lines();
        dialog.Press("Done");
    });
}

void User::ExpectDuringRun(Step step) {
    expected_.push_back({"", std::move(step), true});
}

void User::Settle() {
    constexpr int kRounds = 6;
    // Handling one event may post others, hence several rounds. Deferred deletions are sent by
    // hand, since processEvents does not deliver them when called outside an event loop.
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void User::WaitUntil(const std::function<bool()>& condition) {
    // Waiting processes events, so Watch goes on answering dialogs meanwhile.
    EXPECT_TRUE(QTest::qWaitFor(condition, kPatienceInMs));
}

QMenu& User::OpenMenu(const std::string& title) {
    QMenu& menu = *Captioned<QAction>(Frame().menuBar()->actions(), title).menu();
    // popup returns at once, where exec would block until the menu closes. It also announces the
    // menu, which lets the program bring the entries up to date.
    menu.popup({});
    return menu;
}

void User::Choose(const std::string& menu, const std::string& entry) {
    QMenu& open = OpenMenu(menu);
    QAction& action = Captioned<QAction>(open.actions(), entry);
    EXPECT_TRUE(action.isEnabled()) << entry;
    // Returns only after any dialog that the entry opens has been closed, so its answer must
    // already be queued.
    QTest::mouseClick(&open, Qt::LeftButton, {}, open.actionGeometry(&action).center());
    // A click on a disabled entry leaves the menu open.
    open.hide();
    Settle();
}

void User::PressButton(const std::string& tip) {
    auto* bar = Frame().findChild<QToolBar*>();
    QAction& action = Captioned<QAction>(bar->actions(), tip);
    EXPECT_TRUE(action.isEnabled()) << tip;
    QTest::mouseClick(bar->widgetForAction(&action), Qt::LeftButton);
    Settle();
}

void User::PressKey(QKeyCombination keys) {
    // Pending changes of activation are handled first, so that the focus window is the current
    // one.
    Settle();
    QWindow* window = QGuiApplication::focusWindow();
    if (!window)
        ADD_FAILURE() << "no window takes the keys";
    else
        QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
    Settle();
}

bool User::KeyShows(QKeyCombination keys, const std::string& title) {
    bool shown = false;
    // The step refers to a local variable, so it must not outlive this call: either it has run, or
    // it is taken off the queue below. It can run only if no earlier expectation is waiting in
    // front of it.
    Expect(title, [&](const Window& dialog) {
        shown = true;
        dialog.Press("Cancel");
    });
    PressKey(keys);
    if (!shown)
        expected_.pop_back();
    return shown;
}

void User::Drop(const Lines& names, QWidget& place, Qt::KeyboardModifiers keys) {
    QList<QUrl> urls;
    for (const std::string& name : names)
        urls << QUrl::fromLocalFile(ToQt(box_.Path(name)));
    QMimeData data;
    data.setUrls(urls);
    const QPoint position = place.mapTo(&Frame(), place.rect().center());
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, keys);
    QDropEvent drop(position, Qt::CopyAction, &data, Qt::LeftButton, keys);
    // Both events are handled before sendEvent returns, so `data` may live on the stack.
    QApplication::sendEvent(&Frame(), &enter);
    QApplication::sendEvent(&Frame(), &drop);
    Settle();
}

QPoint User::RowPosition(const std::string& name) {
    return PositionOf(View(), Column(), name);
}

void User::ClickRows(const Lines& names) {
    // The first click has no modifier and replaces the selection; exchange then leaves Control for
    // the rest, which add to it. No names leave the selection as it was.
    Qt::KeyboardModifiers keys;
    for (const std::string& name : names)
        QTest::mouseClick(View().viewport(), Qt::LeftButton,
                          std::exchange(keys, Qt::ControlModifier), RowPosition(name));
    Settle();
}

void User::DoubleClickRow(const std::string& name) {
    ClickTwice(View(), RowPosition(name));
    Settle();
}

Lines User::MenuBar() {
    return EnabledEntries(*Frame().menuBar());
}

Lines User::EnabledIn(const std::string& menu) {
    QMenu& open = OpenMenu(menu);
    open.hide();
    return EnabledEntries(open);
}

Lines User::ContextMenu() {
    QContextMenuEvent click(QContextMenuEvent::Mouse, {}, {});
    // The menu is read after the event returns, so the view has to show it without waiting for a
    // choice.
    QApplication::sendEvent(View().viewport(), &click);
    QWidget* menu = QApplication::activePopupWidget();
    menu->hide();
    return EnabledEntries(*menu);
}

Lines User::EnabledButtons() {
    Lines tips;
    for (const QAction* action : Frame().findChild<QToolBar*>()->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            tips.push_back(action->text().toStdString());
    }
    return tips;
}

Lines User::StatusBar() {
    Lines panes;
    for (const QLabel* pane : Frame().statusBar()->findChildren<QLabel*>())
        panes.push_back(pane->text().toStdString());
    return panes;
}

CTovView& User::View() {
    if (!app_->ActiveDocument())
        throw std::runtime_error("no archive is open");
    return app_->ActiveDocument()->View();
}

QWidget& User::Background() {
    return *Frame().statusBar();
}

Lines User::Titles() {
    Lines titles;
    for (const CTovDoc* document : app_->Documents())
        titles.push_back(document->windowTitle().remove(ToQt(box_.Path() + "/")).toStdString());
    return titles;
}

Lines User::Column(int column) {
    const QAbstractItemModel& model = *View().model();
    Lines cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.push_back(model.index(row, column).data().toString().toStdString());
    return cells;
}

Lines User::Selected() {
    Lines names;
    // Selected entries are indexes into the archive, not rows, so the sorting of the view does not
    // matter here.
    for (const unsigned entry : View().SelectedEntries())
        names.push_back(View().GetDocument().Archive().Entries()[entry].name);
    return names;
}

void User::MakeZip(const std::string& name, const Files& files) {
    // Backwards, so that the stored order is not the sorted one.
    std::string script = "import zipfile\nz = zipfile.ZipFile('" + name + "', 'w', 8)\n";
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        script += "z.writestr('" + file->first + "', '" + file->second + "')\n";
    box_.Python(script + "z.close()");
}

Files User::Unzipped(const std::string& name, const std::string& password) {
    // Files left from an earlier call would otherwise show up in the tree.
    box_.Remove("../unzipped");
    box_.Python("import zipfile\nzipfile.ZipFile('" + name + "').extractall('../unzipped', pwd=b'" +
                password + "')");
    return box_.Tree("../unzipped");
}

}  // namespace orbaxw::test
