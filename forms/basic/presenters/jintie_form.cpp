/*
 * Presents allowance kinds and carries out their add, modify, delete, export and import without
 * the shared named-record flow. Each action therefore does its own selection checks, id choice and
 * duplicate-name question. Edits arrive as JintieEdits, which EditsOf fills from a stored kind for
 * the form to show. New ids come from FreeId, which avoids ids held by either the current or the
 * saved kinds. Sorting state lives in sortColumn_ and descending_ and reorders the built rows in
 * place through MutableRows.
 */
#include "forms/basic/presenters/jintie_form.h"

#include "document/course_doc.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/code_texts.h"
#include "model/text_util.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"

namespace quorvan {

QList<FormColumn> JintieFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("类别"), 120},
            {QStringLiteral("每节(元"), 120}};
}

QList<FormRow> JintieFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const auto& kinds = Doc().current.tables.jintie_info.ById();
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it) {
        rows.append(
            {it->id,
             {it->id, it->name, it->Jiancheng, HoursKindText(it->type), QString::asprintf("%.2f", it->xishu)},
             {}});
    }
    return rows;
}

void JintieFormPresenter::SortBy(int column) {
    if (column < 0 || column >= Columns().size()) return;
    // Trace with the defaults (column 0, ascending): a first click on column 0 gives descending
    // and a second gives ascending. A later click on column 3 gives descending again.
    descending_ = column != sortColumn_ ? true : !descending_;
    sortColumn_ = column;
    // Every column, ids and amounts included, is compared as pinyin text.
    SortRows(MutableRows(), column, SortKind::kPinyin, descending_);
}

JintieEdits JintieFormPresenter::EditsOf(const QString& id) const {
    const jgjintie_info kind = Doc().current.tables.jintie_info.GetById(id);
    return {kind.name, kind.Jiancheng, kind.type, kind.xishu, kind.color};
}

QString JintieFormPresenter::FreeId() const {
    // An id counts as taken if either the current or the saved table has it, so ids of kinds
    // deleted since the last save stay unused.
    return AllocateId(999, [this](const QString& id) {
        return Doc().current.tables.jintie_info.FindById(id) >= 0 ||
               Doc().saved.tables.jintie_info.FindById(id) >= 0;
    });
}

bool JintieFormPresenter::HoursKindChosen(const JintieEdits& edits) const {
    // -1 means no hours kind was chosen; any non-negative value passes.
    if (edits.hoursKind >= 0) return true;
    Tell(QStringLiteral("请选择津贴类别!"));
    return false;
}

bool JintieFormPresenter::Add(const JintieEdits& edits, bool autoId, const QString& typedId) {
    // The hours kind is checked before any id work, so an unchosen kind is reported first.
    if (!HoursKindChosen(edits)) return false;
    jgjintie_info kind;
    if (autoId) {
        kind.id = FreeId();
        if (kind.id.isEmpty()) {
            Tell(QStringLiteral("津贴ID不够用了,请删除一些不用的津贴."));
            return false;
        }
    } else {
        // A typed id is cleaned and cut to its first three characters, so "1234" becomes "123".
        // The existence check then uses the shortened id.
        kind.id = CleanName(typedId).left(3);
        if (kind.id.isEmpty()) {
            Tell(QStringLiteral("您没有设置津贴ID."));
            return false;
        }
        if (Doc().current.tables.jintie_info.FindById(kind.id) >= 0) {
            Tell(QStringLiteral("您要添加的津贴ID已经存在了,请另外设置."));
            return false;
        }
    }
    kind.Jiancheng = CleanName(edits.shortName);
    kind.name = CleanName(edits.fullName);
    kind.xishu = edits.amount;
    kind.color = edits.color;
    kind.type = edits.hoursKind;
    // A repeated name is accepted only after the user confirms; declining leaves the table
    // unchanged.
    if (Doc().current.tables.jintie_info.LowerBoundByName(kind.name) >= 0 &&
        !Ask(QStringLiteral("此津贴名已存在是否继续添加?\n请尽量不要有重复的津贴名."))) {
        return false;
    }
    Doc().AddJintieInfo(kind, 1);
    return true;
}

bool JintieFormPresenter::Modify(const QStringList& selected, const JintieEdits& edits) {
    QString id;
    // RequireOne rejects empty and multiple selections with these two messages and yields the
    // single id.
    if (!RequireOne(selected, QStringLiteral("请在列表中选中一个津贴!"),
                    QStringLiteral("因为不能同时更改两个以上的津贴信息,所以修改信息只能选中一个津贴!"), id)) {
        return false;
    }
    if (!HoursKindChosen(edits)) return false;
    const JintieInfoTable& kinds = Doc().current.tables.jintie_info;
    // A kind removed since the list was built makes Modify fail without a message.
    if (kinds.FindById(id) < 0) return false;
    jgjintie_info kind;
    kind.id = id;
    kind.Jiancheng = CleanName(edits.shortName);
    kind.name = CleanName(edits.fullName);
    kind.xishu = edits.amount;
    kind.color = edits.color;
    kind.type = edits.hoursKind;
    // The question is skipped when the name equals the stored kind's name, so keeping a kind's own
    // name never asks.
    if (kinds.LowerBoundByName(kind.name) >= 0 && kinds.GetById(id).name != kind.name &&
        !Ask(QStringLiteral("此津贴名已存在是否继续修改?\n请尽量不要有重复的津贴名."))) {
        return false;
    }
    return Doc().ModifyJintieInfo(kind, 1);
}

bool JintieFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一个津贴!"));
        return false;
    }
    // The warning comes before any lookup, and declining leaves every kind in place.
    if (!Warn(QStringLiteral("删除津贴会删除与之相关的选课 约束限制 已经排好的课程等!\n是否继续?")))
        return false;
    // Records are resolved before any deletion, so the lookups never see a shrinking table. Ids
    // not found are skipped.
    QList<jgjintie_info> doomed;
    for (const QString& id : selected) {
        const int at = Doc().current.tables.jintie_info.FindById(id);
        if (at >= 0) doomed << Doc().current.tables.jintie_info.GetAt(at);
    }
    for (const jgjintie_info& kind : doomed) Doc().DeleteJintieInfo(1, kind);
    Doc().UpdateAllViews(256);
    return true;
}

SheetModel JintieFormPresenter::ExportSheet() const {
    const JintieInfoTable& kinds = Doc().current.tables.jintie_info;
    QList<SheetRow> rows;
    for (int i = 0; i < kinds.Count(); ++i) {
        // Kinds are exported in pinyin order, with the kind as text and the amount as a number
        // cell.
        const jgjintie_info kind = kinds.GetByPinyinAt(i);
        rows.append({TextCell(kind.id), TextCell(kind.name), TextCell(kind.Jiancheng),
                     TextCell(HoursKindText(kind.type)), NumberCell(kind.xishu)});
    }
    return BuildExportSheet({{QStringLiteral("ID"), 12},
                             {QStringLiteral("全称"), 12},
                             {QStringLiteral("简称"), 6, false},
                             {QStringLiteral("津贴类型"), 15},
                             {QStringLiteral("每节(元)"), 15, false}},
                            rows, 5);
}

int JintieFormPresenter::Import(const QString& path) {
    const ImportTexts texts{QStringLiteral("共导入修改成功%1个津贴信息"), QString()};
    return ImportSheetFile(
        Doc(), GetPrompt(), path, texts, 255, [this](const SheetReader& sheet, int row, UndoList& undo) {
            jgjintie_info kind;  // the default colour
            // Sheet columns are 1 for the id (first three characters), 2 for the full name, 3 for
            // the short name, 4 for the kind text and 5 for the amount. An existing id skips the
            // row.
            kind.id = CleanedCell(sheet, row, 1).left(3);
            if (!kind.id.isEmpty() && Doc().current.tables.jintie_info.FindById(kind.id) >= 0)
                return RowOutcome::kSkipped;
            kind.name = CleanedCell(sheet, row, 2);
            if (kind.name.isEmpty()) return RowOutcome::kSkipped;
            kind.Jiancheng = CleanedCell(sheet, row, 3);
            // A row is skipped when its kind text does not parse or its amount cell holds a
            // non-finite number such as infinity.
            if (!ParseHoursKind(VariantToText(sheet.Cell(row, 4)), kind.type)) return RowOutcome::kSkipped;
            if (HoldsNonFiniteNumber(sheet.Cell(row, 5))) return RowOutcome::kSkipped;
            kind.xishu = VariantToDouble(sheet.Cell(row, 5));
            // A free id is taken only after every check has passed; when none is left the row
            // reports kNoFreeId.
            if (kind.id.isEmpty()) kind.id = FreeId();
            if (kind.id.isEmpty()) return RowOutcome::kNoFreeId;
            Doc().AddJintieInfo(kind, 0);
            // The undo step holds the added kind by value and deletes exactly that record.
            undo.push_back([this, kind] { Doc().DeleteJintieInfo(0, kind); });
            return RowOutcome::kTaken;
        });
}

}  // namespace quorvan
