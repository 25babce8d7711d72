#include "app/framework/help_window.h"

#include <QShortcut>
#include <QTextBrowser>

#include "app/framework/controls.h"
#include "app/framework/layout.h"
#include "app/framework/message_box.h"
#include "base/sys_file.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr QSize kWindowSize(680, 600);
constexpr char kBrowserName[] = "help";

QTextBrowser* NewHelpWindow(QWidget* owner) {
    auto* window = new QDialog(owner);
    window->setObjectName(kBrowserName);
    window->setWindowTitle(text::kHelpTitle);
    window->resize(kWindowSize);
    auto* browser = new QTextBrowser;
    window->setLayout(
        Column({browser, Row({kSpace, Button("&Close", [window] { window->close(); })})}));
    return browser;
}

// A modal dialog shuts out all windows but its own, so each owner has its own help window.
QTextBrowser* BrowserOf(QWidget* owner) {
    const auto* window = owner->findChild<QDialog*>(kBrowserName, Qt::FindDirectChildrenOnly);
    return window ? window->findChild<QTextBrowser*>() : NewHelpWindow(owner);
}

}  // namespace

std::string GetHTML() {
    const std::string directory = QCoreApplication::applicationDirPath().toStdString();
    const std::string beside = directory + "/ORBAXW.HTM";
    return sysAccess(beside) ? beside : directory + "/" ORBAXW_DATA_FROM_PROGRAM "/ORBAXW.HTM";
}

void ShowHelp(const char* topic) {
    const std::string page = GetHTML();
    if (!sysAccess(page)) {
        GuiMessage(Fill(text::kUnableToOpen, page));
        return;
    }
    QTextBrowser* browser = BrowserOf(TopWindow());
    browser->window()->show();
    browser->window()->raise();
    browser->window()->activateWindow();
    QUrl url = QUrl::fromLocalFile(ToQt(page));
    url.setFragment(topic);
    browser->setSource(url, QTextDocument::HtmlResource);
}

void OfferHelp(QWidget& window, const char* topic) {
    new QShortcut(Qt::Key_F1, &window, [topic] { ShowHelp(topic); });
}

}  // namespace orbaxw
