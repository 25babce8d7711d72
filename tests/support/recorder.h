// Stands in for the user: notes what a run reports and answers its questions from a script.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/frontend.h"
#include "base/messages.h"

namespace orbaxw::test {

struct Message {
    ZipMessage number;
    unsigned parameter = 0;
    std::string text;
};

// The installed front end for as long as it lives.
class Recorder : public Frontend, public MessageTarget {
public:
    Recorder() { InstallFrontend(this); }
    ~Recorder() override;

    bool MessageBox(const std::string& text, const BoxStyle& style) override;
    std::unique_ptr<Input> NewInput() override;
    std::optional<std::string> GetZipComment(bool, const std::string&) override { return comment; }
    std::string TempDirectory() override { return tempDirectory; }
    ByteView SfxImage(SfxType type) override { return sfxImage ? sfxImage(type) : ByteView(); }
    Reply OnMessage(ZipMessage number, unsigned parameter, std::string_view text) override;

    // Notes the question and takes the next answer; No when the script has run out.
    Answer Ask(const std::string& question);

    std::vector<WarningCode> Warnings() const;
    std::vector<std::string> Texts(ZipMessage number) const;
    std::vector<ZipMessage> Numbers() const;
    std::vector<unsigned> Completions() const;
    void Clear();

    // What was reported. Polls and percentages are left out.
    std::vector<Message> messages;
    std::vector<std::string> boxes;
    std::vector<std::string> questions;  // "SLOT text"; a box with a choice is "MessageBox text"

    // How it is answered.
    std::deque<Answer> answers;
    std::deque<std::string> lines;  // for every question that wants a text
    std::optional<std::string> comment;
    std::string tempDirectory;
    std::function<bool(const Message&)> cancelWhen;     // sees polls too; once true, always Cancel
    std::function<Answer(unsigned number)> insertDisk;  // 0 asks for the last disk
    std::function<ByteView(SfxType)> sfxImage;
    std::function<bool(WsfxOpts&)> editSfxOptions;

private:
    bool cancelled_ = false;
};

}  // namespace orbaxw::test
