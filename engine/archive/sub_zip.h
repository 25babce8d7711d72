// The entries of another archive that the next rewrite copies into this one.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/overwrite.h"
#include "engine/archive/sort_zip.h"

namespace orbaxw {

class KvZipFile;

class SubZip {
public:
    using Overwrite = OverwriteMode;

    // The mode decides about names that the target already holds.
    void Init(KvZipFile* source, const EntryIndices& indices, Overwrite mode);
    void CleanUp() { *this = {}; }

    KvZipFile* GetZip() const { return source_; }

    // The source's entries that are in the target now: none unless the run wrote it.
    const EntryIndices& GetMoved() const { return moved_; }
    size_t GetMoveCount() const { return moved_.size(); }

    // The rewrite's side. It names the target's entries, asks for each whether one of the source's
    // takes its place, copies those that remain, and at last says that they have arrived.
    void MatchAgainst(const CentralPtrs& target);
    const central_fib* Replace(const central_fib& targetEntry);
    CentralPtrs Remaining() const;
    void Arrived();
    void Failed() { moved_.clear(); }

private:
    enum class Fate { Append, Replace, Stay };

    struct Chosen {
        const central_fib* entry;
        Fate fate = Fate::Append;
    };

    KvZipFile* source_ = nullptr;
    Overwrite mode_ = Overwrite::All;
    std::vector<Chosen> chosen_;
    std::unordered_map<unsigned, size_t>
        rivals_;  // a target entry's index, and its place in chosen_
    EntryIndices moved_;
};

}  // namespace orbaxw
