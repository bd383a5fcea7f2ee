/*
 * Reads a class-by-subject sheet through BaseRecordImport, which holds the error log, the sheet
 * and the undo steps of the run. After the log opens and the sheet is read, unreadable headings
 * are refused before anything changes. Then each data row's class heading and each column's
 * subject heading are checked, and each cell with a positive period count adds a teaching-hours
 * entry when the pair has none. A failure only marks the run, so the undo and the report happen
 * once, at the end.
 */
#include "exchange/imports/grade_xuanke_import.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "model/value_conversions.h"

namespace quorvan {

int ImportGradeXuankeFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener) {
    BaseRecordImport run(QStringLiteral("导入教师选课的错误信息.text"), doc.Path(), path, prompt, opener);
    const QString tally = QStringLiteral("共导入成功:%1门课");
    if (!run.OpenLog() || !run.ReadSheet(path)) return run.Report(tally, 0);
    const QString unread = UnreadHeadingsText(run.Sheet(), doc, SubjectHeadings::kAcross);
    if (!unread.isEmpty()) {
        prompt.Message(unread, QString(), PromptIcon::kWarning);
        return -1;
    }

    const DocTables& tables = doc.current.tables;
    const QString gap = QStringLiteral("            ");
    // A heading's refusal goes to the log without failing the run: only a cell with periods under it does.
    bool failed = false;
    auto note = [&](int row, int column, const QString& text) { run.Note(row, column, text); };
    int counted = 0;
    for (int r = 2; r <= run.RowCount(); ++r) {
        const QString classCell = VariantToText(run.Cell(r, 1)).remove(u' ');
        const QString banji = IdAfterLastLineBreak(classCell);
        bool classKnown = true;
        if (banji.isEmpty()) {
            note(r, 1, gap + QStringLiteral("无法获取班级id;") + QuotedCell(classCell));
            classKnown = false;
        }
        // This runs whatever the empty-id check found; either refusal marks the class as unknown
        // for the whole row.
        if (tables.BanjiInfo.FindById(banji) < 0) {
            note(r, 1, gap + QStringLiteral("班级不存在;") + QuotedCell(classCell));
            classKnown = false;
        }
        for (int c = 2; c <= run.ColumnCount(); ++c) {
            const QString heading = VariantToText(run.Cell(1, c)).remove(u' ');
            const QString subject = IdAfterLastLineBreak(heading);
            bool subjectKnown = true;
            if (subject.isEmpty()) {
                note(r, c, gap + QStringLiteral("无法获取科目ID;") + QuotedCell(heading));
                subjectKnown = false;
            }
            if (tables.SubjectInfo.FindById(subject) < 0) {
                note(r, c, gap + QStringLiteral("科目不存在;") + QuotedCell(heading));
                subjectKnown = false;
            }
            const int periods = VariantToInt(run.Cell(r, c));
            // Cells without periods stop here, so an unknown heading over empty cells is only
            // logged and never fails the run.
            if (periods <= 0) continue;
            if (!classKnown || !subjectKnown) {
                failed = true;
                continue;
            }
            if (!tables.GradeXuanke.Has(banji, subject)) {
                const jgGradeXuanke entry{0.0, periods, banji, subject, QString()};
                doc.AddGradeXuanke(entry, 0);
                // The entry is captured by value, so the undo step removes exactly this pair if
                // the run fails later.
                run.Added([&doc, entry]() { doc.DeleteGradeXuanke(0, entry); });
            }
            ++counted;
        }
    }

    if (failed) run.Fail();
    run.UndoIfFailed();
    if (!failed) doc.UpdateAllViews(kHintGradeXuankeAdded);
    run.CloseLog();
    // A pair already held still counts, so two held pairs and one new pair give 3; a failed run
    // reports 0 however many cells were counted.
    return run.Report(tally, failed ? 0 : counted);
}

}  // namespace quorvan
