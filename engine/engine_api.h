// The six ways to run the engine. Each is one whole run, configured by option words: it reports to
// its target, asks through the prompt object, shows its own error box, and returns 0, or 1 when it
// failed or was stopped. ExitCode then says whether there were warnings.
//
// An archive that a run has rewritten still describes the old file. Load it anew.
#pragma once

#include <string>
#include <vector>

#include "base/messages.h"
#include "engine/archive/zip_file.h"

namespace orbaxw {

using Words = std::vector<std::string>;

// Among the files of these two, one that begins with "Exclude=" is an option word.
// With an output name, the archive stays as it is and the result is written there.
int CreateZipFile(MessageTarget* target, const Words& options, const Words& files,
                  const std::string& archiveName, const std::string& workingDirectory = {},
                  const std::string& outputName = {});
int AddZipFile(MessageTarget* target, KvZipFile* archive, const Words& options, const Words& files);

// Without a valid index these two take every entry.
int ExtractZipFile(MessageTarget* target, KvZipFile* archive, const Words& options,
                   const EntryIndices& entries, const std::string& directory);
int TestZipFile(MessageTarget* target, KvZipFile* archive, const Words& options,
                const EntryIndices& entries);

int DeleteZipFiles(KvZipFile* archive, const Words& options, const EntryIndices& entries);

// Extracts an entry under the name that the word BROWSE gives. A target is only needed to hear
// of warnings.
int BrowseZipFile(KvZipFile* archive, const Words& options, const EntryIndices& entries,
                  const std::string& directory, MessageTarget* target = nullptr);

}  // namespace orbaxw
