/*
 * Lists research groups and maps the form's add, modify and delete actions onto the document
 * through the NamedRecordPresenter flow. The shared flow checks the selection and asks its
 * questions with the texts below, consulting HasId, BaselineHasId, HasName and StoredName. Each
 * action only supplies the lambda that writes or removes the group record.
 */
#include "forms/basic/presenters/jiaoyan_form.h"

#include "document/course_doc.h"

namespace quorvan {

QList<FormColumn> JiaoyanFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120}, {QStringLiteral("名称"), 120}};
}

QList<FormRow> JiaoyanFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const auto& groups = Doc().current.tables.JiaoyanzuInfo.ById();
    // Iterating ById() backwards gives descending id order. Rows carry only the id and full name
    // and are keyed by id.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        rows.append({it->id, {it->id, it->quancheng}, {}});
    return rows;
}

const NamedFormTexts& JiaoyanFormPresenter::Texts() const {
    static const NamedFormTexts texts{
        QStringLiteral("此教研组名已存在是否继续添加?\n请尽量不要有重复的教研组名."),
        QStringLiteral("教研组名称为空是否继续添加?"),
        QStringLiteral("请在列表中选中一个教研组!"),
        QStringLiteral("因为不能同时更改两个以上的教研组信息,所以修改信息只能选中一个教研组!"),
        QStringLiteral("此教研组名已存在是否继续修改?\n请尽量不要有重复的教研组名."),
        QStringLiteral("请在列表中至少选中一个教研组!"),
        QStringLiteral("删除教研组会删除与之相关的相关的教师!\n是否继续?")};
    return texts;
}

bool JiaoyanFormPresenter::HasId(const QString& id) const {
    return Doc().current.tables.JiaoyanzuInfo.FindById(id) >= 0;
}
bool JiaoyanFormPresenter::BaselineHasId(const QString& id) const {
    return Doc().saved.tables.JiaoyanzuInfo.FindById(id) >= 0;
}
bool JiaoyanFormPresenter::HasName(const QString& fullName) const {
    return Doc().current.tables.JiaoyanzuInfo.LowerBoundByName(fullName) >= 0;
}
QString JiaoyanFormPresenter::StoredName(const QString& id) const {
    return Doc().current.tables.JiaoyanzuInfo.GetById(id).quancheng;
}

bool JiaoyanFormPresenter::Add(const QString& name, const QString& shortName) {
    return AddNamed(name, shortName, [&](const NamedEdits& e) {
        // The record's leading field is always set to 1 on add.
        Doc().AddJiaoyanInfo(jgJiaoyanInfo{1, e.id, e.fullName, e.shortName}, 1);
    });
}

bool JiaoyanFormPresenter::Modify(const QStringList& selected, const QString& name,
                                  const QString& shortName) {
    return ModifyNamed(selected, name, shortName, [&](const NamedEdits& e) {
        // The record is rebuilt from the edits rather than read back, so its leading field becomes
        // 1 whatever it held before.
        Doc().ModifyJiaoyanInfo(jgJiaoyanInfo{1, e.id, e.fullName, e.shortName}, 1);
    });
}

bool JiaoyanFormPresenter::Delete(const QStringList& selected) {
    return DeleteNamed(
        selected,
        [&](const QString& id) {
            // DeleteNamed has already dropped ids no longer present, so GetById only sees existing
            // groups. Hint 20 follows all removals.
            Doc().DeleteJiaoyanInfo(1, Doc().current.tables.JiaoyanzuInfo.GetById(id));
        },
        20);
}

}  // namespace quorvan
