/*
 * Builds small schools and one examination in a CCourseDoc through the document's own Add calls.
 * FillCourseKindExchangeSchool and FillCourseKindSchool each lay down a base school and end by
 * copying the working data to the reference. AddOneOfEachCourseKind and AddAssignmentsAndHeads
 * then add to the school of their pair, so each must run after its fill. They use ids in the form
 * that fill created them, and the saved copy is not taken again. FillExamSchool sets up the
 * examination the same way, and SeatAndInvigilate adds to it through the exam form presenters
 * rather than through the document.
 */
#include "tools/fixture_sheets/fixture_schools.h"

#include <utility>

#include "document/course_doc.h"
#include "exams/presenters/exam_form_common.h"
#include "exams/presenters/kaochang_banji_form.h"
#include "exams/presenters/xiangmu_teacher_form.h"

namespace quorvan {
namespace {

// Reads the bytes as UTF-8, so the Chinese literals in this file become the right text.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void FillCourseKindExchangeSchool(CCourseDoc& doc) {
    doc.AddGradeInfo(0, 0, jgGradeInfo{0, U("001"), U("高一"), U("高一")});
    const char* classes[] = {"一班", "二班", "三班"};
    // The ids come out as 00101, 00102 and 00103, each with 40 pupils and grade 001, the grade id
    // added above.
    for (int i = 0; i < 3; ++i) {
        doc.AddBanjiInfo(
            1, 0, jgBanjiInfo{U("0010%1").arg(i + 1), U(classes[i]), U(classes[i]), QString(), 40, U("001")});
    }
    const std::pair<const char*, int> subjects[] = {{"语文", 1}, {"数学", 1}, {"自习", 4}, {"早读", 2}};
    for (int i = 0; i < 4; ++i) {
        doc.AddSubjectInfo(jgSubjectInfo{0, subjects[i].second, U("0%1").arg(i + 1), U(subjects[i].first),
                                         U(subjects[i].first)},
                           0);
    }
    const char* teachers[] = {"张三", "李四", "王五"};
    for (int i = 0; i < 3; ++i) {
        jgTeacherInfo t;
        t.id = U("00%1").arg(i + 1);
        t.quancheng = t.Jiancheng = U(teachers[i]);
        doc.AddTeacherInfo(t, 0);
    }
    doc.AddJiaoshiInfo(jgJiaoshiInfo{1, U("01"), U("实验室"), U("实验室")}, 0);
    // The class and subject ids are formatted exactly as above, so every row names an existing
    // class and subject: 3 classes times 4 subjects gives 12 rows of 4 periods each.
    for (int b = 1; b <= 3; ++b) {
        for (int s = 1; s <= 4; ++s) {
            jgGradeXuanke hours;
            hours.grade = U("0010%1").arg(b);
            hours.subject = U("0%1").arg(s);
            hours.num = 4;
            doc.AddGradeXuanke(hours, 0);
        }
    }
    // Taken last, so the reference copy includes every table filled above.
    doc.CopyWorkingToReference();
}

// Relies on the ids FillCourseKindExchangeSchool made: classes 00101 to 00103, subjects 01 to 03,
// teachers 001 to 003 and room 01.
bool AddOneOfEachCourseKind(CCourseDoc& doc) {
    jgdanshuangke d;
    d.id = U("0007");
    d.num = 2;
    for (const char* banji : {"00101", "00102"}) d.banji.append({QString(), U(banji)});
    const struct {
        int ds;
        const char* subject;
        const char* teacher;
    } entries[] = {{1, "01", "001"}, {2, "02", "002"}, {2, "03", ""}};
    // The head count is 20 plus ds, so the three entries get 21, 22 and 22; the third has an empty
    // teacher.
    for (const auto& entry : entries) {
        jgDanshuangKeT e;
        e.ds = entry.ds;
        e.subject = U(entry.subject);
        e.teacher = U(entry.teacher);
        e.renshu = 20 + entry.ds;
        d.kecheng.append(e);
    }
    // Only the first entry gets room 01, the room kind added by the fill.
    d.kecheng[0].jiaoshi = U("01");
    // Only this call's result decides the return value; when it refuses, the other two kinds are
    // not added.
    if (!doc.AddDanshuangke(d, 0)) return false;
    jgzuheke z;
    z.id = U("0003");
    z.num = 1;
    z.banji = {{U("00101"), QString()}, {U("00102"), QString()}, {U("00103"), QString()}};
    z.kecheng = {{12, U("002"), U("01"), QString(), U("01"), QString()},
                 {0, QString(), U("03"), QString(), QString(), QString()}};
    doc.AddZuheke(0, z);
    doc.ImportHebanke(jghebanke{jgHebankeT{1, 2, U("012"), U("003"), U("02"), QString(), QString()},
                                {{U("012"), U("00102")}, {U("012"), U("00103")}}});
    return true;
}

void FillCourseKindSchool(CCourseDoc& doc) {
    doc.AddGradeInfo(1, 0, {2, U("000"), U("初一"), U("初一")});
    doc.AddSubjectInfo({0.0, 1, U("001"), U("语文"), U("语")}, 0);
    doc.AddSubjectInfo({0.0, 1, U("002"), U("数学"), U("数")}, 0);
    doc.AddSubjectInfo({0.0, 4, U("003"), U("自习"), U("")}, 0);
    doc.AddSubjectInfo({0.0, 2, U("004"), U("早读"), U("")}, 0);
    doc.AddTeacherInfo({0.0, U("001"), U("张三"), U(""), U(""), U(""), U(""), U(""), U("")}, 0);
    doc.AddTeacherInfo({0.0, U("002"), U("李四"), U(""), U(""), U(""), U(""), U(""), U("")}, 0);
    doc.AddTeacherInfo({0.0, U("003"), U("王五"), U(""), U(""), U(""), U(""), U(""), U("")}, 0);
    doc.AddJiaoshiInfo({1, U("000"), U("实验室"), U("实")}, 0);
    doc.AddBanjiInfo(1, 0, {U("00001"), U("初一(1)"), U("一1"), U(""), 40, U("000")});
    doc.AddBanjiInfo(1, 0, {U("00002"), U("初一(2)"), U(""), U(""), 40, U("000")});
    const std::pair<const char*, const char*> cells[] = {{"00001", "001"}, {"00001", "002"},
                                                         {"00001", "003"}, {"00002", "001"},
                                                         {"00002", "002"}, {"00002", "003"}};
    const int periods[] = {4, 3, 2, 2, 0, 2};
    for (int i = 0; i < 6; ++i)
        doc.AddGradeXuanke({0.0, periods[i], U(cells[i].first), U(cells[i].second), QString()}, 0);
    doc.CopyWorkingToReference();
}

void AddAssignmentsAndHeads(CCourseDoc& doc) {
    // Row 0 is the first row FillCourseKindSchool added, for 00001 and 001, so this rewrites that
    // row in place with the same class and subject.
    doc.ModifyGradeXuanke(0, {1.5, 4, U("00001"), U("001"), U("000")});
    doc.AddTeacherXuanke({4, U("001"), U("00001"), U("001"), {}, {}}, 0);
    doc.AddTeacherXuanke({3, U("002"), U("00001"), U("002"), {}, {}}, 0);
    doc.AddTeacherXuanke({2, U("003"), U("00002"), U("001"), {}, {}}, 0);
    doc.AddBanzhurenType({30.0, U("01"), U("正班主任"), U("正")}, 0);
    doc.AddBanzhuren({2.5, U("00001"), U("002"), U("01")}, 0);
    doc.AddBanzhuren({1.0, U("00002"), U("001"), U("01")}, 0);
}

void FillExamSchool(CCourseDoc& doc) {
    // Teachers, the subject and the classes are written straight into the current tables, not
    // through the document's Add calls used for the rest.
    for (const auto& [id, name] : {std::pair{"0001", "张三"}, std::pair{"0002", "李四"}}) {
        jgTeacherInfo t;
        t.id = U(id);
        t.quancheng = U(name);
        doc.MutableCurrent().tables.TeacherInfo.Insert(t);
    }
    jgSubjectInfo s;
    s.id = U("001");
    s.quancheng = U("语文");
    s.type = 1;
    doc.MutableCurrent().tables.SubjectInfo.Insert(s);
    for (const char* id : {"001001", "001002"}) {
        jgBanjiInfo c;
        c.id = U(id);
        c.quancheng = U(id);
        // Takes the first three characters of the id, so both classes get grade 001.
        c.grade = c.id.left(3);
        doc.MutableCurrent().tables.BanjiInfo.Add(c);
    }
    jgChangciInfo one;
    one.id = U("001");
    one.name = U("第一场");
    one.riqi = OleDate::FromDate(2026, 1, 5);
    one.sdt = ExamTimeOfDay(8, 0);
    one.edt = ExamTimeOfDay(10, 0);
    doc.AddChangciInfo(0, one);
    // Copied from the first session, so it keeps every field not set again below.
    jgChangciInfo two = one;
    two.id = U("002");
    two.name = U("第二场");
    two.riqi = OleDate::FromDate(2026, 1, 6);
    two.sdt = ExamTimeOfDay(14, 0);
    two.edt = ExamTimeOfDay(16, 0);
    doc.AddChangciInfo(0, two);
    // Each item copies its session's id and start and end times, so items never differ in time
    // from their session.
    auto item = [&](const char* id, const char* name, const jgChangciInfo& session) {
        jgXiangmuInfo x;
        x.id = U(id);
        x.name = U(name);
        x.changci = session.id;
        x.subject = U("001");
        x.sdt = session.sdt;
        x.edt = session.edt;
        doc.AddXiangmuInfo(0, x);
    };
    item("001", "语文A", one);
    item("002", "语文B", one);
    item("003", "语文C", two);
    doc.AddKaochangInfo({0, U("001"), U("一号")}, 0);
    doc.AddKaochangInfo({0, U("002"), U("二号")}, 0);
    doc.AddXiangmuKaochang({2, U("001"), U("001"), U("001")}, 0);
    doc.AddXiangmuKaochang({1, U("001"), U("001"), U("002")}, 0);
    doc.AddXiangmuKaochang({1, U("002"), U("003"), U("001")}, 0);
    doc.AddKaochangTeacher({U("001"), U("001"), U("001"), U("0002")}, 0);
    doc.AddKaochangTeacher({U("001"), U("001"), U("001"), U("0001")}, 0);
    // Called once everything is in, so the saved copy holds all of the above, including the room
    // and invigilator rows.
    doc.CopyWorkingToReference();
}

bool SeatAndInvigilate(CCourseDoc& doc, Prompt& prompt) {
    // Stops at the first refusal: when seating fails no invigilator is added, and when the first
    // invigilator call fails the second is not made.
    if (!KaochangBanjiFormPresenter(doc, prompt).Add(0, {0, 1})) return false;
    XiangmuTeacherFormPresenter teachers(doc, prompt);
    return teachers.Add(0, {0, 1}) && teachers.Add(2, {1});
}

}  // namespace quorvan
