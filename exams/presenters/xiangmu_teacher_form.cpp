/*
 * Backs the form that records which teachers belong to each item. Add links the chosen teachers to
 * one item and skips any pair that already exists. Delete removes each pair after removing that
 * teacher's invigilations for the item. ExportGrid and ExportLists write the pairs in two sheet
 * layouts, and ImportGrid and ImportLists read them back. Both imports add pairs through
 * AddItemTeacherPair, which counts existing pairs as present and registers an undo for each pair
 * it adds.
 */
#include "exams/presenters/xiangmu_teacher_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

namespace {

// The teacher whose full name is the text, first in the full-name order; empty id when none.
QString TeacherIdByName(const TeacherInfoTable& teachers, const QString& name) {
    const int at = teachers.FindFirstByName(name);
    return at < 0 ? QString() : teachers.GetAtInNameOrder(at).id;
}

// A pair already present is only tallied, so importing the same sheet twice adds nothing the
// second time.
void AddItemTeacherPair(CCourseDoc& doc, const QString& item, const QString& teacher, ExchangeTally& tally) {
    if (FindXiangmuTeacher(doc.current.tables.Xiangmu_Teacher, item, teacher) >= 0) return tally.Present();
    const jgXiangmu_Teacher pair{item, teacher};
    doc.AddXiangmuTeacher(pair, 0);
    // The undo holds its own copy of the pair and deletes that exact pair.
    tally.Added([&doc, pair] { doc.DeleteXiangmuTeacher(pair, 0); });
}

}  // namespace

QList<FormRow> XiangmuTeacherFormPresenter::BuildRows() const {
    const DocTables& t = Doc().current.tables;
    const QList<jgXiangmu_Teacher>& pairs = t.Xiangmu_Teacher.ItemsByItem();
    int first = 0;
    int last = static_cast<int>(pairs.size()) - 1;
    // item_ is a position in the item table. If that item has no pairs, last becomes -1 and the
    // list is empty.
    if (item_) {
        const QString item = GetXiangmuInfoAt(t.XiangmuInfo, *item_).id;
        first = FindXiangmuTeacherItemFirst(t.Xiangmu_Teacher, item);
        last = first < 0 ? -1 : FindXiangmuTeacherItemLast(t.Xiangmu_Teacher, item);
    }
    QList<FormRow> rows;
    for (int i = std::max(first, 0); i <= last; ++i)
        rows.append({PairKey(pairs[i].xiangmu, pairs[i].teacher),
                     {t.TeacherInfo.GetById(pairs[i].teacher).quancheng},
                     {}});
    return rows;
}

bool XiangmuTeacherFormPresenter::Add(std::optional<int> itemData, const QList<int>& teacherData) {
    const DocTables& t = Doc().current.tables;
    if (!itemData) {
        Tell(QStringLiteral("请选择一个项目.\r\n必须同时选中一个项目 与一个教师,并设置监考人数."));
        return false;
    }
    if (teacherData.isEmpty()) {
        Tell(QStringLiteral("请选择一个教师.\r\n必须同时选中一个项目 与一个教师,并设置监考人数."));
        return false;
    }
    const QString item = GetXiangmuInfoAt(t.XiangmuInfo, *itemData).id;
    QList<int> positions = teacherData;
    // teacherData holds positions in the teacher table's id order; sorting them adds the teachers
    // in that order.
    std::sort(positions.begin(), positions.end());
    for (int position : positions) {
        const QString teacher = t.TeacherInfo.GetAt(position).id;
        // Teachers with no id, or already linked to the item, are skipped without a message. The
        // call still returns true and updates the views even when nothing was added.
        if (teacher.isEmpty() || FindXiangmuTeacher(t.Xiangmu_Teacher, item, teacher) >= 0) continue;
        Doc().AddXiangmuTeacher({item, teacher}, 0);
    }
    Doc().UpdateAllViews(212);
    return true;
}

bool XiangmuTeacherFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    if (!Warn(QStringLiteral("删除项目--教师会删除与之相关的排好的监考表!\n是否继续?"))) return false;
    const DocTables& t = Doc().current.tables;
    for (const QString& key : selected) {
        const auto [item, teacher] = SplitPairKey(key);
        const int first = FindKaochangTeacherItemFirst(t.Kaochang_Teacher, item);
        if (first >= 0) {
            // The item's invigilations are walked from the last position back, so deleting one
            // doesn't shift the positions still to visit. Only this teacher's invigilations go,
            // and then the pair itself is deleted.
            for (int i = FindKaochangTeacherItemLast(t.Kaochang_Teacher, item); i >= first; --i) {
                const jgKaochang_Teacher j = GetKaochangTeacherItemAt(t.Kaochang_Teacher, i);
                if (j.teacher == teacher) Doc().DeleteKaochangTeacher(j, 0);
            }
        }
        Doc().DeleteXiangmuTeacher({item, teacher}, 0);
    }
    Doc().UpdateAllViews(213);
    Doc().UpdateAllViews(219);
    return true;
}

SheetModel XiangmuTeacherFormPresenter::ExportGrid() const {
    const DocTables& t = Doc().current.tables;
    const QList<jgXiangmuInfo>& items = t.XiangmuInfo.ItemsById();
    SheetModel sheet = NewExchangeSheet();
    WriteItemHeaders(sheet, 2, items);
    const SheetFormat name = ExchangeCentredFormat();
    const int teachers = t.TeacherInfo.Count();
    for (int r = 0; r < teachers; ++r) {
        // Teachers run down from row 2 in pinyin order, and items run across from column 2.
        const jgTeacherInfo teacher = t.TeacherInfo.GetAtInPinyinOrder(r);
        sheet.SetText(r + 2, 1, teacher.quancheng);
        sheet.SetRowHeight(r + 2, r + 2, 15);
        sheet.FormatCell(r + 2, 1, name);
        for (int c = 0; c < items.size(); ++c) {
            // A 1 marks each item the teacher belongs to, and every other cell stays blank.
            if (FindXiangmuTeacher(t.Xiangmu_Teacher, items[c].id, teacher.id) >= 0)
                sheet.SetNumber(r + 2, c + 2, 1);
        }
    }
    FrameExchangeBlock(sheet, teachers + 1, static_cast<int>(items.size()) + 1, {});
    return sheet;
}

SheetModel XiangmuTeacherFormPresenter::ExportLists() const {
    const DocTables& t = Doc().current.tables;
    const QList<jgXiangmuInfo>& items = t.XiangmuInfo.ItemsById();
    SheetModel sheet = NewExchangeSheet();
    // Item headers fill row 1 from column 1, and each item's teachers are listed below its header.
    WriteItemHeaders(sheet, 1, items);
    int lowest = 1;
    for (int c = 0; c < items.size(); ++c) {
        const int first = FindXiangmuTeacherItemFirst(t.Xiangmu_Teacher, items[c].id);
        if (first < 0) continue;
        const int last = FindXiangmuTeacherItemLast(t.Xiangmu_Teacher, items[c].id);
        for (int i = first; i <= last; ++i) {
            const QString name =
                t.TeacherInfo.GetById(GetXiangmuTeacherAt(t.Xiangmu_Teacher, i).teacher).quancheng;
            // The i-th pair of the item goes to row i - first + 2, so a teacher with no name
            // leaves a blank row. For example, pairs at positions 5 to 7 fill rows 2 to 4.
            if (!name.isEmpty()) sheet.SetText(i - first + 2, c + 1, name);
        }
        // lowest ends as the deepest row any item's list reaches, or 1 when no item has teachers.
        lowest = std::max(lowest, last - first + 2);
    }
    // Without items the frame would end at column 0: there is none.
    FrameExchangeBlock(sheet, lowest, static_cast<int>(items.size()), {});
    return sheet;
}

int XiangmuTeacherFormPresenter::ImportGrid(const QString& path) {
    CCourseDoc& doc = Doc();
    return RunExchangeImport(doc, GetPrompt(), path, 212, ExchangePairTally,
                             [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
                                 const DocTables& t = doc.current.tables;
                                 // Column 1 holds the teacher's full name. A blank or unknown name
                                 // skips the whole row; a name shared by several teachers picks
                                 // the first in name order.
                                 const QString name = RemoveBlanks(ExchangeCellText(sheet, row, 1), false);
                                 if (name.isEmpty()) return;
                                 const QString teacher = TeacherIdByName(t.TeacherInfo, name);
                                 if (teacher.isEmpty()) return;
                                 for (int c = 2; c <= sheet.ColumnCount(); ++c) {
                                     const QString item = ExchangeItemId(doc, sheet, c, false);
                                     if (item.isEmpty()) continue;
                                     // Only a positive cell under a recognised item header links
                                     // the teacher to that item.
                                     if (ExchangeCellInt(sheet, row, c) <= 0) continue;
                                     AddItemTeacherPair(doc, item, teacher, tally);
                                 }
                             });
}

int XiangmuTeacherFormPresenter::ImportLists(const QString& path) {
    CCourseDoc& doc = Doc();
    return RunExchangeImport(doc, GetPrompt(), path, 212, ExchangePairTally,
                             [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
                                 const DocTables& t = doc.current.tables;
                                 // Every column, including the first, is an item column, and each
                                 // cell below its header names one teacher.
                                 for (int c = 1; c <= sheet.ColumnCount(); ++c) {
                                     const QString item = ExchangeItemId(doc, sheet, c, true);
                                     if (item.isEmpty()) continue;
                                     const QString name = RemoveBlanks(ExchangeCellText(sheet, row, c), true);
                                     if (name.isEmpty()) continue;
                                     const QString teacher = TeacherIdByName(t.TeacherInfo, name);
                                     // Names that match no teacher are skipped, and the rest of
                                     // the row is still read.
                                     if (teacher.isEmpty()) continue;
                                     AddItemTeacherPair(doc, item, teacher, tally);
                                 }
                             });
}

}  // namespace quorvan
