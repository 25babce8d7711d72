// Rebuilds a damaged archive as a new one. The damaged file is only ever read.
#pragma once

#include <string>
#include <vector>

#include "base/stream.h"
#include "engine/repair/salvage.h"

namespace orbaxw {

class KvZipFix {
public:
    explicit KvZipFix(StreamFile& damaged) : damaged_(damaged) {}

    // False, leaving no file, when the user keeps an existing one or when no entry is found.
    bool FixFile();

    const std::string& GetFixName() const { return name_; }

private:
    bool ChooseName();
    void ReconstructZip(std::vector<hash_fib>& entries);
    void CopyFileToRec(hash_fib& found);
    void WriteCd(std::vector<hash_fib>& entries);

    StreamFile& damaged_;
    std::string name_;
    StreamFile output_;
    Bytes buffer_;
};

// Offers the repair, and names the new archive to the user when one was made.
bool TryZipFix(StreamFile& damaged);

}  // namespace orbaxw
