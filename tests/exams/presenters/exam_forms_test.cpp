// The examination forms: refusals as tables, ids, deletions with their hints, exports cell by cell and
// imports read back from their own exports.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "exams/presenters/changci_form.h"
#include "exams/presenters/jiankao_cishu_form.h"
#include "exams/presenters/kaochang_banji_form.h"
#include "exams/presenters/kaochang_form.h"
#include "exams/presenters/xiangmu_form.h"
#include "exams/presenters/xiangmu_kaochang_form.h"
#include "exams/presenters/xiangmu_teacher_form.h"
#include "model/value_conversions.h"
#include "tests/exams/presenters/exam_test_school.h"

namespace quorvan {
namespace {

class ExamFormsTest : public ::testing::Test {
  protected:
    // The observer records every hint code in order. Tests clear the vector just before the action
    // whose hints they compare.
    void SetUp() override {
        FillExamSchool(doc);
        doc.AddObserver([this](int hint, const void*) { hints.push_back(hint); });
    }
    // Last returns the latest prompt text, or an empty string if nothing was shown.
    QString Last() const { return prompt.Texts().empty() ? QString() : prompt.Texts().back(); }
    // Each call writes a new numbered file in the temporary directory, so one test can save
    // several sheets. SaveXlsx must return an empty error text.
    QString Save(const SheetModel& sheet) {
        const QString path = dir.filePath(QStringLiteral("s%1.xlsx").arg(++files));
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }
    static QString Text(const SheetModel& sheet, int r, int c) { return VariantToText(sheet.Value(r, c)); }

    CCourseDoc doc;
    // The prompt is built with PromptAnswer::kYes, which the Delete calls below rely on when they
    // ask before deleting.
    ScriptedPrompt prompt{PromptAnswer::kYes};
    std::vector<int> hints;
    QTemporaryDir dir;
    // The counter only numbers the saved files.
    int files = 0;
};

// Names and times are checked in this order: an empty name, a name held even on another day, an
// end not after the start, and an overlap on the same day. A start of exactly 10:00 already
// overlaps a session ending at 10:00, while 10:01 does not. A name of two spaces is accepted.
TEST_F(ExamFormsTest, SessionAddChecksNamesTimesAndItsDay) {
    ChangciFormPresenter form(doc, prompt);
    const QDate day(2026, 1, 5);  // 第一场 08:00--10:00
    struct Case {
        const char* name;
        QDate date;
        QTime start, end;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"", day, QTime(11, 0), QTime(12, 0), "场次名称不能为空!"},
        {"第二场", QDate(2026, 3, 1), QTime(11, 0), QTime(12, 0), "场次名称已经存在!"},
        {"甲", day, QTime(11, 0), QTime(11, 0), "结束时间必须大于开始时间!"},
        {"乙", day, QTime(10, 0), QTime(11, 0), "重叠"},
        {"丙", day, QTime(7, 0), QTime(12, 0), "重叠"},
        {"丁", day, QTime(7, 0), QTime(8, 0), "重叠"},
        {"戊", day, QTime(10, 1), QTime(11, 0), nullptr},
        {"己", QDate(2026, 1, 7), QTime(8, 0), QTime(10, 0), nullptr},
        {"  ", QDate(2026, 1, 8), QTime(8, 0), QTime(10, 0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        const bool added = form.Add(Q(c.name), c.date, c.start, c.end);
        EXPECT_EQ(added, c.refusal == nullptr);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(Last().contains(Q(c.refusal))) << Last().toStdString();
        }
    }
    // The first accepted session, 戊, takes the lowest free id "000" ahead of the school's own ids.
    EXPECT_EQ(doc.current.tables.ChangciInfo.GetById(Q("000")).name, Q("戊"));  // the lowest free id
    EXPECT_EQ(doc.current.tables.ChangciInfo.GetById(Q("000")).edt, ExamTimeOfDay(11, 0));
    form.Refill();
    // The cells run id, name, date, start, end and length in minutes. Rows are sorted by date,
    // then start, so 000 at 10:01 follows 001 at 08:00.
    EXPECT_EQ(form.Rows()[0].cells,
              (QStringList{Q("001"), Q("第一场"), Q("2026-01-05"), Q("08:00"), Q("10:00"), Q("120 分钟")}));
    EXPECT_EQ(form.Rows()[1].key, Q("000"));  // by date, then start

    // Deleting the two sessions asks a question captioned 警告, takes every item along, and sends
    // 201 exactly once, as the last hint.
    hints.clear();
    ASSERT_TRUE(form.Delete({Q("001"), Q("002")}));
    EXPECT_EQ(prompt.Calls().back().caption, Q("警告"));
    EXPECT_EQ(doc.current.tables.XiangmuInfo.Count(), 0);
    EXPECT_EQ(hints.back(), 201);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 201), 1);
}

// The type-2 subject is left out of SubjectEntries, which lists only the one subject shown.
TEST_F(ExamFormsTest, ItemAddKeepsInsideItsSession) {
    XiangmuFormPresenter form(doc, prompt);
    jgSubjectInfo reading;
    reading.id = Q("002");
    reading.quancheng = Q("早读");
    reading.type = 2;
    doc.AddSubjectInfo(reading, 0);
    EXPECT_EQ(form.SubjectEntries(), (QList<ExamEntry>{{Q("语文 (正课)"), 0}}));
    struct Case {
        std::optional<int> session;
        const char* name;
        QTime end;
        std::optional<int> subject;
        const char* refusal;
    };
    // The cases run in the order of the checks: a session, a name, a unique name, end after start,
    // end within the session, and a subject. Each case fails at its own check only.
    const Case cases[] = {
        {std::nullopt, "数学", QTime(10, 0), 0, "请选择一个场次!"},
        {0, "", QTime(10, 0), 0, "项目名称不能为空!"},
        {0, "语文C", QTime(10, 0), 0, "项目名称已经存在!"},
        {0, "数学", QTime(8, 0), 0, "结束时间必须大于开始时间!"},
        {0, "数学", QTime(10, 1), 0, "项目的结束时间必须小于等于所属场次的结束时间!"},
        {0, "数学", QTime(10, 0), std::nullopt, "请选择一门科目."},
        {0, "数学", QTime(10, 0), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form.Add(c.session, Q(c.name), QTime(8, 0), c.end, c.subject), c.refusal == nullptr);
        if (c.refusal != nullptr) {
            EXPECT_EQ(Last(), Q(c.refusal));
        }
    }
    // An item must start exactly at its session's start, so an 08:30 start is refused.
    EXPECT_FALSE(form.Add(0, Q("英语"), QTime(8, 30), QTime(10, 0), 0));
    EXPECT_EQ(Last(), Q("项目的开始时间必须等于所属场次的开始时间!"));
    EXPECT_EQ(GetXiangmuInfoById(doc.current.tables.XiangmuInfo, Q("000")).name, Q("数学"));
    form.Refill();
    // Cells from column 2 onward show the session name, subject, date, times and length.
    EXPECT_EQ(form.Rows()[0].cells.mid(2),
              (QStringList{Q("第一场"), Q("语文"), Q("2026-01-05"), Q("08:00"), Q("10:00"), Q("120 分钟")}));
}

// Adding refuses an empty or held name. Renaming refuses a name already held, even the room's own,
// and refuses a selection of more than one room.
TEST_F(ExamFormsTest, RoomsAddRenameDeleteAndExchange) {
    KaochangFormPresenter form(doc, prompt);
    EXPECT_FALSE(form.Add(QString()));
    EXPECT_EQ(Last(), Q("请输入考场名称!"));
    EXPECT_FALSE(form.Add(Q("一号")));
    EXPECT_EQ(Last(), Q("您输入的考场名称已经存在!"));
    EXPECT_FALSE(form.Rename({Q("001")}, Q("一号")));  // its own name too
    EXPECT_FALSE(form.Rename({Q("001"), Q("002")}, Q("甲")));
    EXPECT_EQ(Last(), Q("因为不能同时更改两个以上的考场信息,所以修改信息只能选中一个考场!"));
    ASSERT_TRUE(form.Add(Q("三号")));
    EXPECT_EQ(GetKaochangInfoById(doc.current.tables.KaochangInfo, Q("000")).name, Q("三号"));

    // The sheet round trip: names only; an import avoids the ids of the last save as well.
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(Text(sheet, 1, 1), Q("考场名称"));
    EXPECT_EQ(Text(sheet, 2, 1), Q("三号"));
    EXPECT_EQ(sheet.CellFormat(4, 1).borderColor, 0u);
    // Deleting room 001 also removes its item-room links, leaving one.
    ASSERT_TRUE(form.Delete({Q("001")}));
    EXPECT_EQ(doc.current.tables.Xiangmu_Kaochang.Count(), 1);  // item 001's rooms went with it
    // Row 5 carries a space inside the name and row 6 is the same name without it, and the import
    // counts the pair as one name. 一号 and 四号 are added, while 三号, 二号 and the repeat are reported
    // as already held, all under the single hint 206.
    SheetModel more = sheet;
    more.SetText(5, 1, Q("四 号"));
    more.SetText(6, 1, Q("四号"));
    hints.clear();
    EXPECT_EQ(form.Import(Save(more)), 2);  // 一号 and 四号 added, 三号 二号 and the repeat present
    EXPECT_EQ(Last(), Q("共导入成功2位考场\r\n有3位考场已有"));
    EXPECT_EQ(hints, std::vector<int>{206});
    EXPECT_EQ(FindKaochangInfoByName(doc.current.tables.KaochangInfo, Q("一号")) >= 0, true);
    for (const jgKaochangInfo& room : doc.current.tables.KaochangInfo.ItemsById())
        if (room.name == Q("一号")) {
            EXPECT_EQ(room.id, Q("003"));  // 001 was held at the last save
        }
}

// A limit needs a teacher and a count above 0, and a second limit for the same teacher is refused.
TEST_F(ExamFormsTest, LimitsAddDeleteAndExchange) {
    JiankaoCishuFormPresenter form(doc, prompt);
    const QList<ExamEntry> teachers = form.TeacherEntries(std::nullopt);
    ASSERT_EQ(teachers.size(), 2);
    EXPECT_FALSE(form.Add(std::nullopt, 2));
    EXPECT_EQ(Last(), Q("请选中一位教师!"));
    EXPECT_FALSE(form.Add(teachers[0].data, 0));
    EXPECT_EQ(Last(), Q("最多节数必须大于0..."));
    ASSERT_TRUE(form.Add(teachers[0].data, 2));
    EXPECT_FALSE(form.Add(teachers[0].data, 3));
    EXPECT_EQ(Last(), Q("你要添加的项目已经存在..."));

    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(Text(sheet, 1, 2), Q("最多场次数"));
    EXPECT_EQ(sheet.CellFormat(1, 1).borderColor, 0x0000AAu);
    // Exactly one of the two teacher rows has a limit. The unlimited row is edited with a space
    // inside the name and the values 2.5 and 1, and is then imported.
    int limited = 0;
    for (int r = 2; r <= 3; ++r) limited += sheet.Value(r, 2).IsEmpty() ? 0 : 1;
    EXPECT_EQ(limited, 1);
    SheetModel edited = sheet;
    for (int r = 2; r <= 3; ++r) {
        if (sheet.Value(r, 2).IsEmpty()) {
            edited.SetText(r, 1, Text(sheet, r, 1).insert(1, u' '));
            edited.SetNumber(r, 2, 2.5);
            edited.SetNumber(r, 3, 1);
        }
    }
    EXPECT_EQ(form.Import(Save(edited)), 1);
    EXPECT_EQ(Last(), Q("共导入成功1位教师\r\n有1位教师已有"));
    // The imported row is found by its zhishao_num of 1, and its 2.5 was stored as 3.
    for (const jgTeacherJiankaoCishu& r : doc.current.tables.Teacher_JiankaoCishu.Items())
        if (r.zhishao_num == 1) {
            EXPECT_EQ(r.zuiduo_num, 3);
        }
    hints.clear();
    prompt.Clear();
    // Deleting limits asks nothing and sends only 222.
    ASSERT_TRUE(form.Delete({Q("0001"), Q("0002")}));
    EXPECT_TRUE(prompt.Calls().empty());  // no question
    EXPECT_EQ(hints, std::vector<int>{222});
    EXPECT_EQ(doc.current.tables.Teacher_JiankaoCishu.Count(), 0);
}

// An add needs at least one room and a count of 1 or more. Two rooms serving item 001 in the same
// session are refused together.
TEST_F(ExamFormsTest, ItemRoomsOncePerSessionAndTheMatrix) {
    XiangmuKaochangFormPresenter form(doc, prompt);
    EXPECT_FALSE(form.Add(1, {}, 1));
    EXPECT_EQ(Last(), Q("请选择一个考场.\r\n必须同时选中一个项目 与一个考场,并设置监考人数."));
    EXPECT_FALSE(form.Add(1, {0}, 0));
    EXPECT_EQ(Last(), Q("监考教师人数必须大于等于1人!"));
    EXPECT_FALSE(form.Add(1, {0, 1}, 1));  // both rooms serve item 001 of the same session
    EXPECT_TRUE(Last().startsWith(Q("没增加一个考场,")));

    // Item headers run along row 1 and room headers down column 1, each shown as name, a line
    // break and id. The cells hold counts, and an empty cell means no link.
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(Text(sheet, 1, 2), Q("语文A\n001"));
    EXPECT_EQ(Text(sheet, 2, 1), Q("一号\n001"));
    EXPECT_EQ(VariantToInt(sheet.Value(2, 2)), 2);
    EXPECT_EQ(VariantToInt(sheet.Value(2, 4)), 1);
    EXPECT_TRUE(sheet.Value(3, 4).IsEmpty());

    // Deleting the link sends 210 and then 219, and the room's invigilator records for the item go
    // with it.
    hints.clear();
    ASSERT_TRUE(form.Delete({PairKey(Q("001"), Q("001"))}));
    EXPECT_EQ(hints, (std::vector<int>{210, 219}));
    EXPECT_EQ(doc.current.tables.Kaochang_Teacher.Count(), 0);  // its invigilators went with it
    // 2.5 is stored as 3. Text without leading digits is skipped, so one link is added and two are
    // already held.
    SheetModel edited = sheet;
    edited.SetNumber(2, 2, 2.5);
    edited.SetText(3, 3, Q("两人"));  // no leading digits: skipped
    EXPECT_EQ(form.Import(Save(edited)), 1);
    EXPECT_EQ(Last(), Q("共导入成功1 条,\r\n有2条已有"));
    EXPECT_EQ(
        GetXiangmuKaochangAt(doc.current.tables.Xiangmu_Kaochang,
                             FindXiangmuKaochangItemFirst(doc.current.tables.Xiangmu_Kaochang, Q("001")))
            .teacher_num,
        3);
}

// An add needs a room and at least one class. The repeated index 1 in {1, 0, 1} is tolerated, and
// a second add of a seated class still returns true with its own 215.
TEST_F(ExamFormsTest, RoomClassesAddDeleteAndExchange) {
    KaochangBanjiFormPresenter form(doc, prompt);
    EXPECT_FALSE(form.Add(std::nullopt, {0}));
    EXPECT_EQ(Last(), Q("请选择一个考场."));
    EXPECT_FALSE(form.Add(0, {}));
    EXPECT_EQ(Last(), Q("请选择一个班级."));
    hints.clear();
    ASSERT_TRUE(form.Add(0, {1, 0, 1}));
    ASSERT_TRUE(form.Add(0, {0}));  // already seated: nothing added, still one refresh
    EXPECT_EQ(hints, (std::vector<int>{215, 215}));
    form.SelectRoom(0);
    form.Refill();
    EXPECT_EQ(form.Rows().size(), 2);

    // Column 1 holds the room, and the class ids start in column 2. Room 二号 has no classes, so its
    // row is empty from column 2.
    const SheetModel sheet = form.ExportSheet();
    EXPECT_EQ(Text(sheet, 2, 1), Q("一号\n001"));
    EXPECT_EQ(Text(sheet, 2, 3), Q("001002"));
    EXPECT_EQ(Text(sheet, 3, 1), Q("二号\n002"));
    EXPECT_TRUE(sheet.Value(3, 2).IsEmpty());
    EXPECT_EQ(sheet.CellFormat(3, 3).border, SheetBorderWeight::kThin);
    ASSERT_TRUE(form.Delete({PairKey(Q("001"), Q("001001"))}));
    SheetModel edited = sheet;
    // The ideographic space inside the id does not stop the cell from importing, and 2 links are
    // added.
    edited.SetText(3, 2, Q("001\u3000001"));
    EXPECT_EQ(form.Import(Save(edited)), 2);
    EXPECT_EQ(Last(), Q("共导入成功2 条,\r\n有1条已有"));
}

// An add needs at least one teacher. Item 0 gets teachers 0 and 1, and item 2 gets teacher 1.
TEST_F(ExamFormsTest, ItemTeachersAndTheirTwoSheets) {
    XiangmuTeacherFormPresenter form(doc, prompt);
    EXPECT_FALSE(form.Add(0, {}));
    EXPECT_EQ(Last(), Q("请选择一个教师.\r\n必须同时选中一个项目 与一个教师,并设置监考人数."));
    ASSERT_TRUE(form.Add(0, {0, 1}));
    ASSERT_TRUE(form.Add(2, {1}));
    // The lists sheet has one column per item with teacher names below. The grid puts item headers
    // along row 1 from column 2.
    const SheetModel grid = form.ExportGrid();
    const SheetModel lists = form.ExportLists();
    EXPECT_EQ(Text(lists, 1, 1), Q("语文A\n001"));
    EXPECT_EQ(Text(lists, 2, 1), Q("张三"));
    EXPECT_EQ(Text(lists, 3, 1), Q("李四"));
    EXPECT_EQ(Text(lists, 2, 3), Q("李四"));
    EXPECT_EQ(Text(grid, 1, 2), Q("语文A\n001"));

    hints.clear();
    // Deleting the (003, 0002) link sends 213 and then 219. It removes that teacher's invigilation
    // of item 003 only, so the one for item 001 stays.
    doc.AddKaochangTeacher({Q("002"), Q("001"), Q("003"), Q("0002")}, 0);
    ASSERT_TRUE(form.Delete({PairKey(Q("003"), Q("0002"))}));
    EXPECT_EQ(hints, (std::vector<int>{213, 219}));
    EXPECT_EQ(CountKaochangTeacherOfTeacher(doc.current.tables.Kaochang_Teacher, Q("0002")),
              1);  // item 001's stays
    // Both sheets read back the link just deleted as the only new row, with the other two already
    // held.
    EXPECT_EQ(form.ImportGrid(Save(grid)), 1);
    EXPECT_EQ(Last(), Q("共导入成功1 条,\r\n有2条已有"));
    ASSERT_TRUE(form.Delete({PairKey(Q("003"), Q("0002"))}));
    EXPECT_EQ(form.ImportLists(Save(lists)), 1);
    EXPECT_EQ(Last(), Q("共导入成功1 条,\r\n有2条已有"));

    // A grid cell of 0.5 marks its pair, 0.4 and text do not.
    SheetModel marks = grid;
    for (int r = 2; r <= 3; ++r)
        for (int c = 2; c <= 4; ++c) marks.SetText(r, c, Q("x"));
    marks.SetNumber(2, 3, 0.5);
    marks.SetNumber(3, 3, 0.4);
    EXPECT_EQ(form.ImportGrid(Save(marks)), 1);
}

}  // namespace
}  // namespace quorvan
