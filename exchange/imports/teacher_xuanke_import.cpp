/*
 * Reads a class-by-subject sheet and adds a teacher assignment for each filled cell, all or
 * nothing. Row 1 holds the subject headings, column 1 the classes, and each other cell a teacher's
 * full name. Every cell check writes a note to the run's log. Accepted cells are added to the
 * document at once with an undo closure. When any cell fails, run.Fail() and UndoIfFailed remove
 * them all, and the counts go back through `added` and `held`.
 */
#include "exchange/imports/teacher_xuanke_import.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "model/value_conversions.h"

namespace quorvan {

bool ImportTeacherXuankeFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener,
                                  int& added, int& held) {
    BaseRecordImport run(QStringLiteral("导入教师选课的错误信息.text"), doc.Path(), path, prompt, opener);
    // These early returns leave `added` and `held` as the caller passed them.
    if (!run.OpenLog()) return false;
    if (!run.ReadSheet(path)) return false;
    const QString unread = UnreadHeadingsText(run.Sheet(), doc, SubjectHeadings::kAcross);
    if (!unread.isEmpty()) {
        prompt.Message(unread, QString(), PromptIcon::kWarning);
        // -1 marks a sheet that was refused as a whole, as opposed to 0 for a failed import.
        added = -1;
        held = 0;
        return false;
    }

    const DocTables& tables = doc.current.tables;
    const QString gap = QStringLiteral("             ");
    bool importOk = true;
    int newCount = 0;
    int heldCount = 0;
    // Data starts at row 2 because row 1 holds the subject headings.
    for (int r = 2; r <= run.RowCount(); ++r) {
        bool rowOk = true;
        const QString classCell = run.Text(r, 1);
        if (classCell.isEmpty()) {
            run.Note(r, 1, gap + QStringLiteral("班级名称不能为空"));
            rowOk = false;
        }
        // The class is looked up by the id that IdAfterLastLineBreak takes from the cell. An empty
        // cell is noted above and then fails this lookup as well.
        const QString banji = IdAfterLastLineBreak(classCell);
        if (tables.BanjiInfo.FindById(banji) < 0) {
            run.Note(r, 1, gap + QStringLiteral("班级不存在:") + QuotedCell(classCell));
            rowOk = false;
        }
        // The heading checks run again for every row, so a bad heading gets a note in each row's
        // line.
        for (int c = 2; c <= run.ColumnCount(); ++c) {
            const QString heading = run.Text(1, c);
            if (heading.isEmpty()) {
                run.Note(r, c, gap + QStringLiteral("科目名称不能为空"));
                rowOk = false;
            }
            const QString subject = IdAfterLastLineBreak(heading);
            if (tables.SubjectInfo.FindById(subject) < 0) {
                run.Note(r, c, gap + QStringLiteral("科目名不存在:") + QuotedCell(heading));
                rowOk = false;
            }
            const QString name = run.Text(r, c);
            // An empty cell is passed over without failing, though its heading was still checked.
            if (name.isEmpty()) continue;
            jgTeacherXuanke assignment;
            const int found = tables.TeacherInfo.FindFirstByName(name);
            if (found < 0) {
                run.Note(r, c, gap + QStringLiteral("教师不存在;") + QuotedCell(name));
                rowOk = false;
            } else {
                assignment.teacher = tables.TeacherInfo.GetAtInNameOrder(found).id;
            }
            assignment.banji = banji;
            assignment.subject = subject;
            // A filled cell for a class and subject pair without teaching hours fails the import,
            // even when the row is otherwise fine.
            if (!tables.GradeXuanke.Has(banji, subject)) {
                run.Note(r, c, gap + QStringLiteral("当前班级没有设置当前科目的课时,则此处不能填写教师名称"));
                rowOk = false;
                importOk = false;
                continue;
            }
            const bool present = found >= 0 && tables.TeacherXuanke.Contains(assignment);
            if (!present) {
                // A new assignment takes every period the pair has left. For example, 4 hours with
                // 1 already given out yields num 3; at 0 or below the cell fails.
                doc.GetRemainingPeriods(banji, subject, assignment.num);
                if (assignment.num <= 0) {
                    run.Note(r, c,
                             QStringLiteral(
                                 "            当前班级  科目 的剩余节数不够,估计已经被选或者被其它课程设置如:"
                                 "单双周课\\组合课\\合班课"));
                    rowOk = false;
                }
            }
            // `rowOk` is not reset between columns. After one failure in a row, every later filled
            // cell of that row is skipped as well, though its own checks still write notes.
            if (!rowOk) {
                importOk = false;
                continue;
            }
            // Assignments that are already there count as held and are not added again.
            if (present) {
                ++heldCount;
                continue;
            }
            doc.AddTeacherXuanke(assignment, 0);
            run.Added([&doc, assignment]() { doc.DeleteTeacherXuanke(0, assignment); });
            ++newCount;
        }
    }

    // Marks the run failed so that UndoIfFailed removes the assignments added before the first
    // failing cell.
    if (!importOk) run.Fail();
    run.UndoIfFailed();
    if (importOk) doc.UpdateAllViews(kHintTeacherXuankeAdded);
    run.CloseLog();
    added = importOk ? newCount : 0;
    held = heldCount;
    return importOk;
}

}  // namespace quorvan
