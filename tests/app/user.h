// Someone at the real program's windows, with a sandbox for the files and the settings.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <optional>
#include <set>

#include "app/framework/line_list.h"
#include "app/tov_app.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {

using Lines = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A dialog on screen. Captions are given without their ampersands; controls without one are counted
// from 0, among the visible ones of their kind.
class Window {
public:
    explicit Window(QWidget& widget) : widget_(widget) {}

    QWidget& Widget() const { return widget_; }
    QAbstractButton& Button(const std::string& caption) const;
    QLineEdit& Field(size_t number = 0) const;
    LineList& List(size_t number = 0) const;
    Lines Labels() const;

    const Window& Press(const std::string& caption) const;
    const Window& Type(const std::string& text, size_t field = 0) const;
    const Window& Key(Qt::Key key) const;
    const Window& Combo(int item) const;
    const Window& Click(const std::string& line, size_t list = 0) const;
    const Window& DoubleClick(const std::string& line, size_t list = 0) const;

private:
    QWidget& widget_;
};

// The lists of the add-files dialog.
enum AddList : size_t { kDirectories, kFiles, kSpecs };

// Dialogs block, so a test first says which it expects, in their order, and then gives the command.
// Any other dialog fails the test, and so does one that never comes.
class User : public testing::Test {
protected:
    using Step = std::function<void(const Window&)>;

    User();
    ~User() override;

    // Quits first, if the program is running.
    void Start(const Lines& words = {}, bool shift = false);
    void Quit();

    // The title may go on.
    void Expect(const std::string& title, Step step);
    void ExpectPress(const std::string& title, const std::string& button);
    void ExpectBox(const std::string& text, const std::string& button = "OK");
    void ExpectFileName(const std::string& title, const std::string& name, int type = 0);
    void ExpectAdding(const Lines& files, const Lines& options = {});

    // Waits for the end of a run, and keeps its lines in `results_`.
    void ExpectRun();
    void ExpectDuringRun(Step step);

    void Choose(const std::string& menu, const std::string& entry);
    void PressButton(const std::string& tip);
    // As someone at the keyboard: to whichever window has the keys, and to none when none has.
    void PressKey(QKeyCombination keys);
    // Whether the key brings up the dialog, which is then cancelled.
    bool KeyShows(QKeyCombination keys, const std::string& title);
    void Drop(const Lines& names, QWidget& place, Qt::KeyboardModifiers keys = {});
    void ClickRows(const Lines& names);
    void DoubleClickRow(const std::string& name);
    void Settle();
    void WaitUntil(const std::function<bool()>& condition);

    Lines MenuBar();
    Lines EnabledIn(const std::string& menu);
    Lines ContextMenu();
    Lines EnabledButtons();
    Lines StatusBar();

    CMainFrame& Frame() { return app_->Frame(); }
    CTovView& View();
    QWidget& Background();
    Lines Titles();
    Lines Column(int column = 0);
    Lines Selected();

    // By another program, and checked by it.
    void MakeZip(const std::string& name, const Files& files);
    Files Unzipped(const std::string& name, const std::string& password = {});

    void WriteIni(const std::string& text) { box_.Write("../config/ORBAXW.INI", text); }
    std::string Ini() { return box_.Read("../config/ORBAXW.INI"); }

    Sandbox box_;
    Lines results_;

private:
    struct Expected {
        std::string title;
        Step step;
        bool duringRun = false;
    };

    void Watch();
    QMenu& OpenMenu(const std::string& title);
    QPoint RowPosition(const std::string& name);

    std::optional<QApplication> qt_;
    std::optional<CTovApp> app_;
    std::deque<Expected> expected_;
    std::set<QWidget*> inHand_;
};

}  // namespace orbaxw::test
