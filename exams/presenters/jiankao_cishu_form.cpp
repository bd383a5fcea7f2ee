/*
 * Presents each teacher's invigilation limit as a list row keyed by teacher id, adds and deletes
 * limits, and exchanges them with a spreadsheet. The row key is what Delete receives. Only the
 * maximum reaches the list and the export; the minimum is stored by Add and Import.
 */
#include "exams/presenters/jiankao_cishu_form.h"

#include "document/course_doc.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

QList<FormColumn> JiankaoCishuFormPresenter::Columns() const {
    return {{QStringLiteral("教师"), 120, SortKind::kPinyin},
            {QStringLiteral("最多场次"), 120, SortKind::kNumber}};
}

QList<FormRow> JiankaoCishuFormPresenter::BuildRows() const {
    const DocTables& t = Doc().current.tables;
    QList<FormRow> rows;
    // prepend puts each record before the ones already taken, so the rows come out in the reverse
    // of the order Items() yields.
    for (const jgTeacherJiankaoCishu& r : t.Teacher_JiankaoCishu.Items())
        rows.prepend(
            {r.teacher, {t.TeacherInfo.GetById(r.teacher).quancheng, QString::number(r.zuiduo_num)}, {}});
    return rows;
}

bool JiankaoCishuFormPresenter::Add(std::optional<int> teacherData, int most, int least) {
    const DocTables& t = Doc().current.tables;
    if (!teacherData) {
        Tell(QStringLiteral("请选中一位教师!"));
        return false;
    }
    // A limit is refused only when both counts are zero or below: most 0 with least 2 passes and
    // is stored with a maximum of 0.
    if (most <= 0 && least <= 0) {
        Tell(QStringLiteral("最多节数必须大于0..."));
        return false;
    }
    // teacherData is a position in TeacherInfo, not an id; a teacher who already has a limit is
    // refused rather than updated.
    const jgTeacherInfo teacher = t.TeacherInfo.GetAt(*teacherData);
    if (t.Teacher_JiankaoCishu.Contains(teacher.id)) {
        Tell(QStringLiteral("你要添加的项目已经存在..."));
        return false;
    }
    jgTeacherJiankaoCishu r;
    r.zuiduo_num = most;
    r.zhishao_num = least;
    r.teacher = teacher.id;
    Doc().AddTeacherJiankaoCishu(r, 1);
    return true;
}

bool JiankaoCishuFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    const TeacherJiankaoCishuTable& limits = Doc().current.tables.Teacher_JiankaoCishu;
    QList<jgTeacherJiankaoCishu> records;
    // All records are looked up before any is deleted, so each Find runs on the unchanged table;
    // the deletions pass 0 and the one hint 222 after the loop stands for all of them.
    for (const QString& teacher : selected) records.append(limits.GetAt(limits.Find(teacher)));
    for (const jgTeacherJiankaoCishu& r : records) Doc().DeleteTeacherJiankaoCishu(r, 0);
    Doc().UpdateAllViews(222);
    return true;
}

SheetModel JiankaoCishuFormPresenter::ExportSheet() const {
    const DocTables& t = Doc().current.tables;
    SheetModel sheet = NewExchangeSheet();
    sheet.SetText(1, 1, QStringLiteral("教师"));
    sheet.SetText(1, 2, QStringLiteral("最多场次数"));
    sheet.SetColumnWidth(1, 3, 12);
    int row = 1;
    // Every teacher gets a row, in pinyin order from row 2; column 2 stays blank for a teacher
    // without a limit.
    for (int i = 0; i < t.TeacherInfo.Count(); ++i) {
        const jgTeacherInfo teacher = t.TeacherInfo.GetAtInPinyinOrder(i);
        sheet.SetText(++row, 1, teacher.quancheng);
        sheet.SetRowHeight(row, row, 15);
        const int limit = t.Teacher_JiankaoCishu.Find(teacher.id);
        if (limit >= 0) sheet.SetNumber(row, 2, t.Teacher_JiankaoCishu.GetAt(limit).zuiduo_num);
    }
    FrameExchangeBlock(sheet, row, 2, {0xAA0000, SheetHAlign::kCenter, SheetVAlign::kTop, std::nullopt});
    return sheet;
}

int JiankaoCishuFormPresenter::Import(const QString& path) {
    CCourseDoc& doc = Doc();
    return RunExchangeImport(
        doc, GetPrompt(), path, 221,
        [](int added, int present) {
            return QStringLiteral("共导入成功%1位教师\r\n有%2位教师已有").arg(added).arg(present);
        },
        [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
            const QString name = RemoveBlanks(ExchangeCellText(sheet, row, 1), false);
            if (name.isEmpty()) return;
            const TeacherInfoTable& teachers = doc.current.tables.TeacherInfo;
            const int at = teachers.FindFirstByName(name);
            if (at < 0) return;
            jgTeacherJiankaoCishu r;
            r.teacher = teachers.GetAtInNameOrder(at).id;
            r.zuiduo_num = ExchangeCellInt(sheet, row, 2);
            r.zhishao_num = ExchangeCellInt(sheet, row, 3);
            // A row whose maximum is below 1 is skipped even when a minimum is given, which is
            // stricter than Add; a teacher who already has a limit is only counted as present.
            if (r.zuiduo_num < 1) return;
            if (doc.current.tables.Teacher_JiankaoCishu.Contains(r.teacher)) return tally.Present();
            doc.AddTeacherJiankaoCishu(r, 0);
            // The tally receives the deletion of the same record, so the import can take this
            // addition back.
            tally.Added([&doc, r] { doc.DeleteTeacherJiankaoCishu(r, 0); });
        });
}

}  // namespace quorvan
