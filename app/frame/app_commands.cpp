/*
 * Connects the commands that need no open archive to what they do. kRules pairs each command with
 * a function, and FindAppHandler looks a command up there for the given application. The functions
 * take what they need from the active document, which may be null, so each use of it covers that
 * case.
 */
#include "app/frame/app_commands.h"

#include "app/compress/add_files.h"
#include "app/frame/about.h"
#include "app/framework/file_dialog.h"
#include "app/framework/help_window.h"
#include "app/settings/preferences.h"
#include "app/tov_app.h"
#include "app/wizards/wizards.h"
#include "base/path.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

// Without a document the empty path leaves the choice to InitialOpenDirectory.
std::string OpenDirectory(const CTovApp& app) {
    const CTovDoc* document = app.ActiveDocument();
    return InitialOpenDirectory(document ? document->GetPathName() : "");
}

// A name that is taken is opened instead.
void OnFileNew(CTovApp& app) {
    const std::optional<AddTarget> target = AskNewArchive(OpenDirectory(app));
    if (!target)
        return;
    if (!sysAccess(target->path))
        CAddFiles(*target, app.Frame().AddFilter()).Run();
    // The file is looked for again, because the add dialog may have ended without making it. A
    // name that was taken skips the add dialog and passes here at once.
    if (sysAccess(target->path))
        app.OpenDocumentFile(target->path);
}

void OnFileOpen(CTovApp& app) {
    const std::optional<std::string> path = FileDialog({.topic = "open",
                                                        .filter = text::kOpenFilter,
                                                        .extension = "ZIP",
                                                        .directory = OpenDirectory(app)})
                                                .Choose();
    if (!path)
        return;
    // The directory is remembered only under this setting, and before the file is opened, so it
    // counts whatever comes of the opening.
    if (ZipSetup.OpenLocation == Location::Last)
        RememberOpenDirectory(ParentDirectory(*path));
    app.OpenDocumentFile(*path);
}

// The frame does not close while a command is at work, this one included.
void OnExit(CTovApp& app) {
    // A timer of 0 fires from the event loop, after this handler has returned. With the frame as
    // its context, the call is dropped if the frame is gone by then.
    QTimer::singleShot(0, &app.Frame(), &QWidget::close);
}

void OfferWizard(const char* explanation) {
    if (GuiMessage(explanation, {.buttons = BoxButtons::OkCancel}))
        OnWizard();
}

void OnUnzipPreferences(CTovApp& app) {
    const CTovDoc* document = app.ActiveDocument();
    // True only for an open document that is not a ZIP; with no document the dialog gets false.
    Unzip_Preferences(document && !document->IsZip()).DoModal();
}

void OnViewPreferences(CTovApp& app) {
    const CTovDoc* active = app.ActiveDocument();
    // Grid widths exist only with an active view, hence the optional.
    if (!View_Preferences(active ? std::optional(active->View().GetGridWidths()) : std::nullopt)
             .DoModal())
        return;
    // The settings are shared, so the views of all documents are updated, not just the active one.
    for (CTovDoc* document : app.Documents())
        document->View().OnUpdate();
}

// The optional third member tells whether the command is available at the moment; GoOnline is the
// one rule that has it.
constexpr CommandRule<CTovApp> kRules[] = {
    {CommandId::New, OnFileNew},
    {CommandId::Open, OnFileOpen},
    {CommandId::Wizard, [](CTovApp&) { OnWizard(); }},
    {CommandId::Exit, OnExit},
    {CommandId::NozipAdd, [](CTovApp&) { OfferWizard(text::kNozipAdd); }},
    {CommandId::NozipExtract, [](CTovApp&) { OfferWizard(text::kNozipExtract); }},
    {CommandId::ZipPreferences, [](CTovApp&) { Zip_Preferences().DoModal(); }},
    {CommandId::UnzipPreferences, OnUnzipPreferences},
    {CommandId::ViewPreferences, OnViewPreferences},
    {CommandId::HelpIndex, [](CTovApp&) { ShowHelp("index"); }},
    {CommandId::UsingHelp, [](CTovApp&) { ShowHelp("using-help"); }},
    {CommandId::Help, [](CTovApp&) { ShowHelp("main-window"); }},
    {CommandId::ContextHelp, [](CTovApp& app) { app.Frame().Router().EnterHelpMode(); }},
    {CommandId::License, [](CTovApp&) { License().DoModal(); }},
    {CommandId::About, [](CTovApp&) { BetaOnly().DoModal(); }},
    {CommandId::GoOnline, [](CTovApp&) { OnGoOnline(); },
     [](const CTovApp&) { return CanGoOnline(); }},
};

}  // namespace

Handler FindAppHandler(CommandId command, CTovApp& app) {
    return FindHandler<CTovApp>(kRules, command, app);
}

}  // namespace orbaxw
