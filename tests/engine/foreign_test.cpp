// Foreign files as the engine shows them: read-only archives, and offers to open what they hold.
#include "tests/engine/engine_fixture.h"

namespace orbaxw::test {
namespace {

class Foreign : public EngineTest {
protected:
    void SetUp() override {
        Pack(files, {}, "inner.zip");
        // The three archives hold the same two files, so one expected set serves them all. Tar
        // stores the directory d as a member of its own. gzip reads from a pipe and stores no
        // name, so the name a.tar inside a.tgz can only come from the outer file's name.
        box.Shell("tar -cf a.tar -C in d top; gzip -n < a.tar > a.tgz");
    }

    const Files files{{"d/deep", SampleBinary(3000)}, {"top", "top\n"}};
};

TEST_F(Foreign, MembersAreListedAndExtractedAsEntriesAre) {
    EXPECT_THAT(Names("a.tar"), ElementsAre("d/", "d/deep", "top"));
    EXPECT_EQ(Load("a.tar")->Entries()[2].time, TimeOf("in/top"));
    EXPECT_EQ(Unpacked("a.tar"), files);

    box.Remove("out/d");
    // Entry 0 is the directory and entry 1 the file. Just one file is reported, and without
    // DIRECTORIES its path is dropped, so it lands at out/deep.
    Extract({"EXTRACT"}, "a.tar", {0, 1});
    EXPECT_THAT(user.Numbers(),
                ElementsAre(WM_ZIP_CURRENTFILE, WM_ZIP_EXTRACTOK, WM_ZIP_PROCESSCOMPLETE));
    EXPECT_EQ(box.Read("out/deep"), files.at("d/deep"));
}

TEST_F(Foreign, EveryOtherRunIsRefused) {
    // Compared again after the last run, this shows that no refused run made, changed or removed a
    // file.
    const Files before = box.Tree(".");
    const std::function<int()> runs[] = {
        [&] { return Check({"TEST"}, "a.tar"); },
        [&] { return Extract({"PRINT=device"}, "a.tar"); },
        [&] {
            return Extract({"EXTRACT", "BROWSE=copy"}, "a.tar");
        },
        [&] { return Add({"ADD"}, {"inner.zip"}, "a.tar"); },
        [&] { return Create({"ADD"}, {"inner.zip"}, "a.tgz"); },
        [&] { return Convert({"SFX=NONE"}, "a.tar", "a.tar"); },
        [&] {
            const auto source = Load("a.tar");
            const auto target = Load("inner.zip");
            // Entry 2 of the tar is offered to a writable zip, so here the refusal must come from
            // the source.
            target->GetSubZip().Init(source.get(), {2}, SubZip::Overwrite::All);
            return AddZipFile(&user, target.get(), {"sfx=UNKNOWN"}, {""});
        }};
    for (const auto& run : runs) {
        user.Clear();
        EXPECT_EQ(run(), 1);
        EXPECT_THAT(user.boxes, ElementsAre(StartsWith("Invalid or unknown file format")));
    }
    EXPECT_EQ(box.Tree("."), before);
}

TEST_F(Foreign, OffersToOpenTheArchiveInside) {
    box.Shell("gzip -k inner.zip");
    for (const auto& [name, inside] :
         {std::pair{"a.tgz", "a.tar"}, {"inner.zip.gz", "inner.zip"}}) {
        // No keeps the outer file open, and Names lists its single member; Yes opens the archive
        // within, and Unpacked gets the packed files.
        user.answers = {Answer::No, Answer::Yes};
        EXPECT_THAT(Names(name), ElementsAre(inside));
        EXPECT_EQ(Unpacked(name), files);
        EXPECT_THAT(user.questions, ElementsAre(HasSubstr(inside)));
        EXPECT_THAT(box.TemporaryFiles(), IsEmpty());
    }
    user.answers = {Answer::Yes};
    // The loaded archive is a temporary that dies with this statement, so the count below is taken
    // after it has closed.
    DeleteZipFiles(Load("inner.zip.gz").get(), {"DELETE"}, {0});
    EXPECT_EQ(box.TemporaryFiles().size(), 1U) << "a changed archive is the user's to remove";
}

TEST_F(Foreign, WhatDoesNotFitARecordIsAnError) {
    // The size 1 << 32 is one more than 32 bits hold. The file is sparse: 512 bytes of header, the
    // data, and 1024 zero bytes that end a tar.
    box.Python(R"(
import tarfile
member = tarfile.TarInfo('huge'); member.size = 1 << 32
with open('a.tar', 'wb') as file:
    file.write(member.tobuf()); file.truncate(member.size + 1536))");
    EXPECT_EQ(LoadFailure("a.tar"), "Could not save file to list.");
}

}  // namespace
}  // namespace orbaxw::test
