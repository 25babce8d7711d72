// Copying, moving and replacing whole files without a moment in which the data is nowhere.
#pragma once

#include <string>

namespace orbaxw {

// The copy has the source's time, and a new one its permissions. The source is deleted only once
// the copy is safely on disk. Fails when both names are one file, or when the source stays though
// it should go.
bool KvCopyFile(const std::string& source, const std::string& destination, bool deleteSource);

// Puts a finished, synced file in another's place in one step, with that one's owner and
// permissions. Where the place is a link, its target is replaced. After a failure both are intact.
bool ReplaceFile(const std::string& replacement, const std::string& place);

}  // namespace orbaxw
