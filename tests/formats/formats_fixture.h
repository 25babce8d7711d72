// Opens a foreign file as the engine does, and extracts its members into "out".
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "formats/check_file_format.h"
#include "tests/support/recorder.h"
#include "tests/support/sample_data.h"
#include "tests/support/sandbox.h"

namespace orbaxw::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The checked file stays in the member file until the next Open, and the other methods work on it,
// so Open has to come first.
class FormatsTest : public ::testing::Test {
protected:
    FileFormat Open(const std::string& name) {
        file = std::make_unique<CheckFileFormat>(box.Path(name));
        file->PerformCheck();
        file->Convert();
        // The type is read only after Convert, so a refused file shows up as None, with its reason
        // in GetConvErr.
        return file->Type();
    }

    // Why a file with these contents is read as a ZIP archive instead.
    ErrorCode Refusal(const std::string& name, const std::string& contents) {
        box.Write(name, contents);
        EXPECT_EQ(Open(name), FileFormat::None);
        return file->GetConvErr();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const FileInfo& member : file->GetFileList())
            names.push_back(member.name);
        return names;
    }

    ExtractResult Extract(size_t member, OverwriteMode mode = OverwriteMode::All) {
        // The target, the input and the guard live for this one call, so each member is extracted
        // with a fresh guard.
        const ScopedTarget target(&user);
        const ScopedInput input;
        OutputGuard guard("out", MissingDirectory::Create);
        return file->Extract(member, {guard, mode, true});
    }

    // Last member first, since none may depend on those before it.
    Files Unpacked(const std::string& name) {
        box.Remove("out");
        // Warnings that a test checks afterwards then belong to this unpacking alone.
        user.Clear();
        if (Open(name) == FileFormat::None) {
            ADD_FAILURE() << name << " is refused with " << static_cast<int>(file->GetConvErr());
            return {};
        }
        // The test comes before the decrement: three members are visited as 2, 1, 0, and an empty
        // list is not entered.
        for (size_t member = file->GetFileList().size(); member-- > 0;)
            Extract(member);
        return box.Tree("out");
    }

    void ExpectListedSizes(const Files& files) const {
        for (const FileInfo& member : file->GetFileList()) {
            // Directories end in a slash and have no entry in files, where at would throw for
            // them.
            if (!member.name.ends_with('/')) {
                EXPECT_EQ(member.size, files.at(member.name).size()) << member.name;
            }
        }
    }

    Sandbox box;
    Recorder user;
    std::unique_ptr<CheckFileFormat> file;
};

}  // namespace orbaxw::test
