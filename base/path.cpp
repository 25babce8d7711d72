/*
 * Splits, joins and matches paths as plain text. The functions that return views point into the
 * caller's text, which must outlive them. Match and MatchSpec share one matcher over two cursors
 * and differ only in case, while MatchOnDisk leaves the work to fnmatch.
 */
#include "base/path.h"

#include <fnmatch.h>

#include <algorithm>

#include "base/text.h"

namespace orbaxw {
namespace {

// Reads a text one character at a time, with a mark of its own for the end.
class Cursor {
public:
    // Lies above the last Unicode code point, 0x10FFFF.
    static constexpr char32_t kEnd = 0xFFFFFFFF;

    Cursor(std::string_view text, bool ignoreCase) : rest_(text), ignoreCase_(ignoreCase) {
        Advance();
    }

    char32_t operator*() const { return current_; }

    void Advance() {
        current_ = rest_.empty() ? kEnd : TakeCharacter(rest_);
        if (ignoreCase_ && current_ != kEnd)
            current_ = sysChooseUpperCaseChar(current_);
    }

private:
    std::string_view rest_;
    bool ignoreCase_;
    char32_t current_ = kEnd;
};

bool MatchWildcards(Cursor pattern, Cursor name) {
    while (*pattern != Cursor::kEnd) {
        const char32_t wanted = *pattern;
        pattern.Advance();
        if (wanted == '*') {
            // "*.txt" fails on "a.b.txt": the star stops at the first dot, and "t" then meets "b".
            // A star at the end of the pattern runs to the end of the name.
            while (*name != *pattern && *name != Cursor::kEnd)
                name.Advance();
        } else if (wanted == '?') {
            // Before a dot or a slash, and at the end, the mark matches nothing, so "a?.c" matches
            // "a.c".
            if (*name != '.' && *name != '/')
                name.Advance();
        } else if (wanted == *name) {
            // A dot in the pattern may also meet the end of the name, which lets "*.*" match
            // "readme".
            name.Advance();
        } else if (wanted != '.' || *name != Cursor::kEnd) {
            return false;
        }
    }
    return *name == Cursor::kEnd;
}

}  // namespace

std::string FixSlash(std::string_view name) {
    std::string fixed(name);
    std::replace(fixed.begin(), fixed.end(), '\\', '/');
    return fixed;
}

std::string_view DirectoryPart(std::string_view path) {
    // Without a slash, rfind gives npos and npos + 1 is 0, so the directory is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view NamePart(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string ParentDirectory(std::string_view path) {
    std::string_view directory = DirectoryPart(path);
    if (directory.size() > 1)
        directory.remove_suffix(1);
    return std::string(directory.empty() ? "." : directory);
}

std::string_view ExtensionPart(std::string_view path) {
    const std::string_view name = NamePart(path);
    // Without a dot, npos is clipped to the size and the view is empty. The whole of ".profile" is
    // extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string WithSlash(std::string_view directory) {
    // A slash after an empty directory would name the root.
    return Concat({directory, directory.empty() || directory.ends_with('/') ? "" : "/"});
}

std::string CatFileName(std::string_view pattern, std::string_view name) {
    return Concat({DirectoryPart(pattern), name});
}

std::string AppendExtension(std::string_view path, std::string_view extension) {
    path.remove_suffix(ExtensionPart(path).size());
    return Concat({path, ".", extension});
}

bool HasWildcards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

bool StartsWithDrive(std::string_view name) {
    return name.size() >= 2 && IsLetter(name[0]) && name[1] == ':';
}

bool Match(std::string_view pattern, std::string_view name) {
    return MatchWildcards({pattern, true}, {name, true});
}

bool MatchSpec(std::string_view pattern, std::string_view name) {
    return MatchWildcards({pattern, false}, {name, false});
}

bool MatchOnDisk(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*")
        return true;
    const UnicodeScope unicode;
    return fnmatch(sysForceUpperCase(pattern).c_str(), sysForceUpperCase(name).c_str(), 0) == 0;
}

}  // namespace orbaxw
