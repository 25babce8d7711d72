// A file of sections and keys: the program's own settings, or one of the desktop's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbaxw {

// A snapshot, which keeps the lines that it does not understand. Names ignore case. A file that
// cannot be read is an empty one.
class IniFile {
public:
    // The program's ORBAXW.INI.
    IniFile();
    explicit IniFile(std::string path);

    std::string GetText(std::string_view section, std::string_view key,
                        std::string_view missing = {}) const;
    int GetInt(std::string_view section, std::string_view key, int missing) const;

    void SetText(std::string_view section, std::string_view key, std::string_view value);
    void SetInt(std::string_view section, std::string_view key, int value);

    // Replaces the file in one step. Settings that cannot be kept are no reason to stop.
    void Save() const;

private:
    struct Place {
        bool hasSection = false;
        bool hasKey = false;
        size_t line = 0;  // of the key, else where it belongs
    };

    Place Find(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
};

// One key of the program's file, written at once.
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
void WriteProfileInt(std::string_view section, std::string_view key, int value);

}  // namespace orbaxw
