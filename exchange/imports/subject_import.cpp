/*
 * Imports subjects row by row from a spreadsheet into the document's current subject table, all or
 * nothing. A BaseRecordImport run holds the log, the sheet and the undo list. Each accepted row
 * goes into the document at once and registers its own removal, so later rows see it through the
 * subject table. A refused cell fails the run, and UndoIfFailed then takes back every addition
 * before the tally is reported.
 */
#include "exchange/imports/subject_import.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "model/code_texts.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {
// Used both as the length a given id is cut to and as the digit count of generated ids.
constexpr int kSubjectIdLength = 3;
}  // namespace

int ImportSubjectFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener) {
    BaseRecordImport run(QStringLiteral("导入教师选课的错误信息.text"), doc.Path(), path, prompt, opener);
    const QString tally = QStringLiteral("功导入成功:%1个科目.");
    // When the log cannot be opened or the sheet cannot be read, the tally reports 0 before any
    // row is touched.
    if (!run.OpenLog() || !run.ReadSheet(path)) return run.Report(tally, 0);

    const SubjectInfoTable& subjects = doc.current.tables.SubjectInfo;
    // Ids free in the current subjects: three digits below 1000.
    FreeIdSearch freeIds(kSubjectIdLength);
    // Rows added earlier in this run are already in the document, so this lookup also keeps a
    // generated id from repeating one of them.
    auto subjectIdTaken = [&subjects](const QString& id) { return subjects.FindById(id) >= 0; };
    for (int r = 2; r <= run.RowCount(); ++r) {
        bool refused = false;
        auto refuse = [&](int column, const QString& text) {
            run.Refuse(r, column, text);
            refused = true;
        };
        jgSubjectInfo subject;
        const QString givenId = run.Text(r, 1);
        // The duplicate check uses the cut id but quotes the whole cell. For example, "1234" is
        // checked as "123".
        subject.id = givenId.left(kSubjectIdLength);
        if (!subject.id.isEmpty() && subjects.FindById(subject.id) >= 0) {
            refuse(1, QStringLiteral("           科目ID已经存在;") + QuotedCell(givenId));
        }
        subject.quancheng = run.Text(r, 2);
        if (subject.quancheng.isEmpty()) refuse(2, QStringLiteral("           科目全称不能为空"));
        subject.Jiancheng = run.Text(r, 3);
        const QString kind = VariantToText(run.Cell(r, 4));
        if (!ParseCourseKind(kind, subject.type)) {
            refuse(4, QStringLiteral("          无效的科目类别:") + QuotedCell(kind) +
                          QStringLiteral(",科目类别只能是:早读,正课,晚自习,自习 其中之一"));
        }
        subject.rentoufei_xishu = run.Real(r, 5, refused);
        // An id is generated only when the cell gave none.
        if (subject.id.isEmpty()) subject.id = freeIds.Next(subjectIdTaken);
        const QString gap = QStringLiteral("             ");
        if (HasRecordDelimiter(subject.id)) refuse(5, gap + DelimiterReason(true));
        if (HasRecordDelimiter(subject.quancheng)) refuse(5, gap + DelimiterReason(false));
        if (HasRecordDelimiter(subject.Jiancheng)) refuse(5, gap + DelimiterReason(true));
        if (refused) continue;

        doc.AddSubjectInfo(subject, 0);
        run.Added([&doc, subject]() { doc.DeleteSubjectInfo(0, subject); });
    }

    run.UndoIfFailed();
    // Views are told only when the additions stand.
    if (!run.Failed()) doc.UpdateAllViews(kHintSubjectAdded);
    run.CloseLog();
    return run.Report(tally, run.Failed() ? 0 : run.AddedCount());
}

}  // namespace quorvan
