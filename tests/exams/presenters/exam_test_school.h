#pragma once
// A small examination for the form tests: teachers 0001 张三 and 0002 李四, subject 001 语文, classes
// 001001 and 001002; sessions 001 "第一场" (2026-01-05 08:00--10:00, items 001 语文A and 002 语文B)
// and 002 "第二场" (2026-01-06 14:00--16:00, item 003 语文C); rooms 001 一号 and 002 二号. Item 001 uses
// both rooms (2 and 1 invigilators), item 003 room 001 (1); 张三 and 李四 invigilate room 001 of item 001.

#include <vector>

#include "document/course_doc.h"
#include "exams/presenters/exam_form_common.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"

namespace quorvan::testexam {

inline void FillExam(CCourseDoc& doc) {
    for (const auto& [id, name] : {std::pair{"0001", "张三"}, std::pair{"0002", "李四"}}) {
        jgTeacherInfo t;
        t.id = Q(id);
        t.quancheng = Q(name);
        doc.current.tables.TeacherInfo.Insert(t);
    }
    jgSubjectInfo s;
    s.id = Q("001");
    s.quancheng = Q("语文");
    s.type = 1;
    doc.current.tables.SubjectInfo.Insert(s);
    for (const char* id : {"001001", "001002"}) {
        jgBanjiInfo c;
        c.id = Q(id);
        c.quancheng = Q(id);
        c.grade = c.id.left(3);
        doc.current.tables.BanjiInfo.Add(c);
    }
    jgChangciInfo one;
    one.id = Q("001");
    one.name = Q("第一场");
    one.riqi = OleDate::FromDate(2026, 1, 5);
    one.sdt = ExamTimeOfDay(8, 0);
    one.edt = ExamTimeOfDay(10, 0);
    doc.AddChangciInfo(0, one);
    jgChangciInfo two = one;
    two.id = Q("002");
    two.name = Q("第二场");
    two.riqi = OleDate::FromDate(2026, 1, 6);
    two.sdt = ExamTimeOfDay(14, 0);
    two.edt = ExamTimeOfDay(16, 0);
    doc.AddChangciInfo(0, two);
    auto item = [&](const char* id, const char* name, const jgChangciInfo& session) {
        jgXiangmuInfo x;
        x.id = Q(id);
        x.name = Q(name);
        x.changci = session.id;
        x.subject = Q("001");
        x.sdt = session.sdt;
        x.edt = session.edt;
        doc.AddXiangmuInfo(0, x);
    };
    item("001", "语文A", one);
    item("002", "语文B", one);
    item("003", "语文C", two);
    doc.AddKaochangInfo({0, Q("001"), Q("一号")}, 0);
    doc.AddKaochangInfo({0, Q("002"), Q("二号")}, 0);
    doc.AddXiangmuKaochang({2, Q("001"), Q("001"), Q("001")}, 0);
    doc.AddXiangmuKaochang({1, Q("001"), Q("001"), Q("002")}, 0);
    doc.AddXiangmuKaochang({1, Q("002"), Q("003"), Q("001")}, 0);
    doc.AddKaochangTeacher({Q("001"), Q("001"), Q("001"), Q("0002")}, 0);
    doc.AddKaochangTeacher({Q("001"), Q("001"), Q("001"), Q("0001")}, 0);
    doc.CopyWorkingToReference();
}

}  // namespace quorvan::testexam
