/*
 * Builds three sample documents and writes each one's export sheets into a single folder as xlsx
 * workbooks. A FixtureSheet pairs a file name with a function that turns a document and a prompt
 * into a SheetModel. The three lists are function-local statics, built on their first call.
 * WriteFixtureSheets fills the course-kind school, then the seated and invigilated examination,
 * and only then loads the hanzi table and fills the assignment school. That order lets only the
 * assignment exports see pinyin order. One prompt scripted to answer yes serves all three
 * documents, and the first non-empty error string ends the run.
 */
#include "tools/fixture_sheets/fixture_sheets.h"

#include "document/course_doc.h"
#include "exams/presenters/kaochang_banji_form.h"
#include "exams/presenters/xiangmu_kaochang_form.h"
#include "exams/presenters/xiangmu_teacher_form.h"
#include "exchange/imports/course_kind_exchange.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/presenters/banzhuren_form.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "model/hanzi_table.h"
#include "platform/scripted_prompt.h"
#include "tools/fixture_sheets/fixture_schools.h"

namespace quorvan {
namespace {

// Writes each sheet of `doc` into `folder`; the first refusal, or "".
QString WriteSheets(CCourseDoc& doc, Prompt& prompt, const std::vector<FixtureSheet>& sheets,
                    const QString& folder) {
    for (const FixtureSheet& s : sheets) {
        // Each sheet is built only when its turn comes, and a refusal from SaveXlsx returns at
        // once, so the later files of the list are never written.
        const QString error =
            s.build(doc, prompt).SaveXlsx(folder + u'/' + QString::fromUtf8(s.file), QString());
        if (!error.isEmpty()) return error;
    }
    return QString();
}

}  // namespace

const std::vector<FixtureSheet>& CourseKindSheets() {
    // The bool given to each export chooses between two layouts, and each file name's pair writes
    // both of them.
    static const std::vector<FixtureSheet> sheets = {
        {"danshuangke.xlsx", [](CCourseDoc& d, Prompt&) { return ExportDanshuangkeSheet(d, false); }},
        {"danshuangke-across.xlsx", [](CCourseDoc& d, Prompt&) { return ExportDanshuangkeSheet(d, true); }},
        {"zuheke.xlsx", [](CCourseDoc& d, Prompt&) { return ExportZuhekeSheet(d, false); }},
        {"zuheke-across.xlsx", [](CCourseDoc& d, Prompt&) { return ExportZuhekeSheet(d, true); }},
        {"hebanke.xlsx", [](CCourseDoc& d, Prompt&) { return ExportHebankeSheet(d, false); }},
        {"hebanke-vertical.xlsx", [](CCourseDoc& d, Prompt&) { return ExportHebankeSheet(d, true); }},
    };
    return sheets;
}

const std::vector<FixtureSheet>& AssignmentSheets() {
    static const std::vector<FixtureSheet> sheets = {
        {"hours.xlsx", [](CCourseDoc& d, Prompt& p) { return GradeXuankeForm(d, p).ExportSheet(false); }},
        {"hours2.xlsx", [](CCourseDoc& d, Prompt& p) { return GradeXuankeForm(d, p).ExportSheet(true); }},
        {"assignments.xlsx", [](CCourseDoc& d, Prompt&) { return ExportXuankeGrid(d, false); }},
        {"assignments-num.xlsx", [](CCourseDoc& d, Prompt&) { return ExportXuankeGrid(d, true); }},
        {"assignments-rows.xlsx", [](CCourseDoc& d, Prompt&) { return ExportXuankeRows(d); }},
        {"headteachers.xlsx", [](CCourseDoc& d, Prompt& p) { return BanzhurenForm(d, p).ExportSheet(); }},
    };
    return sheets;
}

const std::vector<FixtureSheet>& ExamSheets() {
    static const std::vector<FixtureSheet> sheets = {
        {"item-rooms.xlsx",
         [](CCourseDoc& d, Prompt& p) { return XiangmuKaochangFormPresenter(d, p).ExportSheet(); }},
        {"room-classes.xlsx",
         [](CCourseDoc& d, Prompt& p) { return KaochangBanjiFormPresenter(d, p).ExportSheet(); }},
        {"item-teachers.xlsx",
         [](CCourseDoc& d, Prompt& p) { return XiangmuTeacherFormPresenter(d, p).ExportGrid(); }},
        {"item-teacher-lists.xlsx",
         [](CCourseDoc& d, Prompt& p) { return XiangmuTeacherFormPresenter(d, p).ExportLists(); }},
    };
    return sheets;
}

QString WriteFixtureSheets(const QString& folder, const QString& hanziKu) {
    // Scripted to answer yes, so presenters that ask questions can run without a user.
    ScriptedPrompt prompt(PromptAnswer::kYes);
    CCourseDoc courseKinds;
    FillCourseKindExchangeSchool(courseKinds);
    // A refusal here returns before any sheet of any document is written.
    if (!AddOneOfEachCourseKind(courseKinds)) return QStringLiteral("单双周课0007添加失败");
    QString error = WriteSheets(courseKinds, prompt, CourseKindSheets(), folder);
    if (!error.isEmpty()) return error;

    CCourseDoc exam;
    FillExamSchool(exam);
    if (!SeatAndInvigilate(exam, prompt)) return QStringLiteral("考场班级或监考教师添加失败");
    // Cleared after the seating and invigilation have used it, so the exam presenters start from a
    // fresh script.
    prompt.Clear();
    error = WriteSheets(exam, prompt, ExamSheets(), folder);
    if (!error.isEmpty()) return error;

    // The assignment tests sort names by pinyin; the others keep them in code-unit order.
    if (!LoadHanziKu(hanziKu, &error)) return QStringLiteral("初始化汉字库失败!") + error;
    // The pinyin table is loaded first, so the assignment fill and exports sort names by pinyin.
    CCourseDoc assignments;
    FillCourseKindSchool(assignments);
    AddAssignmentsAndHeads(assignments);
    // Returns the last document's result directly: an empty string means every sheet of all three
    // documents was written.
    return WriteSheets(assignments, prompt, AssignmentSheets(), folder);
}

}  // namespace quorvan
