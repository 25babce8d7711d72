/*
 * Judges by name alone whether a word means an archive, and looks on the disk for a word that left
 * its extension out.
 */
#include "app/shell/command_line.h"

#include <algorithm>
#include <optional>

#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr std::string_view kZip = ".ZIP";
constexpr std::string_view kForeignForms[] = {".UUE", ".XXE", ".TAR", ".MIM",
                                              ".MME", ".HQX", ".GZ",  ".TGZ"};

bool Holds(const std::string& path, std::string_view form) {
    // Only the last part of the path counts, so a directory called x.zip does not make its files
    // archives, while a.zip.bak is taken for one.
    return sysForceUpperCase(NamePart(path)).find(form) != std::string::npos;
}

bool LooksForeign(const std::string& path) {
    return std::ranges::any_of(kForeignForms, [&](auto form) { return Holds(path, form); });
}

std::optional<std::string> FindWithZip(const std::string& word) {
    // File names may differ by case alone, so both usual spellings are tried, capitals first.
    for (const char* extension : {".ZIP", ".zip"}) {
        if (sysAccess(word + extension))
            return word + extension;
    }
    return std::nullopt;
}

}  // namespace

bool LooksLikeArchive(const std::string& path) {
    return !IsDirectory(path) && (Holds(path, kZip) || LooksForeign(path));
}

bool IsArchiveWord(const std::string& word) {
    return LooksLikeArchive(word) || (ExtensionPart(word).empty() && FindWithZip(word));
}

std::string ArchiveOfWord(const std::string& word) {
    // A name with .ZIP in the middle counts only if it exists: a missing a.zip.bak is looked for
    // as a.zip.bak.ZIP.
    const bool isComplete = sysAccess(word) || LooksForeign(word) || EndsWithNoCase(word, kZip);
    if (isComplete && LooksLikeArchive(word))
        return word;
    return FindWithZip(word).value_or(Concat({word, kZip}));
}

}  // namespace orbaxw
