// The program group and the associations of a self-extractor, as items and as its record's texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

constexpr size_t kMostSfxItems = 16;

struct CGroupItem {
    std::string commandLine;
    std::string caption;
    std::string iconPath;
    int iconIndex = 0;

    bool operator==(const CGroupItem&) const = default;
};

// Name|[CreateGroup("Name")]|[AddItem("%0command","caption","%0icon",1)]||
struct CGroup {
    std::string name;  // empty: there is no group
    std::vector<CGroupItem> items;

    static CGroup Cmd2Item(std::string_view text);
    std::string Item2Cmd() const;
};

struct CAssocItem {
    std::string extension;  // without its dot
    std::string program;

    bool operator==(const CAssocItem&) const = default;
};

// ^.txt|%0program %1||
struct CAssocList {
    std::vector<CAssocItem> items;

    static CAssocList Assoc2Item(std::string_view text);
    std::string Item2Assoc() const;

    // txt;doc
    std::string Item2Ext() const;
};

}  // namespace orbaxw
