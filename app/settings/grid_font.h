// The font of the archive windows, in the INI file.
#pragma once

#include <QFont>

namespace orbaxw {

// What the file does not say stays as in the given font.
QFont LoadFontFromIni(QFont font);
void SaveFontToIni(const QFont& font);

}  // namespace orbaxw
