/*
 * Specialises RecordFields for each constraint, lesson, term, examination and dump-only record as
 * a kFields array of entries. Each entry pairs a JSON key with a member pointer. It may then give
 * the XML element and the Jet column, either as a name where that differs from the key, as kAsKey,
 * or as kNotCarried where that file holds no such field. It may also give a JetConv for the Jet
 * side. An omitted place keeps the key's name. Reordering entries changes the XML element order,
 * while the dump sorts by member place through DeclarationOrder instead.
 */
#pragma once
// The field tables of the scheduling constraints, the lessons, the records of the running term, the
// examinations, and the records only the dump shows (see record_fields.h). Tables are in the XML
// file's element order. The XML file names the class of a subject constraint "banji".

#include "document/course_doc.h"
#include "storage/record_fields.h"

namespace quorvan {

// Scheduling constraints ------------------------------------------------------------------------------

template <>
struct RecordFields<jgSubjectResKepai> {
    using R = jgSubjectResKepai;
    // Key and Jet column stay "grade" and "Timeslice" while the XML elements are "banji" and "ts";
    // "tag" is named alike everywhere.
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, "banji"},
        {"subject", &R::subject},
        {"Timeslice", &R::Timeslice, "ts"},
        {"tag", &R::tag},
    };
};

template <>
struct RecordFields<jgsubject_res_jiange_daynum> {
    using R = jgsubject_res_jiange_daynum;
    // The member is already called banji, so no rename is given and all three fields keep their
    // keys in both files.
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji},
        {"subject", &R::subject},
        {"daynum", &R::daynum},
    };
};

template <>
struct RecordFields<jgSubjectResDayNum> {
    using R = jgSubjectResDayNum;
    // Each CamelCase key gets a lower-case XML element while its Jet column keeps the key:
    // "morNum" is written as element "mornum" but read from Jet column "morNum".
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, "banji"},    {"subject", &R::subject},         {"Xingqi", &R::Xingqi, "xingqi"},
        {"DayNum", &R::DayNum, "daynum"}, {"morNum", &R::morNum, "mornum"}, {"aftNum", &R::aftNum, "aftnum"},
        {"eveNum", &R::eveNum, "evenum"},
    };
};

template <>
struct RecordFields<jgSubjectResWeekKejieNum> {
    using R = jgSubjectResWeekKejieNum;
    // Same shape as the placement table with num in place of tag; the XML order is class, subject,
    // ts, num.
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, "banji"},
        {"subject", &R::subject},
        {"Timeslice", &R::Timeslice, "ts"},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgSubjectResWeekWubieNum> {
    using R = jgSubjectResWeekWubieNum;
    // Wubie is written as element "wubie"; the JSON key and Jet column stay "Wubie".
    static constexpr RecordField<R> kFields[] = {
        {"grade", &R::grade, "banji"},
        {"subject", &R::subject},
        {"Wubie", &R::Wubie, "wubie"},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgSubjectLiantang> {
    using R = jgSubjectLiantang;
    // Even class and subject are capitalised here, so both need XML names ("Grade" to "banji",
    // "Subject" to "subject"); cishu and num pass unchanged.
    static constexpr RecordField<R> kFields[] = {
        {"Grade", &R::Grade, "banji"},
        {"Subject", &R::Subject, "subject"},
        {"cishu", &R::cishu},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgSubjectResDayHuchi> {
    using R = jgSubjectResDayHuchi;
    // Entry order puts subject1 before subject2 in the XML file; swapping the entries swaps the
    // elements.
    static constexpr RecordField<R> kFields[] = {
        {"Grade", &R::Grade, "banji"},
        {"Subject1", &R::Subject1, "subject1"},
        {"Subject2", &R::Subject2, "subject2"},
    };
};

template <>
struct RecordFields<jgZhengkeZaodu> {
    using R = jgZhengkeZaodu;
    // Both fields keep their keys in every file; no class field is involved.
    static constexpr RecordField<R> kFields[] = {
        {"zhengke", &R::zhengke},
        {"zaodu", &R::zaodu},
    };
};

template <>
struct RecordFields<jgSubjectResQuanxiao> {
    using R = jgSubjectResQuanxiao;
    // No class field: the subject is written as element "subject", followed by tongshinum.
    static constexpr RecordField<R> kFields[] = {
        {"Subject", &R::Subject, "subject"},
        {"tongshinum", &R::tongshinum},
    };
};

template <>
struct RecordFields<jgbanji_res_kepai> {
    using R = jgbanji_res_kepai;
    // The member owner is written as element "banji"; the JSON key and Jet column remain "owner".
    static constexpr RecordField<R> kFields[] = {
        {"owner", &R::owner, "banji"},
        {"ts", &R::ts},
    };
};

template <>
struct RecordFields<jgTeacherResKepai> {
    using R = jgTeacherResKepai;
    // Mirrors the subject placement table without a class: teacher, then Timeslice as element
    // "ts", then tag.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"Timeslice", &R::Timeslice, "ts"},
        {"tag", &R::tag},
    };
};

template <>
struct RecordFields<jgTeacherResDayNum> {
    using R = jgTeacherResDayNum;
    // Only teacher keeps its key in XML; the other five are lower-cased there and keep their keys
    // as Jet columns.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},         {"Xingqi", &R::Xingqi, "xingqi"}, {"DayNum", &R::DayNum, "daynum"},
        {"morNum", &R::morNum, "mornum"}, {"aftNum", &R::aftNum, "aftnum"}, {"eveNum", &R::eveNum, "evenum"},
    };
};

template <>
struct RecordFields<jgTeacherResWeekKejieNum> {
    using R = jgTeacherResWeekKejieNum;
    // Timeslice becomes element "ts", as in the subject week-count table.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"Timeslice", &R::Timeslice, "ts"},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgTeacherResWeekWubieNum> {
    using R = jgTeacherResWeekWubieNum;
    // Wubie becomes element "wubie", as in the subject table of the same kind.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"Wubie", &R::Wubie, "wubie"},
        {"num", &R::num},
    };
};

template <>
struct RecordFields<jgteacher_res_liangpai> {
    using R = jgteacher_res_liangpai;
    // The key wubie is already lower-case, so, unlike the week-part count table, no XML name is
    // given.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"wubie", &R::wubie},
        {"num", &R::num},
    };
};

// The period of a teacher pair is carried by neither file: every pair read has the default one.
template <>
struct RecordFields<jgTeacherResKejieHuchi> {
    using R = jgTeacherResKejieHuchi;
    // With kNotCarried in both places, only the two teachers reach the XML file and the database;
    // Timeslice keeps just its JSON key.
    static constexpr RecordField<R> kFields[] = {
        {"Teacher1", &R::Teacher1, "teacher1"},
        {"Teacher2", &R::Teacher2, "teacher2"},
        {"Timeslice", &R::Timeslice, kNotCarried, kNotCarried},
    };
};

// Lessons and the running term ------------------------------------------------------------------------

// The lesson's `copy_flag` is carried by neither file.
template <>
struct RecordFields<jgCourseAll> {
    using R = jgCourseAll;
    // ts is read from and written to Jet column "Timeslice" while its key and XML element stay
    // "ts". other_id and jintie use JetConv::kTrimmed. DanshuangID and JiaoshiBanji get lower-case
    // XML elements.
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"banji", &R::banji},
        {"subject", &R::subject},
        {"teacher", &R::teacher},
        {"DanshuangID", &R::DanshuangID, "danshuangid"},
        {"ds", &R::ds},
        {"hebanid", &R::hebanid},
        {"JiaoshiBanji", &R::JiaoshiBanji, "jiaoshibanji"},
        {"lock", &R::lock},
        {"ts", &R::ts, kAsKey, "Timeslice"},
        {"type", &R::type},
        {"other_id", &R::other_id, kAsKey, kAsKey, JetConv::kTrimmed},
        {"jintie", &R::jintie, kAsKey, kAsKey, JetConv::kTrimmed},
        {"copy_flag", &R::copy_flag, kNotCarried, kNotCarried},
    };
};

// The database keeps no lesson kind of a substitution.
template <>
struct RecordFields<jgDaike> {
    using R = jgDaike;
    // banjiNum is written as XML element "banjishu", and its Jet column stays "banjiNum"; the XML
    // file holds these twelve elements in this order.
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji},
        {"subject", &R::subject},
        {"qteacher", &R::qteacher},
        {"dteacher", &R::dteacher},
        {"banjiNum", &R::banjiNum, "banjishu"},
        {"beizhu", &R::beizhu},
        {"course_type", &R::course_type, kAsKey, kNotCarried},
        {"riqi", &R::riqi},
        {"ts", &R::ts},
        {"xingzhi", &R::xingzhi},
        {"yuanyin", &R::yuanyin},
        {"zhouci", &R::zhouci},
    };
};

// The start time's element is "dt_strat", in writing and in reading alike.
template <>
struct RecordFields<jgZuoxiShijian> {
    using R = jgZuoxiShijian;
    // dt_end is listed before dt_start, so the XML file writes the end time first.
    static constexpr RecordField<R> kFields[] = {
        {"wubie", &R::wubie},
        {"xiangmu", &R::xiangmu},
        {"xuhao", &R::xuhao},
        {"dt_end", &R::dt_end},
        {"dt_start", &R::dt_start, "dt_strat"},
    };
};

template <>
struct RecordFields<jgFangjia> {
    using R = jgFangjia;
    // Five fields named alike in both files; ts comes before riqi in the XML file.
    static constexpr RecordField<R> kFields[] = {
        {"banji", &R::banji}, {"beizhu", &R::beizhu}, {"yuanyin", &R::yuanyin},
        {"ts", &R::ts},       {"riqi", &R::riqi},
    };
};

// Examinations ----------------------------------------------------------------------------------------

// The database keeps no remark of a session.
template <>
struct RecordFields<jgChangciInfo> {
    using R = jgChangciInfo;
    // sdt and edt follow the date riqi and keep their keys in both files.
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},     {"name", &R::name}, {"beizhu", &R::beizhu, kAsKey, kNotCarried},
        {"riqi", &R::riqi}, {"sdt", &R::sdt},   {"edt", &R::edt},
    };
};

template <>
struct RecordFields<jgXiangmuInfo> {
    using R = jgXiangmuInfo;
    // A subject of a session with its changci and times; none of the six fields is renamed.
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},           {"name", &R::name}, {"changci", &R::changci},
        {"subject", &R::subject}, {"sdt", &R::sdt},   {"edt", &R::edt},
    };
};

template <>
struct RecordFields<jgKaochangInfo> {
    using R = jgKaochangInfo;
    // Three fields, all named alike in JSON, XML and Jet.
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id},
        {"name", &R::name},
        {"renshu", &R::renshu},
    };
};

template <>
struct RecordFields<jgXiangmu_Kaochang> {
    using R = jgXiangmu_Kaochang;
    // changci, xiangmu and kaochang come before teacher_num in the XML file; none is renamed.
    static constexpr RecordField<R> kFields[] = {
        {"changci", &R::changci},
        {"xiangmu", &R::xiangmu},
        {"kaochang", &R::kaochang},
        {"teacher_num", &R::teacher_num},
    };
};

template <>
struct RecordFields<jgXiangmu_Teacher> {
    using R = jgXiangmu_Teacher;
    // Two fields, both named alike everywhere.
    static constexpr RecordField<R> kFields[] = {
        {"xiangmu", &R::xiangmu},
        {"teacher", &R::teacher},
    };
};

template <>
struct RecordFields<jgKaochang_Banji> {
    using R = jgKaochang_Banji;
    // An examination room's class with its head count; no renames.
    static constexpr RecordField<R> kFields[] = {
        {"kaochang", &R::kaochang},
        {"banji", &R::banji},
        {"renshu", &R::renshu},
    };
};

template <>
struct RecordFields<jgTeacherJiankaoCishu> {
    using R = jgTeacherJiankaoCishu;
    // zhishao_num precedes zuiduo_num in the XML file; both keep their keys.
    static constexpr RecordField<R> kFields[] = {
        {"teacher", &R::teacher},
        {"zhishao_num", &R::zhishao_num},
        {"zuiduo_num", &R::zuiduo_num},
    };
};

template <>
struct RecordFields<jgKaochang_Teacher> {
    using R = jgKaochang_Teacher;
    // The session comes first, then room, subject and teacher, all under their keys.
    static constexpr RecordField<R> kFields[] = {
        {"changci", &R::changci},
        {"kaochang", &R::kaochang},
        {"xiangmu", &R::xiangmu},
        {"teacher", &R::teacher},
    };
};

// Records that neither file carries by field name: only the dump reads these tables ------------------

template <>
struct RecordFields<jgquanxiao_gudingke> {
    using R = jgquanxiao_gudingke;
    // Eight fields given only by JSON key and member, with no XML or Jet names.
    static constexpr RecordField<R> kFields[] = {
        {"teacher_xianshi", &R::teacher_xianshi},
        {"banji_xianshi", &R::banji_xianshi},
        {"jiaoshi_xianshi", &R::jiaoshi_xianshi},
        {"banji_keshi", &R::banji_keshi},
        {"teacher_keshi", &R::teacher_keshi},
        {"ts", &R::ts},
        {"biaoti", &R::biaoti},
        {"fubiaoti", &R::fubiaoti},
    };
};

// A printed row; its day texts are a nested list, its rectangles and fonts are left out.
template <>
struct RecordFields<jgprint_course_hang> {
    using R = jgprint_course_hang;
    // The dump lists these nine fields by member place through DeclarationOrder, not in the order
    // given here.
    static constexpr RecordField<R> kFields[] = {
        {"type", &R::type},
        {"id", &R::id},
        {"wubie", &R::wubie},
        {"kejie", &R::kejie},
        {"hanggao_xishu", &R::hanggao_xishu},
        {"start_time", &R::start_time},
        {"end_time", &R::end_time},
        {"time_text", &R::time_text},
        {"title", &R::title},
    };
};

// A day's text of a printed row: its day and texts.
template <>
struct RecordFields<STR_INT> {
    using R = STR_INT;
    // Three fields of each nested day entry, read by the dump under these keys.
    static constexpr RecordField<R> kFields[] = {
        {"value", &R::value},
        {"text2", &R::text2},
        {"text", &R::text},
    };
};

template <>
struct RecordFields<jgjiaoyan_huodong_ts> {
    using R = jgjiaoyan_huodong_ts;
    // ts, jiaoyanzu and title, each given only by its key.
    static constexpr RecordField<R> kFields[] = {
        {"ts", &R::ts},
        {"jiaoyanzu", &R::jiaoyanzu},
        {"title", &R::title},
    };
};

template <>
struct RecordFields<jgbanji_res_huchi> {
    using R = jgbanji_res_huchi;
    // ts and the two classes, each given only by its key.
    static constexpr RecordField<R> kFields[] = {
        {"ts", &R::ts},
        {"banji1", &R::banji1},
        {"banji2", &R::banji2},
    };
};

}  // namespace quorvan
