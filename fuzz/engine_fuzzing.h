// What the targets that run the engine share: a file to load, and a user who agrees to everything.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/engine_api.h"
#include "tests/support/recorder.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {

class EngineFuzzing {
public:
    // Starts from an empty directory that holds only the input.
    EngineFuzzing(const uint8_t* data, size_t size, const char* name = kArchive) {
        for (const auto& leftover : std::filesystem::directory_iterator(Box().Path()))
            std::filesystem::remove_all(leftover);
        Box().Write(name, AsText({data, size}));
        user.cancelWhen = [left = kMostEvents](const Message&) mutable { return --left < 0; };
    }

    // False when the engine refuses it.
    static bool Load(KvZipFile& archive, const char* name) {
        try {
            archive.SetName(name);
            archive.OpenZip();
            archive.ReadZipDir();
            return !archive.IsNew();
        } catch (const CZipFileException&) {
            return false;
        }
    }

    void Extract(KvZipFile& archive) {
        ExtractZipFile(&user, &archive,
                       {"EXTRACT", "DIRECTORIES", "OVERWRITE", "PASSWORD=pw", "NOFIX"}, {},
                       "above/target");
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator("above", missing)) {
            if (file.path() != "above/target")
                std::abort();
        }
    }

    static constexpr char kArchive[] = "a.zip";
    Recorder user;

private:
    // A small archive may honestly hold gigabytes. The user loses patience first.
    static constexpr int kMostEvents = 400;

    static const Sandbox& Box() {
        static const Sandbox box;
        return box;
    }
};

}  // namespace orbaxw::test
