/*
 * Backs the 班主任 form: which class has which teacher, of what type, with how many subsidised
 * periods. Rows are keyed by class and teacher ids joined with a tab, and RecordsOf turns selected
 * keys back into records that Modify and Delete hand to the document. Add, Modify and Delete check
 * the input or selection first and tell the user through prompt_ when they refuse. ExportSheet
 * writes one row per record grouped by class, and Import reads that layout back, either adding new
 * records or changing existing ones.
 */
#include "forms/assignment/presenters/banzhuren_form.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "exchange/imports/sheet_exchange.h"
#include "forms/assignment/presenters/assignment_sheet.h"
#include "model/hanzi_table.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"

namespace quorvan {

namespace {

// An id holding a tab would split into more than two parts, and RecordsOf would skip its key.
QString BanzhurenKey(const QString& banji, const QString& teacher) { return banji + u'\t' + teacher; }

}  // namespace

int BanzhurenForm::RefreshOn(int hint) {
    // A bit mask: one hint can ask for several parts, and a hint matched nowhere returns 0.
    int parts = 0;
    if (hint == kHintClassModified || hint == kHintTeacherModified) parts |= kList;
    if (hint >= kHintBanzhurenAdded && hint <= kHintBanzhurenModified) parts |= kList;
    if (hint >= kHintClassAdded && hint <= kHintClassModified) parts |= kClassList;
    if (hint >= 258 && hint <= 260) parts |= kTypeBox;
    if (hint >= kHintTeacherAdded && hint <= kHintTeacherModified) parts |= kTeacherList;
    // The filters keep ids: they are refilled when their tables change.
    if ((hint >= kHintGradeAdded && hint <= kHintGradeModified) ||
        (hint >= kHintJiaoyanAdded && hint <= kHintJiaoyanModified))
        parts |= kFilters;
    return parts;
}

BanzhurenForm::BanzhurenForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

QList<std::pair<const char*, int>> BanzhurenForm::Columns() {
    return {{"班 级", 150}, {"教 师", 150}, {"类别", 150}, {"补贴节数", 150}};
}

QList<PickItem> BanzhurenForm::GradeChoices() const { return GradeFilterChoices(doc_); }

QList<PickItem> BanzhurenForm::GroupChoices() const { return GroupFilterChoices(doc_); }

QList<PickItem> BanzhurenForm::Classes(const QString& grade) const {
    QList<PickItem> items;
    for (const jgBanjiInfo& banji : doc_.current.tables.BanjiInfo.ById()) {
        if (grade.isEmpty() || banji.grade == grade) items.append({banji.id, banji.quancheng});
    }
    return items;
}

QList<PickItem> BanzhurenForm::Teachers(const QString& group, const QString& typed) const {
    const QString filter = TypedFilterText(typed);
    QList<PickItem> items;
    for (const PickItem& item : GroupTeacherPicks(doc_, group, QString())) {
        // The filter is compared with as many leading initials of the teacher's name as it has
        // characters, lowercased; an empty filter keeps every teacher.
        if (filter.isEmpty() || StringToInitials(item.text).left(filter.size()).toLower() == filter)
            items << item;
    }
    return items;
}

QList<PickItem> BanzhurenForm::Types() const {
    QList<PickItem> items;
    for (const jgbanzhuren_type& type : doc_.current.tables.banzhuren_type.ById())
        items.append({type.id, type.quancheng});
    return items;
}

QList<FormRow> BanzhurenForm::Rows() const {
    const DocTables& tables = doc_.current.tables;
    QList<FormRow> rows;
    for (const jgBanzhuren& record : tables.Banzhuren.ByBanji()) {
        const int type = tables.banzhuren_type.FindById(record.banzhuren_type);
        // Prepending reverses the ByBanji order in the list. A type id not in banzhuren_type
        // leaves the type cell empty; the periods show two decimals.
        rows.prepend({BanzhurenKey(record.banji, record.teacher),
                      {tables.BanjiInfo.GetById(record.banji).quancheng,
                       tables.TeacherInfo.GetById(record.teacher).quancheng,
                       type >= 0 ? tables.banzhuren_type.GetAt(type).quancheng : QString(),
                       QString::asprintf("%.2f", record.jieshu)},
                      {}});
    }
    return rows;
}

// Keys that are malformed or whose record is gone are skipped; a key given twice yields its record
// twice.
QList<jgBanzhuren> BanzhurenForm::RecordsOf(const QStringList& keys) const {
    QList<jgBanzhuren> records;
    const BanzhurenSet& table = doc_.current.tables.Banzhuren;
    for (const QString& key : keys) {
        const QStringList parts = key.split(u'\t');
        if (parts.size() != 2) continue;
        const int at = table.FindByBanji(parts[0], parts[1]);
        if (at >= 0) records << table.GetAt(at);
    }
    return records;
}

BanzhurenEdits BanzhurenForm::EditsOf(const QString& key) const {
    const QList<jgBanzhuren> records = RecordsOf({key});
    // No record gives default-constructed edits.
    if (records.isEmpty()) return {};
    return {records.first().jieshu, records.first().banzhuren_type};
}

void BanzhurenForm::Tell(const QString& text) const { prompt_.Message(text, QString()); }

bool BanzhurenForm::Add(const QString& banji, const QString& teacher, double periods, const QString& type) {
    if (banji.isEmpty()) {
        Tell(QStringLiteral("请选择班级..."));
        return false;
    }
    if (teacher.isEmpty()) {
        Tell(QStringLiteral("请选择教师..."));
        return false;
    }
    jgBanzhuren record{periods, banji, teacher, QString()};
    // The existence check runs on the record before its type is set.
    if (doc_.current.tables.Banzhuren.Contains(record)) {
        Tell(QStringLiteral("您要添加的班主任记录已经存在!"));
        return false;
    }
    record.banzhuren_type = type;
    doc_.AddBanzhuren(record, 1);
    return true;
}

bool BanzhurenForm::Modify(const QStringList& keys, double periods, const QString& type) {
    const QList<jgBanzhuren> records = RecordsOf(keys);
    if (records.isEmpty()) {
        Tell(QStringLiteral("请在列表中选中一条记录!"));
        return false;
    }
    if (records.size() > 1) {
        Tell(QStringLiteral("一次只能修改一条记录!"));
        return false;
    }
    // Class and teacher stay as selected; only the periods and the type are replaced.
    jgBanzhuren record = records.first();
    record.jieshu = periods;
    record.banzhuren_type = type;
    doc_.ModifyBanzhuren(record, 1);
    return true;
}

bool BanzhurenForm::Delete(const QStringList& keys) {
    const QList<jgBanzhuren> records = RecordsOf(keys);
    if (records.isEmpty()) {
        Tell(QStringLiteral("请在列表中至少选中一条记录!"));
        return false;
    }
    for (const jgBanzhuren& record : records) doc_.DeleteBanzhuren(record, 1);
    // One refresh after all deletions, not one per record.
    doc_.UpdateAllViews(kHintBanzhurenDeleted);
    return true;
}

SheetModel BanzhurenForm::ExportSheet() const {
    const DocTables& tables = doc_.current.tables;
    QList<SheetRow> rows;
    QList<int> heights;
    for (const jgBanjiInfo& banji : tables.BanjiInfo.ById()) {
        // A class with no record still gets a row holding only its heading; otherwise every record
        // from the lower to the upper bound, inclusive, gets a row.
        const int first = tables.Banzhuren.LowerBoundByBanji(banji.id);
        if (first < 0) {
            rows.append({TextCell(ClassHeading(banji))});
            continue;
        }
        for (int at = first; at <= tables.Banzhuren.UpperBoundByBanji(banji.id); ++at) {
            const jgBanzhuren record = tables.Banzhuren.GetAt(at);
            const int type = tables.banzhuren_type.FindById(record.banzhuren_type);
            const QString teacher = tables.TeacherInfo.GetById(record.teacher).quancheng;
            // A missing teacher or type leaves the cell empty rather than holding an empty text.
            rows.append({TextCell(ClassHeading(banji)), teacher.isEmpty() ? CellValue() : TextCell(teacher),
                         type >= 0 ? TextCell(tables.banzhuren_type.GetAt(type).quancheng) : CellValue(),
                         NumberCell(record.jieshu)});
        }
    }
    SheetModel sheet = BuildExportSheet({{QStringLiteral("班级"), 12, false},
                                         {QStringLiteral("教师"), 12, false},
                                         {QStringLiteral("班主任类别"), 12, false},
                                         {QStringLiteral("一周补贴节数"), 12, false}},
                                        rows, 4);
    // Only the name line of a class cell shows.
    if (!rows.isEmpty()) sheet.SetRowHeight(2, static_cast<int>(rows.size()) + 1, 15);
    return sheet;
}

// With modify false only records not yet present are added; with modify true only present ones are
// changed. Rows of the other kind are counted in other and reported alongside taken.
int BanzhurenForm::Import(const QString& path, bool modify) {
    int taken = 0;
    int other = 0;
    ImportTexts texts;
    // The outcome text ignores its argument and reads the counters the row callback keeps.
    texts.resultOf = [&](int) {
        return modify ? QStringLiteral("共导入成功%1条\r\n有%2条不存在!").arg(taken).arg(other)
                      : QStringLiteral("共导入成功%1位教师\r\n有%2位教师已有").arg(taken).arg(other);
    };
    texts.refusal = [this](const SheetReader& sheet) {
        return UnreadHeadingsText(sheet, doc_, SubjectHeadings::kNone);
    };
    const DocTables& tables = doc_.current.tables;
    const int result = ImportSheetFile(
        doc_, prompt_, path, texts, kHintBanzhurenAdded, [&](const SheetReader& sheet, int r, UndoList&) {
            // Spaces are removed from every cell read before matching.
            const QString classCell = VariantToText(sheet.Cell(r, 1)).remove(u' ');
            if (classCell.isEmpty()) return RowOutcome::kSkipped;
            jgBanzhuren record;
            // The id is taken after the last line break, matching the name, CRLF, id heading that
            // ExportSheet writes.
            record.banji = IdAfterLastLineBreak(classCell);
            if (tables.BanjiInfo.FindById(record.banji) < 0) return RowOutcome::kSkipped;
            const QString name = VariantToText(sheet.Cell(r, 2)).remove(u' ');
            // Teachers are matched by name; with several of the same name the first in name order
            // is taken.
            const int teacher = tables.TeacherInfo.FindFirstByName(name);
            if (teacher < 0) return RowOutcome::kSkipped;
            record.teacher = tables.TeacherInfo.GetAtInNameOrder(teacher).id;
            const QString typeName = VariantToText(sheet.Cell(r, 3)).remove(u' ');
            // An empty type cell leaves the type empty; a named type that does not exist rejects
            // the row.
            if (!typeName.isEmpty()) {
                const int type = tables.banzhuren_type.LowerBoundByName(typeName);
                if (type < 0) return RowOutcome::kSkipped;
                record.banzhuren_type = tables.banzhuren_type.GetByNameAt(type).id;
            }
            // A cell holding a non-finite number is rejected before it becomes the period count.
            if (HoldsNonFiniteNumber(sheet.Cell(r, 4))) return RowOutcome::kSkipped;
            record.jieshu = VariantToDouble(sheet.Cell(r, 4));
            // Adding (modify false) a class-teacher record that already exists makes Contains
            // true, unequal to false, so the row counts in other.
            if (tables.Banzhuren.Contains(record) != modify) {
                ++other;
                return RowOutcome::kSkipped;
            }
            if (modify) {
                doc_.ModifyBanzhuren(record, 0);
            } else {
                doc_.AddBanzhuren(record, 0);
            }
            ++taken;
            return RowOutcome::kTaken;
        });
    // A failed read gives -1; otherwise the number taken, whatever else ImportSheetFile returned.
    return result < 0 ? -1 : taken;
}

}  // namespace quorvan
