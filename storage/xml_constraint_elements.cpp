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

void ReadConstraintElements(CCourseDoc& doc, const TableIndex& tables) {
    DocTables& cur = doc.MutableCurrent().tables;
    DocTables& saved = doc.MutableSaved().tables;
    auto hasClass = [&](const QString& id) { return cur.BanjiInfo.FindById(id) >= 0; };
    auto hasSubject = [&](const QString& id) { return cur.SubjectInfo.FindById(id) >= 0; };
    auto hasTeacher = [&](const QString& id) { return cur.TeacherInfo.FindById(id) >= 0; };
    auto hasDay = [&](int32_t day) { return cur.XingqiInfo.FindByTian(day) >= 0; };

    ReadTable(tables, "SubjectResKepai", kSubjectKepaiFields, [&](const jgSubjectResKepai& r) {
        if (!hasClass(r.grade) || !hasSubject(r.subject) || r.tag == 0) return;
        if (!cur.SubjectResKepai.Contains(r)) cur.SubjectResKepai.Insert(r);
    });
    saved.SubjectResKepai = cur.SubjectResKepai;

    ReadTable(tables, "subject_res_jiange_daynum", kSpacingFields, [&](const jgsubject_res_jiange_daynum& r) {
        if (!hasClass(r.banji) || !hasSubject(r.subject) || r.daynum < 1) return;
        if (!cur.subject_res_jiange_daynum.Contains(r)) cur.subject_res_jiange_daynum.Insert(r);
    });
    saved.subject_res_jiange_daynum = cur.subject_res_jiange_daynum;

    ReadTable(tables, "SubjectResDayNum", kSubjectDayNumFields, [&](const jgSubjectResDayNum& r) {
        if (!hasClass(r.grade) || !hasSubject(r.subject) || !hasDay(r.Xingqi)) return;
        if (!cur.SubjectResDayNum.Contains(r)) cur.SubjectResDayNum.Insert(r);
    });
    saved.SubjectResDayNum = cur.SubjectResDayNum;

    ReadTable(tables, "SubjectResWeekKejieNum", kSubjectWeekKejieFields,
              [&](const jgSubjectResWeekKejieNum& r) {
                  if (!hasClass(r.grade) || !hasSubject(r.subject)) return;
                  if (!cur.SubjectResWeekKejieNum.Contains(r)) cur.SubjectResWeekKejieNum.Insert(r);
              });
    saved.SubjectResWeekKejieNum = cur.SubjectResWeekKejieNum;

    ReadTable(tables, "SubjectResWeekWubieNum", kSubjectWeekWubieFields,
              [&](const jgSubjectResWeekWubieNum& r) {
                  if (!hasClass(r.grade) || !hasSubject(r.subject)) return;
                  if (!cur.SubjectResWeekWubieNum.Contains(r)) cur.SubjectResWeekWubieNum.Insert(r);
              });
    saved.SubjectResWeekWubieNum = cur.SubjectResWeekWubieNum;

    ReadTable(tables, "SubjectLiantang", kLiantangFields, [&](const jgSubjectLiantang& r) {
        if (!hasClass(r.Grade) || !hasSubject(r.Subject)) return;
        if (!cur.SubjectLiantang.Contains(r)) cur.SubjectLiantang.Insert(r);
    });
    saved.SubjectLiantang = cur.SubjectLiantang;

    ReadTable(tables, "SubjectResDayHuchi", kDayHuchiFields, [&](const jgSubjectResDayHuchi& r) {
        if (!hasClass(r.Grade) || !hasSubject(r.Subject1) || !hasSubject(r.Subject2)) return;
        if (!cur.SubjectResDayHuchi.Contains(r)) cur.SubjectResDayHuchi.Insert(r);
    });
    saved.SubjectResDayHuchi = cur.SubjectResDayHuchi;

    ReadTable(tables, "ZhengkeZaodu", kZhengkeZaoduFields, [&](const jgZhengkeZaodu& r) {
        if (!hasSubject(r.zhengke) || !hasSubject(r.zaodu)) return;
        if (!HasZhengkeZaodu(cur.ZhengkeZaodu, r)) InsertZhengkeZaodu(cur.ZhengkeZaodu, r);
    });
    saved.ZhengkeZaodu = cur.ZhengkeZaodu;

    ReadTable(tables, "SubjectResQuanxiao", kQuanxiaoFields, [&](const jgSubjectResQuanxiao& r) {
        if (!hasSubject(r.Subject)) return;
        if (!cur.SubjectResQuanxiao.Contains(r)) cur.SubjectResQuanxiao.Insert(r);
    });
    saved.SubjectResQuanxiao = cur.SubjectResQuanxiao;

    ReadTable(tables, "banji_res_kepai", kBanjiKepaiFields, [&](const jgbanji_res_kepai& r) {
        if (!hasClass(r.owner)) return;
        if (!cur.banji_res_kepai.Contains(r.owner, r.ts.day, r.ts.period, r.ts.part)) {
            cur.banji_res_kepai.Add(r.owner, r.ts);
        }
    });
    saved.banji_res_kepai = cur.banji_res_kepai;

    // Unlike the subjects' marks, a teacher's mark of state 0 is taken.
    ReadTable(tables, "TeacherResKepai", kTeacherKepaiFields, [&](const jgTeacherResKepai& r) {
        if (!hasTeacher(r.teacher)) return;
        if (!cur.TeacherResKepai.Contains(r)) cur.TeacherResKepai.Insert(r);
    });
    saved.TeacherResKepai = cur.TeacherResKepai;

    ReadTable(tables, "TeacherResDayNum", kTeacherDayNumFields, [&](const jgTeacherResDayNum& r) {
        if (!hasTeacher(r.teacher) || !hasDay(r.Xingqi)) return;
        if (!cur.TeacherResDayNum.Contains(r)) cur.TeacherResDayNum.Insert(r);
    });
    saved.TeacherResDayNum = cur.TeacherResDayNum;

    ReadTable(tables, "TeacherResWeekKejieNum", kTeacherWeekKejieFields,
              [&](const jgTeacherResWeekKejieNum& r) {
                  if (!hasTeacher(r.teacher)) return;
                  if (!cur.TeacherResWeekKejieNum.Contains(r)) cur.TeacherResWeekKejieNum.Insert(r);
              });
    saved.TeacherResWeekKejieNum = cur.TeacherResWeekKejieNum;

    ReadTable(tables, "TeacherResWeekWubieNum", kTeacherWeekWubieFields,
              [&](const jgTeacherResWeekWubieNum& r) {
                  if (!hasTeacher(r.teacher)) return;
                  if (!cur.TeacherResWeekWubieNum.Contains(r)) cur.TeacherResWeekWubieNum.Insert(r);
              });
    saved.TeacherResWeekWubieNum = cur.TeacherResWeekWubieNum;

    ReadTable(tables, "teacher_res_liangpai", kLiangpaiFields, [&](const jgteacher_res_liangpai& r) {
        if (!hasTeacher(r.teacher)) return;
        if (!FindTeacherLiangpaiOf(cur.teacher_res_liangpai, r)) cur.teacher_res_liangpai.Insert(r);
    });
    saved.teacher_res_liangpai = cur.teacher_res_liangpai;

    ReadTable(tables, "TeacherResKejieHuchi", kKejieHuchiFields, [&](const jgTeacherResKejieHuchi& r) {
        if (!hasTeacher(r.Teacher1) || !hasTeacher(r.Teacher2)) return;
        cur.TeacherResKejieHuchi.Insert(r);  // refuses a pair it holds at the same period
    });
    saved.TeacherResKejieHuchi = cur.TeacherResKejieHuchi;

    ForEachRecord(tables.Find("Banzhuren_guding_timeslice"), [&](pugi::xml_node node) {
        Timeslice ts(0, 0, 0);
        for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
            if (NameIs(field, "ts")) ts = ReadTs(field);
        }
        if (cur.TimesliceInfo.Contains(ts)) cur.Banzhuren_guding_timeslice.Insert(ts);  // once per code
    });
    saved.Banzhuren_guding_timeslice = cur.Banzhuren_guding_timeslice;
}

}  // namespace quorvan::xml
