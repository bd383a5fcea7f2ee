/*
 * Supplies the room-kind texts and JiaoshiInfo lookups that NamedRecordPresenter's add, modify and
 * delete flow asks for. Add, Modify and Delete each pass lambdas that build a jgJiaoshiInfo from
 * the id and names the base hands over plus the typed room count, or that remove the selected
 * kind. A room count of zero or less is refused with a message before any name is cleaned. Modify
 * also asks before a kind's count shrinks.
 */
#include "forms/basic/presenters/room_kind_form.h"

#include "document/course_doc.h"

namespace quorvan {

QList<FormColumn> RoomKindFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("间数"), 80}};
}

QList<FormRow> RoomKindFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const auto& kinds = Doc().current.tables.JiaoshiInfo.ById();
    // Walks ById backwards, so rows appear in the reverse of that container's order.
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        rows.append({it->id, {it->id, it->quancheng, it->Jiancheng, QString::number(it->num)}, {}});
    }
    return rows;
}

const NamedFormTexts& RoomKindFormPresenter::Texts() const {
    // The texts follow NamedFormTexts' field order, and the first text is duplicateOnAdd.
    static const NamedFormTexts texts{
        QStringLiteral("此教室(类别)名已存在是否继续添加?\n请尽量不要有重复的教室(类别)名."),
        QStringLiteral("教室(类别)名称为空是否继续添加?"),
        QStringLiteral("请在列表中选中一个教室(类别)!"),
        QStringLiteral("因为不能同时更改两个以上的教室(类别)信息,所以修改信息只能选中一个教室(类别)!"),
        QStringLiteral("此教室(类别)名已存在是否继续修改?\n请尽量不要有重复的教室(类别)名."),
        QStringLiteral("请在列表中至少选中一个教室(类别)!"),
        QStringLiteral("删除教室(类别)会删除与之相关的班级信息 选课 约束限制 已经排好的课程等!\n是否继续?")};
    return texts;
}

bool RoomKindFormPresenter::HasId(const QString& id) const {
    return Doc().current.tables.JiaoshiInfo.FindById(id) >= 0;
}
bool RoomKindFormPresenter::BaselineHasId(const QString& id) const {
    // Looks in the saved tables, so AddNamed does not hand out an id that the saved baseline still
    // holds.
    return Doc().saved.tables.JiaoshiInfo.FindById(id) >= 0;
}
bool RoomKindFormPresenter::HasName(const QString& fullName) const {
    return Doc().current.tables.JiaoshiInfo.LowerBoundByName(fullName) >= 0;
}
QString RoomKindFormPresenter::StoredName(const QString& id) const {
    return Doc().current.tables.JiaoshiInfo.GetById(id).quancheng;
}

bool RoomKindFormPresenter::CountAboveZero(int roomCount) const {
    if (roomCount > 0) return true;
    Tell(QStringLiteral("班级数必须大于0"));
    return false;
}

bool RoomKindFormPresenter::Add(const QString& fullName, const QString& shortName, int roomCount) {
    return AddNamed(
        fullName, shortName,
        [&](const NamedEdits& e) {
            // The lambdas capture roomCount by reference, which holds because AddNamed calls them
            // before Add returns.
            Doc().AddJiaoshiInfo(jgJiaoshiInfo{roomCount, e.id, e.fullName, e.shortName}, 1);
        },
        [&] { return CountAboveZero(roomCount); });
}

bool RoomKindFormPresenter::Modify(const QStringList& selected, const QString& fullName,
                                   const QString& shortName, int roomCount) {
    return ModifyNamed(
        selected, fullName, shortName,
        [&](const NamedEdits& e) {
            Doc().ModifyJiaoshiInfo(1, jgJiaoshiInfo{roomCount, e.id, e.fullName, e.shortName});
        },
        [&] { return CountAboveZero(roomCount); },
        [&](const QString& id) {
            // Asks only when the count shrinks: stored 5 and typed 3 asks, while typed 5 or 7 goes
            // straight on.
            return roomCount >= Doc().current.tables.JiaoshiInfo.GetById(id).num ||
                   Ask(QStringLiteral("发现班级数小于之前的值,如果更新会删除大于当前值(班级序号)的所以班级,"
                                      "级相关班级的其它数据!\r\n是否继续?"));
        });
}

bool RoomKindFormPresenter::Delete(const QStringList& selected) {
    // The 126 passed as DeleteNamed's final hint is sent after the last removal.
    return DeleteNamed(
        selected,
        [&](const QString& id) { Doc().DeleteJiaoshiInfo(1, Doc().current.tables.JiaoshiInfo.GetById(id)); },
        126);
}

}  // namespace quorvan
