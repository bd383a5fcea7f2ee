/*
 * Runs the class form. It builds list rows from the current class table, looking up each grade
 * name by id, fills the grade box, and carries out adding, modifying, deleting, exporting and
 * importing classes against the document. Add and Modify check the head count, the selection, the
 * names and the ids and ask before accepting a duplicate name, then hand one record to the
 * document. Delete gathers its records before removing any, and the import rewrites existing
 * classes row by row from a sheet. The filter lasts only for one Query, so any other refill shows
 * every class.
 */
#include "forms/basic/presenters/class_form.h"

#include <algorithm>
#include <climits>

#include "document/course_doc.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/hanzi_table.h"
#include "model/value_conversions.h"

namespace quorvan {

QList<FormColumn> ClassFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120, SortKind::kNumber},
            {QStringLiteral("全称"), 120, SortKind::kPinyin},
            {QStringLiteral("简称"), 120, SortKind::kPinyin},
            {QStringLiteral("人数"), 60, SortKind::kNumber},
            {QStringLiteral("所属年级"), 120, SortKind::kNumber}};
}

QList<FormRow> ClassFormPresenter::BuildRows() const {
    const DocTables& tables = Doc().current.tables;
    QList<FormRow> rows;
    rows.reserve(tables.BanjiInfo.Count());
    for (const jgBanjiInfo& banji : tables.BanjiInfo.ById()) {
        if (!MatchesNameFilter(banji.quancheng, filter_)) continue;
        // A class whose grade id is missing from the grade table still gets a row, with an empty
        // grade cell. A head count below 1 shows blank, yet its sort key keeps the raw number, and
        // the grade column sorts by grade id rather than by name.
        const int grade = tables.GradeInfo.FindById(banji.grade);
        rows.append({banji.id,
                     {banji.id, banji.quancheng, banji.Jiancheng,
                      banji.num >= 1 ? QString::number(banji.num) : QString(),
                      grade >= 0 ? tables.GradeInfo.GetAt(grade).quancheng : QString()},
                     {banji.id, banji.quancheng, banji.Jiancheng, QString::number(banji.num), banji.grade}});
    }
    return rows;
}

void ClassFormPresenter::Query(const QString& filter) {
    // The filter is set only around this one Refill and cleared right after, so a later refill
    // after a hint lists every class again.
    filter_ = filter;
    Refill();
    filter_.clear();
}

QString ClassFormPresenter::StatusText() const {
    return QStringLiteral("当前共有 %1 个班级").arg(Doc().current.tables.BanjiInfo.Count());
}

QList<BoxEntry> ClassFormPresenter::GradeBox() const {
    const GradeInfoTable& grades = Doc().current.tables.GradeInfo;
    QList<BoxEntry> entries;
    // Walking the pinyin order from its last entry to its first gives the grades in descending
    // pinyin order of their full names.
    for (int i = grades.Count() - 1; i >= 0; --i) {
        const jgGradeInfo grade = grades.GetByPinyinAt(i);
        entries.append({grade.id, grade.quancheng});
    }
    return entries;
}

ClassEdits ClassFormPresenter::EditsOf(const QString& classId) const {
    const jgBanjiInfo banji = Doc().current.tables.BanjiInfo.GetById(classId);
    return {banji.quancheng, banji.Jiancheng, banji.num, banji.grade};
}

bool ClassFormPresenter::RefusesHeadCount(int headCount) const {
    // Zero is accepted; only a negative count is refused.
    if (headCount >= 0) return false;
    Tell(QStringLiteral("学生人数必须大于等于0!"));
    return true;
}

bool ClassFormPresenter::Add(const QString& gradeId, const QString& fullName, const QString& shortName,
                             int headCount, bool autoId, const QString& typedId) {
    if (RefusesHeadCount(headCount)) return false;
    const DocTables& tables = Doc().current.tables;
    // The grade must be chosen and must still exist in the current grade table before anything
    // else is checked.
    if (gradeId.isEmpty() || tables.GradeInfo.FindById(gradeId) < 0) {
        Tell(QStringLiteral("请设选择一个年级"));
        return false;
    }
    jgBanjiInfo banji;
    banji.quancheng = CleanName(fullName);
    banji.Jiancheng = CleanName(shortName);
    banji.num = headCount;
    banji.grade = gradeId;
    if (tables.BanjiInfo.LowerBoundByName(banji.quancheng) >= 0 &&
        !Ask(QStringLiteral("此班级名已存在是否继续修改?\n请尽量不要有重复的班级名."))) {
        return false;
    }
    if (autoId) {
        // Tries grade id + MemberNumber(1), (2), and so on, skipping any id present in either the
        // current or the saved class table. For grade "003" with "00301" taken the id is "00302",
        // and after 99 the number runs on as "003100".
        for (int i = 1;; ++i) {
            const QString id = gradeId + MemberNumber(i);
            if (tables.BanjiInfo.FindById(id) < 0 && Doc().saved.tables.BanjiInfo.FindById(id) < 0) {
                banji.id = id;
                break;
            }
            if (i == INT_MAX) {
                Tell(QStringLiteral("已有班级数太多了,ID资源不够,可以手动指定ID."));
                return false;
            }
        }
    } else {
        // A typed id has its C1 characters stripped and is then checked only against the current
        // class table.
        banji.id = StripC1(typedId);
        if (banji.id.isEmpty()) {
            Tell(QStringLiteral("ID不能为空,请重新设置ID."));
            return false;
        }
        if (tables.BanjiInfo.FindById(banji.id) >= 0) {
            Tell(QStringLiteral("此ID已经存在,请重新设置ID."));
            return false;
        }
    }
    return Doc().AddBanjiInfo(1, 1, banji);
}

bool ClassFormPresenter::Modify(const QStringList& selected, const QString& fullName,
                                const QString& shortName, int headCount) {
    if (RefusesHeadCount(headCount)) return false;
    QString id;
    if (!RequireOne(selected, QStringLiteral("请在列表中选中一个班级!"),
                    QStringLiteral("因为不能同时更改两个以上的班级信息,所以修改信息只能选中一个班级!"), id)) {
        return false;
    }
    const BanjiInfoSet& classes = Doc().current.tables.BanjiInfo;
    if (classes.FindById(id) < 0) {
        Tell(QStringLiteral("无效的ID:") + id);
        return false;
    }
    // The empty-name question tests the typed text before CleanName runs.
    if (fullName.isEmpty() && !Ask(QStringLiteral("班级名称为空是否继续添加?"))) return false;
    const jgBanjiInfo stored = classes.GetById(id);
    jgBanjiInfo banji;
    banji.id = id;
    banji.quancheng = CleanName(fullName);
    banji.Jiancheng = CleanName(shortName);
    banji.num = headCount;
    // The grade always comes from the stored record, so Modify never moves a class to another
    // grade.
    banji.grade = stored.grade;
    // The duplicate question comes only when the cleaned name differs from the stored one, so
    // keeping a class's own name asks nothing.
    if (classes.LowerBoundByName(banji.quancheng) >= 0 && stored.quancheng != banji.quancheng &&
        !Ask(QStringLiteral("此班级名已存在是否继续修改?\n请尽量不要有重复的班级名."))) {
        return false;
    }
    return Doc().ModifyBanjiInfo(1, banji);
}

bool ClassFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一条记录!"));
        return false;
    }
    if (!Warn(
            QStringLiteral("删除班级信息会删除与之相关的如下数据: 约束限制 已经排好的课程等!\n是否继续?"))) {
        return false;
    }
    // Copies of the records are collected first and ids no longer found are skipped; each deletion
    // passes hint 0, and the views are updated once, with hint 10, after the loop.
    QList<jgBanjiInfo> doomed;
    for (const QString& id : selected) {
        const int at = Doc().current.tables.BanjiInfo.FindById(id);
        if (at >= 0) doomed << Doc().current.tables.BanjiInfo.GetAt(at);
    }
    for (const jgBanjiInfo& banji : doomed) Doc().DeleteBanjiInfo(0, banji);
    Doc().UpdateAllViews(10);
    return true;
}

SheetModel ClassFormPresenter::ExportSheet() const {
    const DocTables& tables = Doc().current.tables;
    QList<SheetRow> rows;
    rows.reserve(tables.BanjiInfo.Count());
    for (int i = 0; i < tables.BanjiInfo.Count(); ++i) {
        // Rows follow pinyin order; a class whose grade is missing gets an empty grade cell.
        const jgBanjiInfo banji = tables.BanjiInfo.GetByPinyinAt(i);
        const int grade = tables.GradeInfo.FindById(banji.grade);
        rows.append({TextCell(banji.id), TextCell(banji.quancheng), TextCell(banji.Jiancheng),
                     grade >= 0 ? TextCell(tables.GradeInfo.GetAt(grade).quancheng) : CellValue(),
                     NumberCell(banji.num)});
    }
    return BuildExportSheet({{QStringLiteral("班级ID"), 12},
                             {QStringLiteral("班级全称"), 12},
                             {QStringLiteral("简称"), 6},
                             {QStringLiteral("年级"), 12, false},
                             {QStringLiteral("人数"), 15, false}},
                            rows, 5);
}

int ClassFormPresenter::ImportModify(const QString& path) {
    const ImportTexts texts{QStringLiteral("共导入修改成功%1个班级"), QString()};
    return ImportSheetFile(
        Doc(), GetPrompt(), path, texts, 11, [this](const SheetReader& sheet, int row, UndoList&) {
            const DocTables& tables = Doc().current.tables;
            jgBanjiInfo banji;
            banji.id = CleanedCell(sheet, row, 1);
            if (banji.id.isEmpty() || tables.BanjiInfo.FindById(banji.id) < 0) return RowOutcome::kSkipped;
            banji.quancheng = CleanedCell(sheet, row, 2);
            if (banji.quancheng.isEmpty()) return RowOutcome::kSkipped;
            banji.Jiancheng = CleanedCell(sheet, row, 3);
            const int grade = tables.GradeInfo.LowerBoundByName(CleanedCell(sheet, row, 4));
            if (grade < 0) return RowOutcome::kSkipped;
            banji.grade = tables.GradeInfo.GetByNameAt(grade).id;
            banji.num = std::max(0, VariantToInt(sheet.Cell(row, 5)));
            return Doc().ModifyBanjiInfo(0, banji) ? RowOutcome::kTaken : RowOutcome::kSkipped;
        });
}

}  // namespace quorvan
