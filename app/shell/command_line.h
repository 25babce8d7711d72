// What the names on the command line, and those that are dropped, ask for.
#pragma once

#include <string>

namespace orbaxw {

// Whether the file's name holds the extension of an archive, anywhere and in any case.
bool LooksLikeArchive(const std::string& path);

// The same for a word of the command line, which may also leave ".ZIP" out.
bool IsArchiveWord(const std::string& word);

// The file that such a word stands for.
std::string ArchiveOfWord(const std::string& word);

}  // namespace orbaxw
