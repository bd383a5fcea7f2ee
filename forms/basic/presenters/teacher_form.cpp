/*
 * Presents the teacher table of the document's current state as list rows, group and title box
 * entries and a status text, and turns form commands into document calls. Rows and the export show
 * groups and titles by looking up the stored ids in JiaoyanzuInfo and zhicheng_info, so hints
 * about those tables also refill this form. Add and Modify check the boxes, ask about duplicate or
 * empty names, then call AddTeacherInfo or ModifyTeacherInfo. Delete removes each selected teacher
 * and posts one deletion hint. The import only changes teachers already present, resolving group
 * and title names back to ids.
 */
#include "forms/basic/presenters/teacher_form.h"

#include <cmath>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"

namespace quorvan {

namespace {

// Typed ids are cut to this many characters after cleaning; imported ids are not cut.
constexpr int kTeacherIdChars = 4;
// The duplicate-name question of Add and Modify, asked with a warning icon; only Yes goes on.
const QString kSameTeacherName =
    QStringLiteral("此教师名称已存!!!\n教师名称最好不要重名,否则无法识别.\r\n\r\n是否继续?");
// Add asks it after cleaning the name, Modify on the raw typed name.
const QString kEmptyTeacherName = QStringLiteral("教师名称为空是否继续添加?");

SharedColumnSort& SharedTeacherSort() {
    static SharedColumnSort state{1, true};
    return state;
}

// Serves both the research group and the secondary group, since both hold ids from JiaoyanzuInfo;
// an empty id yields an empty text without a lookup.
QString GroupName(const DocTables& tables, const QString& id) {
    return id.isEmpty() ? QString() : tables.JiaoyanzuInfo.GetById(id).quancheng;
}
QString TitleName(const DocTables& tables, const QString& id) {
    return tables.zhicheng_info.FindById(id) >= 0 ? tables.zhicheng_info.GetById(id).quancheng : QString();
}

}  // namespace

QString TeacherFormPresenter::BasePeriodsText(double value) {
    // E.g. 4.0 shows as "4", 4.5 as "4.50", 4.25 as "4.25".
    return QString::asprintf(value == std::floor(value) ? "%.0f" : "%.2f", value);
}

QList<FormColumn> TeacherFormPresenter::Columns() const {
    QList<FormColumn> columns;
    for (const char16_t* heading : {u"ID", u"姓名", u"简称", u"电话", u"教研组", u"次要分组", u"职称"})
        columns.append({QString::fromUtf16(heading), 120, SortKind::kPinyin});
    // Base periods sort as numbers, so "10" comes after "9"; the other seven columns sort by
    // pinyin.
    columns.append({QStringLiteral("基本节数"), 120, SortKind::kDecimal});
    return columns;
}

bool TeacherFormPresenter::RefillsListOn(int hint) const {
    // The list shows group and title names, so it refills on those tables' hints as well as on
    // teacher hints; each range is inclusive.
    return (hint >= kHintTeacherAdded && hint <= kHintTeacherModified) || hint == kHintJiaoyanAdded ||
           hint == kHintJiaoyanModified || (hint >= kHintZhichengAdded && hint <= kHintZhichengModified);
}

bool TeacherFormPresenter::RefillsBoxesOn(int hint) const {
    // The boxes list groups and titles only, so teacher hints never refill them.
    return (hint >= kHintJiaoyanAdded && hint <= kHintJiaoyanModified) ||
           (hint >= kHintZhichengAdded && hint <= kHintZhichengModified);
}

QList<FormRow> TeacherFormPresenter::BuildRows() const {
    const DocTables& tables = Doc().current.tables;
    const QList<jgTeacherInfo>& teachers = tables.TeacherInfo.ById();
    QList<FormRow> rows;
    for (auto it = teachers.rbegin(); it != teachers.rend(); ++it) {
        if (!MatchesNameFilter(it->quancheng, filter_)) continue;
        const QString base = BasePeriodsText(it->jiben_num);
        rows.append({it->id,
                     {it->id, it->quancheng, it->Jiancheng, it->phone, GroupName(tables, it->jiaoyanzu),
                      GroupName(tables, it->grade), TitleName(tables, it->zhicheng), base},
                     {}});
    }
    return rows;
}

void TeacherFormPresenter::SortBy(int column) {
    const QList<FormColumn> columns = Columns();
    if (column < 0 || column >= columns.size()) return;
    // Unlike the subject form, each column sorts with its own kind from Columns().
    SortRows(MutableRows(), column, columns[column].sort, SharedTeacherSort().Click(column));
}

void TeacherFormPresenter::Query(const QString& filter) {
    filter_ = filter;
    // Only the ordinary space U+0020 is removed, then the text is lowercased, e.g. " Zh S "
    // becomes "zhs"; clearing after the refill limits the filter to this one refill.
    filter_.remove(QChar(0x0020));
    filter_ = filter_.toLower();
    Refill();
    filter_.clear();
}

QString TeacherFormPresenter::StatusText() const {
    return QStringLiteral("当前共有 %1 位教师").arg(Doc().current.tables.TeacherInfo.Count());
}

QList<BoxEntry> TeacherFormPresenter::GroupBox() const {
    QList<BoxEntry> entries;
    // Prepending reverses the ascending ById order, giving descending ids in the box.
    for (const jgJiaoyanInfo& group : Doc().current.tables.JiaoyanzuInfo.ById())
        entries.prepend({group.id, group.quancheng});
    return entries;
}

QList<BoxEntry> TeacherFormPresenter::TitleBox() const {
    QList<BoxEntry> entries;
    for (const jgzhicheng_info& title : Doc().current.tables.zhicheng_info.ById())
        entries.prepend({title.id, title.quancheng});
    return entries;
}

TeacherEdits TeacherFormPresenter::EditsOf(const QString& id) const {
    const jgTeacherInfo t = Doc().current.tables.TeacherInfo.GetById(id);
    return {t.quancheng, t.Jiancheng, t.phone, t.jiben_num, t.jiaoyanzu, t.grade, t.zhicheng};
}

bool TeacherFormPresenter::Add(const TeacherEdits& edits, bool autoId, const QString& typedId) {
    const CCourseDoc& doc = Doc();
    jgTeacherInfo teacher;
    if (autoId) {
        // Tries "0" followed by ThreeDigitId(n) for n from 0 to 999 and stops at the first id free
        // in both the current and the saved tables.
        for (int n = 0; n < 1000 && teacher.id.isEmpty(); ++n) {
            const QString id = QStringLiteral("0") + ThreeDigitId(n);
            if (doc.current.tables.TeacherInfo.FindById(id) < 0 &&
                doc.saved.tables.TeacherInfo.FindById(id) < 0)
                teacher.id = id;
        }
        if (teacher.id.isEmpty()) {
            Tell(QStringLiteral("教师ID不够用了,请删除多余的教师."));
            return false;
        }
    } else {
        // A typed id is checked only against the current table.
        teacher.id = CleanName(typedId).left(kTeacherIdChars);
        if (teacher.id.isEmpty()) {
            Tell(QStringLiteral("您没有设置教师ID."));
            return false;
        }
        if (doc.current.tables.TeacherInfo.FindById(teacher.id) >= 0) {
            Tell(QStringLiteral("您要添加的教师ID已经存在了,请另外设置."));
            return false;
        }
    }
    teacher.Jiancheng = CleanName(edits.shortName);
    teacher.quancheng = CleanName(edits.fullName);
    teacher.phone = edits.phone;
    teacher.jiben_num = edits.basePeriods;
    // The research group is required; this check comes after the id work, so a missing group only
    // shows the notice and adds nothing.
    if (edits.groupId.isEmpty()) {
        GetPrompt().Message(QStringLiteral("请选择教研组!"), QStringLiteral("提示"));
        return false;
    }
    teacher.jiaoyanzu = edits.groupId;
    teacher.grade = edits.secondGroupId;
    teacher.zhicheng = edits.titleId;
    // Asked only after every field is set, and before the empty-name question; any answer but Yes
    // stops the add.
    if (doc.current.tables.TeacherInfo.FindFirstByName(teacher.quancheng) >= 0 &&
        GetPrompt().Question(kSameTeacherName, QStringLiteral("提示"), PromptButtons::kYesNo,
                             PromptIcon::kWarning) != PromptAnswer::kYes)
        return false;
    if (teacher.quancheng.isEmpty() && !Ask(kEmptyTeacherName)) return false;
    Doc().AddTeacherInfo(teacher, 1);
    return true;
}

bool TeacherFormPresenter::Modify(const QStringList& selected, const TeacherEdits& edits) {
    QString id;
    if (!RequireOne(selected, QStringLiteral("请在列表中选中一个教师!"),
                    QStringLiteral("因为不能同时更改两个以上的教师信息,所以修改信息只能选中一个教师!"), id))
        return false;
    // Asked before the name is cleaned, and before the group or the selected teacher is checked.
    if (edits.fullName.isEmpty() && !Ask(kEmptyTeacherName)) return false;
    if (edits.groupId.isEmpty()) {
        GetPrompt().Message(QStringLiteral("请选择教研组!"), QStringLiteral("提示"));
        return false;
    }
    const TeacherInfoTable& teachers = Doc().current.tables.TeacherInfo;
    if (teachers.FindById(id) < 0) return false;  // the row's teacher went away meanwhile
    // The edits are copied over the stored record, so any field the form does not edit keeps its
    // stored value.
    jgTeacherInfo teacher = teachers.GetById(id);
    const QString storedName = teacher.quancheng;
    teacher.quancheng = CleanName(edits.fullName);
    teacher.Jiancheng = CleanName(edits.shortName);
    teacher.phone = edits.phone;
    teacher.jiben_num = edits.basePeriods;
    teacher.jiaoyanzu = edits.groupId;
    teacher.grade = edits.secondGroupId;
    teacher.zhicheng = edits.titleId;
    // Only a changed name can raise the duplicate question, since the stored name itself would
    // always be found.
    if (teachers.FindFirstByName(teacher.quancheng) >= 0 && storedName != teacher.quancheng &&
        GetPrompt().Question(kSameTeacherName, QStringLiteral("提示"), PromptButtons::kYesNo,
                             PromptIcon::kWarning) != PromptAnswer::kYes)
        return false;
    Doc().ModifyTeacherInfo(teacher, 1);
    return true;
}

bool TeacherFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一个教师!"));
        return false;
    }
    if (!Warn(QStringLiteral("删除教师会删除与之相关 选课 约束限制 已经排好的课程等!\n是否继续?")))
        return false;
    // Every record is read before any deletion alters the table; ids no longer present are
    // skipped.
    QList<jgTeacherInfo> doomed;
    for (const QString& id : selected) {
        if (Doc().current.tables.TeacherInfo.FindById(id) >= 0)
            doomed << Doc().current.tables.TeacherInfo.GetById(id);
    }
    for (const jgTeacherInfo& teacher : doomed) Doc().DeleteTeacherInfo(1, teacher);
    // One view update follows all deletions, even when none of the ids was still present.
    Doc().UpdateAllViews(kHintTeacherDeleted);
    return true;
}

SheetModel TeacherFormPresenter::ExportSheet() const {
    const DocTables& tables = Doc().current.tables;
    QList<SheetRow> rows;
    for (int i = 0; i < tables.TeacherInfo.Count(); ++i) {
        // Rows follow the table's pinyin order; phone is the seventh column here, unlike the list,
        // and ImportModify reads the columns in this same order.
        const jgTeacherInfo t = tables.TeacherInfo.GetAtInPinyinOrder(i);
        rows.append({TextCell(t.id), TextCell(t.quancheng), TextCell(t.Jiancheng),
                     TextCell(GroupName(tables, t.jiaoyanzu)), TextCell(GroupName(tables, t.grade)),
                     TextCell(TitleName(tables, t.zhicheng)), TextCell(t.phone), NumberCell(t.jiben_num)});
    }
    return BuildExportSheet({{QStringLiteral("教师ID"), 12},
                             {QStringLiteral("教师全称"), 12, false},
                             {QStringLiteral("简称"), 6, false},
                             {QStringLiteral("教研组"), 15, false},
                             {QStringLiteral("次要分组"), 15, false},
                             {QStringLiteral("职称"), 15, false},
                             {QStringLiteral("电话"), 15},
                             {QStringLiteral("基本节数"), 15, false}},
                            rows, 8);
}

int TeacherFormPresenter::ImportModify(const QString& path) {
    int present = 0;
    ImportTexts texts;
    // present is captured by reference in both lambdas, so the result text reports the rows that
    // were taken and, separately, the rows skipped for naming another teacher.
    texts.resultOf = [&present](int changed) {
        return QStringLiteral("共导入成功%1位教师\r\n有%2位教师已有").arg(changed).arg(present);
    };
    return ImportSheetFile(Doc(), GetPrompt(), path, texts, kHintTeacherAdded,
                           [this, &present](const SheetReader& sheet, int r, UndoList&) {
                               const DocTables& tables = Doc().current.tables;
                               // The id is cleaned but not cut to four characters, so a longer id
                               // matches no teacher and the row is skipped.
                               const QString id = CleanedCell(sheet, r, 1);
                               if (id.isEmpty() || tables.TeacherInfo.FindById(id) < 0)
                                   return RowOutcome::kSkipped;
                               jgTeacherInfo teacher = tables.TeacherInfo.GetById(id);
                               const QString name = CleanedCell(sheet, r, 2);
                               if (name.isEmpty()) return RowOutcome::kSkipped;
                               // A name another teacher has is already present; the teacher's own name
                               // is kept and the rest of the row still changes it.
                               const int named = tables.TeacherInfo.FindFirstByName(name);
                               if (named >= 0 && name != teacher.quancheng) {
                                   ++present;
                                   return RowOutcome::kSkipped;
                               }
                               teacher.quancheng = name;
                               teacher.Jiancheng = CleanedCell(sheet, r, 3);
                               auto group = [&](const QString& groupName) {
                                   // Group names resolve through LowerBoundByName; a negative
                                   // position means no match and gives an empty id.
                                   const int at = tables.JiaoyanzuInfo.LowerBoundByName(groupName);
                                   return at < 0 ? QString() : tables.JiaoyanzuInfo.GetByNameAt(at).id;
                               };
                               teacher.jiaoyanzu = group(CleanedCell(sheet, r, 4));
                               // A research group is required: a missing or unknown group name
                               // skips the row.
                               if (teacher.jiaoyanzu.isEmpty()) return RowOutcome::kSkipped;
                               const QString second = CleanedCell(sheet, r, 5);
                               // An empty secondary-group cell clears the secondary group, while a
                               // named but unknown one skips the row.
                               teacher.grade = second.isEmpty() ? QString() : group(second);
                               if (!second.isEmpty() && teacher.grade.isEmpty()) return RowOutcome::kSkipped;
                               const QString title = CleanedCell(sheet, r, 6);
                               // An empty title cell keeps the stored title, unlike the secondary
                               // group; an unknown title name skips the row.
                               if (!title.isEmpty()) {
                                   const int at = tables.zhicheng_info.LowerBoundByName(title);
                                   if (at < 0) return RowOutcome::kSkipped;
                                   teacher.zhicheng = tables.zhicheng_info.GetByNameAt(at).id;
                               }
                               teacher.phone = CleanedCell(sheet, r, 7);
                               // A non-finite base-period cell skips the row before anything is
                               // written.
                               if (HoldsNonFiniteNumber(sheet.Cell(r, 8))) return RowOutcome::kSkipped;
                               teacher.jiben_num = VariantToDouble(sheet.Cell(r, 8));
                               Doc().ModifyTeacherInfo(teacher, 0);
                               return RowOutcome::kTaken;
                           });
}

}  // namespace quorvan
