/*
 * Presents grades as list rows and turns the form's add, modify, delete, export and import
 * requests into document calls. The shared NamedRecordPresenter flow runs the selection checks, id
 * allocation and user questions. It calls back into HasId, BaselineHasId, HasName and StoredName,
 * which read the current or saved tables. Add, Modify and Delete each supply only the lambda that
 * writes or removes the record. Export and import go through the sheet helpers, and import adds
 * one grade per accepted row with an undo step for each.
 */
#include "forms/basic/presenters/grade_form.h"

#include "document/course_doc.h"
#include "exchange/imports/sheet_exchange.h"

namespace quorvan {

QList<FormColumn> GradeFormPresenter::Columns() const {
    // Row cells in BuildRows follow this column order: id, full name, short name, class count. The
    // id and class count sort as numbers and the names sort by pinyin.
    return {{QStringLiteral("ID"), 120, SortKind::kNumber},
            {QStringLiteral("全称"), 120, SortKind::kPinyin},
            {QStringLiteral("简称"), 120, SortKind::kPinyin},
            {QStringLiteral("班级数"), 80, SortKind::kNumber}};
}

QList<FormRow> GradeFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    const auto& grades = Doc().current.tables.GradeInfo.ById();
    rows.reserve(grades.size());
    // Walking ById() from its end gives the list's descending id order. Each row is keyed by its
    // id, which the selection then carries into Modify and Delete.
    for (auto it = grades.rbegin(); it != grades.rend(); ++it) {
        rows.append({it->id, {it->id, it->quancheng, it->Jiancheng, QString::number(it->banjinum)}, {}});
    }
    return rows;
}

const NamedFormTexts& GradeFormPresenter::Texts() const {
    // The seven strings are positional, so their order must follow the field order of
    // NamedFormTexts. They read as the duplicate-on-add, empty-name, select-one, only-one,
    // duplicate-on-modify, select-any and delete-warning texts. The object is static, so it is
    // built once and the returned reference stays valid.
    static const NamedFormTexts texts{
        QStringLiteral("此年级名已存在是否继续添加?\n请尽量不要有重复的年级名."),
        QStringLiteral("年级名称为空是否继续添加?"),
        QStringLiteral("请在列表中选中一个年级!"),
        QStringLiteral("因为不能同时更改两个以上的年级信息,所以修改信息只能选中一个年级!"),
        QStringLiteral("此年级名已存在是否继续修改?\n请尽量不要有重复的年级名."),
        QStringLiteral("请在列表中至少选中一个年级!"),
        QStringLiteral("删除年级会删除与之相关的班级信息 选课 约束限制 已经排好的课程等!\n是否继续?")};
    return texts;
}

bool GradeFormPresenter::HasId(const QString& id) const {
    return Doc().current.tables.GradeInfo.FindById(id) >= 0;
}
// Consulted during id allocation in AddNamed, so an id still held in the saved tables is not
// handed out again even after its grade left the current tables.
bool GradeFormPresenter::BaselineHasId(const QString& id) const {
    return Doc().saved.tables.GradeInfo.FindById(id) >= 0;
}
// ModifyNamed pairs this with StoredName, so keeping a grade's own name does not raise the
// duplicate question.
bool GradeFormPresenter::HasName(const QString& fullName) const {
    return Doc().current.tables.GradeInfo.LowerBoundByName(fullName) >= 0;
}
QString GradeFormPresenter::StoredName(const QString& id) const {
    return Doc().current.tables.GradeInfo.GetById(id).quancheng;
}

bool GradeFormPresenter::Add(const QString& fullName, const QString& shortName, int classCount,
                             bool createClasses) {
    return AddNamed(fullName, shortName, [&](const NamedEdits& e) {
        // Runs only after AddNamed has allocated the id and the user accepted any duplicate or
        // empty-name question; e carries the cleaned names.
        Doc().AddGradeInfo(createClasses ? 1 : 0, 1, jgGradeInfo{classCount, e.id, e.fullName, e.shortName});
    });
}

bool GradeFormPresenter::Modify(const QStringList& selected, const QString& fullName,
                                const QString& shortName) {
    return ModifyNamed(selected, fullName, shortName, [&](const NamedEdits& e) {
        // The class count is not edited here. It is read from the stored grade and written back
        // unchanged, while the id and names come from the edits.
        const jgGradeInfo stored = Doc().current.tables.GradeInfo.GetById(e.id);
        Doc().ModifyGradeInfo(1, jgGradeInfo{stored.banjinum, e.id, e.fullName, e.shortName});
    });
}

bool GradeFormPresenter::Delete(const QStringList& selected) {
    return DeleteNamed(
        selected,
        [&](const QString& id) { Doc().DeleteGradeInfo(1, Doc().current.tables.GradeInfo.GetById(id)); }, 6);
}

SheetModel GradeFormPresenter::ExportSheet() const {
    const GradeInfoTable& grades = Doc().current.tables.GradeInfo;
    QList<SheetRow> rows;
    for (int i = 0; i < grades.Count(); ++i) {
        // GetByPinyinAt yields the grades in pinyin order, not in the id order of the list.
        const jgGradeInfo grade = grades.GetByPinyinAt(i);
        rows.append({TextCell(grade.id), TextCell(grade.quancheng), TextCell(grade.Jiancheng),
                     NumberCell(grade.banjinum)});
    }
    // The fourth column has no heading and zero width but still carries the class count cells.
    return BuildExportSheet({{QStringLiteral("年级ID"), 12},
                             {QStringLiteral("全称"), 12},
                             {QStringLiteral("简称"), 6},
                             {QString(), 0, false}},
                            rows, 3);
}

int GradeFormPresenter::Import(const QString& path) {
    const ImportTexts texts{QStringLiteral("共导入修改成功%1个年级"), QString()};
    return ImportSheetFile(Doc(), GetPrompt(), path, texts, 5,
                           [this](const SheetReader& sheet, int row, UndoList& undo) {
                               // Sheet columns read are 1 for the id, 2 for the full name and 3
                               // for the short name. A row whose id is already held is skipped
                               // rather than overwriting that grade.
                               QString id = CleanedCell(sheet, row, 1);
                               if (!id.isEmpty() && HasId(id)) return RowOutcome::kSkipped;
                               const QString fullName = CleanedCell(sheet, row, 2);
                               if (fullName.isEmpty()) return RowOutcome::kSkipped;
                               if (id.isEmpty()) {
                                   // An empty id gets a free one tested only against the current
                                   // grades; when none is left the row reports kNoFreeId.
                                   id = AllocateId(999, [this](const QString& free) { return HasId(free); });
                                   if (id.isEmpty()) return RowOutcome::kNoFreeId;
                               }
                               // Imported grades start with a class count of 0.
                               const jgGradeInfo grade{0, id, fullName, CleanedCell(sheet, row, 3)};
                               Doc().AddGradeInfo(0, 1, grade);
                               // The undo step captures the grade by value and deletes exactly
                               // that record.
                               undo.push_back([this, grade] { Doc().DeleteGradeInfo(0, grade); });
                               return RowOutcome::kTaken;
                           });
}

}  // namespace quorvan
