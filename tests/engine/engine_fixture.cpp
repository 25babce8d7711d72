/*
 * Makes archives byte by byte and wraps the engine's entry points for the tests. HandMadeEntry
 * holds a directory record beside its data, and ArchiveWith writes both out without checking that
 * they agree, which is how damaged archives are made. The wrappers share box, where the files
 * live, and user, which takes the messages and gives the answers. They clear the recorded messages
 * before a run, so a test has to read them before it starts the next one.
 */
#include "tests/engine/engine_fixture.h"

#include "base/find_file.h"
#include "compression/crc.h"

namespace orbaxw::test {

// The record describes stored contents with a fixed time, which the date tests rely on. A test
// that later sets data alone keeps the old CRC and sizes, so "date" for "data" changes nothing but
// the checksum.
HandMadeEntry::HandMadeEntry(const std::string& name, const std::string& contents)
    : data(contents) {
    CRC crc;
    crc.Calc(AsBytes(contents));
    record = {.versionMadeBy = 20,
              .versionNeeded = 10,
              .time = PackDosTime({1996, 5, 17, 13, 30, 20}),
              .crc = crc,
              .compressedSize = static_cast<uint32_t>(contents.size()),
              .size = static_cast<uint32_t>(contents.size()),
              .externalAttributes = kAttrArchive,
              .storedName = name};
}

// CRC and size stay those of the contents given to the constructor, so an entry has to be built
// from the unpacked text first.
HandMadeEntry& HandMadeEntry::Packed(uint16_t method, const std::string& packed, uint16_t flags) {
    data = packed;
    record.method = method;
    record.flags = flags;
    record.compressedSize = packed.size();
    return *this;
}

// The entries are taken by value because their offsets are filled in here.
std::string ArchiveWith(std::vector<HandMadeEntry> entries) {
    std::string archive;
    std::string directory;
    for (HandMadeEntry& entry : entries) {
        // With no extra field, an entry "a" holding "data" takes 30 + 1 + 4 bytes, so the next one
        // starts at 35.
        entry.record.localOffset = archive.size();
        archive.append(AsText(LocalHeaderBytes(entry.record, {}))).append(entry.data);
        directory += AsText(CentralHeaderBytes(entry.record));
    }
    // The end record has 16 bits for the count, so more than 65,535 entries would wrap.
    const auto count = static_cast<uint16_t>(entries.size());
    const Bytes end = EndRecordBytes({.entriesOnDisk = count,
                                      .totalEntries = count,
                                      .directorySize = static_cast<uint32_t>(directory.size()),
                                      .directoryOffset = static_cast<uint32_t>(archive.size())});
    return archive.append(directory).append(AsText(end));
}

Files MixedFiles() {
    return {{"binary.dat", SampleBinary(150'000)},
            {"empty", ""},
            {"noise.dat", SampleNoise(70'000)},
            {"sub/text.txt", SampleText(200'000)}};
}

std::unique_ptr<KvZipFile> EngineTest::Load(const std::string& name) {
    auto archive = std::make_unique<KvZipFile>();
    archive->SetName(name);
    archive->OpenZip();
    archive->ReadZipDir();
    return archive;
}

std::vector<std::string> EngineTest::Names(const std::string& name) {
    const auto archive = Load(name);
    std::vector<std::string> names;
    for (const central_fib& entry : archive->Entries())
        names.push_back(entry.name);
    return names;
}

int EngineTest::Create(const Words& options, const Words& specs, const std::string& name) {
    // This forgets messages, boxes and questions, but not the answers, lines or cancel condition
    // that a test sets before the run.
    user.Clear();
    return CreateZipFile(&user, options, specs, name);
}

int EngineTest::Add(const Words& options, const Words& specs, const std::string& name) {
    user.Clear();
    // The archive is read from disk for each run, and the temporary lives until the call returns.
    return AddZipFile(&user, Load(name).get(), options, specs);
}

int EngineTest::Convert(const Words& options, const std::string& name, const std::string& output) {
    user.Clear();
    return CreateZipFile(&user, options, {}, name, {}, output);
}

int EngineTest::Extract(const Words& options, const std::string& name,
                        const EntryIndices& entries) {
    user.Clear();
    return ExtractZipFile(&user, Load(name).get(), options, entries, "out");
}

int EngineTest::Check(const Words& options, const std::string& name) {
    user.Clear();
    return TestZipFile(&user, Load(name).get(), options, {});
}

int EngineTest::Pack(const Files& files, Words options, const std::string& name) {
    // Files or entries left by an earlier call would otherwise end up in the new archive.
    box.Remove("in");
    box.Remove(name);
    for (const auto& [path, contents] : files)
        box.Write("in/" + path, contents);
    // With PATH=RELATIVE, "in/sub/x" is stored as "sub/x", so the names equal the keys of files.
    options.insert(options.begin(), {"ADD", "RECURSE", "PATH=RELATIVE"});
    return Create(options, {"in/*.*"}, name);
}

Files EngineTest::Unpacked(const std::string& name, const std::string& password) {
    box.Remove("out");
    EXPECT_EQ(Extract({"EXTRACT", "DIRECTORIES", "PASSWORD=" + password}, name), 0);
    // A damaged entry gives a warning while the run still returns 0, so the return value alone
    // isn't enough.
    EXPECT_THAT(user.Texts(WM_ZIP_WARNING), IsEmpty());
    return box.Tree("out");
}

void EngineTest::ExpectOthersRead(const Files& files, const std::string& name,
                                  const std::string& password) {
    const std::string commands[] = {
        "python3 -c \"import zipfile; zipfile.ZipFile('" + name + "').extractall('other', pwd=b'" +
            password + "')\"",
        "bsdtar -xf " + name + " -C other" + (password.empty() ? "" : " --passphrase " + password),
        "7zz x -oother -p'" + password + "' " + name};
    for (const std::string& command : commands) {
        // Files from the previous reader could hide what this one failed to extract.
        box.Remove("other");
        box.MakeDirectory("other");
        const ShellResult result = box.TryShell(command);
        EXPECT_EQ(result.status, 0) << command << '\n' << result.output;
        EXPECT_TRUE(box.Tree("other") == files) << command;
    }
}

std::string EngineTest::LoadFailure(const std::string& name) {
    user.Clear();
    try {
        Load(name);
    } catch (const CZipFileException& failure) {
        ErrorMsgBox(failure.Code(), failure.Text());
    }
    // Clearing first means that a box from an earlier run can't be taken for this one.
    return user.boxes.empty() ? "" : user.boxes.back();
}

void EngineTest::SetTime(const std::string& name, const std::string& date) {
    // A date without a time means midnight. The name reaches the shell unquoted.
    box.Shell("touch -d '" + date + "' " + name);
}

DosTime EngineTest::TimeOf(const std::string& name) {
    return LookUpFile(box.Path(name)).value().time;
}

}  // namespace orbaxw::test
