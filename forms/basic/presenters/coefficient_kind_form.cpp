/*
 * Describes two kind forms as data, each with a title, a first hint, its texts, a table accessor
 * and document callbacks, and drives both with one presenter that reads and writes whichever table
 * the chosen description names. The presenter keeps a reference to its description, which is why
 * each description is a function-local static that outlives every presenter. All lookups go
 * through form_.table, on the current or the saved tables, and all changes go through the add,
 * modify or remove callback once the NamedRecordPresenter checks have passed.
 */
#include "forms/basic/presenters/coefficient_kind_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

const CoefficientKindForm& BanzhurenTypeForm() {
    // Built once on first use; the entries follow the field order of NamedFormTexts, and this form
    // leaves its fourth text empty.
    static const CoefficientKindForm form{
        QStringLiteral("班主任类别"),
        kHintBanzhurenTypeAdded,
        {QStringLiteral("此班主任类别名已存在是否继续添加?\n请尽量不要有重复的班主任类别名."),
         QStringLiteral("班主任类别名称为空是否继续添加?"), QStringLiteral("请在列表中选中一个班主任类别!"),
         QString(), QStringLiteral("此班主任类别名已存在是否继续修改?\n请尽量不要有重复的班主任类别名."),
         QStringLiteral("请在列表中至少选中一个班主任类别!"), QStringLiteral("您真的要删除选中的数据吗?")},
        [](const DocTables& tables) -> const BanzhurenTypeSet& { return tables.banzhuren_type; },
        [](CCourseDoc& doc, const jgbanzhuren_type& kind) { doc.AddBanzhurenType(kind, 1); },
        [](CCourseDoc& doc, const jgbanzhuren_type& kind) { doc.ModifyBanzhurenType(kind, 1); },
        [](CCourseDoc& doc, const jgbanzhuren_type& kind) { doc.DeleteBanzhurenType(1, kind); }};
    return form;
}

const CoefficientKindForm& ZhichengForm() {
    static const CoefficientKindForm form{
        QStringLiteral("职称信息"),
        kHintZhichengAdded,
        {QStringLiteral("此职称信息名已存在是否继续添加?\n请尽量不要有重复的职称信息名."),
         QStringLiteral("职称信息名称为空是否继续添加?"), QStringLiteral("请在列表中选中一个职称信息!"),
         QStringLiteral("因为不能同时更改两个以上的职称信息信息,所以修改信息只能选中一个职称信息!"),
         QStringLiteral("此职称信息名已存在是否继续修改?\n请尽量不要有重复的职称信息名."),
         QStringLiteral("请在列表中至少选中一个职称信息!"), QStringLiteral("您真的要删除选中的数据吗?")},
        [](const DocTables& tables) -> const BanzhurenTypeSet& { return tables.zhicheng_info; },
        [](CCourseDoc& doc, const jgbanzhuren_type& title) { doc.AddZhichengInfo(title, 1); },
        [](CCourseDoc& doc, const jgbanzhuren_type& title) { doc.ModifyZhichengInfo(title, 1); },
        [](CCourseDoc& doc, const jgbanzhuren_type& title) { doc.DeleteZhichengInfo(1, title); }};
    return form;
}

CoefficientKindFormPresenter::CoefficientKindFormPresenter(CCourseDoc& doc, Prompt& prompt,
                                                           const CoefficientKindForm& form)
    : NamedRecordPresenter(doc, prompt), form_(form) {}

const BanzhurenTypeSet& CoefficientKindFormPresenter::Current() const {
    return form_.table(Doc().current.tables);
}

QList<FormColumn> CoefficientKindFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("每节课(元)"), 150}};
}

QList<FormRow> CoefficientKindFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const auto& kinds = Current().ById();
    // Walking ById backwards gives descending id order; the amount shows with two decimals, so 3
    // appears as "3.00".
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        rows.append(
            {it->id, {it->id, it->quancheng, it->Jiancheng, QString::asprintf("%.2f", it->xishu)}, {}});
    }
    return rows;
}

bool CoefficientKindFormPresenter::HasId(const QString& id) const { return Current().FindById(id) >= 0; }
bool CoefficientKindFormPresenter::BaselineHasId(const QString& id) const {
    // Applies the same accessor to the saved tables, so both id tests always look at the same kind
    // of table.
    return form_.table(Doc().saved.tables).FindById(id) >= 0;
}
bool CoefficientKindFormPresenter::HasName(const QString& fullName) const {
    return Current().LowerBoundByName(fullName) >= 0;
}
QString CoefficientKindFormPresenter::StoredName(const QString& id) const {
    return Current().GetById(id).quancheng;
}

double CoefficientKindFormPresenter::AmountOf(const QString& id) const { return Current().GetById(id).xishu; }

bool CoefficientKindFormPresenter::Add(const QString& fullName, const QString& shortName, double amount) {
    return AddNamed(fullName, shortName, [&](const NamedEdits& e) {
        // The amount comes first in the braces, ahead of the id and the two names from NamedEdits.
        form_.add(Doc(), jgbanzhuren_type{amount, e.id, e.fullName, e.shortName});
    });
}

bool CoefficientKindFormPresenter::Modify(const QStringList& selected, const QString& fullName,
                                          const QString& shortName, double amount) {
    return ModifyNamed(selected, fullName, shortName, [&](const NamedEdits& e) {
        form_.modify(Doc(), jgbanzhuren_type{amount, e.id, e.fullName, e.shortName});
    });
}

// Only the first selected id is passed on, and an empty selection stays empty for DeleteNamed. The
// hint addedHint + 1 is the deleted hint of the field's own comment and falls inside the range on
// which RefillsListOn rebuilds the list.
bool CoefficientKindFormPresenter::Delete(const QStringList& selected) {
    // The list selects one row.
    return DeleteNamed(
        selected.mid(0, 1), [&](const QString& id) { form_.remove(Doc(), Current().GetById(id)); },
        form_.addedHint + 1);
}

}  // namespace quorvan
