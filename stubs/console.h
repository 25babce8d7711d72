// The self-extractor's front end: progress on standard output, trouble on standard error, and
// questions at the terminal. The end of the input answers No.
#pragma once

#include <string>
#include <string_view>

#include "base/frontend.h"
#include "base/messages.h"

namespace orbaxw {

class Console : public Frontend, public MessageTarget {
public:
    bool MessageBox(const std::string& text, const BoxStyle& style) override;
    std::unique_ptr<Input> NewInput() override;
    Reply OnMessage(ZipMessage message, unsigned parameter, std::string_view text) override;

    static void Say(std::string_view text);
    static bool Confirm(std::string_view question);

    void SetQuiet(bool quiet) { quiet_ = quiet; }

    // Whether the run found nothing to do because every existing file was kept.
    bool HasOnlySkipped() const { return onlySkipped_; }

private:
    bool quiet_ = false;
    bool skipped_ = false;
    bool onlySkipped_ = false;
};

}  // namespace orbaxw
