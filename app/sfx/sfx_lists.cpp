#include "app/sfx/sfx_lists.h"

#include <cstdlib>

#include "app/framework/text_pieces.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// The directory that the self-extractor extracts into, and the file that is being opened.
constexpr std::string_view path_placeholder = "%0";
constexpr std::string_view file_placeholder = " %1";
constexpr std::string_view ext_prefix = "^.";

// A path that is not absolute starts where the files were extracted.
std::string AddPath(const std::string& path) {
    const bool stands =
        path.empty() || path.starts_with('/') || (path.size() > 2 && StartsWithDrive(path));
    return stands ? path : Concat({path_placeholder, path});
}

std::string DelPath(std::string_view path) {
    if (path.size() > path_placeholder.size() && path.starts_with(path_placeholder))
        path.remove_prefix(path_placeholder.size());
    return std::string(path);
}

// Split at the quotes, the parameters are every second piece.
CGroupItem Cmd2Param(std::string_view command) {
    enum Piece { kCommandLine = 1, kCaption = 3, kIconPath = 5, kTail, kPieces };
    std::vector<std::string> pieces = Pieces(command, '"');
    pieces.resize(kPieces);
    const std::string& tail = pieces[kTail];
    return {DelPath(pieces[kCommandLine]), pieces[kCaption], DelPath(pieces[kIconPath]),
            tail.starts_with(',') ? std::atoi(&tail[1]) : 0};
}

// A parameter cannot be left out ahead of one that is given.
std::string Param2Cmd(CGroupItem item) {
    if (item.iconIndex != 0 && item.iconPath.empty())
        item.iconPath = item.commandLine;
    if (!item.iconPath.empty() && item.caption.empty())
        item.caption = item.commandLine;
    std::string parameters;
    for (const std::string& text :
         {AddPath(item.commandLine), item.caption, AddPath(item.iconPath)}) {
        if (text.empty())
            break;
        parameters += Concat({parameters.empty() ? "\"" : ",\"", text, "\""});
    }
    if (item.iconIndex != 0)
        parameters += Format(",%d", item.iconIndex);
    return Concat({"|[AddItem(", parameters, ")]"});
}

}  // namespace

CGroup CGroup::Cmd2Item(std::string_view text) {
    constexpr size_t kFirstItem = 2;
    std::vector<std::string> pieces = Pieces(text, '|');
    std::erase(pieces, "");
    if (pieces.size() < kFirstItem)
        return {};
    CGroup group{pieces.front()};
    for (size_t i = kFirstItem; i < pieces.size() && group.items.size() < kMostSfxItems; ++i)
        group.items.push_back(Cmd2Param(pieces[i]));
    return group;
}

std::string CGroup::Item2Cmd() const {
    if (name.empty())
        return {};
    std::string text = Concat({name, "|[CreateGroup(\"", name, "\")]"});
    for (const CGroupItem& item : items)
        text += Param2Cmd(item);
    return text + "||";
}

CAssocList CAssocList::Assoc2Item(std::string_view text) {
    const std::vector<std::string> pieces = Pieces(text, '|');
    CAssocList list;
    for (size_t i = 0; i + 1 < pieces.size() && list.items.size() < kMostSfxItems; i += 2) {
        const std::string_view program = pieces[i + 1];
        if (pieces[i].size() < ext_prefix.size() || program.empty())
            break;
        list.items.push_back({pieces[i].substr(ext_prefix.size()),
                              DelPath(program.substr(0, program.find(file_placeholder)))});
    }
    return list;
}

std::string CAssocList::Item2Assoc() const {
    std::string text;
    for (const auto& [extension, program] : items)
        text += Concat({ext_prefix, extension, "|", AddPath(program), file_placeholder, "|"});
    return text.empty() ? text : text + '|';
}

std::string CAssocList::Item2Ext() const {
    std::string summary;
    for (const CAssocItem& item : items)
        summary += Concat({summary.empty() ? "" : ";", item.extension});
    return summary;
}

}  // namespace orbaxw
