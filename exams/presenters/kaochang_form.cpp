/*
 * Lists exam rooms keyed by id and checks each name before a room is added or renamed. Add and
 * Import differ in which ids count as taken: Add checks only the current room table, while Import
 * also checks the table from the document's last save.
 */
#include "exams/presenters/kaochang_form.h"

#include "document/course_doc.h"
#include "exchange/imports/exam_sheet_exchange.h"

namespace quorvan {

QList<FormColumn> KaochangFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 100, SortKind::kPinyin}, {QStringLiteral("名称"), 100, SortKind::kPinyin}};
}

QList<FormRow> KaochangFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    for (const jgKaochangInfo& room : Doc().current.tables.KaochangInfo.ItemsById())
        rows.append({room.id, {room.id, room.name}, {}});
    return rows;
}

// An empty name, or one any room already has, is refused with a message, and the caller stops on
// true; renaming a room to its own name is refused too.
bool KaochangFormPresenter::RefuseName(const QString& name) const {
    if (name.isEmpty()) {
        Tell(QStringLiteral("请输入考场名称!"));
        return true;
    }
    if (FindKaochangInfoByName(Doc().current.tables.KaochangInfo, name) >= 0) {
        Tell(QStringLiteral("您输入的考场名称已经存在!"));
        return true;
    }
    return false;
}

bool KaochangFormPresenter::Add(const QString& name) {
    if (RefuseName(name)) return false;
    const KaochangInfoTable& rooms = Doc().current.tables.KaochangInfo;
    // The predicate marks an id as taken when the current room table holds it; an empty result
    // means none was free, and nothing is added.
    const QString id = AllocateId(999, [&](const QString& i) { return FindKaochangInfoById(rooms, i) >= 0; });
    if (id.isEmpty()) {
        Tell(ExamText::kIdLimit);
        return false;
    }
    Doc().AddKaochangInfo({0, id, name}, 1);
    return true;
}

bool KaochangFormPresenter::Rename(const QStringList& selected, const QString& name) {
    QString id;
    if (!RequireOne(selected, QStringLiteral("请在列表中选中一个考场!"),
                    QStringLiteral("因为不能同时更改两个以上的考场信息,所以修改信息只能选中一个考场!"), id))
        return false;
    if (RefuseName(name)) return false;
    // The record is fetched by the selected row's id and passed back whole with only its name
    // changed.
    jgKaochangInfo room = GetKaochangInfoById(Doc().current.tables.KaochangInfo, id);
    room.name = name;
    Doc().ModifyKaochangInfo(room, 1);
    return true;
}

bool KaochangFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(ExamText::kSelectRows);
        return false;
    }
    if (!Warn(QStringLiteral("删除考场会删除与之相关的项目--考场、 排好的监考表等!\n是否继续?")))
        return false;
    // Each room is looked up afresh in the current table before its deletion with 0, and hint 207
    // then announces all of them together.
    for (const QString& id : selected)
        Doc().DeleteKaochangInfo(GetKaochangInfoById(Doc().current.tables.KaochangInfo, id), 0);
    Doc().UpdateAllViews(207);
    return true;
}

SheetModel KaochangFormPresenter::ExportSheet() const {
    SheetModel sheet = NewExchangeSheet();
    sheet.SetText(1, 1, QStringLiteral("考场名称"));
    sheet.SetColumnWidth(1, 1, 12);
    int row = 1;
    for (const jgKaochangInfo& room : Doc().current.tables.KaochangInfo.ItemsById())
        sheet.SetText(++row, 1, room.name);
    FrameExchangeBlock(sheet, row, 1, {0x000000, SheetHAlign::kCenter, SheetVAlign::kTop, std::nullopt});
    return sheet;
}

int KaochangFormPresenter::Import(const QString& path) {
    CCourseDoc& doc = Doc();
    // saved is taken once before any row is read; an id held by the current table or by that saved
    // copy counts as taken, so rooms added here avoid both.
    const KaochangInfoTable saved = doc.GetSavedKaochangInfo();
    return RunExchangeImport(
        doc, GetPrompt(), path, 206,
        [](int added, int present) {
            return QStringLiteral("共导入成功%1位考场\r\n有%2位考场已有").arg(added).arg(present);
        },
        [&](const SheetReader& sheet, int row, ExchangeTally& tally) {
            const QString name = CleanName(ExchangeCellText(sheet, row, 1));
            if (name.isEmpty()) return;
            const KaochangInfoTable& rooms = doc.current.tables.KaochangInfo;
            if (FindKaochangInfoByName(rooms, name) >= 0) return tally.Present();
            const QString id = AllocateId(999, [&](const QString& i) {
                return FindKaochangInfoById(rooms, i) >= 0 || FindKaochangInfoById(saved, i) >= 0;
            });
            // Running out of ids is reported to the tally instead of the row being skipped
            // quietly.
            if (id.isEmpty()) return tally.OutOfIds();
            const jgKaochangInfo room{0, id, name};
            doc.AddKaochangInfo(room, 0);
            tally.Added([&doc, room] { doc.DeleteKaochangInfo(room, 0); });
        });
}

}  // namespace quorvan
