// Turns a run's specs into the list of files to add, each with the name it is to be stored under.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/find_file.h"
#include "engine/archive/zip_file.h"
#include "engine/options/selection.h"

namespace orbaxw {

struct tagFILEINFO {
    std::string path;
    std::string storedName;  // a directory's ends in a slash
    DosTime time = 0;
    unsigned attributes = 0;
    bool isRegular = false;

    bool done = false;   // the writer has dealt with it
    bool added = false;  // and it is in the new archive
    FileStamp asRead;
};

class KvInFile {
public:
    KvInFile(const KvZipFile& archive, const Selection& selection);

    void BuildFileList();

    // The label entry for a drive, or for the current one; nothing when it has no label.
    static std::optional<tagFILEINFO> GetVolInfo(std::optional<char> letter);

    // In the order in which they were found.
    std::vector<tagFILEINFO>& Files() { return files_; }

    // The file of exactly this stored name, or null.
    tagFILEINFO* MatchList(const std::string& storedName);

private:
    // One directory of one spec's search.
    struct Place {
        std::string directory;  // as the spec spells it
        std::string fullDirectory;
        size_t prefixLength = 0;  // of the spec's own directory
    };

    void FindFileList(const Place& place, const std::string& pattern);
    void AddFileList(const Place& place, const SYS_FIND_DATA& found);
    void CheckLimits() const;
    bool PassesFilters(const Place& place, const SYS_FIND_DATA& found) const;
    std::string StoredNameOf(const Place& place, const std::string& name) const;
    bool MakeUnique(std::string& storedName);
    bool CheckIncrementNumber(const std::string& storedName);

    const KvZipFile& archive_;
    const Selection& selection_;
    std::optional<FileStamp> archiveStamp_;
    std::string baseDirectory_;
    std::unordered_map<std::string_view, DosTime> entryTimes_;

    std::vector<tagFILEINFO> files_;
    size_t newFileCount_ = 0;
    std::unordered_set<std::string> pathsSeen_;
    std::unordered_map<std::string, size_t> placeOfName_;

    // Per clashing short name, the last one made from it, so that the next search starts there.
    std::unordered_map<std::string, std::string> lastTails_;
    OverwriteMode tailMode_ = OverwriteMode::Prompt;
};

}  // namespace orbaxw
