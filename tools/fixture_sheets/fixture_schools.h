#pragma once
// The small schools whose exports are the fixture workbooks under tests/data/saved_by_calc. The tests
// that read those workbooks back and make-fixture-sheets, which writes the exports again, build their
// schools with these functions.

namespace quorvan {

class CCourseDoc;
class Prompt;

// Grade 001 高一 with classes 00101 一班, 00102 二班 and 00103 三班; subjects 01 语文, 02 数学
// (regular), 03 自习 (self-study) and 04 早读 (morning reading), four periods of each in every class;
// teachers 001 张三, 002 李四 and 003 王五; room kind 01 实验室. The saved copy equals the current one.
void FillCourseKindExchangeSchool(CCourseDoc& doc);

// Into that school: an alternate-week course 0007, a combined course 0003 and a merged-class course
// 012. False when the alternate-week course is refused.
bool AddOneOfEachCourseKind(CCourseDoc& doc);

// Grade 000 with classes 00001 and 00002; subjects 001 语文, 002 数学 (regular), 003 自习 (self-study),
// 004 早读 (morning reading); teachers 001 张三, 002 李四, 003 王五; room kind 000 实验室. Periods:
// 00001 has 4 语文, 3 数学, 2 自习; 00002 has 2 语文, 0 数学, 2 自习. The saved copy equals the current
// one.
void FillCourseKindSchool(CCourseDoc& doc);

// Into that school: room kind 000 and coefficient 1.5 on 00001 语文; every period of the regular class
// subjects given to a teacher (张三 00001 语文, 李四 00001 数学, 王五 00002 语文); head-teacher kind 01
// 正班主任, with 李四 heading 00001 and 张三 heading 00002.
void AddAssignmentsAndHeads(CCourseDoc& doc);

// A small examination: teachers 0001 张三 and 0002 李四, subject 001 语文, classes 001001 and 001002;
// sessions 001 "第一场" (2026-01-05 08:00--10:00, items 001 语文A and 002 语文B) and 002 "第二场"
// (2026-01-06 14:00--16:00, item 003 语文C); rooms 001 一号 and 002 二号. Item 001 uses both rooms (2
// and 1 invigilators), item 003 room 001 (1); 张三 and 李四 invigilate room 001 of item 001. The saved
// copy equals the current one.
void FillExamSchool(CCourseDoc& doc);

// Into that examination, through the forms: both classes seated in room 001, 张三 and 李四
// invigilating item 001 and 李四 item 003. False when a form refuses one of them.
bool SeatAndInvigilate(CCourseDoc& doc, Prompt& prompt);

}  // namespace quorvan
