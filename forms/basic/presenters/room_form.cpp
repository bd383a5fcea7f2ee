/*
 * Lists, edits, exports and imports rooms from the document's current JiaoshiBanjiInfo table.
 * BuildRows and ExportSheet walk the table by index, BuildRows through GetByIdAt and ExportSheet
 * through GetDisplayAt. Modify and the import row handler work the same way: each copies the
 * stored record, overwrites its full name, short name and capacity, and hands it back through
 * ModifyJiaoshiBanjiInfo. The form passes 1 as that call's second argument and a spreadsheet row
 * passes 0. No code here adds or removes a room.
 */
#include "forms/basic/presenters/room_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/value_conversions.h"

namespace quorvan {

QList<FormColumn> RoomFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("人数"), 120}};
}

QList<FormRow> RoomFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const JiaoshiBanjiTable& rooms = Doc().current.tables.JiaoshiBanjiInfo;
    for (int i = 0; i < rooms.Count(); ++i) {
        const jgJiaoshiBanjiInfo room = rooms.GetByIdAt(i);
        rows.append(
            {room.id,
             {room.id, room.quancheng, room.Jiancheng, room.num >= 1 ? QString::number(room.num) : QString()},
             {}});
    }
    return rows;
}

int RoomFormPresenter::CapacityOf(const QString& id) const {
    return Doc().current.tables.JiaoshiBanjiInfo.GetById(id).num;
}

bool RoomFormPresenter::Modify(const QStringList& selected, const QString& fullName, const QString& shortName,
                               int capacity) {
    if (selected.isEmpty()) {
        Tell(QStringLiteral("请在列表中选中一个教师班级!"));
        return false;
    }
    const JiaoshiBanjiTable& rooms = Doc().current.tables.JiaoshiBanjiInfo;
    // Only the first selected id is used. An id no longer in the table returns false without any
    // message.
    if (rooms.FindById(selected.first()) < 0) return false;
    // The empty-name question is asked on the full name as typed, before CleanName runs.
    if (fullName.isEmpty() && !Ask(QStringLiteral("教师班级名称为空是否继续添加?"))) return false;
    const jgJiaoshiBanjiInfo stored = rooms.GetById(selected.first());
    jgJiaoshiBanjiInfo room = stored;
    room.quancheng = CleanName(fullName);
    room.Jiancheng = CleanName(shortName);
    room.num = capacity;
    // The duplicate question is asked only when the cleaned full name differs from the stored one,
    // so saving a room under its own name never asks.
    if (rooms.FindNameFirst(room.quancheng) >= 0 && stored.quancheng != room.quancheng &&
        !Ask(QStringLiteral("此教师班级名已存在是否继续修改?\n请尽量不要有重复的教师班级名."))) {
        return false;
    }
    return Doc().ModifyJiaoshiBanjiInfo(room, 1);
}

SheetModel RoomFormPresenter::ExportSheet() const {
    const JiaoshiBanjiTable& rooms = Doc().current.tables.JiaoshiBanjiInfo;
    QList<SheetRow> rows;
    for (int i = 0; i < rooms.Count(); ++i) {
        const jgJiaoshiBanjiInfo room = rooms.GetDisplayAt(i);
        rows.append(
            {TextCell(room.id), TextCell(room.quancheng), TextCell(room.Jiancheng), NumberCell(room.num)});
    }
    return BuildExportSheet({{QStringLiteral("ID"), 12},
                             {QStringLiteral("全称"), 12},
                             {QStringLiteral("简称"), 6},
                             {QStringLiteral("能容纳的人数"), 15, false}},
                            rows, 4);
}

int RoomFormPresenter::ImportModify(const QString& path) {
    const ImportTexts texts{QStringLiteral("共导入修改成功%1个教室"), QString()};
    // Sheet columns are 1 id, 2 full name, 3 short name and 4 capacity. A row is skipped when its
    // id is empty or unknown, or when its cleaned full name is empty.
    return ImportSheetFile(
        Doc(), GetPrompt(), path, texts, 131, [this](const SheetReader& sheet, int row, UndoList&) {
            const JiaoshiBanjiTable& rooms = Doc().current.tables.JiaoshiBanjiInfo;
            const QString id = CleanedCell(sheet, row, 1);
            if (id.isEmpty() || rooms.FindById(id) < 0) return RowOutcome::kSkipped;
            jgJiaoshiBanjiInfo room = rooms.GetById(id);
            room.quancheng = CleanedCell(sheet, row, 2);
            if (room.quancheng.isEmpty()) return RowOutcome::kSkipped;
            room.Jiancheng = CleanedCell(sheet, row, 3);
            // A negative capacity is clamped, so a cell holding -5 stores 0.
            room.num = std::max(0, VariantToInt(sheet.Cell(row, 4)));
            return Doc().ModifyJiaoshiBanjiInfo(room, 0) ? RowOutcome::kTaken : RowOutcome::kSkipped;
        });
}

}  // namespace quorvan
