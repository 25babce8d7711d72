#include "engine/write/in_file.h"

#include "base/drives.h"
#include "base/messages.h"
#include "base/output_guard.h"
#include "base/path.h"
#include "base/text.h"
#include "engine/options/zip_options.h"
#include "engine/write/short_names.h"

namespace orbaxw {
namespace {

constexpr size_t kMostFilesOf204 = 16384;
constexpr size_t kMostFilesOfMiniDos = 512;

std::string_view WithoutLeadingSteps(std::string_view path) {
    while (path.starts_with("/") || path.starts_with("./") || path.starts_with("../"))
        path.remove_prefix(path.find('/') + 1);
    return path;
}

bool ExtractsAsItself(std::string_view storedName) {
    return OutputGuard::IsSafeName(storedName) && IsUtf8(storedName) &&
           storedName.find('\\') == std::string_view::npos;
}

std::string Shortened(std::string_view storedName) {
    return Option.shortNameStyle == ShortNameStyle::Dos ? CreateDosShortName(storedName)
                                                        : CreateOS2ShortName(storedName);
}

}  // namespace

KvInFile::KvInFile(const KvZipFile& archive, const Selection& selection)
    : archive_(archive),
      selection_(selection),
      archiveStamp_(sysGetFileStamp(archive.GetFullName())),
      baseDirectory_(WithSlash(sysGetFullPath(Option.baseDirectory))) {
    for (const central_fib* entry : archive.GetCentralPtrs())
        entryTimes_.try_emplace(entry->name, entry->time);
}

void KvInFile::BuildFileList() {
    for (const std::string& spec : selection_.Specs()) {
        const std::string directory(DirectoryPart(spec));
        FindFileList({directory, WithSlash(sysGetFullPath(directory)), directory.size()},
                     std::string(NamePart(spec)));
    }
}

std::optional<tagFILEINFO> KvInFile::GetVolInfo(std::optional<char> letter) {
    const std::optional<Drive> drive = letter ? DriveOfLetter(*letter) : DriveOfPath(".");
    const std::optional<VolumeLabel> label = drive ? sysGetVolumeName(*drive) : std::nullopt;
    if (!label)
        return std::nullopt;
    return tagFILEINFO{.storedName = label->name, .attributes = kAttrVolumeLabel};
}

tagFILEINFO* KvInFile::MatchList(const std::string& storedName) {
    const auto place = placeOfName_.find(storedName);
    return place == placeOfName_.end() ? nullptr : &files_[place->second];
}

void KvInFile::FindFileList(const Place& place, const std::string& pattern) {
    PrintScanDirMsg(place.directory);
    const FindFile search(place.directory + pattern);
    if (!search.Found() || pattern.empty())
        PrintFileNotFound(place.directory + pattern);
    for (const SYS_FIND_DATA& found : search)
        AddFileList(place, found);
    if (!Option.recurse)
        return;

    const auto subdirectories = FindSubdirectories(place.directory);
    if (!subdirectories) {
        if (IsDirectory(place.fullDirectory))
            Warning(WarningCode::CannotOpen, place.fullDirectory);
        return;
    }
    for (const std::string& name : *subdirectories) {
        if (!selection_.MatchExcludeSpec(name, place.directory))
            FindFileList({Concat({place.directory, name, "/"}),
                          Concat({place.fullDirectory, name, "/"}), place.prefixLength},
                         pattern);
    }
}

void KvInFile::AddFileList(const Place& place, const SYS_FIND_DATA& found) {
    CheckLimits();
    const std::string name = found.name + (found.IsDirectory() ? "/" : "");
    if (!PassesFilters(place, found) || !pathsSeen_.insert(place.fullDirectory + name).second)
        return;

    const bool byFullPath = Option.path == PathMode::Current || Option.path == PathMode::Full;
    const std::string path = (byFullPath ? place.fullDirectory : place.directory) + name;
    std::string storedName = StoredNameOf(place, name);
    if (Option.shortName)
        storedName = Shortened(storedName);
    if (!ExtractsAsItself(storedName)) {
        Warning(WarningCode::CannotOpen, path);
        return;
    }
    if (storedName.empty() || !MakeUnique(storedName))
        return;

    const auto entry = entryTimes_.find(storedName);
    const bool isNew = entry == entryTimes_.end();
    if (Option.command == Command::Freshen || Option.command == Command::Update) {
        if (isNew ? Option.command == Command::Freshen : entry->second >= found.time)
            return;
    }
    newFileCount_ += isNew;
    placeOfName_.emplace(storedName, files_.size());
    files_.push_back({.path = path,
                      .storedName = std::move(storedName),
                      .time = found.time,
                      .attributes = found.attributes & (Option.mask | ~kAttrMaskable),
                      .isRegular = found.isRegular});
    PrintScanFilesMsg(files_.size());
}

// Asked before each further file. The writer has the last word on what the format can hold.
void KvInFile::CheckLimits() const {
    const bool grows = Option.command == Command::Add || Option.command == Command::Update;
    const size_t entriesSoFar = archive_.GetFileCount() + newFileCount_;
    if ((Option.sfx == SfxType::MiniDos && files_.size() >= kMostFilesOfMiniDos) ||
        (Option.limit204 && grows && entriesSoFar + 1 >= kMostFilesOf204) ||
        (Option.command != Command::Comment && entriesSoFar > kMostEntries))
        ZipError(ErrorCode::TooManyFiles, archive_.GetFullName());
}

bool KvInFile::PassesFilters(const Place& place, const SYS_FIND_DATA& found) const {
    if (found.name.empty() || found.name == "." || found.name == "..")
        return false;
    if (found.IsDirectory() && (!Option.recurse || Option.path == PathMode::None))
        return false;
    if (Option.command == Command::Incremental && !(found.attributes & kAttrArchive))
        return false;
    if (archiveStamp_ && archiveStamp_->IsSameFile(found.stamp))
        return false;
    return !(found.attributes & Option.attributes) && Option.PassesDateFilters(found.time) &&
           !selection_.MatchExcludeSpec(found.name, place.directory);
}

std::string KvInFile::StoredNameOf(const Place& place, const std::string& name) const {
    const std::string fullPath = place.fullDirectory + name;
    switch (Option.path) {
    case PathMode::Current:
        return fullPath.substr(fullPath.starts_with(baseDirectory_) ? baseDirectory_.size() : 1);
    case PathMode::Specify:
        return std::string(WithoutLeadingSteps(place.directory + name));
    case PathMode::Full:
        return fullPath.substr(1);
    case PathMode::Relative:
        return place.directory.substr(place.prefixLength) + name;
    default:
        return name;
    }
}

// Of two files with one stored name the second is dropped, unless it is a short name and can be
// given a number.
bool KvInFile::MakeUnique(std::string& storedName) {
    if (!MatchList(storedName) || Option.command == Command::Comment)
        return true;
    if (!Option.shortName || !CheckIncrementNumber(storedName))
        return false;
    std::string& candidate = lastTails_.try_emplace(storedName, storedName).first->second;
    while (MatchList(candidate))
        candidate = IncrementShortName(candidate, Option.shortNameStyle);
    storedName = candidate;
    return true;
}

bool KvInFile::CheckIncrementNumber(const std::string& storedName) {
    const Answer answer = DecideOverwrite(tailMode_, [&] {
        Warning(WarningCode::ShortNameExists, storedName +
                                                  " short name already exists.\n\r"
                                                  " Increment (<Y>es/<N>o/<A>ll/ne<V>er/<Esc>)? ");
        return InputClass->GetKey();
    });
    if (answer == Answer::Cancel)
        Error(ErrorCode::Quiet);
    return answer != Answer::No;
}

}  // namespace orbaxw
