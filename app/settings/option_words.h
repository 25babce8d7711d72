// The settings, said in the engine's option words.
#pragma once

#include <optional>

#include "app/settings/setup.h"
#include "engine/engine_api.h"
#include "engine/sfx/sfx_types.h"

namespace orbaxw {

enum class AddMode { Add, Freshen, Update };

// Without a mode the run adds no file and only writes the comment. The type is that of a new
// archive; FILE_TYPE::Zip also keeps whatever stub an existing one has.
Words CompressWords(const Zipsetup& setup, std::optional<AddMode> mode, FILE_TYPE type);

Words ConvertWords(FILE_TYPE type);
Words CopyWords();
Words DeleteWords(const Zipsetup& setup);
Words ExtractWords(const Unzipsetup& setup);
Words TestWords(const Unzipsetup& setup);
Words BrowseWords(const Unzipsetup& setup, const std::string& copy);

}  // namespace orbaxw
