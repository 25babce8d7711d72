// What the engine's tests share: runs on real files, archives made by hand, and other readers.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_api.h"
#include "tests/support/recorder.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {

using ::testing::_;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// An entry whose every field a test may set as it likes.
struct HandMadeEntry {
    HandMadeEntry(const std::string& name, const std::string& contents = "data");

    // The same contents, as some method has packed them.
    HandMadeEntry& Packed(uint16_t method, const std::string& packed, uint16_t flags = 0);

    central_fib record;
    std::string data;
};

std::string ArchiveWith(std::vector<HandMadeEntry> entries);

// Text, binary, incompressible and empty files, one of them in a directory.
Files MixedFiles();

class EngineTest : public ::testing::Test {
protected:
    std::unique_ptr<KvZipFile> Load(const std::string& name = "a.zip");
    std::vector<std::string> Names(const std::string& name = "a.zip");

    // Each forgets what earlier runs reported, and returns what the entry point does.
    int Create(const Words& options, const Words& specs, const std::string& name = "a.zip");
    int Add(const Words& options, const Words& specs, const std::string& name = "a.zip");
    int Convert(const Words& options, const std::string& name, const std::string& output);
    int Extract(const Words& options = {"EXTRACT", "DIRECTORIES"},
                const std::string& name = "a.zip", const EntryIndices& entries = {});
    int Check(const Words& options = {"TEST"}, const std::string& name = "a.zip");

    // Puts the files into "in" and all of that into a new archive.
    int Pack(const Files& files, Words options = {}, const std::string& name = "a.zip");

    // What a clean extraction into an empty "out" gives.
    Files Unpacked(const std::string& name = "a.zip", const std::string& password = {});

    // python3, bsdtar and 7zz all take the archive, and get these files from it.
    void ExpectOthersRead(const Files& files, const std::string& name = "a.zip",
                          const std::string& password = {});

    // The box that loading ends with; empty when it succeeds.
    std::string LoadFailure(const std::string& name = "a.zip");

    void SetTime(const std::string& name, const std::string& date);
    DosTime TimeOf(const std::string& name);

    Sandbox box;
    Recorder user;
};

}  // namespace orbaxw::test
