#pragma once
// The field tables of the school, its calendar, the base data and the courses (see record_fields.h):
// per field its JSON key and member, then the XML element and the Jet column where they are named
// otherwise, then the Jet conversion. Tables are in the XML file's element order.

#include "document/course_doc.h"
#include "storage/record_fields.h"

namespace quorvan {

template <>
struct RecordFields<jgSchoolInfoHead> {
    using R = jgSchoolInfoHead;
    static constexpr RecordField<R> kFields[] = {
        {"SchoolName", &R::SchoolName, "schoolname"},
        {"SchoolJiancheng", &R::SchoolJiancheng, "schooljiancheng"},
        {"CourseName", &R::CourseName, "coursename"},
        {"Kaixueriqi", &R::Kaixueriqi, "kaixueriqi"},
        {"WeekDayNum", &R::WeekDayNum, "weekdaynum"},
        {"zaodunum", &R::zaodunum},
        {"Mornum", &R::Mornum, "mornum"},
        {"Aftnum", &R::Aftnum, "aftnum"},
        {"Evenum", &R::Evenum, "evenum"},
    };
};

template <>
struct RecordFields<jgXingqiInfo> {
    using R = jgXingqiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"tian", &R::tian, "day"},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"xuhao", &R::xuhao},
    };
};

template <>
struct RecordFields<jgkejie_info> {
    using R = jgkejie_info;
    static constexpr RecordField<R> kFields[] = {
        {"wubie", &R::wubie},       {"kejie", &R::kejie},       {"title", &R::title},
        {"fubiaoti", &R::fubiaoti}, {"dt_start", &R::dt_start}, {"dt_end", &R::dt_end},
    };
};

template <>
struct RecordFields<jgSubjectInfo> {
    using R = jgSubjectInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"type", &R::type},
        {"rentoufei_xishu", &R::rentoufei_xishu},
    };
};

template <>
struct RecordFields<jgGradeInfo> {
    using R = jgGradeInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"banjinum", &R::banjinum},
    };
};

// The database has no grade column: a class's grade is the start of its id.
template <>
struct RecordFields<jgBanjiInfo> {
    using R = jgBanjiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"grade", &R::grade, kAsKey, kNotCarried},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"banzhuren", &R::banzhuren},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgJiaoyanInfo> {
    using R = jgJiaoyanInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"type", &R::type},
    };
};

template <>
struct RecordFields<jgTeacherInfo> {
    using R = jgTeacherInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"jiaoyanzu", &R::jiaoyanzu},
        {"grade", &R::grade},
        {"zhicheng", &R::zhicheng},
        {"phone", &R::phone},
        {"zhiwu", &R::zhiwu},
        {"jiben_num", &R::jiben_num},
    };
};

template <>
struct RecordFields<jgJiaoshiInfo> {
    using R = jgJiaoshiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"num", &R::num},
    };
};

// The database has no room-kind column: a room's kind is the start of its id.
template <>
struct RecordFields<jgJiaoshiBanjiInfo> {
    using R = jgJiaoshiBanjiInfo;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng, "name"},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"jiaoshi", &R::jiaoshi, kAsKey, kNotCarried},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgjintie_info> {
    using R = jgjintie_info;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kAsKey, kAsKey, JetConv::kTrimmed},
        {"name", &R::name, kAsKey, kAsKey, JetConv::kTrimmed},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"color", &R::color},
        {"type", &R::type},
        {"xishu", &R::xishu, kAsKey, kAsKey, JetConv::kReadAsInt},
    };
};

// Head-teacher kinds, professional titles and leave kinds; the leave kinds' table element names the
// full name "name" (see the XML reader and writer).
template <>
struct RecordFields<jgbanzhuren_type> {
    using R = jgbanzhuren_type;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"quancheng", &R::quancheng},
        {"Jiancheng", &R::Jiancheng, "jiancheng"},
        {"xishu", &R::xishu},
    };
};

// The database has no grade column.
template <>
struct RecordFields<jgrentoufei_fanwei> {
    using R = jgrentoufei_fanwei;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"grade", &R::grade, kAsKey, kNotCarried},
        {"min_renshu", &R::min_renshu},
        {"max_renshu", &R::max_renshu},
        {"xishu", &R::xishu},
    };
};

template <>
struct RecordFields<jgGradeXuanke> {
    using R = jgGradeXuanke;
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, "banji"},
        {"subject", &R::subject},
        {"jiaoshi", &R::jiaoshi},
        {"num", &R::num},
        {"rentoufei_xishu", &R::rentoufei_xishu},
    };
};

template <>
struct RecordFields<jgTeacherXuanke> {
    using R = jgTeacherXuanke;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"subject", &R::subject},
        {"banji", &R::banji},
        {"num", &R::num},
        {"jintie", &R::jintie, kAsKey, kAsKey, JetConv::kTrimmed},
        {"extra_text", &R::extra_text, kNotCarried, kNotCarried},
    };
};

// A combined course's own fields; its classes and members are nested lists.
template <>
struct RecordFields<jgzuheke> {
    using R = jgzuheke;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"num", &R::num},
    };
};

// The course id of a class or member is the course's own in the XML file.
template <>
struct RecordFields<jgzuheke_banji> {
    using R = jgzuheke_banji;
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji},
        {"id", &R::id, kNotCarried},
    };
};

template <>
struct RecordFields<jgzuheke_kecheng> {
    using R = jgzuheke_kecheng;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"subject", &R::subject},
        {"jiaoshi", &R::jiaoshi},
        {"renshu", &R::renshu},
        {"jintie", &R::jintie, kAsKey, kAsKey, JetConv::kTrimmed},
        {"id", &R::id, kNotCarried},
    };
};

template <>
struct RecordFields<jgHebankeT> {
    using R = jgHebankeT;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"teacher", &R::teacher},
        {"subject", &R::subject},
        {"jiaoshi", &R::jiaoshi},
        {"num", &R::num},
        {"banjishu", &R::banjishu},
        {"jintie", &R::jintie, kAsKey, kAsKey, JetConv::kTrimmed},
    };
};

// The XML file nests a merged-class course's classes as bare "banji" elements.
template <>
struct RecordFields<jgHebankeB> {
    using R = jgHebankeB;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kNotCarried},
        {"banji", &R::banji, kNotCarried},
    };
};

// An alternate-week course: the XML file holds its first class before these fields and its two
// entries after them; the database gives it with each class row.
template <>
struct RecordFields<jgDanshuangke_id> {
    using R = jgDanshuangke_id;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kAsKey, kNotCarried},
        {"num", &R::num, kAsKey, kNotCarried},
    };
};

template <>
struct RecordFields<jgDanshuangKeB> {
    using R = jgDanshuangKeB;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, kNotCarried, kNotCarried},
        {"banji", &R::banji, kNotCarried, kNotCarried},
    };
};

// The database keeps no room kind of an entry; neither file keeps the head count.
template <>
struct RecordFields<jgDanshuangKeT> {
    using R = jgDanshuangKeT;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"subject", &R::subject},
        {"jiaoshi", &R::jiaoshi, kAsKey, kNotCarried},
        {"jintie", &R::jintie, kAsKey, kAsKey, JetConv::kTrimmed},
        {"ds", &R::ds},
        {"id", &R::id, kNotCarried},
        {"renshu", &R::renshu, kNotCarried, kNotCarried},
        {"reserved", &R::reserved, kNotCarried, kNotCarried},
    };
};

template <>
struct RecordFields<jgBanzhuren> {
    using R = jgBanzhuren;
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"banji", &R::banji},
        {"banzhuren_type", &R::banzhuren_type},
        {"jieshu", &R::jieshu},
    };
};

}  // namespace quorvan
