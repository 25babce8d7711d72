/*
 * Finds the command that opens a file, either from the desktop's MIME settings or from a line that
 * the user typed. For a type, the applications in the association lists are tried in order of
 * weight, less the removed ones, and the first with a usable desktop entry wins. Its Exec line is
 * split into words and the file takes the place of a field code or goes last. Nothing is started
 * here: the result is a program followed by its arguments, or nothing.
 */
#include "app/shell/associations.h"

#include <QMimeDatabase>
#include <QStandardPaths>
#include <algorithm>

#include "app/framework/ini_file.h"
#include "app/framework/qt_text.h"
#include "app/framework/text_pieces.h"
#include "base/sys_file.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr char kEntrySection[] = "Desktop Entry";

using Names = std::vector<std::string>;

// Qt names the user's own directory first, and AssociationLists relies on that order for its
// weights.
Names Directories(QStandardPaths::StandardLocation location) {
    Names directories;
    for (const QString& directory : QStandardPaths::standardLocations(location))
        directories.push_back(directory.toStdString());
    return directories;
}

// The desktop's lists of applications by type, the weightiest first.
std::vector<IniFile> AssociationLists() {
    // A desktop of "ubuntu:GNOME" gives ubuntu-mimeapps.list and gnome-mimeapps.list, both ahead
    // of the plain mimeapps.list.
    Names files = Pieces(ToQt(Environment("XDG_CURRENT_DESKTOP")).toLower().toStdString(), ':');
    for (std::string& desktop : files)
        desktop += "-mimeapps.list";
    files.insert(files.end(), {"mimeapps.list", "mimeinfo.cache"});

    std::vector<IniFile> lists;
    // The nesting of the loops sets the weight: configuration before application directories, then
    // directory by directory, and within one directory the desktop's own list first.
    for (const auto location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::ApplicationsLocation}) {
        for (const std::string& directory : Directories(location)) {
            for (const std::string& file : files)
                lists.emplace_back(Concat({directory, "/", file}));
        }
    }
    return lists;
}

Names Listed(const std::vector<IniFile>& lists, std::initializer_list<const char*> sections,
             const std::string& type) {
    Names applications;
    // Sections form the outer loop, so a default from the last list still comes before an added
    // association from the first. An application may appear more than once.
    for (const char* section : sections) {
        for (const IniFile& list : lists)
            std::ranges::move(Pieces(list.GetText(section, type), ';'),
                              std::back_inserter(applications));
    }
    return applications;
}

// Blanks separate words, but not between double quotes or behind a backslash.
Arguments SplitWords(std::string_view line) {
    Arguments words;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ' && !quoted) {
            inWord = false;
            continue;
        }
        // A word starts at its first character even if that is a quote, so "" gives an empty
        // argument instead of none.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (line[i] == '"')
            quoted = !quoted;
        else
            words.back() += line[i] == '\\' && i + 1 < line.size() ? line[++i] : line[i];
    }
    return words;
}

// A word of its own such as %f stands for the file; other field codes have nothing to say here.
Arguments ExpandExec(const std::string& exec, const std::string& file) {
    Arguments arguments;
    bool hasFile = false;
    // Desktop entries write a backslash as two. That layer is undone before the split, which gives
    // backslashes a meaning of its own.
    for (const std::string& word : SplitWords(ToQt(exec).replace("\\\\", "\\").toStdString())) {
        // With a.txt, the line view -x %U %i becomes view, -x, a.txt: %U gives way to the file and
        // %i vanishes. A word such as --in=%f is no code and stays as it is.
        const bool isCode = word.size() == 2 && word[0] == '%' && word[1] != '%';
        if (!isCode)
            arguments.push_back(ToQt(word).replace("%%", "%").toStdString());
        else if (std::string_view("fFuU").find(word[1]) != std::string_view::npos &&
                 !std::exchange(hasFile, true))
            arguments.push_back(file);
    }
    // An Exec line without a code for the file still has to receive it.
    if (!hasFile)
        arguments.push_back(file);
    return arguments;
}

std::optional<Arguments> CommandOfApplication(const std::string& id, const std::string& file) {
    const IniFile entry(
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, ToQt(id)).toStdString());
    const std::string exec = entry.GetText(kEntrySection, "Exec");
    // An entry marked Hidden counts as deleted, and one marked Terminal needs a terminal, which
    // nobody here would open.
    const bool usable = !exec.empty() && entry.GetText(kEntrySection, "Hidden") != "true" &&
                        entry.GetText(kEntrySection, "Terminal") != "true";
    return usable ? std::optional(ExpandExec(exec, file)) : std::nullopt;
}

std::optional<Arguments> CommandOfType(const QMimeType& type, const std::string& file) {
    const std::vector<IniFile> lists = AssociationLists();
    // The nearest type comes first: the exact name, its aliases, then the more general types it
    // descends from.
    QStringList types = QStringList(type.name()) + type.aliases() + type.allAncestors();
    // Nearly every type descends from this one, so keeping it would offer programs for arbitrary
    // bytes.
    types.removeAll("application/octet-stream");
    for (const QString& candidate : types) {
        const std::string name = candidate.toStdString();
        // A removal in any list strikes the application from all of them, whatever their weight.
        const Names removed = Listed(lists, {"Removed Associations"}, name);
        for (const std::string& id :
             Listed(lists, {"Default Applications", "Added Associations", "MIME Cache"}, name)) {
            if (std::ranges::count(removed, id) > 0)
                continue;
            // An application without a usable entry is passed over, and the next one gets its
            // turn.
            if (auto command = CommandOfApplication(id, file))
                return command;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Arguments> AssociatedCommand(const std::string& file) {
    return CommandOfType(QMimeDatabase().mimeTypeForFile(ToQt(file), QMimeDatabase::MatchExtension),
                         file);
}

std::optional<Arguments> TypedCommand(const std::string& commandLine, const std::string& file) {
    // Only the bare name counts, in any case; with an argument behind it the line is taken
    // literally.
    if (EqualsNoCase(commandLine, kTextEditor))
        return CommandOfType(QMimeDatabase().mimeTypeForName("text/plain"), file);
    // Field codes have no meaning in a typed line: %f would reach the program as it stands.
    Arguments arguments = SplitWords(commandLine);
    if (arguments.empty())
        return std::nullopt;
    arguments.push_back(file);
    return arguments;
}

}  // namespace orbaxw
