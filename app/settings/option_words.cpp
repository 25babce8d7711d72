#include "app/settings/option_words.h"

#include "base/text.h"

namespace orbaxw {
namespace {

// In the order of their enumerations. An empty word is left out.
constexpr const char* kAddWords[] = {"ADD", "ADD=FRESHEN", "ADD=UPDATE"};
constexpr const char* kSpeedWords[] = {"SPEED", "FAST", "NORMAL", "MAXIMUM", "STORE"};
constexpr const char* kDateWords[] = {"", "ZIPDATE=NEWEST", "ZIPDATE=OLDEST", "ZIPDATE=RETAIN"};
constexpr const char* kPathWords[] = {"Path=None", "Path=Current", "Path=ROOT"};
constexpr const char* kExtractWords[] = {"EXTRACT", "EXTRACT=Freshen", "EXTRACT=Update", "EXTRACT"};
constexpr const char* kSfxNames[] = {"", "UNKNOWN", "DOSFULL", "MINIDOS", "WIN16", "UNKNOWN"};

constexpr char kKeepStub[] = "sfx=UNKNOWN";

std::string Pick(std::span<const char* const> words, auto choice) {
    return words[static_cast<size_t>(choice)];
}

std::string If(bool wanted, const std::string& word) {
    return wanted ? word : "";
}

std::string Valued(std::string_view keyword, std::string_view value) {
    return If(!value.empty(), Concat({keyword, "=", value}));
}

std::string Signed(std::string_view keyword, bool on, std::string_view attribute) {
    return Concat({keyword, on ? "=" : "=-", attribute});
}

Words WithoutEmpty(Words words) {
    std::erase(words, "");
    return words;
}

std::string AddWord(const Zipsetup& setup, AddMode mode) {
    if (setup.Archive)
        return setup.ClearArchiveBit ? "ADD=INCREMENTAL" : "ADD=-INCREMENTAL";
    return Pick(kAddWords, mode);
}

}  // namespace

Words CompressWords(const Zipsetup& setup, std::optional<AddMode> mode, FILE_TYPE type) {
    return WithoutEmpty({
        mode ? AddWord(setup, *mode) : "",
        Pick(kSpeedWords, setup.Compression),
        Pick(kDateWords, setup.ZipDate),
        If(setup.Move && mode, "MOVE"),
        Pick(kPathWords, setup.Path),
        If(setup.Recurse, "Recurse"),
        If(setup.Mask, Signed("Mask", setup.ReadOnly, "ReadOnly")),
        Signed("Attribute", setup.ReadOnly, "ReadOnly"),
        If(setup.Mask, Signed("Mask", setup.Hidden, "Hidden")),
        Signed("Attribute", setup.Hidden, "Hidden"),
        If(setup.Mask, Signed("Mask", setup.System, "System")),
        Signed("Attribute", setup.System, "System"),
        Valued("Sfx", Pick(kSfxNames, type)),
        If(setup.VolumeLabel && setup.VolDrive, Valued("Volume", {&setup.VolDrive, 1})),
        If(setup.PasswordWanted, Valued("Password", setup.Password)),
        Valued("Temp", setup.TempDir),
        If(setup.Span, "Span"),
        If(setup.Header, "Header"),
        If(setup.UseDosName, "SHORTNAME=DOS"),
        If(setup.Use204FileLimit, "204"),
    });
}

Words ConvertWords(FILE_TYPE type) {
    return {Valued("sfx", type == FILE_TYPE::Zip ? "NONE" : Pick(kSfxNames, type))};
}

Words CopyWords() {
    return {kKeepStub};
}

Words DeleteWords(const Zipsetup& setup) {
    return WithoutEmpty({kKeepStub, "DELETE", Pick(kDateWords, setup.ZipDate)});
}

Words ExtractWords(const Unzipsetup& setup) {
    return WithoutEmpty({
        setup.NameConflicts == Conflict::Prompt ? "-OVERWRITE" : "OVERWRITE",
        Pick(kExtractWords, setup.NameConflicts),
        If(setup.Destination == Medium::Printer, "PRINT"),
        If(setup.VolumeCreation, "VOLUME"),
        Valued("Password", setup.Password),
        If(setup.ReadOnly, "MASK=ReadOnly"),
        If(setup.Hidden, "MASK=+Hidden"),
        If(setup.System, "MASK=System"),
        If(setup.DirectoryCreation, "DIRECTORIES"),
    });
}

Words TestWords(const Unzipsetup& setup) {
    return WithoutEmpty({"TEST", Valued("Password", setup.Password)});
}

Words BrowseWords(const Unzipsetup& setup, const std::string& copy) {
    return WithoutEmpty({"EXTRACT", "OVERWRITE", "-PATH", "-RECURSE",
                         Valued("PASSWORD", setup.Password), Valued("BROWSE", copy)});
}

}  // namespace orbaxw
