#include "app/framework/recent_list.h"

#include "app/framework/ini_file.h"

namespace orbaxw {

std::vector<std::string> RecentList::Paths() const {
    const IniFile ini;
    std::vector<std::string> paths;
    for (size_t number = 1; number <= capacity; ++number)
        paths.push_back(ini.GetText(section, key + std::to_string(number)));
    std::erase(paths, "");
    return paths;
}

void RecentList::Add(const std::string& path) const {
    std::vector<std::string> paths = Paths();
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    paths.resize(capacity);

    IniFile ini;
    for (size_t number = 1; number <= capacity; ++number)
        ini.SetText(section, key + std::to_string(number), paths[number - 1]);
    ini.Save();
}

}  // namespace orbaxw
