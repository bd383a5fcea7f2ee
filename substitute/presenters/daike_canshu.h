#pragma once
// The settings of the substitution forms in "course.ini" (data folder): the counting options of
// lessons of several classes (section "jgDaike_TongjiCanshu", the coefficient as hundredths), the
// notice parameters (section "daike_doc_canshu").

#include <QString>

namespace quorvan {

// The path of "course.ini" in the data folder.
QString DaikeIniPath();

struct DaikeTongjiCanshu {
    double xishu = 0.0;  // coefficient of a lesson of several classes, a fraction
    int fangshi = 1;     // counting method 1, 2 or 3 (DaikeCountMethod)

    // Each key missing from the file keeps the field's value.
    void Load(const QString& path);
    // False when the file could not be written.
    bool Save(const QString& path) const;
};

struct jgDaikeNoticeCanshu {
    QString title = QString(9, QChar(0x3000)) + QStringLiteral("    代课通知");
    QString luokuan_sch = QString(26, QChar(0x3000));   // signature line 1, before the school's name
    QString luokuan_riqi = QString(26, QChar(0x3000));  // signature line 2, before the print date
    int row_jianju = 15;                                // line spacing, tenths of a millimetre
    int col_jianju = 5;                                 // character spacing, tenths of a millimetre

    void Load(const QString& path);
    bool Save(const QString& path) const;

    // The spacings in layout units of 1/96 inch.
    double LineSpacing() const;
    double CharSpacing() const;

    friend bool operator==(const jgDaikeNoticeCanshu&, const jgDaikeNoticeCanshu&) = default;
};

}  // namespace quorvan
