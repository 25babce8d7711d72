// What the engine needs from whoever hosts it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/input.h"

namespace orbaxw {

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { None, Stop, Question, Exclamation, Information };

struct BoxStyle {
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    std::string caption;  // empty: the program's title
};

// What stands ahead of an archive's first entry.
enum class SfxType {
    None = -2,     // nothing
    Unknown = -1,  // whatever stood there before
    DosFull = 0,
    MiniDos = 1,
    Win16 = 2,
};

class Frontend {
public:
    virtual ~Frontend() = default;

    // True for OK or Yes.
    virtual bool MessageBox(const std::string& text, const BoxStyle& style) = 0;
    virtual std::unique_ptr<Input> NewInput() = 0;

    // The archive's new comment, given its present one; nothing leaves it as it is.
    virtual std::optional<std::string> GetZipComment(bool /*newArchive*/,
                                                     const std::string& /*comment*/) {
        return std::nullopt;
    }

    // The user's directory for temporary archives; empty when none is set.
    virtual std::string TempDirectory() { return {}; }

    virtual ByteView SfxImage(SfxType /*type*/) { return {}; }
};

// Done once at start. The front end must outlive every run.
void InstallFrontend(Frontend* frontend);
Frontend& TheFrontend();

bool GuiMessage(const std::string& text, const BoxStyle& style = {});

// A box with the stop icon.
void PrintMessage(const std::string& text);

}  // namespace orbaxw
