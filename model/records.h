#pragma once
// The plain record of every data kind of the timetable: base data, course kinds and assignments, head
// teachers, constraint links, substitutions and examination sessions. Records are values; the tables
// that hold them add only their keys and block layouts.

#include <QList>
#include <QString>
#include <cstdint>

#include "model/timeslice.h"
#include "platform/ole_date.h"

namespace quorvan {

// Base data -----------------------------------------------------------------------------------------

struct jgSubjectInfo {  // a subject
    double rentoufei_xishu = 0.0;  // per-head fee coefficient
    int32_t type = 0;              // 1 regular lesson, 2 morning reading, 3 evening self-study, 4 self-study
    QString id;
    QString quancheng;  // full name
    QString Jiancheng;  // short name
};

// A grade and a room kind share one shape: a count (classes of the grade, rooms of the kind) and names.
struct jgGradeInfo {
    int32_t banjinum = 0;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

struct jgJiaoshiInfo {  // a room kind; `num` is shown as "间数"
    int32_t num = 0;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

struct jgBanjiInfo {  // a class
    QString id;         // its first three characters are the grade id
    QString quancheng;
    QString Jiancheng;  // shown in teacher timetables
    QString banzhuren;  // head teacher text of the database and XML forms; not in the record block
    int32_t num = 0;    // pupils
    QString grade;      // first three characters of `id`, set by whoever builds the record
};

struct jgJiaoyanInfo {  // a teaching-research group
    int32_t type = 1;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

struct jgTeacherInfo {  // a teacher
    double jiben_num = 0.0;  // base number of periods ("基本节数")
    QString id;
    QString quancheng;
    QString Jiancheng;
    QString jiaoyanzu;  // research group id
    QString phone;
    QString grade;      // secondary group ("次要分组")
    QString zhicheng;   // professional title id
    QString zhiwu;      // post
};

struct jgJiaoshiBanjiInfo {  // a room or venue
    int32_t num = 0;    // capacity
    QString id;         // its first three characters are the room kind id
    QString quancheng;
    QString Jiancheng;
    QString jiaoshi;    // room kind id: first three characters of `id`, set by whoever builds the record
};

struct jgjintie_info {  // an allowance kind
    double xishu = 1.0;
    int32_t color = 0x6464FF;  // 0x00BBGGRR
    int32_t type = 0;
    QString id;
    QString name;
    QString Jiancheng;
};

// Course kinds and assignments ----------------------------------------------------------------------

struct jgGradeXuanke {  // teaching hours of a subject in a class
    double rentoufei_xishu = 0.0;
    int32_t num = 0;  // periods per week
    QString grade;    // the class id (attribute banji in the XML file)
    QString subject;
    QString jiaoshi;  // room kind required
};

struct jgTeacherXuanke {  // a teacher teaches a subject in a class
    int32_t num = 0;
    QString teacher;
    QString banji;
    QString subject;
    QString extra_text;  // kept, copied and stored in the record block only
    QString jintie;

    friend bool operator==(const jgTeacherXuanke&, const jgTeacherXuanke&) = default;
};

struct jgHebankeT {  // a merged-class course
    int32_t num = 0;
    int32_t banjishu = 0;  // classes merged
    QString id;
    QString teacher;
    QString subject;
    QString jiaoshi;
    QString jintie;

    friend bool operator==(const jgHebankeT&, const jgHebankeT&) = default;
};

struct jgHebankeB {  // a class of a merged-class course
    QString id;
    QString banji;

    friend bool operator==(const jgHebankeB&, const jgHebankeB&) = default;
};

struct jgDanshuangKeB {  // a class of an alternate-week course
    QString id;
    QString banji;

    friend bool operator==(const jgDanshuangKeB&, const jgDanshuangKeB&) = default;
};

struct jgzuheke_banji {  // a class of a combined course: class first, course second
    QString banji;
    QString id;

    friend bool operator==(const jgzuheke_banji&, const jgzuheke_banji&) = default;
};

struct jgDanshuangke_id {  // an alternate-week course
    int32_t num = 0;
    QString id;

    friend bool operator==(const jgDanshuangke_id&, const jgDanshuangke_id&) = default;
};

struct jgzuheke_id {  // a combined course
    int32_t num = 0;
    QString id;

    friend bool operator==(const jgzuheke_id&, const jgzuheke_id&) = default;
};

struct jgSubjectResQuanxiao {  // school-wide limit of a subject
    int32_t tongshinum = 0;
    QString Subject;
};

struct jgDanshuangKeT {  // one side of an alternate-week course
    int32_t ds = 0;        // 1 single week, 2 double week
    int32_t renshu = 0;    // head count of the group ("组合人数")
    int32_t reserved = 0;  // written 0; kept, copied and stored in the record block only
    QString id;
    QString teacher;  // empty for a self-study entry
    QString subject;
    QString jiaoshi;
    QString jintie;

    friend bool operator==(const jgDanshuangKeT&, const jgDanshuangKeT&) = default;
};

struct jgzuheke_kecheng {  // one lesson of a combined course
    int32_t renshu = 0;
    QString teacher;
    QString subject;
    QString id;
    QString jiaoshi;
    QString jintie;

    friend bool operator==(const jgzuheke_kecheng&, const jgzuheke_kecheng&) = default;
};

struct jgdanshuangke {  // a whole alternate-week course
    int32_t num = 0;  // periods per week
    QString id;
    QList<jgDanshuangKeB> banji;
    QList<jgDanshuangKeT> kecheng;  // the entries of both weeks

    // Linear scans of the lists.
    bool HasFlag(int32_t ds) const;
    bool HasBanji(const QString& banji) const;
    bool HasTeacherInWeek(const QString& teacher, int32_t ds) const;  // the empty teacher included
    bool HasSubjectInWeek(const QString& subject, int32_t ds) const;
    // No class twice, no teacher twice in one week, at least one period, at least two entries, and
    // entries in both weeks. A course needs no class to be valid.
    bool IsValid() const;

    friend bool operator==(const jgdanshuangke&, const jgdanshuangke&) = default;
};

struct jgzuheke {  // a whole combined course
    int32_t num = 0;  // periods per week
    QString id;
    QList<jgzuheke_banji> banji;
    QList<jgzuheke_kecheng> kecheng;  // the member courses

    // Linear scans of the lists.
    bool HasTeacher(const QString& teacher) const;
    bool HasKecheng(const jgzuheke_kecheng& member) const;  // same teacher and same subject
    bool HasBanji(const QString& banji) const;

    friend bool operator==(const jgzuheke&, const jgzuheke&) = default;
};

// Head teachers and cell links ----------------------------------------------------------------------

struct jgBanzhuren {  // head teacher of a class
    double jieshu = 0.0;  // allowance periods ("补贴节数")
    QString banji;
    QString teacher;
    QString banzhuren_type;
};

// A head-teacher kind, a professional title and a leave kind share one shape and one table
// (BanzhurenTypeSet): a coefficient, an id and names.
struct jgbanzhuren_type {
    double xishu = 0.0;  // amount per period
    QString id;
    QString quancheng;
    QString Jiancheng;
};
using jgzhicheng_info = jgbanzhuren_type;
using jgQingjiaXingzhi = jgbanzhuren_type;

struct jgbanji_res_huchi {  // two classes that may not both have a lesson in a cell
    Timeslice ts{0, 0, 0};
    QString banji1;
    QString banji2;
};

struct jgjiaoyan_huodong_ts {  // activity slot of a research group; the group and the cell identify it
    Timeslice ts{0, 0, 0};
    QString jiaoyanzu;  // group id
    QString title;      // printed in that period of the teacher timetables
};

// A period restriction: the owner (a class, or a venue) cannot take a lesson in the cell. Classes and
// venues keep their restrictions in two lists of the one kind.
struct jgbanji_res_kepai {
    Timeslice ts{0, 0, 0};
    QString owner;  // class id, or venue id
};
using jgchangdi_res_kepai = jgbanji_res_kepai;

// Running the term ----------------------------------------------------------------------------------

struct jgDaike {  // a substitution
    OleDate riqi = OleDate::FromDateTime(QDateTime::currentDateTime());
    Timeslice ts{0, 0, 0};
    int32_t banjiNum = 0;  // attribute banjishu in the XML file
    int32_t zhouci = 0;    // week number
    int32_t course_type = 0;
    QString qteacher;  // teacher on leave
    QString dteacher;  // substitute teacher
    QString banji;
    QString subject;
    QString yuanyin;  // reason
    QString beizhu;   // remark
    QString xingzhi;  // leave kind
};

// Today at midnight, the default of every date of a new examination session.
OleDate TodayAtMidnight();

struct jgChangciInfo {  // an examination session
    OleDate riqi = TodayAtMidnight();
    OleDate sdt = riqi;
    OleDate edt = riqi;
    QString id;
    QString name;
    QString beizhu;
};

}  // namespace quorvan

// Assignments are moved in bulk when the sorted work tables insert and remove them.
Q_DECLARE_TYPEINFO(quorvan::jgTeacherXuanke, Q_RELOCATABLE_TYPE);
