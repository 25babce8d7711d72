// A stub is a shell script with a program behind it. The script copies the program into a private
// temporary directory, runs it on the file that it came from, and removes it again.
#include "stubs/sfx_images.h"

#include <map>
#include <string>

#include "base/text.h"

asm(".pushsection .rodata\n"
    "orbsfx_begin: .incbin \"" ORBSFX_PROGRAM
    "\"\n"
    "orbsfx_end:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const char orbsfx_begin[], orbsfx_end[];

namespace orbaxw {
namespace {

// The program starts here, behind blank lines.
constexpr size_t kScriptSize = 1024;

// The blanks of the first line keep offset 32 free for the span signature. A temporary directory
// that does not let programs run is given up for the next.
constexpr char kScript[] = R"(MZ=1 #                                   ORBAX self-extractor
trap 'rm -rf "$d"' EXIT; trap 'exit 2' HUP INT TERM
for t in "${TMPDIR:-/tmp}" "${XDG_RUNTIME_DIR:-/var/tmp}" .; do
    d=$(mktemp -d "$t/orbsfx.XXXXXX" 2>/dev/null) || continue
    tail -c +%zu <"$0" | head -c %zu >"$d/orbsfx" && chmod 700 "$d/orbsfx"
    [ -x "$d/orbsfx" ] && { "$d/orbsfx" %s "$0" "$@"; exit; }
    rm -rf "$d"
done
echo "$0: found no temporary directory to run from" >&2; exit 2
)";
static_assert(sizeof kScript + 32 < kScriptSize);

std::string MakeImage(const char* mode) {
    const std::string_view program(orbsfx_begin, orbsfx_end);
    std::string image = Format(kScript, kScriptSize + 1, program.size(), mode);
    image.resize(kScriptSize, '\n');
    return image.append(program);
}

}  // namespace

ByteView EmbeddedSfxImage(SfxType type) {
    static const std::map<SfxType, std::string> kImages{{SfxType::DosFull, MakeImage("DOSFULL")},
                                                        {SfxType::MiniDos, MakeImage("MINIDOS")},
                                                        {SfxType::Win16, MakeImage("WIN16")}};
    const auto image = kImages.find(type);
    return image == kImages.end() ? ByteView() : AsBytes(image->second);
}

}  // namespace orbaxw
