// The elements of the scheduling constraints in the XML timetable file. A class id of a subject
// constraint is written under the name "banji" whatever the record calls it.

#include "document/course_doc.h"
#include "storage/xml_elements.h"

namespace quorvan::xml {

namespace {

const Field<jgSubjectResKepai> kSubjectKepaiFields[] = {
    {"banji", &jgSubjectResKepai::grade},
    {"subject", &jgSubjectResKepai::subject},
    {"ts", &jgSubjectResKepai::Timeslice},
    {"tag", &jgSubjectResKepai::tag},
};

const Field<jgsubject_res_jiange_daynum> kSpacingFields[] = {
    {"banji", &jgsubject_res_jiange_daynum::banji},
    {"subject", &jgsubject_res_jiange_daynum::subject},
    {"daynum", &jgsubject_res_jiange_daynum::daynum},
};

const Field<jgSubjectResDayNum> kSubjectDayNumFields[] = {
    {"banji", &jgSubjectResDayNum::grade},   {"subject", &jgSubjectResDayNum::subject},
    {"xingqi", &jgSubjectResDayNum::Xingqi}, {"daynum", &jgSubjectResDayNum::DayNum},
    {"mornum", &jgSubjectResDayNum::morNum}, {"aftnum", &jgSubjectResDayNum::aftNum},
    {"evenum", &jgSubjectResDayNum::eveNum},
};

const Field<jgSubjectResWeekKejieNum> kSubjectWeekKejieFields[] = {
    {"banji", &jgSubjectResWeekKejieNum::grade},
    {"subject", &jgSubjectResWeekKejieNum::subject},
    {"ts", &jgSubjectResWeekKejieNum::Timeslice},
    {"num", &jgSubjectResWeekKejieNum::num},
};

const Field<jgSubjectResWeekWubieNum> kSubjectWeekWubieFields[] = {
    {"banji", &jgSubjectResWeekWubieNum::grade},
    {"subject", &jgSubjectResWeekWubieNum::subject},
    {"wubie", &jgSubjectResWeekWubieNum::Wubie},
    {"num", &jgSubjectResWeekWubieNum::num},
};

const Field<jgSubjectLiantang> kLiantangFields[] = {
    {"banji", &jgSubjectLiantang::Grade},
    {"subject", &jgSubjectLiantang::Subject},
    {"cishu", &jgSubjectLiantang::cishu},
    {"num", &jgSubjectLiantang::num},
};

const Field<jgSubjectResDayHuchi> kDayHuchiFields[] = {
    {"banji", &jgSubjectResDayHuchi::Grade},
    {"subject1", &jgSubjectResDayHuchi::Subject1},
    {"subject2", &jgSubjectResDayHuchi::Subject2},
};

const Field<jgZhengkeZaodu> kZhengkeZaoduFields[] = {
    {"zhengke", &jgZhengkeZaodu::zhengke},
    {"zaodu", &jgZhengkeZaodu::zaodu},
};

const Field<jgSubjectResQuanxiao> kQuanxiaoFields[] = {
    {"subject", &jgSubjectResQuanxiao::Subject},
    {"tongshinum", &jgSubjectResQuanxiao::tongshinum},
};

const Field<jgbanji_res_kepai> kBanjiKepaiFields[] = {
    {"banji", &jgbanji_res_kepai::owner},
    {"ts", &jgbanji_res_kepai::ts},
};

const Field<jgTeacherResKepai> kTeacherKepaiFields[] = {
    {"teacher", &jgTeacherResKepai::teacher},
    {"ts", &jgTeacherResKepai::Timeslice},
    {"tag", &jgTeacherResKepai::tag},
};

const Field<jgTeacherResDayNum> kTeacherDayNumFields[] = {
    {"teacher", &jgTeacherResDayNum::teacher}, {"xingqi", &jgTeacherResDayNum::Xingqi},
    {"daynum", &jgTeacherResDayNum::DayNum},   {"mornum", &jgTeacherResDayNum::morNum},
    {"aftnum", &jgTeacherResDayNum::aftNum},   {"evenum", &jgTeacherResDayNum::eveNum},
};

const Field<jgTeacherResWeekKejieNum> kTeacherWeekKejieFields[] = {
    {"teacher", &jgTeacherResWeekKejieNum::teacher},
    {"ts", &jgTeacherResWeekKejieNum::Timeslice},
    {"num", &jgTeacherResWeekKejieNum::num},
};

const Field<jgTeacherResWeekWubieNum> kTeacherWeekWubieFields[] = {
    {"teacher", &jgTeacherResWeekWubieNum::teacher},
    {"wubie", &jgTeacherResWeekWubieNum::Wubie},
    {"num", &jgTeacherResWeekWubieNum::num},
};

const Field<jgteacher_res_liangpai> kLiangpaiFields[] = {
    {"teacher", &jgteacher_res_liangpai::teacher},
    {"wubie", &jgteacher_res_liangpai::wubie},
    {"num", &jgteacher_res_liangpai::num},
};

// The period of a teacher pair is not carried: every pair read has the default one.
const Field<jgTeacherResKejieHuchi> kKejieHuchiFields[] = {
    {"teacher1", &jgTeacherResKejieHuchi::Teacher1},
    {"teacher2", &jgTeacherResKejieHuchi::Teacher2},
};

}  // namespace

void WriteConstraintElements(const DocData& data, MarkupNode* root) {
    const DocTables& t = data.tables;
    WriteTable(root, "SubjectResKepai", t.SubjectResKepai.Items(), kSubjectKepaiFields);
    WriteTable(root, "subject_res_jiange_daynum", t.subject_res_jiange_daynum.Items(), kSpacingFields);
    WriteTable(root, "SubjectResDayNum", t.SubjectResDayNum.Items(), kSubjectDayNumFields);
    WriteTable(root, "SubjectResWeekKejieNum", t.SubjectResWeekKejieNum.Items(), kSubjectWeekKejieFields);
    WriteTable(root, "SubjectResWeekWubieNum", t.SubjectResWeekWubieNum.Items(), kSubjectWeekWubieFields);
    WriteTable(root, "SubjectLiantang", t.SubjectLiantang.Items(), kLiantangFields);
    WriteTable(root, "SubjectResDayHuchi", t.SubjectResDayHuchi.Items(), kDayHuchiFields);
    WriteTable(root, "ZhengkeZaodu", t.ZhengkeZaodu.ByZhengke(), kZhengkeZaoduFields);
    WriteTable(root, "SubjectResQuanxiao", t.SubjectResQuanxiao.Items(), kQuanxiaoFields);
    WriteTable(root, "banji_res_kepai", t.banji_res_kepai.Items(), kBanjiKepaiFields);
    WriteTable(root, "TeacherResKepai", t.TeacherResKepai.Items(), kTeacherKepaiFields);
    WriteTable(root, "TeacherResDayNum", t.TeacherResDayNum.Items(), kTeacherDayNumFields);
    WriteTable(root, "TeacherResWeekKejieNum", t.TeacherResWeekKejieNum.Items(), kTeacherWeekKejieFields);
    WriteTable(root, "TeacherResWeekWubieNum", t.TeacherResWeekWubieNum.Items(), kTeacherWeekWubieFields);
    WriteTable(root, "teacher_res_liangpai", t.teacher_res_liangpai.Items(), kLiangpaiFields);
    WriteTable(root, "TeacherResKejieHuchi", t.TeacherResKejieHuchi.Items(), kKejieHuchiFields);
    MarkupNode* fixed = MarkupNode::AddChild(root, QStringLiteral("Banzhuren_guding_timeslice"), QString());
    for (const Timeslice& ts : t.Banzhuren_guding_timeslice.Items()) {
        MarkupNode* record = MarkupNode::AddChild(fixed, QStringLiteral("child"), QString());
        MarkupNode::AddChild(record, QStringLiteral("ts"), QString::number(ts.Code()));
    }
}

namespace {

// The records of a table element that `accept` takes, handed to the table at once, which sorts them
// once: a record is dropped when one taken before it holds the key its lookup finds, as testing the
// table for it before each insertion drops it.
template <class Table, class R, std::size_t N, class Accept>
void ReadTableAtOnce(const TableIndex& tables, const char* name, const Field<R> (&fields)[N], Table& table,
                     Accept accept) {
    QList<R> records;
    ReadTable(tables, name, fields, [&](const R& r) {
        if (accept(r)) records.append(r);
    });
    table.Assign(std::move(records), true);
}

}  // namespace

void ReadConstraintElements(CCourseDoc& doc, const TableIndex& tables) {
    DocTables& cur = doc.MutableCurrent().tables;
    DocTables& saved = doc.MutableSaved().tables;
    auto hasClass = [&](const QString& id) { return cur.BanjiInfo.FindById(id) >= 0; };
    auto hasSubject = [&](const QString& id) { return cur.SubjectInfo.FindById(id) >= 0; };
    auto hasTeacher = [&](const QString& id) { return cur.TeacherInfo.FindById(id) >= 0; };
    auto hasDay = [&](int32_t day) { return cur.XingqiInfo.FindByTian(day) >= 0; };

    ReadTableAtOnce(
        tables, "SubjectResKepai", kSubjectKepaiFields, cur.SubjectResKepai,
        [&](const jgSubjectResKepai& r) { return hasClass(r.grade) && hasSubject(r.subject) && r.tag != 0; });
    saved.SubjectResKepai = cur.SubjectResKepai;

    ReadTableAtOnce(tables, "subject_res_jiange_daynum", kSpacingFields, cur.subject_res_jiange_daynum,
                    [&](const jgsubject_res_jiange_daynum& r) {
                        return hasClass(r.banji) && hasSubject(r.subject) && r.daynum >= 1;
                    });
    saved.subject_res_jiange_daynum = cur.subject_res_jiange_daynum;

    ReadTableAtOnce(tables, "SubjectResDayNum", kSubjectDayNumFields, cur.SubjectResDayNum,
                    [&](const jgSubjectResDayNum& r) {
                        return hasClass(r.grade) && hasSubject(r.subject) && hasDay(r.Xingqi);
                    });
    saved.SubjectResDayNum = cur.SubjectResDayNum;

    ReadTableAtOnce(
        tables, "SubjectResWeekKejieNum", kSubjectWeekKejieFields, cur.SubjectResWeekKejieNum,
        [&](const jgSubjectResWeekKejieNum& r) { return hasClass(r.grade) && hasSubject(r.subject); });
    saved.SubjectResWeekKejieNum = cur.SubjectResWeekKejieNum;

    ReadTableAtOnce(
        tables, "SubjectResWeekWubieNum", kSubjectWeekWubieFields, cur.SubjectResWeekWubieNum,
        [&](const jgSubjectResWeekWubieNum& r) { return hasClass(r.grade) && hasSubject(r.subject); });
    saved.SubjectResWeekWubieNum = cur.SubjectResWeekWubieNum;

    ReadTableAtOnce(tables, "SubjectLiantang", kLiantangFields, cur.SubjectLiantang,
                    [&](const jgSubjectLiantang& r) { return hasClass(r.Grade) && hasSubject(r.Subject); });
    saved.SubjectLiantang = cur.SubjectLiantang;

    ReadTableAtOnce(tables, "SubjectResDayHuchi", kDayHuchiFields, cur.SubjectResDayHuchi,
                    [&](const jgSubjectResDayHuchi& r) {
                        return hasClass(r.Grade) && hasSubject(r.Subject1) && hasSubject(r.Subject2);
                    });
    saved.SubjectResDayHuchi = cur.SubjectResDayHuchi;

    // A main course's first link is kept.
    ReadTableAtOnce(tables, "ZhengkeZaodu", kZhengkeZaoduFields, cur.ZhengkeZaodu,
                    [&](const jgZhengkeZaodu& r) { return hasSubject(r.zhengke) && hasSubject(r.zaodu); });
    saved.ZhengkeZaodu = cur.ZhengkeZaodu;

    ReadTableAtOnce(tables, "SubjectResQuanxiao", kQuanxiaoFields, cur.SubjectResQuanxiao,
                    [&](const jgSubjectResQuanxiao& r) { return hasSubject(r.Subject); });
    saved.SubjectResQuanxiao = cur.SubjectResQuanxiao;

    ReadTableAtOnce(tables, "banji_res_kepai", kBanjiKepaiFields, cur.banji_res_kepai,
                    [&](const jgbanji_res_kepai& r) { return hasClass(r.owner); });
    saved.banji_res_kepai = cur.banji_res_kepai;

    // Unlike the subjects' marks, a teacher's mark of state 0 is taken.
    ReadTableAtOnce(tables, "TeacherResKepai", kTeacherKepaiFields, cur.TeacherResKepai,
                    [&](const jgTeacherResKepai& r) { return hasTeacher(r.teacher); });
    saved.TeacherResKepai = cur.TeacherResKepai;

    ReadTableAtOnce(tables, "TeacherResDayNum", kTeacherDayNumFields, cur.TeacherResDayNum,
                    [&](const jgTeacherResDayNum& r) { return hasTeacher(r.teacher) && hasDay(r.Xingqi); });
    saved.TeacherResDayNum = cur.TeacherResDayNum;

    ReadTableAtOnce(tables, "TeacherResWeekKejieNum", kTeacherWeekKejieFields, cur.TeacherResWeekKejieNum,
                    [&](const jgTeacherResWeekKejieNum& r) { return hasTeacher(r.teacher); });
    saved.TeacherResWeekKejieNum = cur.TeacherResWeekKejieNum;

    ReadTableAtOnce(tables, "TeacherResWeekWubieNum", kTeacherWeekWubieFields, cur.TeacherResWeekWubieNum,
                    [&](const jgTeacherResWeekWubieNum& r) { return hasTeacher(r.teacher); });
    saved.TeacherResWeekWubieNum = cur.TeacherResWeekWubieNum;

    ReadTableAtOnce(tables, "teacher_res_liangpai", kLiangpaiFields, cur.teacher_res_liangpai,
                    [&](const jgteacher_res_liangpai& r) { return hasTeacher(r.teacher); });
    saved.teacher_res_liangpai = cur.teacher_res_liangpai;

    // The table refuses a pair it holds at the same period itself.
    QList<jgTeacherResKejieHuchi> pairs;
    ReadTable(tables, "TeacherResKejieHuchi", kKejieHuchiFields, [&](const jgTeacherResKejieHuchi& r) {
        if (hasTeacher(r.Teacher1) && hasTeacher(r.Teacher2)) pairs.append(r);
    });
    cur.TeacherResKejieHuchi.Assign(std::move(pairs));
    saved.TeacherResKejieHuchi = cur.TeacherResKejieHuchi;

    QList<Timeslice> fixedCells;
    ForEachRecord(tables.Find("Banzhuren_guding_timeslice"), [&](pugi::xml_node node) {
        Timeslice ts(0, 0, 0);
        for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
            if (NameIs(field, "ts")) ts = ReadTs(field);
        }
        if (cur.TimesliceInfo.Contains(ts)) fixedCells.append(ts);
    });
    cur.Banzhuren_guding_timeslice.Assign(std::move(fixedCells));  // once per code
    saved.Banzhuren_guding_timeslice = cur.Banzhuren_guding_timeslice;
}

}  // namespace quorvan::xml
