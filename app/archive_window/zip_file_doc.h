// Holds the archive of one window, and runs the engine on it as the settings say.
#pragma once

#include <memory>
#include <string>

#include "engine/engine_api.h"

namespace orbaxw {

// For a run that shows no progress and cannot be cancelled.
class SilentTarget : public MessageTarget {
public:
    Reply OnMessage(ZipMessage /*message*/, unsigned /*parameter*/,
                    std::string_view /*text*/) override {
        return Reply::GoOn;
    }
};

class ZipFileDoc {
public:
    // A load that fails has shown why. After a failed reload only the name is left.
    bool LoadZipFile(const std::string& name);
    bool ReloadZipFile();

    KvZipFile& Archive() const { return *archive_; }
    const std::string& GetFilename() const { return name_; }
    bool IsForeign() const { return archive_->IsForeign(); }
    bool IsSpanned() const { return archive_->IsSpanned(); }

    void Extract(MessageTarget& target, const EntryIndices& entries, const std::string& directory);
    void Test(MessageTarget& target, const EntryIndices& entries);
    void DeleteFiles(const EntryIndices& entries);

    // Extracts the entry into an existing file; false after an error.
    bool BrowseFile(MessageTarget& target, unsigned entry, const std::string& copy);

private:
    bool Load(bool nameConversion);

    std::string name_;
    std::unique_ptr<UnpackedFile> unpacked_;
    std::unique_ptr<KvZipFile> archive_ = std::make_unique<KvZipFile>();
};

}  // namespace orbaxw
