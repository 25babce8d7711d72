/*
 * Extracts an entry to a temporary copy and starts a program on it. ViewEntry reserves a name with
 * GetTempFile, fills the file with ExtractCopy and lets ExecApp use the associated program or ask
 * for one. Until that program runs, a FileRemover owns the copy, so a failure on the way deletes
 * it; afterwards ViewerCopies is in charge.
 */
#include "app/viewer/view_entry.h"

#include <cerrno>

#include "app/framework/dialog.h"
#include "app/framework/file_dialog.h"
#include "app/framework/ini_file.h"
#include "app/settings/setup.h"
#include "base/frontend.h"
#include "base/path.h"
#include "base/text.h"
#include "res/string_table.h"

namespace orbaxw {
namespace {

constexpr unsigned kCopyNames = 1000;
constexpr char kViewerSection[] = "Open With...";
constexpr char kViewerKey[] = "Default Viewer";

class CAskPassword : public Dialog {
public:
    CAskPassword() : Dialog("Password", "password") {
        SetContents(
            Group("Enter Password:", Row({PasswordEdit(password_, Unzipsetup::kLongestPassword)})),
            {OkButton(), CancelButton()});
        SetWidth(kNarrowWidth);
    }

    // Cancel gives an empty password, and the extraction is still tried with it.
    std::string Ask() { return DoModal() ? password_ : ""; }

private:
    std::string password_;
};

class COpenWith : public Dialog {
public:
    COpenWith()
        : Dialog("Open With", "open-with"),
          command_(Quoted(IniFile().GetText(kViewerSection, kViewerKey, kTextEditor))) {
        QLineEdit* edit = Edit(command_);
        QPushButton* browse = Button("&Browse...", [edit] {
            if (const auto program = ChooseProgram())
                edit->setText(ToQt(Quoted(*program)));
        });
        QPushButton* save = Button("Sa&ve as Default", [this] {
            // The command is saved with its quotes. When it is read back, the quoted text names no
            // existing file, so Quoted leaves it alone.
            WriteProfileString(kViewerSection, kViewerKey, command_);
        });
        SetContents(Form({{"&Program:", Row({edit, browse})}}),
                    {OkButton("O&K"), CancelButton("&Cancel"), save, HelpButton()});
        SetWidth(kUsualWidth);
    }

    std::optional<Arguments> Ask(const std::string& file) {
        return DoModal() ? TypedCommand(command_, file) : std::nullopt;
    }

private:
    // Only a path is quoted: the blanks of any other command separate its arguments.
    static std::string Quoted(const std::string& command) {
        // An existing /opt/my viewer/run gets quotes, or it would be split at the blank. In viewer
        // -x the blank separates an argument, and no file of that name is there to say otherwise.
        const bool needsQuotes = command.find(' ') != std::string::npos && sysAccess(command);
        return needsQuotes ? '"' + command + '"' : command;
    }

    std::string command_;
};

class WarningCollector : public MessageTarget {
public:
    Reply OnMessage(ZipMessage message, unsigned /*parameter*/, std::string_view text) override {
        if (message == WM_ZIP_WARNING)
            warnings_.append(warnings_.empty() ? "" : "\n").append(text);
        // Going on after a warning lets the later ones be gathered as well, one to a line.
        return Reply::GoOn;
    }

    const std::string& Warnings() const { return warnings_; }

private:
    std::string warnings_;
};

// Creates an empty file under the first free name, for the user alone.
std::optional<std::string> GetTempFile(const std::string& extension, const ViewerCopies& viewers) {
    // An empty setting means the current directory. The path is made absolute because the viewer
    // gets it as an argument.
    const std::string directory =
        sysGetFullPath(UnzipSetup.ViewTempDir.empty() ? "." : UnzipSetup.ViewTempDir);
    sysCreateDirectory(directory);
    for (unsigned number = 0; number < kCopyNames; ++number) {
        // Number 7 with .txt gives VEVEV007.txt. The extension must be kept, since the program is
        // chosen by it.
        const std::string copy =
            WithSlash(directory) + Format("VEVEV%03u%s", number, extension.c_str());
        // A viewer may have deleted its copy while we still mean to remove that name. Using it
        // again would have the new copy deleted along with the old.
        if (viewers.Holds(copy))
            continue;
        // Creating the file also reserves its name; one that exists already fails with EEXIST.
        if (sysOpenFile(copy, OpenMode::CreatePrivate))
            return copy;
        // Any other error would come back for each number, so the search ends here.
        if (errno != EEXIST) {
            GuiMessage(Fill(text::kCannotCreateCopy, copy));
            return std::nullopt;
        }
    }
    GuiMessage(Fill(text::kNoFreeName, directory));
    return std::nullopt;
}

// Any warning means that the copy cannot be trusted.
bool ExtractCopy(ZipFileDoc& document, const central_fib& entry, const std::string& copy) {
    const bool encrypted = entry.flags & kFlagEncrypted;
    // The password has to be in the shared settings before BrowseFile runs.
    if (encrypted)
        UnzipSetup.Password = CAskPassword().Ask();
    WarningCollector collector;
    if (document.BrowseFile(collector, entry.index, copy) && collector.Warnings().empty())
        return true;
    // For an encrypted entry each warning is put down to the password. A failure without warnings
    // brings no message from here.
    if (!collector.Warnings().empty())
        GuiMessage(encrypted ? text::kWrongPassword : collector.Warnings());
    return false;
}

StartResult ExecApp(const std::string& file) {
    const std::optional<Arguments> associated = AssociatedCommand(file);
    // A cancelled dialog leaves no command, which StartProgram returns as error 0. The program
    // starts in the copy's directory.
    return StartProgram(associated ? associated : COpenWith().Ask(file), ParentDirectory(file));
}

}  // namespace

void ViewEntry(ZipFileDoc& document, unsigned index, ViewerCopies& viewers) {
    const central_fib& entry = document.Archive().Entries()[index];
    const std::string extension(ExtensionPart(FixSlash(entry.name)));
    // The extension includes its dot, so a size of 1 is a name that merely ends in one.
    if (extension.size() <= 1 || EqualsNoCase(extension, ".ZIP")) {
        GuiMessage(extension.size() <= 1 ? text::kNoExtension : text::kNestedZip);
        return;
    }
    const std::optional<std::string> copy = GetTempFile(extension, viewers);
    if (!copy)
        return;
    // From here on each return deletes the copy, until Keep is called.
    FileRemover remover(*copy);
    if (!ExtractCopy(document, entry, *copy))
        return;
    const StartResult result = ExecApp(*copy);
    if (!result.program) {
        GuiMessage(StartFailureText(result.error, *copy));
        return;
    }
    // The copy changes hands here: without Keep it would vanish on return, under the running
    // viewer.
    remover.Keep();
    viewers.AddTempDir({*copy, *result.program});
}

}  // namespace orbaxw
