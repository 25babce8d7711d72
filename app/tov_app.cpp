/*
 * Joins the main window, its documents and the ways in which files reach the program. Words of the
 * command line and dropped names are opened if all of them look like archives; otherwise the whole
 * set goes into a new archive, unless the document they were dropped on takes them. Commands from
 * another program are accepted at once and carried out later. OpenDocumentFile is where all these
 * paths end once there is an archive to show.
 */
#include "app/tov_app.h"

#include <algorithm>

#include "app/archive_window/view_commands.h"
#include "app/compress/add_stat.h"
#include "app/frame/app_commands.h"
#include "app/framework/recent_list.h"
#include "app/shell/command_line.h"
#include "engine/busy_lock.h"

namespace orbaxw {

CTovApp* theApp = nullptr;

CTovApp::CTovApp()
    : frame_({.findHandler = [this](CommandId command) { return FindCommandHandler(command); },
              .open = [this](const std::string& path) { OpenDocumentFile(path); },
              .drop = std::bind_front(&CTovApp::OnDropFiles, this)}) {
    theApp = this;
    QApplication::setWindowIcon(QIcon(":/orbaxw.png"));
}

CTovApp::~CTovApp() {
    theApp = nullptr;
}

void CTovApp::InitInstance(const std::vector<std::string>& words, bool shift) {
    frame_.show();
    // A window manager would give the new window the keys; without one, nobody does.
    frame_.activateWindow();
    // The task keeps its own copy of the words, since the caller's list may be gone when it runs.
    frame_.Router().PostTask([=, this] { OnCommandLine(words, shift); });
    dde_.emplace(std::bind_front(&CTovApp::OnDDECommand, this));
}

Handler CTovApp::FindCommandHandler(CommandId command) {
    if (CTovDoc* document = ActiveDocument()) {
        // An open document has first say. A handler without run means that the view does not know
        // the command, and the application is asked.
        if (Handler handler = FindViewHandler(command, *document); handler.run)
            return handler;
    }
    return FindAppHandler(command, *this);
}

CTovDoc* CTovApp::OpenDocumentFile(const std::string& name) {
    const std::string path = sysGetFullPath(name);
    for (CTovDoc* document : Documents()) {
        if (!IsSameFile(document->GetPathName(), path))
            continue;
        document->mdiArea()->setActiveSubWindow(document);
        // An open archive that changed on disk is read again before it is shown as current; null
        // here means that this failed.
        const bool isCurrent = document->Holder().Archive().IsUnchangedOnDisk();
        return isCurrent || document->Reload(CTovDoc::Order::Sorted) ? document : nullptr;
    }
    auto holder = std::make_unique<ZipFileDoc>();
    if (!holder->LoadZipFile(path))
        return nullptr;
    // Only an archive that did load gets into the list of recent files.
    kRecentFiles.Add(path);
    return frame_.AddDocument(std::move(holder));
}

void CTovApp::OnCommandLine(const std::vector<std::string>& words, bool shift) {
    // With no words at all this holds too, and nothing is opened or compressed.
    if (std::ranges::all_of(words, IsArchiveWord)) {
        for (const std::string& word : words)
            OpenDocumentFile(ArchiveOfWord(word));
        return;
    }
    std::vector<std::string> names(words.size());
    std::ranges::transform(words, names.begin(), sysGetFullPath);
    ZipSetup.Move = shift;
    ZipDroppedFiles(names);
}

bool CTovApp::OnDDECommand(const DdeCommand& command) {
    // The sender waits for the answer, so it is given right away and the work is posted. While the
    // engine is busy the command is refused.
    if (IsKvLocked())
        return false;
    frame_.Router().PostTask([this, command] {
        frame_.setWindowState(frame_.windowState() & ~Qt::WindowMinimized);
        frame_.raise();
        frame_.activateWindow();
        // The command is posted only after the archive has become the active document, which is
        // the one it will act on.
        if (OpenDocumentFile(command.archive))
            frame_.Router().Post(command.command);
    });
    return true;
}

void CTovApp::OnDropFiles(const std::vector<std::string>& names, CTovDoc* target, bool shift) {
    // ZipSetup is shared, so the choices of an earlier add are overwritten before this drop can
    // use them.
    ZipSetup.Move = shift;
    ZipSetup.PasswordWanted = false;
    ZipSetup.Header = false;
    frame_.raise();
    frame_.activateWindow();
    if (target && OnDropNotice(*target, names))
        return;
    if (!std::ranges::all_of(names, LooksLikeArchive)) {
        ZipDroppedFiles(names);
        return;
    }
    // Archives are only opened here, so a held Shift must not leave Move set.
    ZipSetup.Move = false;
    for (const std::string& name : names)
        OpenDocumentFile(name);
}

void CTovApp::ZipDroppedFiles(const std::vector<std::string>& names) {
    const std::optional<AddTarget> target = AskNewArchive({});
    if (!target)
        return;
    ZipSetup.Span = MaySpan(*target);
    AddStat({.target = *target, .specs = SpecsOfNames(names)}).DoModal();
    // If the target was open already, this finds its window and reloads it, as the file has
    // changed.
    OpenDocumentFile(target->path);
}

}  // namespace orbaxw
