#include "engine/write/create_run.h"

#include "base/messages.h"
#include "engine/options/zip_options.h"
#include "engine/write/after_work.h"
#include "engine/write/in_file.h"
#include "engine/write/zip_compress.h"

namespace orbaxw {
namespace {

class CreateRun {
public:
    CreateRun(KvZipFile& archive, const Selection& selection)
        : archive_(archive),
          selection_(selection),
          list_(archive, selection),
          copySource_(Option.command == Command::Sfx ? archive.GetSubZip().GetZip() : nullptr) {}

    bool Perform() {
        CheckWritable();
        if (TakesFiles() && !GatherFiles())
            return false;
        WriteArchive();
        if (!Option.preview)
            DoAfterWork();
        return true;
    }

private:
    static bool TakesFiles() {
        using enum Command;
        return Option.command != Delete && Option.command != Header && Option.command != Sfx;
    }

    void CheckWritable() const {
        if (archive_.IsForeign() || (copySource_ && copySource_->IsForeign()))
            Error(ErrorCode::CannotConvert);
        if (archive_.IsNew() && !archive_.GetConvert2().empty() && !TakesFiles())
            Error(ErrorCode::CannotFindZip, archive_.GetFullName());
        if (archive_.IsSpanned())
            Error(ErrorCode::ModifyingSpanned);
    }

    bool GatherFiles() {
        if (Option.passwordWanted && Option.password.empty())
            Option.password = InputClass->GetPassword();
        if (Option.volume)
            label_ = KvInFile::GetVolInfo(Option.volumeDrive);
        list_.BuildFileList();
        return FileCount() > 0;
    }

    size_t FileCount() { return list_.Files().size() + label_.has_value(); }

    void WriteArchive() {
        ZipCompress writer(archive_);
        if (!archive_.IsNew())
            PrintNumFilesAdding(FileCount());
        if (Option.header)
            writer.GetHeader();
        writer.Write_Sfx();
        if (copySource_)
            archive_.GetSubZip().MatchAgainst(archive_.GetCentralPtrs());
        for (const central_fib* entry : archive_.GetCentralPtrs())
            CarryOver(writer, *entry);
        if (copySource_) {
            for (const central_fib* entry : archive_.GetSubZip().Remaining())
                Copy(writer, *copySource_, *entry);
        }
        if (TakesFiles() && Option.command != Command::Comment)
            AddNewFiles(writer);
        writer.WriteCD();
        writer.CommitOutput();
    }

    // An existing entry is dropped, replaced, commented or copied.
    void CarryOver(ZipCompress& writer, const central_fib& entry) {
        if (Option.command == Command::Delete && selection_.ShouldFileBeExtracted(entry))
            return;
        tagFILEINFO* file = FileFor(entry);
        if (!file) {
            const central_fib* rival = copySource_ ? archive_.GetSubZip().Replace(entry) : nullptr;
            Copy(writer, rival ? *copySource_ : archive_, rival ? *rival : entry);
        } else if (Option.command == Command::Comment) {
            writer.CopyFileZip(archive_, entry);
            writer.CommentFile();
        } else if (!(entry.externalAttributes & file->attributes & kAttrDirectory)) {
            writer.UpdateFile(entry, *file);  // a directory goes in among the new files instead
            if (Option.comment & kCommentReplaced)
                writer.CommentFile();
        }
    }

    tagFILEINFO* FileFor(const central_fib& entry) {
        if (label_ && !label_->done && (entry.externalAttributes & kAttrVolumeLabel))
            return &*label_;
        return list_.MatchList(entry.name);
    }

    static void Copy(ZipCompress& writer, KvZipFile& source, const central_fib& entry) {
        writer.CopyFileZip(source, entry);
        if (Option.comment & kCommentCopied)
            writer.CommentFile();
    }

    void AddNewFiles(ZipCompress& writer) {
        if (archive_.IsNew())
            PrintNumFilesAdding(FileCount());
        for (tagFILEINFO& file : list_.Files()) {
            if (file.done)
                continue;
            writer.AddFile(file);
            if (file.added && (Option.comment & kCommentAdded))
                writer.CommentFile();
        }
        if (label_ && !label_->done)
            writer.AddFile(*label_);
    }

    void DoAfterWork() {
        if (copySource_)
            archive_.GetSubZip().Arrived();
        if (Option.move)
            DeleteMovedFiles(list_.Files());
        else if (Option.incremental)
            ClearArchiveBits(list_.Files());
    }

    KvZipFile& archive_;
    const Selection& selection_;
    KvInFile list_;
    std::optional<tagFILEINFO> label_;
    KvZipFile* copySource_;
};

}  // namespace

bool CreateZip(KvZipFile& archive, const Selection& selection) {
    return CreateRun(archive, selection).Perform();
}

}  // namespace orbaxw
