// The options of a WIN16 self-extractor: a scrambled record between its stub and its first entry.
#pragma once

#include <cstdint>
#include <string>

#include "base/bytes.h"
#include "base/overwrite.h"
#include "base/stream.h"

namespace orbaxw {

class KvZipFile;

class WsfxOpts {
public:
    // In bytes. A longer text is cut, between characters, when the record is written.
    static constexpr size_t kTextSize = 260;
    static constexpr size_t kGroupTextSize = 1040;

    bool operator==(const WsfxOpts&) const = default;

    // Without a record the options go back to their defaults in silence. One that is damaged or too
    // new gets its box. True when a record was taken.
    bool Read(KvStream& stream);
    bool Read(const std::string& fileName);

    // As above, but subdirectories are only recreated for an archive that has some.
    bool Read(const KvZipFile& archive);

    // The padding and the record, for a stub that ends at this offset.
    Bytes Write(uint64_t offset) const;

    static bool HasDirectories(const KvZipFile& archive);

    std::string path;       // where to extract
    std::string dde;        // the program group's command text
    std::string assocList;  // the extensions to register
    std::string caption;
    std::string commandLine;  // run after extraction, unless empty
    OverwriteMode overwrite = OverwriteMode::Prompt;
    bool subdir = false;
    bool messages = false;
    bool group = false;
    bool assoc = false;
};

}  // namespace orbaxw
