#pragma once
// The fontconfig file shipped with the program ("fonts.conf" of the read-only data folder): the system's
// configuration plus the Windows face names of the program's texts mapped to the CJK faces of this
// platform. It has to be named before the first font is looked up.

namespace quorvan {

// Names the shipped file in FONTCONFIG_FILE unless the environment already names one or the file is
// missing. Call before the QApplication is created.
void UseShippedFontConfig();

}  // namespace quorvan
