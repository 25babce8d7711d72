#include "engine/archive/sub_zip.h"

#include <map>

#include "base/input.h"
#include "base/text.h"
#include "engine/archive/zip_file.h"

namespace orbaxw {

void SubZip::Init(KvZipFile* source, const EntryIndices& indices, Overwrite mode) {
    CleanUp();
    source_ = source;
    mode_ = mode;
    for (const unsigned index : indices) {
        if (index < source->GetFileCount())
            chosen_.push_back({&source->Entries()[index]});
    }
}

// Names that differ only in case clash, but the very same name has the first claim.
void SubZip::MatchAgainst(const CentralPtrs& target) {
    rivals_.clear();
    moved_.clear();
    std::vector<bool> claimed(chosen_.size());
    for (const bool exactly : {true, false}) {
        const auto key = [exactly](const central_fib* entry) {
            return exactly ? entry->name : sysForceUpperCase(entry->name);
        };
        std::multimap<std::string, size_t> unclaimed;
        for (size_t place = 0; place < chosen_.size(); ++place) {
            if (!claimed[place])
                unclaimed.emplace(key(chosen_[place].entry), place);
        }
        for (const central_fib* entry : target) {
            const auto [first, last] = unclaimed.equal_range(key(entry));
            if (first != last && rivals_.emplace(entry->index, first->second).second) {
                claimed[first->second] = true;
                unclaimed.erase(first);
            }
        }
    }
}

const central_fib* SubZip::Replace(const central_fib& targetEntry) {
    const auto rival = rivals_.find(targetEntry.index);
    if (rival == rivals_.end())
        return nullptr;
    Chosen& chosen = chosen_[rival->second];
    const Answer answer = DecideOverwrite(
        mode_, [&] { return InputClass->AskOverwriteQuestion(targetEntry, *chosen.entry); });
    chosen.fate = answer == Answer::Yes ? Fate::Replace : Fate::Stay;
    return chosen.fate == Fate::Replace ? chosen.entry : nullptr;
}

CentralPtrs SubZip::Remaining() const {
    CentralPtrs remaining;
    for (const Chosen& chosen : chosen_) {
        if (chosen.fate == Fate::Append)
            remaining.push_back(chosen.entry);
    }
    return remaining;
}

void SubZip::Arrived() {
    for (const Chosen& chosen : chosen_) {
        if (chosen.fate != Fate::Stay)
            moved_.push_back(chosen.entry->index);
    }
}

}  // namespace orbaxw
