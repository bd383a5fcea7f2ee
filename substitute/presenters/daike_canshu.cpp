/*
 * Reads and writes two groups of substitution settings, the counting options and the notice
 * layout, in an INI file under their own sections. Each Load uses the fields' current values as
 * defaults, and each Save writes every field and reports whether the file was saved. The notice
 * spacings, kept in tenths of a millimetre, are converted to 1/96-inch layout units.
 */
#include "substitute/presenters/daike_canshu.h"

#include "platform/ini_file.h"
#include "platform/paths.h"

namespace quorvan {

namespace {
const QString kTongjiSection = QStringLiteral("jgDaike_TongjiCanshu");
const QString kNoticeSection = QStringLiteral("daike_doc_canshu");
// 96 units per inch, divided by 25.4 millimetres per inch and by 10 tenths per millimetre. The
// default row_jianju of 15 gives 15 * 96 / 254, about 5.67 units.
constexpr double kUnitsPerTenthMm = 96.0 / 25.4 / 10.0;
}  // namespace

// Every Load and Save here takes a path, and this gives the usual one.
QString DaikeIniPath() { return DataFilePath(QStringLiteral("course.ini")); }

void DaikeTongjiCanshu::Load(const QString& path) {
    const IniFile ini(path);
    // The coefficient is read through the hundredths helper, matching SetHundredths in Save.
    xishu = ini.ReadHundredths(kTongjiSection, QStringLiteral("xishu"), xishu);
    fangshi = ini.ReadInt(kTongjiSection, QStringLiteral("fangshi"), fangshi);
}

bool DaikeTongjiCanshu::Save(const QString& path) const {
    IniFile ini(path);
    ini.SetHundredths(kTongjiSection, QStringLiteral("xishu"), xishu);
    ini.SetInt(kTongjiSection, QStringLiteral("fangshi"), fangshi);
    // Nothing reaches the disk until this call; its result is the Save result.
    return ini.Save();
}

void jgDaikeNoticeCanshu::Load(const QString& path) {
    const IniFile ini(path);
    row_jianju = ini.ReadInt(kNoticeSection, QStringLiteral("row_jianju"), row_jianju);
    col_jianju = ini.ReadInt(kNoticeSection, QStringLiteral("col_jianju"), col_jianju);
    title = ini.ReadText(kNoticeSection, QStringLiteral("title"), title);
    luokuan_sch = ini.ReadText(kNoticeSection, QStringLiteral("luokuan_sch"), luokuan_sch);
    // Keys missing from the file leave the corresponding member unchanged.
    luokuan_riqi = ini.ReadText(kNoticeSection, QStringLiteral("luokuan_riqi"), luokuan_riqi);
}

bool jgDaikeNoticeCanshu::Save(const QString& path) const {
    IniFile ini(path);
    ini.SetInt(kNoticeSection, QStringLiteral("row_jianju"), row_jianju);
    ini.SetInt(kNoticeSection, QStringLiteral("col_jianju"), col_jianju);
    ini.SetText(kNoticeSection, QStringLiteral("luokuan_sch"), luokuan_sch);
    ini.SetText(kNoticeSection, QStringLiteral("luokuan_riqi"), luokuan_riqi);
    ini.SetText(kNoticeSection, QStringLiteral("title"), title);
    return ini.Save();
}

// Example: col_jianju 5 gives 5 * 0.378, about 1.89 units.
double jgDaikeNoticeCanshu::LineSpacing() const { return row_jianju * kUnitsPerTenthMm; }
double jgDaikeNoticeCanshu::CharSpacing() const { return col_jianju * kUnitsPerTenthMm; }

}  // namespace quorvan
