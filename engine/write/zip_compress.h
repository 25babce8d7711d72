// Writes the archive of one run: its prefix, its entries in their order, and its directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/frontend.h"
#include "engine/archive/zip_file.h"
#include "engine/write/archive_output.h"
#include "engine/write/file_compressor.h"
#include "engine/write/in_file.h"

namespace orbaxw {

class ZipCompress {
public:
    explicit ZipCompress(KvZipFile& archive);

    // Comes first: a stub, the prefix that the archive had, or nothing.
    void Write_Sfx();

    // A file that cannot be read leaves no trace, and its old entry stays.
    void AddFile(tagFILEINFO& file);
    void UpdateFile(const central_fib& oldEntry, tagFILEINFO& file);

    void CopyFileZip(KvZipFile& source, const central_fib& entry);

    // Asks for a new comment on the entry that was written last.
    void CommentFile();

    // Settles the archive comment: from the words of the run, then from the user.
    void GetHeader();

    void WriteCD();

    // Puts the finished archive in its place. From here on nothing takes it away again.
    void CommitOutput();

private:
    void WriteStub(SfxType type);
    void CopyPrefix();

    bool WriteEntry(tagFILEINFO& file, std::string comment);
    bool WriteInPlace(central_fib& entry, tagFILEINFO& file);
    bool WriteAcrossDisks(central_fib& entry, tagFILEINFO& file);
    void Write_LC(central_fib& entry, std::string_view localExtra = {});
    void Append(central_fib entry);
    ByteSpan BufferFor(uint64_t count);

    std::optional<DosTime> ExtremeDate(bool newest) const;
    void SetZipDate();

    KvZipFile& archive_;
    ArchiveOutput output_;
    FileCompressor compressor_;
    Bytes buffer_;
    std::vector<central_fib> directory_;
    std::string comment_;
};

}  // namespace orbaxw
