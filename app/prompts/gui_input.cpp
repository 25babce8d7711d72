#include "app/prompts/gui_input.h"

#include "app/archive_window/archive_dialogs.h"
#include "app/archive_window/grid_record.h"
#include "app/framework/dialog.h"
#include "app/framework/message_box.h"
#include "app/settings/setup.h"
#include "app/sfx/wsfx_options.h"
#include "base/text.h"
#include "engine/archive/zip_file.h"
#include "engine/run_state.h"
#include "res/string_table.h"
#include "stubs/sfx_images.h"

namespace orbaxw {
namespace {

std::string DateAndTime(DosTime time) {
    return DateFormatStr(time) + " " + TimeFormatStr(time);
}

// Escape and the close box answer No.
template <typename Choice>
class Question : public Dialog {
public:
    Choice Ask() {
        exec();
        return choice_;
    }

protected:
    Question(std::string_view title, Choice no) : Dialog(title, "questions"), choice_(no) {}

    QPushButton* AnswerButton(const char* text, Choice choice) {
        return Button(text, [this, choice] {
            choice_ = choice;
            accept();
        });
    }

private:
    Choice choice_;
};

class COverwriteDlg : public Question<Answer> {
public:
    explicit COverwriteDlg(const std::string& name) : Question("Overwrite", Answer::No) {
        constexpr int kLines = 4;
        QPlainTextEdit* question = ReadOnlyText(Fill(text::kOverwriteQuestion, name));
        question->setFixedHeight(kLines * fontMetrics().lineSpacing());
        question->setFocusPolicy(Qt::ClickFocus);
        SetContents(Row({QuestionIcon(), question}),
                    {AnswerButton("&Yes", Answer::Yes), AnswerButton("&No", Answer::No),
                     AnswerButton("&All", Answer::All), AnswerButton("&Never", Answer::Never)});
        SetWidth(kUsualWidth);
    }
};

class CReplaceDlg : public Question<Answer> {
public:
    CReplaceDlg(const central_fib& existing, const central_fib& replacing)
        : Question(text::kMainTitle, Answer::No) {
        const std::string question =
            Fill(text::kReplaceQuestion, existing.name, Version(existing), Version(replacing));
        SetContents(Row({QuestionIcon(), Growing(Paragraph(question))}),
                    {AnswerButton("&Yes", Answer::Yes), AnswerButton("&Always", Answer::All),
                     AnswerButton("&No", Answer::No), AnswerButton("Ne&ver", Answer::Never)});
    }

private:
    static std::string Version(const central_fib& entry) {
        return Fill(text::kEntryVersion, AddCommas(entry.size), DateAndTime(entry.time));
    }
};

class Backup : public Question<BackupAnswer> {
public:
    Backup(const std::string& label, DosTime time) : Question("Backup Disk", BackupAnswer::Refuse) {
        const std::string identity = label + " " + (time ? DateAndTime(time) : " ");
        SetContents(
            Row({QuestionIcon(),
                 Column({Paragraph("This disk belongs to a previous backup. Use it anyway?"),
                         Form({{"Backup ID:", Text(identity)}})})}),
            {AnswerButton("&Yes", BackupAnswer::Accept), AnswerButton("&No", BackupAnswer::Refuse),
             AnswerButton("Yes to &All", BackupAnswer::AcceptAll)});
    }
};

Answer AskForDisk(const std::string& request) {
    return GuiMessage(request, {.buttons = BoxButtons::OkCancel}) ? Answer::GoOn : Answer::Cancel;
}

}  // namespace

Answer GuiInput::AskOverwriteQuestion(const central_fib& existing, const central_fib& replacing) {
    return CReplaceDlg(existing, replacing).Ask();
}

Answer GuiInput::AskOverwriteQuestion(const std::string& name) {
    return COverwriteDlg(name).Ask();
}

Answer GuiInput::InsertLastDiskPrompt() {
    return AskForDisk(text::kInsertLastDisk);
}

Answer GuiInput::InsertSpecificDisk(unsigned numberFromOne) {
    return AskForDisk(Fill(text::kInsertDisk, numberFromOne));
}

bool GuiInput::GetYesNo(const std::string& question) {
    return AskYesNo(question);
}

bool GuiInput::GetWSFXOpts(WsfxOpts& options) {
    // Browsing in the editor must not move the run's working directory.
    const ScopedDirectory directory;
    const bool exists = ZipFile && !ZipFile->IsNew();
    return CWSFXOptions(&options, exists ? ZipFile : nullptr).DoModal();
}

BackupAnswer GuiInput::DiskFromPreviousBackup(const std::string& label, DosTime time) {
    return Backup(label, time).Ask();
}

bool GuiFrontend::MessageBox(const std::string& text, const BoxStyle& style) {
    return ShowMessageBox(text, style);
}

std::unique_ptr<Input> GuiFrontend::NewInput() {
    return std::make_unique<GuiInput>();
}

std::optional<std::string> GuiFrontend::GetZipComment(bool /*newArchive*/,
                                                      const std::string& comment) {
    ZipComment dialog(comment, ZipComment::Editable);
    return dialog.DoModal() ? std::optional(dialog.Comment()) : std::nullopt;
}

std::string GuiFrontend::TempDirectory() {
    return ZipSetup.TempDir;
}

ByteView GuiFrontend::SfxImage(SfxType type) {
    return EmbeddedSfxImage(type);
}

}  // namespace orbaxw
