#pragma once
// The plain record of every data kind of the timetable: base data, course kinds and assignments, head
// teachers, constraint links, substitutions and examination sessions. Records are values; the tables
// that hold them add only their keys and block layouts.

#include <QList>
#include <QString>
#include <cstdint>

#include "model/record_fields.h"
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

template <>
struct RecordFields<jgSubjectInfo> {
    using R = jgSubjectInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"type", &R::type, Ruz(4)},
        {"rentoufei_xishu", &R::rentoufei_xishu, Ruz(3)},
    };
};

// A grade and a room kind share one shape: a count (classes of the grade, rooms of the kind) and names.
struct jgGradeInfo {
    int32_t banjinum = 0;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

template <>
struct RecordFields<jgGradeInfo> {
    using R = jgGradeInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"banjinum", &R::banjinum, Ruz(3)},
    };
};

struct jgJiaoshiInfo {  // a room kind; `num` is shown as "间数"
    int32_t num = 0;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

template <>
struct RecordFields<jgJiaoshiInfo> {
    using R = jgJiaoshiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"num", &R::num, Ruz(3)},
    };
};

struct jgBanjiInfo {  // a class
    QString id;         // its first three characters are the grade id
    QString quancheng;
    QString Jiancheng;  // shown in teacher timetables
    QString banzhuren;  // head teacher text of the database and XML forms; not in the record block
    int32_t num = 0;    // pupils
    QString grade;      // first three characters of `id`, set by whoever builds the record
};

// The database has no grade column: a class's grade is the start of its id.
template <>
struct RecordFields<jgBanjiInfo> {
    using R = jgBanjiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"grade", &R::grade, Ruz(3), kAsKey, kNotCarried},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"banzhuren", &R::banzhuren, kNotInBlock},
        {"num", &R::num, Ruz(4)},
    };
};

struct jgJiaoyanInfo {  // a teaching-research group
    int32_t type = 1;
    QString id;
    QString quancheng;
    QString Jiancheng;
};

template <>
struct RecordFields<jgJiaoyanInfo> {
    using R = jgJiaoyanInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"type", &R::type, Ruz(3)},
    };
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

template <>
struct RecordFields<jgTeacherInfo> {
    using R = jgTeacherInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"jiaoyanzu", &R::jiaoyanzu, Ruz(3)},
        {"grade", &R::grade, Ruz(5)},
        {"zhicheng", &R::zhicheng, Ruz(6)},
        {"phone", &R::phone, Ruz(4)},
        {"zhiwu", &R::zhiwu, Ruz(7)},
        {"jiben_num", &R::jiben_num, Ruz(8)},
    };
};

struct jgJiaoshiBanjiInfo {  // a room or venue
    int32_t num = 0;    // capacity
    QString id;         // its first three characters are the room kind id
    QString quancheng;
    QString Jiancheng;
    QString jiaoshi;    // room kind id: first three characters of `id`, set by whoever builds the record
};

// The database has no room-kind column: a room's kind is the start of its id.
template <>
struct RecordFields<jgJiaoshiBanjiInfo> {
    using R = jgJiaoshiBanjiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1), "name"},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"jiaoshi", &R::jiaoshi, Ruz(3), kAsKey, kNotCarried},
        {"num", &R::num, Ruz(4)},
    };
};

struct jgjintie_info {  // an allowance kind
    double xishu = 1.0;
    int32_t color = 0x6464FF;  // 0x00BBGGRR
    int32_t type = 0;
    QString id;
    QString name;
    QString Jiancheng;
};

template <>
struct RecordFields<jgjintie_info> {
    using R = jgjintie_info;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0), kAsKey, kAsKey, JetConv::kTrimmed},
        {"name", &R::name, Ruz(1), kAsKey, kAsKey, JetConv::kTrimmed},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"color", &R::color, Ruz(4)},
        {"type", &R::type, Ruz(5)},
        {"xishu", &R::xishu, Ruz(3), kAsKey, kAsKey, JetConv::kReadAsInt},
    };
};

// Course kinds and assignments ----------------------------------------------------------------------

struct jgGradeXuanke {  // teaching hours of a subject in a class
    double rentoufei_xishu = 0.0;
    int32_t num = 0;  // periods per week
    QString grade;    // the class id (attribute banji in the XML file)
    QString subject;
    QString jiaoshi;  // room kind required
};

template <>
struct RecordFields<jgGradeXuanke> {
    using R = jgGradeXuanke;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, Ruz(0), "banji"},
        {"subject", &R::subject, Ruz(1)},
        {"jiaoshi", &R::jiaoshi, Ruz(2)},
        {"num", &R::num, Ruz(3)},
        {"rentoufei_xishu", &R::rentoufei_xishu, Ruz(4)},
    };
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

template <>
struct RecordFields<jgTeacherXuanke> {
    using R = jgTeacherXuanke;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(3)},
        {"subject", &R::subject, Ruz(1)},
        {"banji", &R::banji, Ruz(0)},
        {"num", &R::num, Ruz(5)},
        {"jintie", &R::jintie, Ruz(4), kAsKey, kAsKey, JetConv::kTrimmed},
        {"extra_text", &R::extra_text, Ruz(2), kNotCarried, kNotCarried},
    };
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

template <>
struct RecordFields<jgHebankeT> {
    using R = jgHebankeT;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"teacher", &R::teacher, Ruz(1)},
        {"subject", &R::subject, Ruz(2)},
        {"jiaoshi", &R::jiaoshi, Ruz(3)},
        {"num", &R::num, Ruz(5)},
        {"banjishu", &R::banjishu, Ruz(6)},
        {"jintie", &R::jintie, Ruz(4), kAsKey, kAsKey, JetConv::kTrimmed},
    };
};

struct jgHebankeB {  // a class of a merged-class course
    QString id;
    QString banji;

    friend bool operator==(const jgHebankeB&, const jgHebankeB&) = default;
};

// The XML file nests a merged-class course's classes as bare "banji" elements.
template <>
struct RecordFields<jgHebankeB> {
    using R = jgHebankeB;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kNotInBlock, kNotCarried},
        {"banji", &R::banji, Ruz(0), kNotCarried},
    };
};

struct jgDanshuangKeB {  // a class of an alternate-week course
    QString id;
    QString banji;

    friend bool operator==(const jgDanshuangKeB&, const jgDanshuangKeB&) = default;
};

template <>
struct RecordFields<jgDanshuangKeB> {
    using R = jgDanshuangKeB;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kNotInBlock, kNotCarried, kNotCarried},
        {"banji", &R::banji, kNotInBlock, kNotCarried, kNotCarried},
    };
};

struct jgzuheke_banji {  // a class of a combined course: class first, course second
    QString banji;
    QString id;

    friend bool operator==(const jgzuheke_banji&, const jgzuheke_banji&) = default;
};

// The course id of a class or member is the course's own in the XML file.
template <>
struct RecordFields<jgzuheke_banji> {
    using R = jgzuheke_banji;
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji, Ruz(0)},
        {"id", &R::id, kNotInBlock, kNotCarried},
    };
};

struct jgDanshuangke_id {  // an alternate-week course
    int32_t num = 0;
    QString id;

    friend bool operator==(const jgDanshuangke_id&, const jgDanshuangke_id&) = default;
};

// An alternate-week course: the XML file holds its first class before these fields and its two
// entries after them; the database gives it with each class row. Its ".ruz" block is laid out by hand
// (forms/coursekinds/danshuangke_table.cpp): the block has three forms, by the file's version, which
// differ inside an entry, so these three tables give no block places.
template <>
struct RecordFields<jgDanshuangke_id> {
    using R = jgDanshuangke_id;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kNotInBlock, kAsKey, kNotCarried},
        {"num", &R::num, kNotInBlock, kAsKey, kNotCarried},
    };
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

template <>
struct RecordFields<jgSubjectResQuanxiao> {
    using R = jgSubjectResQuanxiao;
    static constexpr RecordField<R> kFields[] = {
        {"Subject", &R::Subject, Ruz(0), "subject"},
        {"tongshinum", &R::tongshinum, Ruz(1)},
    };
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

// The database keeps no room kind of an entry; neither file keeps the head count.
template <>
struct RecordFields<jgDanshuangKeT> {
    using R = jgDanshuangKeT;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, kNotInBlock},
        {"subject", &R::subject, kNotInBlock},
        {"jiaoshi", &R::jiaoshi, kNotInBlock, kAsKey, kNotCarried},
        {"jintie", &R::jintie, kNotInBlock, kAsKey, kAsKey, JetConv::kTrimmed},
        {"ds", &R::ds, kNotInBlock},
        {"id", &R::id, kNotInBlock, kNotCarried},
        {"renshu", &R::renshu, kNotInBlock, kNotCarried, kNotCarried},
        {"reserved", &R::reserved, kNotInBlock, kNotCarried, kNotCarried},
    };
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

template <>
struct RecordFields<jgzuheke_kecheng> {
    using R = jgzuheke_kecheng;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(0)},
        {"subject", &R::subject, Ruz(1)},
        {"jiaoshi", &R::jiaoshi, Ruz(2)},
        {"renshu", &R::renshu, Ruz(4)},
        {"jintie", &R::jintie, Ruz(3), kAsKey, kAsKey, JetConv::kTrimmed},
        {"id", &R::id, kNotInBlock, kNotCarried},
    };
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

// A combined course's own fields; its classes and members are nested lists.
template <>
struct RecordFields<jgzuheke> {
    using R = jgzuheke;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"num", &R::num, Ruz(1)},
    };
};

// Head teachers and cell links ----------------------------------------------------------------------

struct jgBanzhuren {  // head teacher of a class
    double jieshu = 0.0;  // allowance periods ("补贴节数")
    QString banji;
    QString teacher;
    QString banzhuren_type;
};

template <>
struct RecordFields<jgBanzhuren> {
    using R = jgBanzhuren;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher, Ruz(1)},
        {"banji", &R::banji, Ruz(0)},
        {"banzhuren_type", &R::banzhuren_type, Ruz(2)},
        {"jieshu", &R::jieshu, Ruz(3)},
    };
};

// A head-teacher kind, a professional title and a leave kind share one shape and one table
// (BanzhurenTypeSet): a coefficient, an id and names.
struct jgbanzhuren_type {
    double xishu = 0.0;  // amount per period
    QString id;
    QString quancheng;
    QString Jiancheng;
};

// Head-teacher kinds, professional titles and leave kinds; the leave kinds' table element names the
// full name "name" (see the XML reader and writer).
template <>
struct RecordFields<jgbanzhuren_type> {
    using R = jgbanzhuren_type;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"quancheng", &R::quancheng, Ruz(1)},
        {"Jiancheng", &R::Jiancheng, Ruz(2), "jiancheng"},
        {"xishu", &R::xishu, Ruz(3)},
    };
};
using jgzhicheng_info = jgbanzhuren_type;
using jgQingjiaXingzhi = jgbanzhuren_type;

struct jgbanji_res_huchi {  // two classes that may not both have a lesson in a cell
    Timeslice ts{0, 0, 0};
    QString banji1;
    QString banji2;
};

template <>
struct RecordFields<jgbanji_res_huchi> {
    using R = jgbanji_res_huchi;
    static constexpr RecordField<R> kFields[] = {
        {"ts", &R::ts, Ruz(2)},
        {"banji1", &R::banji1, Ruz(0)},
        {"banji2", &R::banji2, Ruz(1)},
    };
};

struct jgjiaoyan_huodong_ts {  // activity slot of a research group; the group and the cell identify it
    Timeslice ts{0, 0, 0};
    QString jiaoyanzu;  // group id
    QString title;      // printed in that period of the teacher timetables
};

template <>
struct RecordFields<jgjiaoyan_huodong_ts> {
    using R = jgjiaoyan_huodong_ts;
    static constexpr RecordField<R> kFields[] = {
        {"ts", &R::ts, Ruz(2)},
        {"jiaoyanzu", &R::jiaoyanzu, Ruz(1)},
        {"title", &R::title, Ruz(0)},
    };
};

// A period restriction: the owner (a class, or a venue) cannot take a lesson in the cell. Classes and
// venues keep their restrictions in two lists of the one kind.
struct jgbanji_res_kepai {
    Timeslice ts{0, 0, 0};
    QString owner;  // class id, or venue id
};

template <>
struct RecordFields<jgbanji_res_kepai> {
    using R = jgbanji_res_kepai;
    static constexpr RecordField<R> kFields[] = {
        {"owner", &R::owner, Ruz(0), "banji"},
        {"ts", &R::ts, Ruz(1)},
    };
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

// The database keeps no lesson kind of a substitution.
template <>
struct RecordFields<jgDaike> {
    using R = jgDaike;
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji, Ruz(0)},
        {"subject", &R::subject, Ruz(1)},
        {"qteacher", &R::qteacher, Ruz(2)},
        {"dteacher", &R::dteacher, Ruz(3)},
        {"banjiNum", &R::banjiNum, Ruz(9), "banjishu"},
        {"beizhu", &R::beizhu, Ruz(6)},
        {"course_type", &R::course_type, Ruz(11), kAsKey, kNotCarried},
        {"riqi", &R::riqi, Ruz(7)},
        {"ts", &R::ts, Ruz(8)},
        {"xingzhi", &R::xingzhi, Ruz(5)},
        {"yuanyin", &R::yuanyin, Ruz(4)},
        {"zhouci", &R::zhouci, Ruz(10)},
    };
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

// The database keeps no remark of a session.
template <>
struct RecordFields<jgChangciInfo> {
    using R = jgChangciInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"name", &R::name, Ruz(1)},
        {"beizhu", &R::beizhu, Ruz(2), kAsKey, kNotCarried},
        {"riqi", &R::riqi, Ruz(3)},
        {"sdt", &R::sdt, Ruz(4)},
        {"edt", &R::edt, Ruz(5)},
    };
};

}  // namespace quorvan

// Assignments are moved in bulk when the sorted work tables insert and remove them.
Q_DECLARE_TYPEINFO(quorvan::jgTeacherXuanke, Q_RELOCATABLE_TYPE);
