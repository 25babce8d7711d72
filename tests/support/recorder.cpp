/*
 * Stands in for the user in tests, recording what the program reports and answering its questions
 * from a script. ScriptedInput passes each question to the Recorder that made it, so answers,
 * lines and records are shared by all inputs of one Recorder. Messages arrive in OnMessage, and
 * the queries further down filter the recorded ones by number.
 */
#include "tests/support/recorder.h"

namespace orbaxw::test {
namespace {

class ScriptedInput : public Input {
public:
    // Only a reference is kept, so the recorder must outlive the input.
    explicit ScriptedInput(Recorder& recorder) : recorder_(recorder) {}

    Answer AskOverwriteQuestion(const central_fib&, const central_fib&) override {
        return recorder_.Ask("AskOverwriteQuestion entry");
    }
    Answer AskOverwriteQuestion(const std::string& name) override {
        return recorder_.Ask("AskOverwriteQuestion " + name);
    }
    std::string GetLine(const std::string&) override { return NextLine(); }
    std::string AskForNewComment(const std::string&) override { return NextLine(); }
    std::string GetPassword() override { return NextLine(); }
    // The callback is given 0 for the last disk, as its number is not passed here.
    Answer InsertLastDiskPrompt() override { return AskForDisk("InsertLastDiskPrompt", 0); }
    Answer InsertSpecificDisk(unsigned number) override {
        return AskForDisk("InsertSpecificDisk " + std::to_string(number), number);
    }
    bool GetYesNo(const std::string& question) override {
        return recorder_.Ask("GetYesNo " + question) == Answer::Yes;
    }
    bool GetWSFXOpts(WsfxOpts& options) override {
        return recorder_.editSfxOptions && recorder_.editSfxOptions(options);
    }
    BackupAnswer DiskFromPreviousBackup(const std::string& label, DosTime) override {
        const Answer answer = recorder_.Ask("DiskFromPreviousBackup " + label);
        // Answers other than All and Yes refuse the disk, and so does an empty queue, for which
        // Ask gives No.
        if (answer == Answer::All)
            return BackupAnswer::AcceptAll;
        return answer == Answer::Yes ? BackupAnswer::Accept : BackupAnswer::Refuse;
    }

private:
    // The three requests for text draw from one queue in the order they are made. When it is empty
    // they get an empty string.
    std::string NextLine() {
        if (recorder_.lines.empty())
            return {};
        std::string line = std::move(recorder_.lines.front());
        recorder_.lines.pop_front();
        return line;
    }

    // Disk requests bypass the queue of answers: the callback can change the disk in the sandbox
    // before it replies. Without a callback the reply is Cancel.
    Answer AskForDisk(const std::string& question, unsigned number) {
        recorder_.questions.push_back(question);
        return recorder_.insertDisk ? recorder_.insertDisk(number) : Answer::Cancel;
    }

    Recorder& recorder_;
};

}  // namespace

Recorder::~Recorder() {
    FreeInputClass();
    InstallFrontend(nullptr);
}

bool Recorder::MessageBox(const std::string& text, const BoxStyle& style) {
    // A box with only an OK button asks nothing, so it uses up no answer and is kept apart from
    // the questions.
    if (style.buttons != BoxButtons::Ok)
        return Ask("MessageBox " + text) == Answer::Yes;
    boxes.push_back(text);
    return true;
}

std::unique_ptr<Input> Recorder::NewInput() {
    return std::make_unique<ScriptedInput>(*this);
}

Reply Recorder::OnMessage(ZipMessage number, unsigned parameter, std::string_view text) {
    const Message message{number, parameter, std::string(text)};
    // These two are left out of the record, so tests that compare whole lists of messages do not
    // depend on them. The callback below still sees them and can cancel on them.
    if (number != WM_ZIP_CHECKCANCEL && number != WM_ZIP_PERCENTREAD)
        messages.push_back(message);
    // Once cancelled, this stays so until Clear, and the callback is not asked again.
    cancelled_ = cancelled_ || (cancelWhen && cancelWhen(message));
    return cancelled_ ? Reply::Cancel : Reply::GoOn;
}

Answer Recorder::Ask(const std::string& question) {
    // The question is recorded even when no answer is left, so a test can see what was asked and
    // got No.
    questions.push_back(question);
    if (answers.empty())
        return Answer::No;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<WarningCode> Recorder::Warnings() const {
    std::vector<WarningCode> codes;
    for (const Message& message : messages) {
        if (message.number == WM_ZIP_WARNING)
            codes.push_back(static_cast<WarningCode>(message.parameter));
    }
    return codes;
}

std::vector<std::string> Recorder::Texts(ZipMessage number) const {
    std::vector<std::string> texts;
    for (const Message& message : messages) {
        if (message.number == number)
            texts.push_back(message.text);
    }
    return texts;
}

std::vector<ZipMessage> Recorder::Numbers() const {
    std::vector<ZipMessage> numbers;
    for (const Message& message : messages)
        numbers.push_back(message.number);
    return numbers;
}

std::vector<unsigned> Recorder::Completions() const {
    std::vector<unsigned> codes;
    for (const Message& message : messages) {
        if (message.number == WM_ZIP_PROCESSCOMPLETE)
            codes.push_back(message.parameter);
    }
    return codes;
}

// Answers and lines not yet used stay in their queues, and the callbacks stay in place.
void Recorder::Clear() {
    messages.clear();
    boxes.clear();
    questions.clear();
    cancelled_ = false;
}

}  // namespace orbaxw::test
