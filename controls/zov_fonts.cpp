/*
 * Maps the Windows face names used in the program's texts onto CJK faces of this platform through
 * Qt's global font substitution table, and builds the default control font with the same fallbacks
 * named directly.
 */
#include "controls/zov_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace quorvan {

namespace {

const QString kSerifCjk = QStringLiteral("Noto Serif CJK SC");
const QString kSerifFallback = QStringLiteral("AR PL UMing CN");
const QString kSansCjk = QStringLiteral("Noto Sans CJK SC");
const QString kKaiFace = QStringLiteral("AR PL UKai CN");

}  // namespace

void InstallFontSubstitutions() {
    const QStringList song{kSerifCjk, kSerifFallback};
    const QStringList hei{kSansCjk};
    const QStringList kai{kKaiFace, kSerifCjk, kSerifFallback};
    // The desktop's general font comes first; the CJK sans covers the glyphs it lacks.
    const QStringList sans{QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), kSansCjk};
    const struct {
        const char16_t* face;
        const QStringList* substitutes;
    } table[] = {
        {u"宋体", &song},  {u"新宋体", &song}, {u"SimSun", &song},         {u"NSimSun", &song},
        {u"黑体", &hei},   {u"SimHei", &hei},  {u"Microsoft YaHei", &hei}, {u"楷体", &kai},
        {u"KaiTi", &kai},  {u"仿宋", &kai},    {u"FangSong", &kai},        {u"MS Shell Dlg", &sans},
        {u"Arial", &sans},
    };
    for (const auto& entry : table) {
        const QString face = QString::fromUtf16(entry.face);
        // insertSubstitutions appends to an existing list, so removing first makes a repeated call
        // replace the entries rather than duplicate them.
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, *entry.substitutes);
    }
}

QFont SongFont(int pointSize) {
    // The substitutes are named here too, so the controls find a Song face with or without the
    // start-up substitutions.
    QFont font;
    // Qt tries the families in this order.
    font.setFamilies({QString::fromUtf16(kSongFace), kSerifCjk, kSerifFallback});
    font.setPointSize(pointSize);
    return font;
}

QFont ZovDefaultFont() { return SongFont(12); }

}  // namespace quorvan
