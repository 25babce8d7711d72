#include "engine/write/short_names.h"

#include <algorithm>

#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr size_t kBaseLength = 8;
constexpr size_t kExtensionLength = 4;  // with its dot
constexpr size_t kMostTailDigits = 5;
constexpr std::u32string_view kForbidden = U"[]:;=,";
constexpr std::u32string_view kFirstTail = U"~1";

// What lies between the first dot and the last is lost.
struct Component {
    explicit Component(const std::u32string& text)
        : base(text.substr(0, text.find('.'))),
          extension(text.substr(std::min(text.rfind('.'), text.size()))),
          hasSeveralDots(text.find('.') != text.rfind('.')) {}

    // Each is true when it changed something.
    bool CutExtension() {
        const bool tooLong = extension.size() > kExtensionLength;
        extension = extension.substr(0, kExtensionLength);
        return tooLong;
    }
    bool ReplaceForbidden(char32_t substitute) {
        bool replaced = false;
        for (std::u32string* part : {&base, &extension}) {
            for (size_t at; (at = part->find_first_of(kForbidden)) != std::u32string::npos;) {
                (*part)[at] = substitute;
                replaced = true;
            }
        }
        return replaced;
    }

    std::u32string base;
    std::u32string extension;
    bool hasSeveralDots;
};

std::u32string DosComponent(std::u32string text, bool isDirectory) {
    std::erase(text, U' ');
    Component name(text);
    bool needsTail = name.base.size() > kBaseLength || (isDirectory && name.hasSeveralDots);
    name.base = name.base.substr(0, kBaseLength);
    needsTail |= name.CutExtension();
    needsTail |= name.ReplaceForbidden('_');
    if (needsTail) {
        if (name.base.size() + kFirstTail.size() > kBaseLength)
            name.base.resize(name.base.size() - kFirstTail.size());
        name.base += kFirstTail;
    }
    return name.base + name.extension;
}

std::u32string Os2Component(std::u32string text, bool /*isDirectory*/) {
    std::ranges::replace(text, U' ', U'_');
    Component name(text);
    name.CutExtension();
    name.ReplaceForbidden('!');
    return name.base.substr(0, kBaseLength) + name.extension;
}

std::string Shorten(std::string_view path, std::u32string (*shorten)(std::u32string, bool)) {
    std::string result;
    for (const std::string_view directory : Split(DirectoryPart(path), '/')) {
        if (!directory.empty())
            result += FromCharacters(shorten(ToCharacters(directory), true)) + '/';
    }
    return sysForceUpperCase(result + FromCharacters(shorten(ToCharacters(NamePart(path)), false)));
}

}  // namespace

std::string CreateDosShortName(std::string_view path) {
    return Shorten(path, DosComponent);
}

std::string CreateOS2ShortName(std::string_view path) {
    return Shorten(path, Os2Component);
}

std::string IncrementShortName(std::string_view path, ShortNameStyle style) {
    const std::string_view slash = path.ends_with('/') ? "/" : "";
    path.remove_suffix(slash.size());
    const std::string_view extension = ExtensionPart(path);
    std::string_view base = NamePart(path);
    base.remove_suffix(extension.size());

    const std::string_view mark = style == ShortNameStyle::Dos ? "~" : "";
    const size_t digits =
        std::min(base.size() - (base.find_last_not_of("0123456789") + 1), kMostTailDigits);
    const bool numbered = digits > 0 && base.substr(0, base.size() - digits).ends_with(mark);
    const uint64_t number = numbered ? LeadingNumber(base.substr(base.size() - digits)) + 1 : 1;
    const std::string tail = Concat({mark, Format("%0*lu", numbered ? int(digits) : 1, number)});

    // A first tail may lengthen the base. A later one grows to the left.
    const size_t length = numbered ? ToCharacters(base).size() : kBaseLength;
    base = FirstCharacters(base, length - std::min(length, tail.size()));
    return Concat({DirectoryPart(path), base, tail, extension, slash});
}

}  // namespace orbaxw
