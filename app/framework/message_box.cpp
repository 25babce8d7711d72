#include "app/framework/message_box.h"

#include "app/framework/controls.h"
#include "base/path.h"
#include "engine/run_state.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr int kLeastWidth = 44;

QWidget* mainWindow = nullptr;

// In the order of BoxIcon and of BoxButtons.
constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical,
                                        QMessageBox::Question, QMessageBox::Warning,
                                        QMessageBox::Information};
constexpr QMessageBox::StandardButtons kButtons[] = {
    QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No};

void ReportInternalError() {
    const std::string message =
        Fill(text::kInternalError, NamePart(ExceptionMessage.sourceFile), ExceptionMessage.line);
    ShowMessageBox(message, {.icon = BoxIcon::Stop, .caption = text::kMainTitle});
}

}  // namespace

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

QWidget* TopWindow() {
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog ? dialog : mainWindow;
}

bool ShowMessageBox(const std::string& text, const BoxStyle& style) {
    QMessageBox box(kIcons[static_cast<int>(style.icon)],
                    ToQt(style.caption.empty() ? text::kAppTitle : style.caption), ToQt(text),
                    kButtons[static_cast<int>(style.buttons)], TopWindow());
    box.setTextFormat(Qt::PlainText);
    // Room for the caption, however short the text.
    box.findChild<QDialogButtonBox*>()->setMinimumWidth(CharacterWidths(kLeastWidth));
    const int answer = box.exec();
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

bool AskYesNo(const std::string& question, BoxIcon icon) {
    return GuiMessage(question, {.buttons = BoxButtons::YesNo, .icon = icon});
}

void ReportingFailures(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        GuiMessage(text::kInsufficientMemory, {.icon = BoxIcon::Exclamation});
    } catch (const std::exception&) {
        ReportInternalError();
    }
}

}  // namespace orbaxw
