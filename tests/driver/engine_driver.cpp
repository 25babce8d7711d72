// The engine's entry points behind a command line, for the end-to-end tests and the benchmark.
//
//   engine_driver COMMAND ARCHIVE [-w WORD]... [-i INDEX]... [-d DIR] [-o OUTPUT] [-s SOURCE]
//                 [-c N] [SPEC]...
//
// It prints a line of tab-separated fields for each event, and reads the answer to each "ask" line
// from standard input. The exit status is 0, 1 after warnings, or 2 after an error or a cancel.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>

#include "base/frontend.h"
#include "base/text.h"
#include "engine/engine_api.h"
#include "formats/uu_encoder.h"
#include "stubs/sfx_images.h"

namespace orbaxw {
namespace {

// The exit status for wrong usage, for a command that returns anything but 0, and for an exception
// from the engine.
constexpr int kFailure = 2;

struct Arguments {
    std::string command;
    std::string archive;
    Words words;
    Words specs;
    // Empty if no -i was given, which selects all entries.
    std::optional<EntryIndices> indices;
    std::string directory;
    std::string output;
    std::string source;
    // The number of printed messages from which the engine is told to cancel. The default is out
    // of reach in practice.
    uint64_t cancelFrom = UINT64_MAX;
};

// Writes the fields as one line. Tabs and line breaks inside a field become a backslash and a
// letter, so a reader can split at the real ones: a name "a<tab>b" is printed as a\tb. There must
// be at least one field, because the tab after the last one is turned into the line end.
void PrintLine(std::initializer_list<std::string_view> fields) {
    std::string line;
    for (const std::string_view field : fields) {
        for (const char c : field) {
            // The position found here also picks the letter from "trn", so the two strings must
            // keep the same order.
            const size_t special = std::string_view("\t\r\n").find(c);
            if (special == std::string_view::npos)
                line += c;
            else
                line += {'\\', "trn"[special]};
        }
        line += '\t';
    }
    line.back() = '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// Prints a question and waits for one line of input. The result is empty only if the input ends
// before any character; a last line without a line break still counts, and a blank line is an
// empty answer.
std::optional<std::string> AskLine(std::string_view slot, std::string_view text) {
    PrintLine({"ask", slot, text});
    // The other side answers only after it has seen the question, so leaving it in the buffer
    // could make both wait forever.
    std::fflush(stdout);
    std::string line;
    for (int c; (c = std::getchar()) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF)
            return line.empty() ? std::nullopt : std::optional(line);
    }
    return line;
}

// Accepts a single letter Y, A or V in either case. Any other line, and the end of the input,
// counts as No, so a test that gives no answers does not hang.
Answer Ask(std::string_view slot, std::string_view text) {
    const std::string line = sysForceUpperCase(AskLine(slot, text).value_or(""));
    const bool known = line == "Y" || line == "A" || line == "V";
    // The letter itself is cast, so the values of Answer have to be these capital letters.
    return known ? static_cast<Answer>(line.front()) : Answer::No;
}

// Only Y goes on; A and V cancel like any other reply.
Answer AskForDisk(std::string_view slot, std::string_view text) {
    return Ask(slot, text) == Answer::Yes ? Answer::GoOn : Answer::Cancel;
}

// Passes each of the engine's questions to standard output under the name of the method that was
// called, so a test can tell which one it is answering.
class LineInput : public Input {
public:
    Answer AskOverwriteQuestion(const central_fib& existing, const central_fib&) override {
        return AskOverwriteQuestion(existing.name);
    }
    Answer AskOverwriteQuestion(const std::string& name) override {
        return Ask("AskOverwriteQuestion", name);
    }
    Answer InsertLastDiskPrompt() override { return AskForDisk("InsertLastDiskPrompt", ""); }
    Answer InsertSpecificDisk(unsigned number) override {
        return AskForDisk("InsertSpecificDisk", std::to_string(number));
    }
    bool GetYesNo(const std::string& question) override {
        return Ask("GetYesNo", question) == Answer::Yes;
    }
    // Only agrees or declines; the options keep the values the caller gave them.
    bool GetWSFXOpts(WsfxOpts&) override { return Ask("GetWSFXOpts", "") == Answer::Yes; }
    BackupAnswer DiskFromPreviousBackup(const std::string& label, DosTime) override {
        const Answer answer = Ask("DiskFromPreviousBackup", label);
        if (answer == Answer::All)
            return BackupAnswer::AcceptAll;
        return answer == Answer::Yes ? BackupAnswer::Accept : BackupAnswer::Refuse;
    }
};

// Serves the engine both as its front end and as the target of its messages, and holds the one
// archive that most commands work on.
class Driver : public Frontend, public MessageTarget {
public:
    explicit Driver(Arguments arguments) : arguments_(std::move(arguments)) {}

    // Looks up the command and runs it. A return value of 0 passes on the engine's ExitCode, which
    // can still report warnings, and any other value becomes 2.
    int Run() {
        static const std::map<std::string_view, int (Driver::*)()> kCommands{
            {"list", &Driver::List},       {"create", &Driver::Create}, {"add", &Driver::Add},
            {"extract", &Driver::Extract}, {"test", &Driver::Test},     {"delete", &Driver::Delete},
            {"copy", &Driver::Copy},       {"encode", &Driver::Encode}};
        const auto command = kCommands.find(arguments_.command);
        if (command == kCommands.end())
            return Usage();
        try {
            return (this->*command->second)() == 0 ? static_cast<int>(ExitCode) : kFailure;
        } catch (const CZipFileException& failure) {
            ErrorMsgBox(failure.Code(), failure.Text());
            return kFailure;
        }
    }

    // Static, because main needs it when there are no valid arguments to make a Driver from.
    static int Usage() {
        std::fputs(
            "usage: engine_driver list|create|add|extract|test|delete|copy|encode ARCHIVE\n"
            "       [-w WORD]... [-i INDEX]... [-d DIR] [-o OUTPUT] [-s SOURCE] [-c N] [SPEC]...\n",
            stderr);
        return kFailure;
    }

    // A box with only an OK button is printed and needs no answer. Any other box is a question,
    // and only Y makes it true.
    bool MessageBox(const std::string& text, const BoxStyle& style) override {
        if (style.buttons != BoxButtons::Ok)
            return Ask("MessageBox", text) == Answer::Yes;
        PrintLine({"box", text});
        return true;
    }
    std::unique_ptr<Input> NewInput() override { return std::make_unique<LineInput>(); }
    // An empty line sets an empty comment, while the end of the input gives no comment at all.
    std::optional<std::string> GetZipComment(bool, const std::string& comment) override {
        return AskLine("GetZipComment", comment);
    }
    ByteView SfxImage(SfxType type) override { return EmbeddedSfxImage(type); }

    // Prints a message and counts it towards -c. The two kinds left out are neither printed nor
    // counted, but they can still be answered with Cancel. With -c 3 the third printed message
    // gets the first Cancel, and so does every message after it; with -c 0 the very first message
    // does.
    Reply OnMessage(ZipMessage message, unsigned parameter, std::string_view text) override {
        if (message != WM_ZIP_CHECKCANCEL && message != WM_ZIP_PERCENTREAD) {
            PrintLine({"message", Format("%x", message), std::to_string(parameter), text});
            ++printed_;
        }
        return printed_ >= arguments_.cancelFrom ? Reply::Cancel : Reply::GoOn;
    }

private:
    // Opens an archive and reads its directory, with this object as the message target meanwhile.
    // A missing archive is an error unless mayBeNew is set, as it is for "add". The pointer
    // returned is to the caller's own object.
    KvZipFile* Load(KvZipFile& archive, const std::string& name, bool mayBeNew = false) {
        const ScopedTarget target(this);
        archive.SetName(name);
        archive.OpenZip();
        if (archive.IsNew() && !mayBeNew)
            Error(ErrorCode::CannotFindZip, archive.GetFullName());
        archive.ReadZipDir();
        return &archive;
    }

    KvZipFile* Loaded() { return Load(archive_, arguments_.archive); }

    // Gives the -i numbers in the order they were typed, repeats included, or else 0, 1, 2 and so
    // on up to the last entry. The archive must be loaded first, as the count comes from its
    // directory.
    EntryIndices Chosen(const KvZipFile& archive) const {
        EntryIndices all(archive.GetFileCount());
        std::iota(all.begin(), all.end(), 0);
        return arguments_.indices.value_or(all);
    }

    int List() {
        for (const central_fib& entry : Loaded()->Entries())
            PrintLine({"entry", std::to_string(entry.index), entry.name, std::to_string(entry.size),
                       std::to_string(entry.compressedSize), std::to_string(entry.method),
                       Format("%08x", entry.crc)});
        return 0;
    }

    // Goes by the archive's name alone and does not load anything beforehand.
    int Create() {
        return CreateZipFile(this, arguments_.words, arguments_.specs, arguments_.archive,
                             sysGetCurrentDirectory(), arguments_.output);
    }

    int Add() {
        Load(archive_, arguments_.archive, true);
        return AddZipFile(this, &archive_, arguments_.words, arguments_.specs);
    }

    int Extract() {
        // Loaded() fills archive_ here, before the engine is handed a pointer to it.
        const EntryIndices entries = Chosen(*Loaded());
        return ExtractZipFile(this, &archive_, arguments_.words, entries, arguments_.directory);
    }

    // The arguments are evaluated before the call, so the archive is loaded by the time the engine
    // uses it.
    int Test() { return TestZipFile(this, &archive_, arguments_.words, Chosen(*Loaded())); }
    int Delete() { return DeleteZipFiles(&archive_, arguments_.words, Chosen(*Loaded())); }

    // Adds entries of the -s archive to the main one, which must already exist. The -i numbers
    // refer to the source here.
    int Copy() {
        // Init is given a pointer to this object, so it has to live until AddZipFile has returned.
        KvZipFile source;
        Load(source, arguments_.source);
        Loaded()->GetSubZip().Init(&source, Chosen(source), SubZip::Overwrite::Prompt);
        // This word comes first, ahead of those from the command line.
        Words words{"sfx=UNKNOWN"};
        words.insert(words.end(), arguments_.words.begin(), arguments_.words.end());
        return AddZipFile(this, &archive_, words, {""});
    }

    // The archive argument is the file to encode, and -o names the result. The 1 for a failure
    // ends up as exit status 2 in Run.
    int Encode() {
        const ScopedTarget target(this);
        return KvUUencode().EncodeFile(arguments_.archive, arguments_.output) ? 0 : 1;
    }

    Arguments arguments_;
    KvZipFile archive_;
    uint64_t printed_ = 0;
};

// Takes the command and the archive first, then options and specs in any order. Gives nothing if
// one of the first two is missing, an option is unknown, or its value is absent.
std::optional<Arguments> Parse(const Words& words) {
    if (words.size() < 2)
        return std::nullopt;
    Arguments arguments{words[0], words[1]};
    for (size_t at = 2; at < words.size(); ++at) {
        const std::string& word = words[at];
        // Only a dash and one more character make an option, so "-" and "-abc" are specs.
        if (word.size() != 2 || word[0] != '-') {
            arguments.specs.push_back(word);
            continue;
        }
        // The next word is the value whatever it looks like: "-d -o" sets the directory to "-o".
        // The -w and -i options add up, while for the others the last one wins.
        if (++at == words.size())
            return std::nullopt;
        const std::string& value = words[at];
        switch (word[1]) {
        case 'w':
            arguments.words.push_back(value);
            break;
        case 'i':
            if (!arguments.indices)
                arguments.indices.emplace();
            arguments.indices->push_back(LeadingNumber(value));
            break;
        case 'd':
            arguments.directory = value;
            break;
        case 'o':
            arguments.output = value;
            break;
        case 's':
            arguments.source = value;
            break;
        case 'c':
            arguments.cancelFrom = LeadingNumber(value);
            break;
        default:
            return std::nullopt;
        }
    }
    return arguments;
}

}  // namespace
}  // namespace orbaxw

int main(int argc, char** argv) {
    using namespace orbaxw;
    std::optional<Arguments> arguments = Parse({argv + 1, argv + argc});
    if (!arguments)
        return Driver::Usage();
    Driver driver(std::move(*arguments));
    // Comes before Run, so that the engine has its front end from the first call on. The driver is
    // local to main and so outlives the whole run.
    InstallFrontend(&driver);
    return driver.Run();
}
