/*
 * Backs the form that sets which rooms each item needs and how many invigilators each room needs.
 * A session may use a room only once, so every record is keyed and found by its session and room.
 * Add and Import both skip a room its session already uses. Delete first removes the invigilations
 * arranged for a record, then the record itself. ExportSheet writes the records as a room-by-item
 * grid of invigilator counts, and Import reads that grid back, with each addition given an undo.
 */
#include "exams/presenters/xiangmu_kaochang_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

QList<FormColumn> XiangmuKaochangFormPresenter::Columns() const {
    return {{QStringLiteral("项目"), 100, SortKind::kPinyin},
            {QStringLiteral("考场"), 100, SortKind::kPinyin},
            {QStringLiteral("所属场次"), 100, SortKind::kPinyin},
            {QStringLiteral("监考教师人数"), 120, SortKind::kNumber}};
}

QList<FormRow> XiangmuKaochangFormPresenter::BuildRows() const {
    const DocTables& t = Doc().current.tables;
    const QList<jgXiangmu_Kaochang>& records = t.Xiangmu_Kaochang.ItemsByItem();
    int first = 0;
    int last = static_cast<int>(records.size()) - 1;
    // item_ is a position in the item table. If that item has no records, last becomes -1 and the
    // loop adds nothing.
    if (item_) {
        const QString item = GetXiangmuInfoAt(t.XiangmuInfo, *item_).id;
        first = FindXiangmuKaochangItemFirst(t.Xiangmu_Kaochang, item);
        last = first < 0 ? -1 : FindXiangmuKaochangItemLast(t.Xiangmu_Kaochang, item);
    }
    QList<FormRow> rows;
    for (int i = std::max(first, 0); i <= last; ++i) {
        const jgXiangmu_Kaochang& r = records[i];
        // A room appears only once per session, so the session and room pair is unique and Delete
        // can find the record from it.
        rows.append({PairKey(r.changci, r.kaochang),
                     {GetXiangmuInfoById(t.XiangmuInfo, r.xiangmu).name,
                      GetKaochangInfoById(t.KaochangInfo, r.kaochang).name,
                      t.ChangciInfo.GetById(r.changci).name, QStringLiteral("%1 人").arg(r.teacher_num)},
                     {}});
    }
    return rows;
}

bool XiangmuKaochangFormPresenter::Add(std::optional<int> itemData, const QList<int>& roomData,
                                       int invigilators) {
    const DocTables& t = Doc().current.tables;
    if (!itemData) {
        Tell(QStringLiteral("请选择一个项目.\r\n必须同时选中一个项目 与一个考场,并设置监考人数."));
        return false;
    }
    const jgXiangmuInfo item = GetXiangmuInfoAt(t.XiangmuInfo, *itemData);
    if (roomData.isEmpty()) {
        Tell(QStringLiteral("请选择一个考场.\r\n必须同时选中一个项目 与一个考场,并设置监考人数."));
        return false;
    }
    if (invigilators < 1) {
        Tell(QStringLiteral("监考教师人数必须大于等于1人!"));
        return false;
    }
    QList<int> positions = roomData;
    // Sorting adds the rooms in id order, whatever order they were selected in.
    std::sort(positions.begin(), positions.end());  // positions of the id order: the rooms in id order
    int added = 0;
    for (int position : positions) {
        const jgXiangmu_Kaochang r{invigilators, item.changci, item.id,
                                   GetKaochangInfoAt(t.KaochangInfo, position).id};
        // A room the session already uses, even under another item, is skipped. For example, with
        // rooms A (used) and B chosen, only B is added and the call succeeds.
        if (FindXiangmuKaochangSessionRoom(t.Xiangmu_Kaochang, r.changci, r.kaochang) >= 0) continue;
        Doc().AddXiangmuKaochang(r, 0);
        ++added;
    }
    // When nothing is added, the views are not updated.
    if (added == 0) {
        Tell(
            QStringLiteral("没增加一个考场,\r\n\r\n可能您选中的考场都被当前项目所属的场次添加过了.\r\n\r\n"
                           "同一考场只能在同一场次里被添加一次."));
        return false;
    }
    Doc().UpdateAllViews(209);
    return true;
}

bool XiangmuKaochangFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    if (!Warn(QStringLiteral("删除项目--考场会删除与之相关的排好的监考表!\n是否继续?"))) return false;
    const DocTables& t = Doc().current.tables;
    QList<jgXiangmu_Kaochang> records;
    // Every key is turned into a record before anything is deleted, so the lookups see the table
    // as it was when the rows were selected.
    for (const QString& key : selected) {
        const auto [changci, kaochang] = SplitPairKey(key);
        records.append(GetXiangmuKaochangSessionAt(
            t.Xiangmu_Kaochang, FindXiangmuKaochangSessionRoom(t.Xiangmu_Kaochang, changci, kaochang)));
    }
    for (const jgXiangmu_Kaochang& r : records) {
        const int first = FindKaochangTeacherItemFirst(t.Kaochang_Teacher, r.xiangmu);
        if (first >= 0) {
            // Walking from the last position back keeps the positions still to visit valid as
            // records are deleted. Only the invigilations in this record's session and room are
            // removed.
            for (int i = FindKaochangTeacherItemLast(t.Kaochang_Teacher, r.xiangmu); i >= first; --i) {
                const jgKaochang_Teacher j = GetKaochangTeacherItemAt(t.Kaochang_Teacher, i);
                if (j.changci == r.changci && j.kaochang == r.kaochang) Doc().DeleteKaochangTeacher(j, 0);
            }
        }
        // The delete call is given a copy of the record rather than the record itself.
        jgXiangmu_Kaochang doomed = r;
        Doc().DeleteXiangmuKaochang(doomed, 0);
    }
    Doc().UpdateAllViews(210);
    Doc().UpdateAllViews(219);
    return true;
}

SheetModel XiangmuKaochangFormPresenter::ExportSheet() const {
    const DocTables& t = Doc().current.tables;
    SheetModel sheet = NewExchangeSheet();
    const QList<jgXiangmuInfo>& items = t.XiangmuInfo.ItemsById();
    const QList<jgKaochangInfo>& rooms = t.KaochangInfo.ItemsById();
    // Items run across from column 2 and rooms run down from row 2, leaving column 1 and row 1 for
    // the headers.
    WriteItemHeaders(sheet, 2, items);
    const SheetFormat header = ExchangeCentredFormat();
    for (int r = 0; r < rooms.size(); ++r) {
        sheet.SetText(r + 2, 1, ExchangeHeader(rooms[r].name, rooms[r].id));
        sheet.SetRowHeight(r + 2, r + 2, 15);
        sheet.FormatCell(r + 2, 1, header);
        for (int c = 0; c < items.size(); ++c) {
            const int first = FindXiangmuKaochangItemFirst(t.Xiangmu_Kaochang, items[c].id);
            if (first < 0) continue;
            for (int i = first, last = FindXiangmuKaochangItemLast(t.Xiangmu_Kaochang, items[c].id);
                 i <= last; ++i) {
                const jgXiangmu_Kaochang need = GetXiangmuKaochangAt(t.Xiangmu_Kaochang, i);
                // The cell holds the item's invigilator count for that room and stays blank when
                // the item doesn't use the room.
                if (need.kaochang == rooms[r].id) sheet.SetNumber(r + 2, c + 2, need.teacher_num);
            }
        }
    }
    // The frame covers the header row and column as well as one row per room and one column per
    // item.
    FrameExchangeBlock(sheet, static_cast<int>(rooms.size()) + 1, static_cast<int>(items.size()) + 1, {});
    return sheet;
}

int XiangmuKaochangFormPresenter::Import(const QString& path) {
    CCourseDoc& doc = Doc();
    return RunExchangeImport(
        doc, GetPrompt(), path, 209, ExchangePairTally,
        [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
            const DocTables& t = doc.current.tables;
            // Each row names a room in its first cell; a row whose room is not recognised is
            // skipped.
            const QString room = ExchangeRoomId(doc, sheet, row);
            if (room.isEmpty()) return;
            for (int c = 2; c <= sheet.ColumnCount(); ++c) {
                const QString item = ExchangeItemId(doc, sheet, c, false);
                if (item.isEmpty()) continue;
                const int number = ExchangeCellInt(sheet, row, c);
                // Only cells with a positive count make records, and the record takes its item's
                // session.
                if (number <= 0) continue;
                jgXiangmu_Kaochang r{number, GetXiangmuInfoById(t.XiangmuInfo, item).changci, item, room};
                // A room the session already uses is counted as present and is not added.
                if (FindXiangmuKaochangSessionRoom(t.Xiangmu_Kaochang, r.changci, r.kaochang) >= 0) {
                    tally.Present();
                    continue;
                }
                doc.AddXiangmuKaochang(r, 0);
                // The undo gets its own copy of the record so it can delete exactly what was
                // added.
                tally.Added([&doc, r]() mutable { doc.DeleteXiangmuKaochang(r, 0); });
            }
        });
}

}  // namespace quorvan
