/*
 * Shows the class teaching-hour entries (class, subject, periods, room kind, coefficient) of the
 * document's GradeXuanke table to a form that has no window. Picks and rows are rebuilt from the
 * document's tables on each call. Each row carries a tab-joined class and subject key, and EntryOf
 * splits that key back to find the stored entry, so the commands act only on keys that still
 * match. Add, Modify, Delete and Paste write through the document's calls, and Delete and Paste
 * raise a view hint afterwards. Copy fills the private copied_ table, which Paste reads and
 * DropCopiedOfDeletedSubjects prunes, while the sheet exchange writes and reads a class-by-subject
 * matrix.
 */
#include "forms/assignment/presenters/grade_xuanke_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "exchange/imports/sheet_exchange.h"
#include "forms/assignment/presenters/assignment_sheet.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "model/pinyin_order.h"
#include "model/text_util.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"

namespace quorvan {

namespace {

// EntryOf splits a key at the first tab, so the class id is the text before it and the subject id
// is the text after it.
const QChar kKeySeparator = u'\t';

// Coefficient cells always show two decimals, so 1.5 is shown as "1.50".
QString TwoDecimals(double value) { return QString::asprintf("%.2f", value); }

}  // namespace

QString XuankeRowKey(const QString& banji, const QString& subject) { return banji + kKeySeparator + subject; }

// One hint can set several bits: kHintSubjectModified sets kEntries in the switch and also
// kSubjectList through the subject range test. Each range test takes every hint numbered from the
// family's Added constant to its Modified constant.
int GradeXuankeForm::RefreshOn(int hint) {
    int parts = 0;
    switch (hint) {
        case kHintSubjectModified:
        case kHintGradeModified:
        case kHintGradeXuankeAdded:
        case kHintGradeXuankeDeleted:
        case kHintGradeXuankeModified:
        case kHintJiaoshiKindModified:
            parts |= kEntries;
            break;
        default:
            break;
    }
    if (hint >= kHintGradeAdded && hint <= kHintGradeModified) parts |= kGradeCombo;
    if (hint >= kHintClassAdded && hint <= kHintClassModified) parts |= kClassList;
    if (hint >= kHintSubjectAdded && hint <= kHintSubjectModified) parts |= kSubjectList;
    // Only a deleted subject can leave entries in the copy buffer whose subject id no longer
    // exists.
    if (hint == kHintSubjectDeleted) parts |= kDropCopied;
    if (hint >= kHintJiaoshiKindAdded && hint <= kHintJiaoshiKindModified) parts |= kRoomKindList;
    return parts;
}

GradeXuankeForm::GradeXuankeForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

// The order of these headers matches the cells RowOf builds when subjectFirst is false.
QList<FormColumn> GradeXuankeForm::ClassColumns() {
    return {{QStringLiteral("班级名称"), 120},   {QStringLiteral("科目名称"), 120},
            {QStringLiteral("科目类型"), 120},   {QStringLiteral("节数"), 60},
            {QStringLiteral("教室(类别)"), 120}, {QStringLiteral("系数"), 120}};
}

QList<FormColumn> GradeXuankeForm::SubjectColumns() {
    QList<FormColumn> columns = ClassColumns();
    // Swapping the first two headers matches RowOf with subjectFirst set, where the subject name
    // comes before the class name.
    std::swap(columns[0], columns[1]);
    return columns;
}

QList<PickItem> GradeXuankeForm::GradeChoices() const { return GradeFilterChoices(doc_); }

QList<PickItem> GradeXuankeForm::Classes(const QString& grade) const {
    QList<PickItem> items;
    for (const jgBanjiInfo& banji : doc_.current.tables.BanjiInfo.ById()) {
        // An empty grade means no filter; otherwise the class's grade must equal the given grade
        // exactly.
        if (grade.isEmpty() || banji.grade == grade) items.append({banji.id, banji.quancheng});
    }
    return items;
}

QList<PickItem> GradeXuankeForm::Subjects(const QString& typed) const {
    const QString filter = TypedFilterText(typed);
    const SubjectInfoTable& subjects = doc_.current.tables.SubjectInfo;
    QList<PickItem> items;
    for (int i = 0; i < subjects.Count(); ++i) {
        // The subjects are walked in pinyin order and filtered by their full name, and the
        // displayed text then gets the kind suffix in brackets.
        const jgSubjectInfo subject = subjects.GetAtInPinyinOrder(i);
        if (!MatchesTypedFilter(subject.quancheng, filter)) continue;
        items.append({subject.id, subject.quancheng + u'[' + CourseKindText(subject.type) + u']'});
    }
    // The list orders its entries by their texts, as a Chinese system does: by pinyin.
    SortByPinyin(items, [](const PickItem& item) { return item.text; });
    return items;
}

QList<PickItem> GradeXuankeForm::RoomKinds() const { return RoomKindPicks(doc_); }

FormRow GradeXuankeForm::RowOf(const jgGradeXuanke& entry, bool subjectFirst) const {
    const DocTables& tables = doc_.current.tables;
    // The entry's grade field holds a class id here and is looked up in BanjiInfo.
    const QString className = tables.BanjiInfo.GetById(entry.grade).quancheng;
    const jgSubjectInfo subject = tables.SubjectInfo.GetById(entry.subject);
    const QString roomKind =
        entry.jiaoshi.isEmpty() ? QString() : tables.JiaoshiInfo.GetById(entry.jiaoshi).quancheng;
    FormRow row;
    row.key = XuankeRowKey(entry.grade, entry.subject);
    row.cells = {subjectFirst ? subject.quancheng : className,
                 subjectFirst ? className : subject.quancheng,
                 CourseKindText(subject.type),
                 QString::number(entry.num),
                 roomKind,
                 TwoDecimals(entry.rentoufei_xishu)};
    // Sorting compares the names' pinyin, the kind number, the periods, the room kind's id and the
    // stored coefficient.
    row.sortKeys = {row.cells[0], row.cells[1],  QString::number(subject.type),
                    row.cells[3], entry.jiaoshi, QString::number(entry.rentoufei_xishu, 'g', 17)};
    return row;
}

// The ids are sorted ordinally and duplicates removed, so a class selected twice is listed once.
// Each class's entries are read from the contiguous range between FindClassFirst and
// FindClassLast, and a class with no entries adds no rows.
QList<FormRow> GradeXuankeForm::ClassRows(const QStringList& classIds) const {
    QStringList ids = classIds;
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    const GradeXuankeTable& hours = doc_.current.tables.GradeXuanke;
    QList<FormRow> rows;
    for (const QString& banji : ids) {
        const int first = hours.FindClassFirst(banji);
        if (first < 0) continue;
        for (int i = first; i <= hours.FindClassLast(banji); ++i) rows.append(RowOf(hours.GetAt(i), false));
    }
    return rows;
}

// With no subject the whole table is walked through GetBySubjectAt. If a given subject has no
// entries, last becomes -1 and the loop never runs, and std::max guards first being -1.
QList<FormRow> GradeXuankeForm::SubjectRows(const QString& subject) const {
    const GradeXuankeTable& hours = doc_.current.tables.GradeXuanke;
    int first = 0;
    int last = hours.Count() - 1;
    if (!subject.isEmpty()) {
        first = hours.FindSubjectFirst(subject);
        last = first < 0 ? -1 : hours.FindSubjectLast(subject);
    }
    QList<FormRow> rows;
    for (int i = std::max(first, 0); i <= last; ++i) rows.append(RowOf(hours.GetBySubjectAt(i), true));
    return rows;
}

std::optional<QString> GradeXuankeForm::Summary(const QStringList& classIds) const {
    if (classIds.isEmpty()) return std::nullopt;
    // Of the selected classes, the ordinally smallest id is summarised, not the first one
    // selected.
    const QString banji =
        *std::min_element(classIds.begin(), classIds.end(),
                          [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    const DocTables& tables = doc_.current.tables;
    // sums is indexed by subject kind 1 to 4, and slot 0 stays unused. Example: kind-1 entries of
    // 5 and 3 periods plus a kind-3 entry of 2 give a total of 10, with 8 in the first figure and
    // 2 in the fourth.
    int sums[5] = {};
    const int first = tables.GradeXuanke.FindClassFirst(banji);
    // The first >= 0 test in the loop condition makes a class with no entries report all zeros.
    for (int i = first; first >= 0 && i <= tables.GradeXuanke.FindClassLast(banji); ++i) {
        const jgGradeXuanke entry = tables.GradeXuanke.GetAt(i);
        const int kind = tables.SubjectInfo.GetById(entry.subject).type;
        // Kinds outside 1 to 4 count in neither the parts nor the total.
        if (kind >= 1 && kind <= 4) sums[kind] += entry.num;
    }
    return QStringLiteral("%1已选课总节数:%2 节,其中正课 %3节,早读 %4节,晚自习 %5节,自习 %6节.")
        .arg(tables.BanjiInfo.GetById(banji).quancheng)
        .arg(sums[1] + sums[2] + sums[3] + sums[4])
        .arg(sums[1])
        .arg(sums[2])
        .arg(sums[3])
        .arg(sums[4]);
}

void GradeXuankeForm::SortClassRows(QList<FormRow>& rows, int column) {
    static const SortKind kinds[] = {SortKind::kPinyin, SortKind::kPinyin, SortKind::kNumber,
                                     SortKind::kNumber, SortKind::kPinyin, SortKind::kDecimal};
    // A column outside the six listed kinds is ignored, leaving the rows untouched.
    if (column < 0 || column >= 6) return;
    sorter_.Sort(rows, column, kinds[column]);
}

std::optional<jgGradeXuanke> GradeXuankeForm::EntryOf(const QString& key) const {
    // A key without a tab yields no entry, and so does a pair deleted since its row was built.
    const qsizetype at = key.indexOf(kKeySeparator);
    if (at < 0) return std::nullopt;
    const GradeXuankeTable& hours = doc_.current.tables.GradeXuanke;
    const int index = hours.Find(key.left(at), key.mid(at + 1));
    if (index < 0) return std::nullopt;
    return hours.GetAt(index);
}

// Keys that no longer match an entry are dropped silently, and the kept entries stay in key order.
QList<jgGradeXuanke> GradeXuankeForm::EntriesOf(const QStringList& keys) const {
    QList<jgGradeXuanke> entries;
    for (const QString& key : keys) {
        if (const auto entry = EntryOf(key)) entries.append(*entry);
    }
    return entries;
}

XuankeEdits GradeXuankeForm::EditsOf(const QString& key) const {
    // For a missing entry the boxes get the values of a default-constructed record.
    const jgGradeXuanke entry = EntryOf(key).value_or(jgGradeXuanke{});
    return {entry.num, entry.rentoufei_xishu};
}

void GradeXuankeForm::Tell(const QString& text, const QString& caption) const {
    prompt_.Message(text, caption);
}

bool GradeXuankeForm::Warn(const QString& text) const {
    return prompt_.Question(text, QStringLiteral("警告"), PromptButtons::kYesNo, PromptIcon::kWarning) ==
           PromptAnswer::kYes;
}

// The checks run in this order and stop at the first failure with a message. Class and subject
// pairs that already exist are skipped without notice, and the call still returns true. Unlike
// Delete and Paste, Add raises no view hint itself, and it passes 1 where Paste and the import
// pass 0.
bool GradeXuankeForm::Add(const QStringList& classIds, const QString& subject, const QString& roomKind,
                          int periods, double coefficient) {
    if (classIds.isEmpty()) {
        Tell(QStringLiteral("请至少选择一个班级."));
        return false;
    }
    if (subject.isEmpty()) {
        Tell(QStringLiteral("请选择一门科目."));
        return false;
    }
    if (periods <= 0) {
        Tell(QStringLiteral("设置的节数必须大于0."));
        return false;
    }
    QStringList ids = classIds;
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    for (const QString& banji : ids) {
        if (doc_.current.tables.GradeXuanke.Has(banji, subject)) continue;
        doc_.AddGradeXuanke({coefficient, periods, banji, subject, roomKind}, 1);
    }
    return true;
}

bool GradeXuankeForm::Delete(const QStringList& keys) {
    const QList<jgGradeXuanke> entries = EntriesOf(keys);
    if (entries.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一门选课!"));
        return false;
    }
    // One question covers every selected entry. Answering no deletes nothing.
    if (!Warn(QStringLiteral(
            "删除班级选课会删除与之相关 教师/班级选课  约束限制 已经排好的课程等!\n是否继续?")))
        return false;
    for (const jgGradeXuanke& entry : entries) doc_.DeleteGradeXuanke(0, entry);
    doc_.UpdateAllViews(kHintGradeXuankeDeleted);
    return true;
}

// This command works only when exactly one selected key still matches an entry.
bool GradeXuankeForm::Modify(const QStringList& keys, int periods, const QString& roomKind,
                             double coefficient) {
    const QList<jgGradeXuanke> entries = EntriesOf(keys);
    if (entries.isEmpty()) {
        Tell(QStringLiteral("请在列表中选中一门选课!"));
        return false;
    }
    if (entries.size() > 1) {
        Tell(QStringLiteral("一次只能修改一条记录!"));
        return false;
    }
    if (periods <= 0) {
        Tell(QStringLiteral("设置的节数必须大于0."));
        return false;
    }
    jgGradeXuanke entry = entries.first();
    // The question comes only when the periods shrink, for example from 5 to 4, or when the room
    // kind changes. A coefficient change alone asks nothing, and answering no to either question
    // leaves the entry unchanged.
    if (periods < entry.num &&
        !Warn(QStringLiteral("发现节数与小于之前的节数,修改后会删除与之相关的 教师/班级选课 合班课 组合课 "
                             "单双周课和已经排好的课程等!\n是否继续?")))
        return false;
    if (roomKind != entry.jiaoshi &&
        !Warn(QStringLiteral("修改当前配课的教室后,会自动删除与之相关的已经排好的课程等!\n是否继续?")))
        return false;
    entry.num = periods;
    entry.jiaoshi = roomKind;
    entry.rentoufei_xishu = coefficient;
    doc_.ModifyGradeXuanke(1, entry);
    return true;
}

bool GradeXuankeForm::Copy(const QStringList& keys) {
    const QList<jgGradeXuanke> entries = EntriesOf(keys);
    if (entries.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一门选课!"));
        return false;
    }
    // A new copy replaces the previous buffer completely. The copied entries keep their original
    // class ids until Paste overwrites them.
    copied_.Reset();
    for (const jgGradeXuanke& entry : entries) copied_.Insert(entry);
    Tell(QStringLiteral("复制选课成功!"));
    return true;
}

bool GradeXuankeForm::Paste(const QStringList& classIds) {
    if (classIds.isEmpty()) {
        Tell(QStringLiteral("请在班级列表框中至少选中一个班级。"), QStringLiteral("操作失败"));
        return false;
    }
    QStringList ids = classIds;
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return CompareOrdinal(a, b) < 0; });
    // Each copied entry is given to every selected class by overwriting its class id on the loop's
    // copy. Pairs that a class already has are skipped, and an empty buffer still raises the hint
    // and returns true.
    for (jgGradeXuanke entry : copied_.ByClass()) {
        for (const QString& banji : ids) {
            entry.grade = banji;
            if (!doc_.current.tables.GradeXuanke.Has(banji, entry.subject)) doc_.AddGradeXuanke(entry, 0);
        }
    }
    doc_.UpdateAllViews(kHintGradeXuankeAdded);
    return true;
}

void GradeXuankeForm::DropCopiedOfDeletedSubjects() {
    const QList<jgGradeXuanke> entries = copied_.ByClass();
    // The loop walks a snapshot taken by ByClass, so removing entries from copied_ does not
    // disturb it.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (doc_.current.tables.SubjectInfo.FindById(it->subject) < 0) copied_.Remove(it->grade, it->subject);
    }
}

SheetModel GradeXuankeForm::ExportSheet(bool triples) const {
    const DocTables& tables = doc_.current.tables;
    const QList<jgSubjectInfo>& subjects = tables.SubjectInfo.ById();
    const QList<jgBanjiInfo>& classes = tables.BanjiInfo.ById();
    // Each subject takes one sheet column, or three when triples is set: slot 0 for periods, 1 for
    // the room kind name and 2 for the coefficient.
    const int width = triples ? 3 : 1;
    ClassSubjectSheet sheet(classes, subjects, width);
    if (triples) {
        for (int k = 0; k < subjects.size(); ++k) {
            sheet.SetHeader(k, 1, QStringLiteral("教室类别"));
            sheet.SetHeader(k, 2, QStringLiteral("系数"));
        }
    }
    for (int r = 0; r < classes.size(); ++r) {
        for (int k = 0; k < subjects.size(); ++k) {
            const int index = tables.GradeXuanke.Find(classes[r].id, subjects[k].id);
            // Pairs with no entry leave their cells blank.
            if (index < 0) continue;
            const jgGradeXuanke entry = tables.GradeXuanke.GetAt(index);
            sheet.SetNumber(r, k, 0, entry.num);
            if (!triples) continue;
            if (!entry.jiaoshi.isEmpty())
                sheet.SetText(r, k, 1, tables.JiaoshiInfo.GetById(entry.jiaoshi).quancheng);
            // The coefficient is written even when it is 0, while the room-kind cell stays blank
            // when none is set.
            sheet.SetNumber(r, k, 2, entry.rentoufei_xishu);
        }
    }
    return sheet.Finish();
}

int GradeXuankeForm::ImportTriples(const QString& path, bool modify) {
    // present counts pairs in the wrong state for the mode: entries that already exist when
    // adding, or that are missing when modifying. The message lambda captures both counts by
    // reference, so it reads the final totals.
    int present = 0;
    int imported = 0;
    ImportTexts texts;
    texts.resultOf = [&](int) {
        return modify ? QStringLiteral("共导入成功%1门任课\r\n有%2门任课不存在!").arg(imported).arg(present)
                      : QStringLiteral("共导入成功%1门任课\r\n有%2门任课已有").arg(imported).arg(present);
    };
    texts.refusal = [this](const SheetReader& sheet) {
        return UnreadHeadingsText(sheet, doc_, SubjectHeadings::kAcross, 3);
    };
    const int result = ImportSheetFile(
        doc_, prompt_, path, texts, kHintGradeXuankeAdded, [&](const SheetReader& sheet, int r, UndoList&) {
            // The class id comes from column 1 of each data row. Rows naming no known class are
            // skipped.
            const QString banji = IdAfterLastLineBreak(VariantToText(sheet.Cell(r, 1)).remove(u' '));
            if (banji.isEmpty() || doc_.current.tables.BanjiInfo.FindById(banji) < 0)
                return RowOutcome::kSkipped;
            bool any = false;
            // The subject blocks start at column 2 and advance by three. Row 1 holds the subject
            // heading of each block.
            for (int c = 2; c <= sheet.ColumnCount(); c += 3) {
                jgGradeXuanke entry;
                entry.grade = banji;
                entry.subject = IdAfterLastLineBreak(VariantToText(sheet.Cell(1, c)).remove(u' '));
                if (entry.subject.isEmpty() || doc_.current.tables.SubjectInfo.FindById(entry.subject) < 0)
                    continue;
                entry.num = VariantToInt(sheet.Cell(r, c));
                // Cells with fewer than one period are skipped, so an import never sets an entry
                // to zero periods.
                if (entry.num < 1) continue;
                const QString roomKind = VariantToText(sheet.Cell(r, c + 1));
                if (!roomKind.isEmpty()) {
                    const int at = doc_.current.tables.JiaoshiInfo.LowerBoundByName(roomKind);
                    // If no room kind is found by the cell's name, this subject's cell is skipped.
                    if (at < 0) continue;
                    entry.jiaoshi = doc_.current.tables.JiaoshiInfo.GetByNameAt(at).id;
                }
                // A non-finite coefficient skips the cell rather than storing it.
                if (HoldsNonFiniteNumber(sheet.Cell(r, c + 2))) continue;
                entry.rentoufei_xishu = VariantToDouble(sheet.Cell(r, c + 2));
                const bool held = doc_.current.tables.GradeXuanke.Has(banji, entry.subject);
                // Example: in modify mode a pair with no stored entry has held false, so it is
                // counted in present and not written.
                if (held != modify) {
                    ++present;
                    continue;
                }
                if (modify) {
                    doc_.ModifyGradeXuanke(0, entry);
                } else {
                    doc_.AddGradeXuanke(entry, 0);
                }
                ++imported;
                any = true;
            }
            return any ? RowOutcome::kTaken : RowOutcome::kSkipped;
        });
    // The count of entries written is returned, not ImportSheetFile's own result; only a negative
    // result, meaning the file could not be read, becomes -1.
    return result < 0 ? -1 : imported;
}

}  // namespace quorvan
