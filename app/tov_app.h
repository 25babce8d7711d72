// The application: its start, its documents, and the commands that need no open archive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/prompts/gui_input.h"
#include "app/shell/dde.h"

namespace orbaxw {

// There is one at a time, inside the life of Qt's application object.
class CTovApp {
public:
    CTovApp();
    ~CTovApp();
    CTovApp(const CTovApp&) = delete;
    CTovApp& operator=(const CTovApp&) = delete;

    // Shows the main window, then opens the words if all name archives, else compresses them.
    void InitInstance(const std::vector<std::string>& words, bool shift);

    // False while the program is busy.
    bool OnDDECommand(const DdeCommand& command);

    CMainFrame& Frame() { return frame_; }
    std::vector<CTovDoc*> Documents() const { return frame_.Documents(); }
    CTovDoc* ActiveDocument() const { return frame_.ActiveDocument(); }

    // An archive that is already open comes to the front. Null when it cannot be loaded.
    CTovDoc* OpenDocumentFile(const std::string& name);

private:
    Handler FindCommandHandler(CommandId command);
    void OnCommandLine(const std::vector<std::string>& words, bool shift);
    void OnDropFiles(const std::vector<std::string>& names, CTovDoc* target, bool shift);
    void ZipDroppedFiles(const std::vector<std::string>& names);

    GuiFrontend frontend_;
    CMainFrame frame_;
    std::optional<DdeServer> dde_;
};

extern CTovApp* theApp;

}  // namespace orbaxw
