#include "app/framework/ini_file.h"

#include <QSaveFile>
#include <charconv>

#include "app/framework/qt_text.h"
#include "app/framework/text_pieces.h"
#include "base/path.h"
#include "base/sys_file.h"
#include "base/text.h"

namespace orbaxw {
namespace {

// Quotes keep the blanks at the ends of a value.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.starts_with('"') && value.find('"', 1) == value.size() - 1;
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string Storable(std::string_view value) {
    // A line break in a file's name would begin a key of its own.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return {};
    return Trim(value) == value ? std::string(value) : Concat({"\"", value, "\""});
}

}  // namespace

IniFile::IniFile() : IniFile(ConfigurationDirectory() + "/ORBAXW.INI") {}

IniFile::IniFile(std::string path)
    : path_(std::move(path)), lines_(Pieces(ReadTextFile(path_).value_or(""), '\n')) {}

IniFile::Place IniFile::Find(std::string_view section, std::string_view key) const {
    const std::string heading = Concat({"[", section, "]"});
    Place place;
    bool inside = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = Trim(lines_[i]);
        if (line.starts_with('['))
            inside = EqualsNoCase(line, heading);
        if (!inside || line.empty())
            continue;
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos && EqualsNoCase(Trim(line.substr(0, equals)), key))
            return {.hasSection = true, .hasKey = true, .line = i};
        place = {.hasSection = true, .line = i + 1};
    }
    return place;
}

std::string IniFile::GetText(std::string_view section, std::string_view key,
                             std::string_view missing) const {
    const Place place = Find(section, key);
    if (!place.hasKey)
        return std::string(missing);
    const std::string_view line = lines_[place.line];
    return std::string(Unquoted(Trim(line.substr(line.find('=') + 1))));
}

int IniFile::GetInt(std::string_view section, std::string_view key, int missing) const {
    const std::string text = GetText(section, key);
    int value = missing;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void IniFile::SetText(std::string_view section, std::string_view key, std::string_view value) {
    Place place = Find(section, key);
    if (!place.hasSection) {
        if (!lines_.empty())
            lines_.emplace_back();
        lines_.push_back(Concat({"[", section, "]"}));
        place.line = lines_.size();
    }
    if (!place.hasKey)
        lines_.emplace(lines_.begin() + place.line);
    lines_[place.line] = Concat({key, "=", Storable(value)});
}

void IniFile::SetInt(std::string_view section, std::string_view key, int value) {
    SetText(section, key, std::to_string(value));
}

void IniFile::Save() const {
    CreateDirectories(ParentDirectory(path_));
    QSaveFile file(ToQt(path_));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const std::string& line : lines_)
        file.write(QByteArray::fromStdString(line + '\n'));
    file.commit();
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    IniFile ini;
    ini.SetText(section, key, value);
    ini.Save();
}

void WriteProfileInt(std::string_view section, std::string_view key, int value) {
    WriteProfileString(section, key, std::to_string(value));
}

}  // namespace orbaxw
