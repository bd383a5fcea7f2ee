/*
 * Supplies the leave-type form's fixed texts and its document calls through one static description
 * shared by every presenter, and turns the document's leave types into pick-list rows and a list
 * of ticked ids back into a set. The rows and the set are both read from
 * `doc.current.tables.QingjiaXingzhi`, so they follow the document as it is when called.
 */
#include "substitute/presenters/qingjia_xingzhi_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/text_util.h"

namespace quorvan {

const CoefficientKindForm& QingjiaXingzhiForm() {
    // Built once, on the first call; every later call returns the same instance, and its lambdas
    // forward the form's add, modify and delete straight to the document.
    static const CoefficientKindForm form{
        QStringLiteral("请假性质"),
        kHintQingjiaAdded,
        {QStringLiteral("此请假性质名已存在是否继续添加?\n请尽量不要有重复的请假性质名."),
         QStringLiteral("请假性质名称为空是否继续添加?"), QStringLiteral("请在列表中选中一个请假性质!"),
         QStringLiteral("因为不能同时更改两个以上的请假性质信息,所以修改信息只能选中一个请假性质!"),
         QStringLiteral("此请假性质名已存在是否继续修改?\n请尽量不要有重复的请假性质名."),
         QStringLiteral("请在列表中至少选中一个请假性质!"),
         QStringLiteral("删除请假性质会删除与之相关的相关的代课内容!\n是否继续?")},
        [](const DocTables& tables) -> const BanzhurenTypeSet& { return tables.QingjiaXingzhi; },
        [](CCourseDoc& doc, const jgQingjiaXingzhi& kind) { doc.AddQingjiaXingzhi(1, kind); },
        [](CCourseDoc& doc, const jgQingjiaXingzhi& kind) { doc.ModifyQingjiaXingzhi(kind, 1); },
        [](CCourseDoc& doc, const jgQingjiaXingzhi& kind) { doc.DeleteQingjiaXingzhi(1, kind); }};
    return form;
}

QString QingjiaXingzhiFormPresenter::CleanTyped(const QString& text) const { return StripC1(Trimmed(text)); }

QList<QingjiaPickRow> QingjiaPickRows(const CCourseDoc& doc, const QingjiaXingzhiSet& ticked) {
    QList<QingjiaPickRow> rows;
    const auto& kinds = doc.current.tables.QingjiaXingzhi.ById();
    // Walks the by-id list from its end, so the rows come out in the reverse of that list's order;
    // a row is ticked when `ticked` holds the same id.
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) rows.append({*it, ticked.FindById(it->id) >= 0});
    return rows;
}

QingjiaXingzhiSet TickedQingjia(const CCourseDoc& doc, const QStringList& tickedIds) {
    QingjiaXingzhiSet set;
    const QingjiaXingzhiSet& kinds = doc.current.tables.QingjiaXingzhi;
    for (const QString& id : tickedIds) {
        // An id the document no longer holds is dropped rather than added, so the returned set
        // never names a type the document lacks.
        if (kinds.FindById(id) >= 0) set.Add(kinds.GetById(id));
    }
    return set;
}

}  // namespace quorvan
