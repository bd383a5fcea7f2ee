/*
 * Sets, copies, saves and loads the teaching-hour count parameters and checks what is typed for
 * them. The weighting methods and the two factors go through an INI file, coefficients as
 * hundredths, while the dates and leave kinds stay in memory. It also refuses a date range that is
 * too long and gives the weight of one merged-class or combined lesson.
 */
#include "statistics/keshi_tongji_canshu.h"

#include <QDate>

#include "platform/ini_file.h"
#include "platform/paths.h"

namespace quorvan {

const QString jgKeshiTongjiCanshu::kSection = QStringLiteral("keshitongji_canshu");

void InitKeshiTongjiCanshu(jgKeshiTongjiCanshu& canshu) { canshu = jgKeshiTongjiCanshu{}; }

void CopyKeshiTongjiCanshu(const jgKeshiTongjiCanshu& source, jgKeshiTongjiCanshu& target) {
    if (&source != &target) target = source;
}

bool WriteKeshiTongjiCanshu(const QString& path, const jgKeshiTongjiCanshu& canshu) {
    const QString& s = jgKeshiTongjiCanshu::kSection;
    IniFile ini(path);
    ini.SetInt(s, QStringLiteral("fangjia"), canshu.fangjia);
    ini.SetInt(s, QStringLiteral("daike"), canshu.daike);
    ini.SetHundredths(s, QStringLiteral("heban_xishu"), canshu.heban_xishu);
    ini.SetInt(s, QStringLiteral("heban_fangshi"), canshu.heban_fangshi);
    ini.SetHundredths(s, QStringLiteral("zuhe_xishu"), canshu.zuhe_xishu);
    ini.SetInt(s, QStringLiteral("zuhe_fangshi"), canshu.zuhe_fangshi);
    // The Set calls only fill the file in memory; Save writes it, and its result is what the
    // caller gets.
    return ini.Save();
}

void ReadKeshiTongjiCanshu(const QString& path, jgKeshiTongjiCanshu& canshu) {
    const QString& s = jgKeshiTongjiCanshu::kSection;
    const IniFile ini(path);
    canshu.fangjia = ini.ReadInt(s, QStringLiteral("fangjia"), canshu.fangjia);
    canshu.daike = ini.ReadInt(s, QStringLiteral("daike"), canshu.daike);
    // The current coefficient goes through ToHundredths as the default, so a missing key comes
    // back at the same two-decimal precision as a present one.
    canshu.heban_xishu = IniFile::FromHundredths(
        ini.ReadInt(s, QStringLiteral("heban_xishu"), IniFile::ToHundredths(canshu.heban_xishu)));
    canshu.heban_fangshi = ini.ReadInt(s, QStringLiteral("heban_fangshi"), canshu.heban_fangshi);
    canshu.zuhe_xishu = IniFile::FromHundredths(
        ini.ReadInt(s, QStringLiteral("zuhe_xishu"), IniFile::ToHundredths(canshu.zuhe_xishu)));
    canshu.zuhe_fangshi = ini.ReadInt(s, QStringLiteral("zuhe_fangshi"), canshu.zuhe_fangshi);
}

QString KeshiTongjiCanshuPath() { return DataFilePath(QStringLiteral("course.ini")); }

QString KeshiRangeRefusal(const OleDate& start, const OleDate& end) {
    const QDate first = start.ToDate();
    const QDate last = end.ToDate();
    // Refused only when the end lies after the start plus twenty years: a start of 2000-03-01
    // allows an end of 2020-03-01 and refuses 2020-03-02.
    if (!first.isValid() || !last.isValid() || last <= first.addYears(kMaxKeshiRangeYears)) return QString();
    return QStringLiteral("统计的日期范围不能超过%1年,请重新选择开始日期和结束日期!")
        .arg(kMaxKeshiRangeYears);
}

bool KeshiXishuAccepted(double xishu) { return xishu >= 0.0 && xishu <= kMaxKeshiXishu; }

// With x = 0.5 and three classes, code 2022 gives 0.5 × 2 + 1 = 2, code 2023 gives 2.5 and code
// 2024 gives 1.5.
double KeshiFangshiWeight(int32_t fangshi, double xishu, int banjiNum) {
    // No class, or a negative count, weighs nothing whatever the method.
    if (banjiNum < 1) return 0.0;
    switch (fangshi) {
        case kFangshiExtraClasses:
            return xishu * (banjiNum - 1) + 1.0;
        case kFangshiClassesPlusOne:
            return xishu * banjiNum + 1.0;
        case kFangshiClasses:
            return xishu * banjiNum;
        default:
            return 0.0;
    }
}

}  // namespace quorvan
