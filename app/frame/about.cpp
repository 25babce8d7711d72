/*
 * Builds the program's two information dialogs and opens the help page in the program associated
 * with it. CanGoOnline makes the same lookup that OnGoOnline starts from, so the command is
 * offered when there is something to start.
 */
#include "app/frame/about.h"

#include "app/framework/help_window.h"
#include "app/shell/associations.h"
#include "app/shell/child_process.h"
#include "base/frontend.h"
#include "base/path.h"
#include "res/string_table.h"

namespace orbaxw {

BetaOnly::BetaOnly() : Dialog("About ORBAX", "using-help") {
    constexpr int kIconSize = 64;
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize));
    QLabel* name = Text(text::kMainTitle);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    SetContents(Row({icon, Column({name, Text("Version " ORBAXW_VERSION),
                                   Text("Creates, browses and extracts archives.")})}),
                {OkButton()});
}

License::License() : Dialog("License", "using-help") {
    QPushButton* online = Button("&Go online!", [this] {
        // The page is opened first, so a failure message appears while this dialog is still up.
        OnGoOnline();
        accept();
    });
    online->setEnabled(CanGoOnline());
    SetContents(Paragraph("No license terms have been published for ORBAXW.\n\nIt uses the Qt "
                          "libraries of your system, which come with license terms of their own."),
                {OkButton(), online});
}

bool CanGoOnline() {
    return AssociatedCommand(GetHTML()).has_value();
}

void OnGoOnline() {
    const std::string page = GetHTML();
    // The association is looked up anew here, and the page's own directory becomes the working
    // directory.
    const StartResult result = StartProgram(AssociatedCommand(page), ParentDirectory(page));
    if (result.program)
        result.program->Detach();
    else
        GuiMessage(StartFailureText(result.error, page));
}

}  // namespace orbaxw
