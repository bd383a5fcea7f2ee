/*
 * Builds the default cell font description once, on first call, and returns every caller a
 * reference to that same value.
 */
#include "model/cell_layout.h"

namespace quorvan {

const LogFont& DefaultCellFont() {
    static const LogFont font = [] {
        LogFont f;
        f.height = 10;
        f.weight = LogFont::kWeightBold;
        f.char_set = LogFont::kCharsetGb2312;
        f.pitch_and_family = LogFont::kFamilyModern;
        f.face_name = QStringLiteral("宋体");
        return f;
    }();
    return font;
}

}  // namespace quorvan
