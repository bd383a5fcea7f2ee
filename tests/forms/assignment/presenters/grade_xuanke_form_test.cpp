// The class teaching hours form without a window: the hint routing, the picks and lists, the summary,
// the commands with their refusals and questions, copy and paste, sorting, and the sheet exchange.

#include "forms/assignment/presenters/grade_xuanke_form.h"

#include <QTemporaryDir>

#include "sheet/sheet_reader.h"
#include "tests/forms/coursekinds/presenters/course_kind_school.h"

namespace quorvan {
namespace {

using testutil::S;

// Builds the key that the form's rows carry, from a class id and a subject id.
QString Key(const char* banji, const char* subject) { return XuankeRowKey(S(banji), S(subject)); }

class GradeXuankeFormTest : public testutil::CourseKindSchoolTest {
  protected:
    // Adds grade 001 with class 00101 next to the school's classes 00001 and 00002. Class 00101
    // starts with no teaching hours at all.
    void SetUp() override {
        CourseKindSchoolTest::SetUp();
        doc.AddGradeInfo(1, 0, {1, S("001"), S("初二"), S("初二")});
        doc.AddBanjiInfo(1, 0, {S("00101"), S("初二(1)"), S(""), S(""), 40, S("001")});
        hints.clear();
    }
    const GradeXuankeTable& Hours() const { return doc.current.tables.GradeXuanke; }

    GradeXuankeForm form{doc, prompt};
};

// Hint 2 also drops copied entries, along with refreshing the subject list. Hints 81 and 122
// refresh nothing.
TEST_F(GradeXuankeFormTest, HintsRefreshTheirParts) {
    using F = GradeXuankeForm;
    const std::pair<int, int> cases[] = {
        {1, F::kSubjectList},
        {2, F::kSubjectList | F::kDropCopied},
        {3, F::kEntries | F::kSubjectList},
        {5, F::kGradeCombo},
        {7, F::kEntries | F::kGradeCombo},
        {10, F::kClassList},
        {45, F::kEntries},
        {47, F::kEntries},
        {125, F::kRoomKindList},
        {127, F::kEntries | F::kRoomKindList},
        {81, 0},
        {122, 0},
    };
    for (const auto& [hint, parts] : cases) EXPECT_EQ(GradeXuankeForm::RefreshOn(hint), parts) << hint;
}

// The grade choices begin with an empty key labelled 全部, so an empty grade lists every class.
// Unlike the teacher filter of the head-teacher form, the subject filter matches both initials ("Y
// w") and Chinese text (自).
TEST_F(GradeXuankeFormTest, PicksListsAndSummary) {
    const QList<PickItem> grades = form.GradeChoices();
    ASSERT_EQ(grades.size(), 3);
    EXPECT_EQ(grades[0], (PickItem{QString(), S("全部")}));
    EXPECT_EQ(PickKeys(form.Classes(QString())), (QStringList{S("00001"), S("00002"), S("00101")}));
    EXPECT_EQ(PickKeys(form.Classes(S("001"))), QStringList{S("00101")});
    EXPECT_EQ(form.Subjects(S("Y w")), QList<PickItem>{(PickItem{S("001"), S("语文[正课]")})});
    EXPECT_EQ(PickKeys(form.Subjects(S("自"))), QStringList{S("003")});
    EXPECT_EQ(form.RoomKinds().size(), 1);

    // The entries of the selected classes, each class in id order and its subjects by id.
    const QList<FormRow> rows = form.ClassRows({S("00002"), S("00001")});
    EXPECT_EQ(Keys(rows), (QStringList{Key("00001", "001"), Key("00001", "002"), Key("00001", "003"),
                                       Key("00002", "001"), Key("00002", "002"), Key("00002", "003")}));
    EXPECT_EQ(rows[0].cells,
              (QStringList{S("初一(1)班"), S("语文"), S("正课"), S("4"), QString(), S("0.00")}));
    EXPECT_EQ(form.SubjectRows(S("001")).first().cells.first(), S("语文"));
    EXPECT_EQ(Keys(form.SubjectRows(S("001"))), (QStringList{Key("00001", "001"), Key("00002", "001")}));
    EXPECT_EQ(form.SubjectRows(QString()).size(), 6);

    // The summary names only the first class by id; the self-study periods count apart.
    EXPECT_EQ(form.Summary({S("00002"), S("00001")}),
              S("初一(1)班已选课总节数:9 节,其中正课 7节,早读 0节,晚自习 0节,自习 2节."));
    EXPECT_FALSE(form.Summary({}).has_value());
}

TEST_F(GradeXuankeFormTest, AddGivesTheSubjectToTheClassesLackingIt) {
    struct Refusal {
        QStringList classes;
        const char* subject;
        int periods;
        const char* text;
    } refusals[] = {{{}, "004", 2, "请至少选择一个班级."},
                    {{S("00001")}, "", 2, "请选择一门科目."},
                    {{S("00001")}, "004", 0, "设置的节数必须大于0."}};
    // Each refusal shows exactly one prompt and raises no hint.
    for (const Refusal& r : refusals) {
        prompt.Clear();
        EXPECT_FALSE(form.Add(r.classes, S(r.subject), QString(), r.periods, 0.0));
        EXPECT_EQ(prompt.Texts(), std::vector<QString>{S(r.text)});
    }
    EXPECT_TRUE(hints.empty());

    prompt.Clear();
    // Class 00002 already holds 004 with 1 period. The add therefore gives 004 only to 00101 and
    // 00001, raising one hint 45 for each, and leaves 00002's single period as it was.
    doc.AddGradeXuanke({0.0, 1, S("00002"), S("004"), QString()}, 0);
    ASSERT_TRUE(form.Add({S("00101"), S("00001"), S("00002")}, S("004"), S("000"), 2, 1.5));
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(hints, (std::vector<int>{45, 45}));  // one per class added
    EXPECT_EQ(Hours().Get(S("00001"), S("004")).jiaoshi, S("000"));
    EXPECT_EQ(Hours().Get(S("00101"), S("004")).rentoufei_xishu, 1.5);
    EXPECT_EQ(Hours().Get(S("00002"), S("004")).num, 1);  // held: unchanged
}

TEST_F(GradeXuankeFormTest, ModifyAsksBeforeDroppingWhatDependsOnTheEntry) {
    const QString key = Key("00001", "001");
    doc.AddTeacherXuanke({4, S("001"), S("00001"), S("001"), QString(), QString()}, 0);
    const QString fewer =
        S("发现节数与小于之前的节数,修改后会删除与之相关的 教师/班级选课 合班课 组合课 "
          "单双周课和已经排好的课程等!\n"
          "是否继续?");
    const QString room = S("修改当前配课的教室后,会自动删除与之相关的已经排好的课程等!\n是否继续?");

    EXPECT_FALSE(form.Modify({}, 3, QString(), 0.0));
    EXPECT_FALSE(form.Modify({key, Key("00001", "002")}, 3, QString(), 0.0));
    EXPECT_FALSE(form.Modify({key}, 0, QString(), 0.0));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{S("请在列表中选中一门选课!"), S("一次只能修改一条记录!"),
                                                    S("设置的节数必须大于0.")}));

    // Fewer periods, answered No: nothing changes.
    prompt.Clear();
    // Dropping from 4 to 3 periods would orphan the 4-period teacher assignment, so the warning
    // question is asked first. Answering No leaves the entry as it was.
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Modify({key}, 3, QString(), 0.0));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{fewer});
    EXPECT_EQ(prompt.Calls()[0].caption, S("警告"));
    EXPECT_EQ(Hours().Get(S("00001"), S("001")).num, 4);
    // Same periods, same room kind: no question, only the coefficient changes.
    prompt.Clear();
    // The periods and the room kind are unchanged, so no question is asked. The coefficient is
    // stored in full precision.
    ASSERT_TRUE(form.Modify({key}, 4, QString(), 1.234));
    EXPECT_TRUE(prompt.Texts().empty());
    EXPECT_EQ(Hours().Get(S("00001"), S("001")).rentoufei_xishu, 1.234);
    EXPECT_EQ(form.EditsOf(key).coefficient, 1.234);  // the stored value, not the list's "1.23"
    EXPECT_EQ(doc.current.tables.TeacherXuanke.ByTeacher().size(), 1);
    // Fewer periods and another room kind: both questions, in order; the assignment goes.
    prompt.Clear();
    // No answer is queued here, yet the modify goes ahead past both questions. The room-kind
    // question follows the periods question, and the dependent teacher assignment is removed.
    ASSERT_TRUE(form.Modify({key}, 2, S("000"), 0.0));
    EXPECT_EQ(prompt.Texts(), (std::vector<QString>{fewer, room}));
    EXPECT_EQ(Hours().Get(S("00001"), S("001")).num, 2);
    EXPECT_TRUE(doc.current.tables.TeacherXuanke.ByTeacher().isEmpty());
}

// The confirmation is asked once for the whole selection. Answering No keeps all six entries and
// raises no hint.
TEST_F(GradeXuankeFormTest, DeleteWarnsAndAnnouncesOnce) {
    EXPECT_FALSE(form.Delete({}));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("请在列表中至少选中一门选课!")});
    prompt.Clear();
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(form.Delete({Key("00001", "001")}));
    EXPECT_EQ(prompt.Calls()[0].text,
              S("删除班级选课会删除与之相关 教师/班级选课  约束限制 已经排好的课程等!\n是否继续?"));
    EXPECT_EQ(Hours().Count(), 6);
    EXPECT_TRUE(hints.empty());
    // Two entries are removed, but hint 46 is raised only once, and it is the last hint raised.
    ASSERT_TRUE(form.Delete({Key("00001", "001"), Key("00002", "003")}));
    EXPECT_EQ(Hours().Count(), 4);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 46), 1);
    EXPECT_EQ(hints.back(), 46);
}

// Copying raises a success prompt. Pasting with no target classes is refused under the caption
// 操作失败.
TEST_F(GradeXuankeFormTest, CopyAndPasteGiveEntriesToOtherClasses) {
    EXPECT_FALSE(form.Copy({}));
    prompt.Clear();
    ASSERT_TRUE(form.Copy({Key("00001", "001"), Key("00001", "002")}));
    EXPECT_EQ(prompt.Texts(), std::vector<QString>{S("复制选课成功!")});
    prompt.Clear();
    EXPECT_FALSE(form.Paste({}));
    EXPECT_EQ(prompt.Calls()[0].caption, S("操作失败"));
    hints.clear();
    // Only 00101 lacks the copied subjects; 00002 and 00001 keep their own periods. The whole
    // paste raises a single hint 45, where Add raises one per class.
    ASSERT_TRUE(form.Paste({S("00101"), S("00002"), S("00001")}));
    EXPECT_EQ(hints, std::vector<int>{45});
    EXPECT_EQ(Hours().Get(S("00101"), S("001")).num, 4);
    EXPECT_EQ(Hours().Get(S("00101"), S("002")).num, 3);
    EXPECT_EQ(Hours().Get(S("00002"), S("001")).num, 2);  // held: unchanged
    // A deleted subject leaves the buffer; pasting then adds only the rest.
    doc.DeleteSubjectInfo(1, doc.current.tables.SubjectInfo.GetById(S("002")));
    // The copy buffer keeps the copied entries, so those whose subject has been deleted must be
    // removed explicitly. Here only 001 remains.
    form.DropCopiedOfDeletedSubjects();
    ASSERT_EQ(form.Copied().Count(), 1);
    EXPECT_EQ(form.Copied().GetAt(0).subject, S("001"));
    // An empty buffer still announces.
    GradeXuankeForm fresh(doc, prompt);
    hints.clear();
    // A paste from an empty buffer still succeeds and raises hint 45.
    EXPECT_TRUE(fresh.Paste({S("00101")}));
    EXPECT_EQ(hints, std::vector<int>{45});
}

// The sort direction flips on every call, whichever column is clicked: ascending, then descending,
// then ascending again. The kind column sorts by kind number rather than by text.
TEST_F(GradeXuankeFormTest, EachClickFlipsTheDirectionWhicheverColumn) {
    QList<FormRow> rows = form.ClassRows({S("00001"), S("00002")});
    form.SortClassRows(rows, 3);  // periods ascending
    EXPECT_EQ(rows.first().cells[3], S("0"));
    EXPECT_EQ(rows.last().cells[3], S("4"));
    form.SortClassRows(rows, 0);  // class names descending
    EXPECT_EQ(rows.first().cells[0], S("初一(2)班"));
    form.SortClassRows(rows, 2);  // kinds ascending: 正课 (1) before 自习 (4)
    EXPECT_EQ(rows.last().cells[2], S("自习"));
}

// Adds a temporary folder to the form fixture, and a save that reports a failed write.
class GradeXuankeSheetTest : public GradeXuankeFormTest {
  protected:
    QString Save(const SheetModel& sheet, const char* name) {
        const QString path = dir.filePath(S(name));
        EXPECT_EQ(sheet.SaveXlsx(path, QString()), QString());
        return path;
    }
    QTemporaryDir dir;
};

// One column per subject, self-study included, so 早读 sits at column 5 and the frame ends there.
// The heading row and the class column are frozen.
TEST_F(GradeXuankeSheetTest, ExportsLayTheClassesAgainstTheSubjects) {
    doc.ModifyGradeXuanke(0, {1.5, 4, S("00001"), S("001"), S("000")});
    const SheetModel one = form.ExportSheet(false);
    EXPECT_EQ(one.Value(1, 1).GetType(), CellValue::Type::kEmpty);
    EXPECT_EQ(one.Value(1, 2).Text(), S("语文\n正课\n001"));
    EXPECT_EQ(one.Value(1, 5).Text(), S("早读\n早读\n004"));
    EXPECT_EQ(one.Value(2, 1).Text(), S("初一(1)班\n00001"));
    EXPECT_EQ(one.Value(2, 2).Number(), 4);
    // 00002 数学 is held with 0 periods and is written as 0, which is different from 00101's blank
    // cells.
    EXPECT_EQ(one.Value(3, 3).Number(), 0);  // a held entry of 0 periods is written
    EXPECT_TRUE(one.Value(4, 2).IsEmpty());  // 00101 has no entries
    EXPECT_EQ(one.ColumnWidth(1), 12);
    EXPECT_EQ(one.ColumnWidth(2), 6);
    EXPECT_EQ(one.RowHeight(1), 30);
    EXPECT_EQ(one.RowHeight(2), 15);
    EXPECT_EQ(one.CellFormat(1, 2).horizontal, SheetHAlign::kCenter);
    EXPECT_EQ(one.CellFormat(3, 1).vertical, SheetVAlign::kTop);
    EXPECT_EQ(one.CellFormat(4, 5).border, SheetBorderWeight::kThin);
    EXPECT_FALSE(one.CellFormat(4, 6).border.has_value());
    EXPECT_EQ(one.FrozenRow(), 2);
    EXPECT_EQ(one.FrozenColumn(), 2);

    // With room kinds, each subject takes three columns: periods, room kind and coefficient. The
    // four subjects therefore end at column 13, and 数学 starts at column 5.
    const SheetModel three = form.ExportSheet(true);
    EXPECT_EQ(three.Value(1, 3).Text(), S("教室类别"));
    EXPECT_EQ(three.Value(1, 4).Text(), S("系数"));
    EXPECT_EQ(three.Value(1, 5).Text(), S("数学\n正课\n002"));
    EXPECT_EQ(three.Value(2, 3).Text(), S("实验室"));
    EXPECT_EQ(three.Value(2, 4).Number(), 1.5);
    EXPECT_TRUE(three.Value(2, 6).IsEmpty());  // no room kind
    EXPECT_EQ(three.ColumnWidth(4), 6);
    EXPECT_EQ(three.CellFormat(4, 13).border, SheetBorderWeight::kThin);

    // No subjects: only the class column, still framed from (1, 1).
    CCourseDoc empty;
    empty.AddBanjiInfo(1, 0, {S("00001"), S("初一(1)班"), S(""), S(""), 40, S("000")});
    const SheetModel bare = GradeXuankeForm(empty, prompt).ExportSheet(true);
    EXPECT_EQ(bare.LastColumn(), 1);
    EXPECT_EQ(bare.CellFormat(1, 1).border, SheetBorderWeight::kThin);
}

// Of the six entries, the 0-period one is never imported, so both runs count 5. Importing as
// changes raises hint 45 once for the whole run.
TEST_F(GradeXuankeSheetTest, TripleImportsReadTheExportBack) {
    const QString path = Save(form.ExportSheet(true), "h2.xlsx");
    hints.clear();
    // The 0-period entry of 00002 数学 is skipped both times: an import never sets 0 periods.
    EXPECT_EQ(form.ImportTriples(path, false), 0);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功0门任课\r\n有5门任课已有"));
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(form.ImportTriples(path, true), 5);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功5门任课\r\n有0门任课不存在!"));
    EXPECT_EQ(hints, std::vector<int>{45});
    EXPECT_EQ(Hours().Get(S("00001"), S("001")).num, 4);
}

// This is a hand-made sheet. A blank typed inside "数 学" or inside the id "0000 1" still matches.
// An unknown subject (999), a heading without line breaks, an unknown room kind, an unknown class
// and a class cell without its line break are each skipped.
TEST_F(GradeXuankeSheetTest, TripleImportsSkipWhatTheyCannotUse) {
    SheetModel sheet;
    const QStringList heading = {QString(),
                                 S("数 学\r\n正课\r\n002"),
                                 S("教室类别"),
                                 S("系数"),
                                 S("早读\r\n早读\r\n004"),
                                 S("教室类别"),
                                 S("系数"),
                                 S("无\r\n正课\r\n999"),
                                 QString(),
                                 QString(),
                                 S("语文"),
                                 QString(),
                                 QString()};
    for (int c = 0; c < heading.size(); ++c) {
        if (!heading[c].isEmpty()) sheet.SetText(1, c + 1, heading[c]);
    }
    // 00101: 数学 with a room kind, 早读 with an unknown one, a subject that does not exist, a heading
    // without its line breaks.
    sheet.SetText(2, 1, S("初二(1)\r\n00101"));
    sheet.SetNumber(2, 2, 2);
    sheet.SetText(2, 3, S("实验室"));
    sheet.SetNumber(2, 4, 0.5);
    sheet.SetNumber(2, 5, 1);
    sheet.SetText(2, 6, S("操场"));
    sheet.SetNumber(2, 8, 3);
    sheet.SetNumber(2, 11, 3);
    // 00001: 数学 with no periods; 早读 added.
    sheet.SetText(3, 1, S("初一(1)\r\n0000 1"));
    sheet.SetNumber(3, 2, 0);
    sheet.SetNumber(3, 5, 1);
    // A class that does not exist, and a class cell without its line break.
    sheet.SetText(4, 1, S("初三(1)\r\n00301"));
    sheet.SetNumber(4, 2, 2);
    sheet.SetText(5, 1, S("00002"));
    sheet.SetNumber(5, 5, 2);
    const QString path = Save(sheet, "bad.xlsx");

    // Only two entries are added: 00101 数学, with room kind 000 and coefficient 0.5, and 00001 早读.
    // The table thereby grows from 6 to 8 entries.
    EXPECT_EQ(form.ImportTriples(path, false), 2);
    EXPECT_EQ(prompt.Texts().back(), S("共导入成功2门任课\r\n有0门任课已有"));
    const jgGradeXuanke added = Hours().Get(S("00101"), S("002"));
    EXPECT_EQ(added.num, 2);
    EXPECT_EQ(added.jiaoshi, S("000"));
    EXPECT_EQ(added.rentoufei_xishu, 0.5);
    EXPECT_TRUE(Hours().Has(S("00001"), S("004")));
    EXPECT_EQ(Hours().Count(), 8);
    // As changes: the held pairs change, the rest are missing; an empty room kind clears it.
    doc.ModifyGradeXuanke(0, {0.0, 1, S("00001"), S("004"), S("000")});
    EXPECT_EQ(form.ImportTriples(path, true), 2);
    EXPECT_EQ(Hours().Get(S("00001"), S("004")).jiaoshi, QString());
    // A missing file returns -1, and the message ends with " 不存在!".
    EXPECT_EQ(form.ImportTriples(dir.filePath(S("none.xlsx")), false), -1);
    EXPECT_TRUE(prompt.Texts().back().endsWith(S(" 不存在!")));
}

}  // namespace
}  // namespace quorvan
