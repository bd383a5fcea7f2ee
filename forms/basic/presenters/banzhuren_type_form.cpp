/*
 * Supplies the head-teacher kind form's hooks to the named-record base: its four columns, rows
 * built from the current kind table, the texts of its questions and notices, and lookups by id and
 * name in the current and saved tables. Add, Modify and Delete leave their checks to AddNamed,
 * ModifyNamed and DeleteNamed and pass a callback that writes to the document, so the document
 * changes only once those checks let the command go on.
 */
#include "forms/basic/presenters/banzhuren_type_form.h"

#include "document/course_doc.h"

namespace quorvan {

QList<FormColumn> BanzhurenTypeFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("每节课(元)"), 150}};
}

QList<FormRow> BanzhurenTypeFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    // Walking ById backwards gives descending id order; the fourth cell shows the amount with two
    // decimals, so 12.5 appears as "12.50".
    const auto& kinds = Doc().current.tables.banzhuren_type.ById();
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        rows.append(
            {it->id, {it->id, it->quancheng, it->Jiancheng, QString::asprintf("%.2f", it->xishu)}, {}});
    }
    return rows;
}

const NamedFormTexts& BanzhurenTypeFormPresenter::Texts() const {
    // Built once on first use and shared by every presenter of this form; the entries follow the
    // field order of NamedFormTexts.
    static const NamedFormTexts texts{
        QStringLiteral("此班主任类别名已存在是否继续添加?\n请尽量不要有重复的班主任类别名."),
        QStringLiteral("班主任类别名称为空是否继续添加?"),
        QStringLiteral("请在列表中选中一个班主任类别!"),
        QString(),
        QStringLiteral("此班主任类别名已存在是否继续修改?\n请尽量不要有重复的班主任类别名."),
        QStringLiteral("请在列表中至少选中一个班主任类别!"),
        QStringLiteral("您真的要删除选中的数据吗?")};
    return texts;
}

bool BanzhurenTypeFormPresenter::HasId(const QString& id) const {
    return Doc().current.tables.banzhuren_type.FindById(id) >= 0;
}
bool BanzhurenTypeFormPresenter::BaselineHasId(const QString& id) const {
    return Doc().saved.tables.banzhuren_type.FindById(id) >= 0;
}
bool BanzhurenTypeFormPresenter::HasName(const QString& fullName) const {
    return Doc().current.tables.banzhuren_type.LowerBoundByName(fullName) >= 0;
}
QString BanzhurenTypeFormPresenter::StoredName(const QString& id) const {
    return Doc().current.tables.banzhuren_type.GetById(id).quancheng;
}

double BanzhurenTypeFormPresenter::AmountOf(const QString& id) const {
    return Doc().current.tables.banzhuren_type.GetById(id).xishu;
}

bool BanzhurenTypeFormPresenter::Add(const QString& fullName, const QString& shortName, double amount) {
    return AddNamed(fullName, shortName, [&](const NamedEdits& e) {
        // The record takes the typed amount together with the id and names that AddNamed hands
        // over in NamedEdits.
        Doc().AddBanzhurenType(jgbanzhuren_type{amount, e.id, e.fullName, e.shortName}, 1);
    });
}

bool BanzhurenTypeFormPresenter::Modify(const QStringList& selected, const QString& fullName,
                                        const QString& shortName, double amount) {
    return ModifyNamed(selected, fullName, shortName, [&](const NamedEdits& e) {
        Doc().ModifyBanzhurenType(jgbanzhuren_type{amount, e.id, e.fullName, e.shortName}, 1);
    });
}

// mid(0, 1) passes on at most the first selected id, so further selections are ignored and an
// empty selection stays empty for DeleteNamed to handle.
bool BanzhurenTypeFormPresenter::Delete(const QStringList& selected) {
    // The list selects one row.
    return DeleteNamed(
        selected.mid(0, 1),
        [&](const QString& id) {
            // The record is fetched from the current table by id before the document deletes it;
            // the hint 259 given to DeleteNamed lies inside the 258 to 260 range on which
            // RefillsListOn rebuilds the list.
            Doc().DeleteBanzhurenType(1, Doc().current.tables.banzhuren_type.GetById(id));
        },
        259);
}

}  // namespace quorvan
