// Paths and entry names as text. Nothing here looks at the disk.
#pragma once

#include <string>
#include <string_view>

namespace orbaxw {

// In a stored name a backslash separates directories, as a slash does.
std::string FixSlash(std::string_view name);

// Up to and including the last slash, and what follows it.
std::string_view DirectoryPart(std::string_view path);
std::string_view NamePart(std::string_view path);

// The directory part as a path of its own: "/a" for "/a/b", "/" for "/a", "." for "a".
std::string ParentDirectory(std::string_view path);

// The last dot of the name part and what follows; empty without a dot.
std::string_view ExtensionPart(std::string_view path);

// The directory ready to take a name; an empty one stays empty.
std::string WithSlash(std::string_view directory);

// The pattern's directory part followed by the name.
std::string CatFileName(std::string_view pattern, std::string_view name);

// The path with its extension replaced by, or extended with, one given without its dot.
std::string AppendExtension(std::string_view path, std::string_view extension);

bool HasWildcards(std::string_view pattern);

// One letter and a colon.
bool StartsWithDrive(std::string_view name);

// The wildcards of entry specs and exclusions. A star stops where the pattern's next character
// first appears and never goes back, and "*.*" matches every name. Match ignores case; MatchSpec
// does not.
bool Match(std::string_view pattern, std::string_view name);
bool MatchSpec(std::string_view pattern, std::string_view name);

// The wildcards of the disk: a shell's, but without regard to case and with "*.*" for every name.
bool MatchOnDisk(std::string_view pattern, std::string_view name);

}  // namespace orbaxw
