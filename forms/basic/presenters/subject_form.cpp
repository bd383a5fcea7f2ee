/*
 * Presents the subject table of the document's current state as list rows, status counts and box
 * values, and turns the form's commands into document calls. Reads go to Doc().current. Id
 * allocation also checks Doc().saved, so an id still held by the saved state is not handed out
 * again. Add, Modify and the import write through AddSubjectInfo and ModifySubjectInfo; Delete
 * goes through the base class's DeleteNamed with the subject deletion hint. Sorting reorders the
 * rows already built, so it acts on whatever the last refill, filtered or not, produced.
 */
#include "forms/basic/presenters/subject_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/code_texts.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"

namespace quorvan {

namespace {

// Typed and imported ids are cut to this many characters after cleaning, so "1234" becomes "123".
constexpr int kSubjectIdChars = 3;

// The sort state every subject form of the run shares: the first click sorts descending.
SharedColumnSort& SharedSubjectSort() {
    // A function-local static, so every presenter of the run reads and advances the same click
    // state; a second subject form continues the direction the first one left.
    static SharedColumnSort state;
    return state;
}

}  // namespace

QList<FormColumn> SubjectFormPresenter::Columns() const {
    return {{QStringLiteral("ID"), 120},
            {QStringLiteral("全称"), 120},
            {QStringLiteral("简称"), 120},
            {QStringLiteral("类型"), 120},
            {QStringLiteral("系数"), 120}};
}

bool SubjectFormPresenter::RefillsListOn(int hint) const {
    // An inclusive range: any hint whose value lies between the two subject constants refills the
    // list.
    return hint >= kHintSubjectAdded && hint <= kHintSubjectModified;
}

QList<std::pair<int, QString>> SubjectFormPresenter::Kinds() {
    QList<std::pair<int, QString>> kinds;
    // The fixed codes 1 to 4 with their display text; Add and Modify refuse any other value.
    for (int kind = 1; kind <= 4; ++kind) kinds.append({kind, CourseKindText(kind)});
    return kinds;
}

QList<FormRow> SubjectFormPresenter::BuildRows() const {
    const QList<jgSubjectInfo>& subjects = Doc().current.tables.SubjectInfo.ById();
    QList<FormRow> rows;
    // Walking ById backwards gives descending id order; the row key is the id, so selections
    // report ids.
    for (auto it = subjects.rbegin(); it != subjects.rend(); ++it) {
        if (!MatchesNameFilter(it->quancheng, filter_)) continue;
        rows.append({it->id,
                     {it->id, it->quancheng, it->Jiancheng, CourseKindText(it->type),
                      QString::asprintf("%.2f", it->rentoufei_xishu)},
                     {}});
    }
    return rows;
}

void SubjectFormPresenter::SortBy(int column) {
    // Out-of-range columns are ignored; every column sorts by the pinyin of its text, ID and 系数
    // included, so coefficients are ordered as text.
    if (column < 0 || column >= Columns().size()) return;
    SortRows(MutableRows(), column, SortKind::kPinyin, SharedSubjectSort().Click(column));
}

void SubjectFormPresenter::Query(const QString& filter) {
    filter_ = filter;
    Refill();
    // Clearing right after the refill limits the filter to this one refill; any later refill
    // rebuilds the full list.
    filter_.clear();
}

QString SubjectFormPresenter::StatusText() const {
    const QList<jgSubjectInfo>& subjects = Doc().current.tables.SubjectInfo.ById();
    // Index 0 is unused so each kind indexes its own slot; subjects of any other kind count only
    // in the total. E.g. kinds {1, 1, 2, 7} give 4 subjects, 2 正课, 1 早读, 0 晚自习, 0 自习.
    int counts[5] = {};
    for (const jgSubjectInfo& subject : subjects) {
        if (subject.type >= 1 && subject.type <= 4) ++counts[subject.type];
    }
    return QStringLiteral("当前共有 %1 个科目,其中正课 %2 个,早读 %3 个,晚自习 %4 个,自习 %5 个。")
        .arg(subjects.size())
        .arg(counts[1])
        .arg(counts[2])
        .arg(counts[3])
        .arg(counts[4]);
}

SubjectEdits SubjectFormPresenter::EditsOf(const QString& id) const {
    const jgSubjectInfo subject = Doc().current.tables.SubjectInfo.GetById(id);
    return {subject.quancheng, subject.Jiancheng, subject.type, subject.rentoufei_xishu};
}

const NamedFormTexts& SubjectFormPresenter::Texts() const {
    static const NamedFormTexts texts{
        QStringLiteral("此科目名已存在是否继续添加?\n请尽量不要有重复的科目名."),
        QString(),
        QStringLiteral("请在列表中选中一个科目!"),
        QStringLiteral("因为不能同时更改两个以上的科目信息,所以修改信息只能选中一个科目!"),
        QStringLiteral("此科目名已存在是否继续修改?\n请尽量不要有重复的科目名."),
        QStringLiteral("请在列表中至少选中一个科目!"),
        QStringLiteral("删除科目会删除与之相关的选课 约束限制 已经排好的课程等!\n是否继续?")};
    return texts;
}

bool SubjectFormPresenter::HasId(const QString& id) const {
    return Doc().current.tables.SubjectInfo.FindById(id) >= 0;
}
bool SubjectFormPresenter::BaselineHasId(const QString& id) const {
    // Checks the saved state, so an id missing from the current table but present there still
    // counts as taken when Add allocates one.
    return Doc().saved.tables.SubjectInfo.FindById(id) >= 0;
}
bool SubjectFormPresenter::HasName(const QString& fullName) const {
    return Doc().current.tables.SubjectInfo.ContainsName(fullName);
}
QString SubjectFormPresenter::StoredName(const QString& id) const {
    return Doc().current.tables.SubjectInfo.GetById(id).quancheng;
}

bool SubjectFormPresenter::Add(int kind, const QString& fullName, const QString& shortName,
                               double coefficient, bool autoId, const QString& typedId) {
    if (kind < 1 || kind > 4) {
        Tell(QStringLiteral("请选择科目类型!"));
        return false;
    }
    jgSubjectInfo subject;
    if (autoId) {
        // AllocateId gets 999 and a taken-test over both the current and saved tables; an empty
        // result means no free id remained.
        subject.id = AllocateId(999, [this](const QString& id) { return HasId(id) || BaselineHasId(id); });
        if (subject.id.isEmpty()) {
            Tell(QStringLiteral("科目ID不够用了,请删除一些不用的科目."));
            return false;
        }
    } else {
        subject.id = CleanName(typedId).left(kSubjectIdChars);
        if (subject.id.isEmpty()) {
            Tell(QStringLiteral("您没有设置科目ID."));
            return false;
        }
        // A typed id is tested only against the current table, unlike an allocated one.
        if (HasId(subject.id)) {
            Tell(QStringLiteral("您要添加的科目ID已经存在了,请另外设置."));
            return false;
        }
    }
    subject.Jiancheng = CleanName(shortName);
    subject.quancheng = CleanName(fullName);
    subject.rentoufei_xishu = coefficient;
    subject.type = kind;
    // The subject is fully built before asking; a duplicate full name goes on only when the
    // question is answered yes.
    if (HasName(subject.quancheng) && !Ask(Texts().duplicateOnAdd)) return false;
    Doc().AddSubjectInfo(subject, 1);
    return true;
}

bool SubjectFormPresenter::Modify(const QStringList& selected, int kind, const QString& fullName,
                                  const QString& shortName, double coefficient) {
    const NamedFormTexts& texts = Texts();
    jgSubjectInfo subject;
    // RequireOne posts its own notice for zero or several selected rows and, on success, writes
    // the single id into subject.id.
    if (!RequireOne(selected, texts.selectOne, texts.selectOnlyOne, subject.id)) return false;
    if (kind < 1 || kind > 4) {
        Tell(QStringLiteral("请选择科目类型!"));
        return false;
    }
    if (!HasId(subject.id)) return false;  // the row's subject went away meanwhile
    subject.Jiancheng = CleanName(shortName);
    subject.quancheng = CleanName(fullName);
    subject.rentoufei_xishu = coefficient;
    subject.type = kind;
    const jgSubjectInfo stored = Doc().current.tables.SubjectInfo.GetById(subject.id);
    // Skipped when the name is unchanged, since the stored subject itself would match. This
    // question comes before the kind-change one, and a No to either leaves the document unchanged.
    if (HasName(subject.quancheng) && stored.quancheng != subject.quancheng && !Ask(texts.duplicateOnModify))
        return false;
    if (stored.type != kind &&
        !Ask(QStringLiteral("发现您要更改科目类别,如果更改科目类别会删除与之相关的课程设置。\r\n是否继续?")))
        return false;
    Doc().ModifySubjectInfo(1, subject);
    return true;
}

bool SubjectFormPresenter::Delete(const QStringList& selected) {
    // The lambda deletes the stored subject for one id; DeleteNamed receives it together with
    // kHintSubjectDeleted.
    return DeleteNamed(
        selected,
        [&](const QString& id) { Doc().DeleteSubjectInfo(1, Doc().current.tables.SubjectInfo.GetById(id)); },
        kHintSubjectDeleted);
}

SheetModel SubjectFormPresenter::ExportSheet() const {
    const SubjectInfoTable& subjects = Doc().current.tables.SubjectInfo;
    QList<SheetRow> rows;
    for (int i = 0; i < subjects.Count(); ++i) {
        // Rows follow the table's pinyin order, not the list's id order.
        const jgSubjectInfo subject = subjects.GetAtInPinyinOrder(i);
        rows.append({TextCell(subject.id), TextCell(subject.quancheng), TextCell(subject.Jiancheng),
                     TextCell(CourseKindText(subject.type)), NumberCell(subject.rentoufei_xishu)});
    }
    return BuildExportSheet({{QStringLiteral("ID"), 12},
                             {QStringLiteral("全称"), 12},
                             {QStringLiteral("简称"), 6},
                             {QStringLiteral("科目类型"), 15, false},
                             {QStringLiteral("系数"), 15, false}},
                            rows, 5);
}

int SubjectFormPresenter::ImportModify(const QString& path) {
    // Columns are read as 1 id, 2 full name, 3 short name, 4 kind, 5 coefficient, the order
    // ExportSheet writes, so an exported sheet can be edited and read back.
    return ImportSheetFile(Doc(), GetPrompt(), path, {QStringLiteral("共导入修改成功%1个科目"), QString()},
                           kHintSubjectAdded, [this](const SheetReader& sheet, int r, UndoList&) {
                               jgSubjectInfo subject = Doc().current.tables.SubjectInfo.GetById(
                                   CleanedCell(sheet, r, 1).left(kSubjectIdChars));
                               // A row whose cleaned, cut id names no current subject is skipped;
                               // the import never adds a subject.
                               if (subject.id.isEmpty() || !HasId(subject.id)) return RowOutcome::kSkipped;
                               subject.quancheng = CleanedCell(sheet, r, 2);
                               if (subject.quancheng.isEmpty()) return RowOutcome::kSkipped;
                               subject.Jiancheng = CleanedCell(sheet, r, 3);
                               int32_t kind = 0;
                               // A kind cell that does not parse skips the whole row.
                               if (!ParseCourseKind(VariantToText(sheet.Cell(r, 4)), kind))
                                   return RowOutcome::kSkipped;
                               // A cell holding a non-finite number skips the row instead of
                               // storing it as the coefficient.
                               if (HoldsNonFiniteNumber(sheet.Cell(r, 5))) return RowOutcome::kSkipped;
                               subject.rentoufei_xishu = VariantToDouble(sheet.Cell(r, 5));
                               Doc().ModifySubjectInfo(0, subject);
                               return RowOutcome::kTaken;
                           });
}

}  // namespace quorvan
