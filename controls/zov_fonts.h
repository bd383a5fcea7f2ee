#pragma once
// The fonts of the in-house controls. The program's texts name the Windows faces it was designed with
// ("宋体", "黑体", ...); InstallFontSubstitutions maps them, once at start-up, to the CJK faces of this
// platform so that every QFont made with those names finds a face that holds the Chinese glyphs.

#include <QFont>
#include <QString>

namespace quorvan {

// The Song face the controls ask for.
inline constexpr char16_t kSongFace[] = u"宋体";

// Registers the substitutions: "宋体", "新宋体", "SimSun", "NSimSun" → "Noto Serif CJK SC" (then
// "AR PL UMing CN"); "黑体", "SimHei", "Microsoft YaHei" → "Noto Sans CJK SC"; "楷体", "KaiTi", "仿宋",
// "FangSong" → a Kai or Song face; "MS Shell Dlg" and "Arial" → the desktop's sans. Safe to call again.
void InstallFontSubstitutions();

// "宋体" at the given size in points.
QFont SongFont(int pointSize);
// The library's default text font: "宋体" at 12 points.
QFont ZovDefaultFont();

}  // namespace quorvan
