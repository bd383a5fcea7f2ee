/*
 * Backs three list dialogs without a window. UnassignedList takes the open class subjects the
 * document computes into open_ and keeps those of the shown kinds as rows with typed sort keys. It
 * sums their periods into the totals line, Pick turns a selected row key back into its open entry,
 * and ExportSheet writes every open entry whatever the filters. BuildCourseTotals reads the
 * subject, class and assignment tables into a grid. WorkloadList builds a row per teacher plus a
 * school total and orders them by a sort state that all WorkloadList objects share through a
 * function-local static.
 */
#include "forms/assignment/presenters/assignment_lists.h"

#include "document/course_doc.h"
#include "forms/assignment/presenters/assignment_sheet.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "forms/assignment/presenters/teacher_xuanke_form.h"
#include "model/code_texts.h"

namespace quorvan {

namespace {

// The sort state every workload list of the run shares: by 总计, greatest first.
SharedColumnSort& SharedWorkloadSort() {
    // Built once on first use and shared by every WorkloadList, so a click in one list changes the
    // order the next Fill of any other list uses. Column 4 is 总计; true means descending.
    static SharedColumnSort state{4, true};
    return state;
}

}  // namespace

UnassignedList::UnassignedList(const CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

QList<std::pair<const char*, int>> UnassignedList::Columns() {
    return {{"班级名称", 120}, {"科目名称", 120},   {"科目类型", 120},
            {"剩余节数", 60},  {"教室(类别)", 120}, {"系数", 120}};
}

void UnassignedList::ShowKind(int kind, bool shown) {
    // Kinds outside 1 to 4 are ignored, so shown_[0] keeps its initial true.
    if (kind >= 1 && kind <= 4) shown_[kind] = shown;
}

bool UnassignedList::KindShown(int kind) const { return kind >= 1 && kind <= 4 && shown_[kind]; }

// Without recompute only the kind filters are reapplied to the open_ already held.
void UnassignedList::Fill(bool recompute) {
    if (recompute) doc_.ListUnassignedSubjects(open_);
    const DocTables& tables = doc_.current.tables;
    int sums[5] = {};
    int all = 0;
    rows_.clear();
    for (const jgGradeXuanke& entry : open_.ByClass()) {
        const jgSubjectInfo subject = tables.SubjectInfo.GetById(entry.subject);
        // A subject whose type is outside 1 to 4 is never hidden and counts only in all: entries
        // of 正课 with 3 periods and of type 7 with 2 give 总节数 5 and 正课 3.
        const bool known = subject.type >= 1 && subject.type <= 4;
        if (known && !shown_[subject.type]) continue;
        if (known) sums[subject.type] += entry.num;
        all += entry.num;
        FormRow row;
        // Pick splits this key at tabs and accepts it only as two parts, the class and subject ids
        // it looks up in open_.
        row.key = XuankeRowKey(entry.grade, entry.subject);
        row.cells = {
            tables.BanjiInfo.GetById(entry.grade).quancheng,
            subject.quancheng,
            CourseKindText(subject.type),
            QString::number(entry.num),
            entry.jiaoshi.isEmpty() ? QString() : tables.JiaoshiInfo.GetById(entry.jiaoshi).quancheng,
            QString::asprintf("%.2f", entry.rentoufei_xishu)};
        // The kind column sorts by the type number and the room column by room id rather than
        // shown name. The coefficient uses 17 significant digits, so values that print alike at
        // two decimals still order by their true size.
        row.sortKeys = {row.cells[0], row.cells[1],  QString::number(subject.type),
                        row.cells[3], entry.jiaoshi, QString::number(entry.rentoufei_xishu, 'g', 17)};
        rows_.append(row);
    }
    totals_ = QStringLiteral("总节数:%1  其中,正课:%2   早读:%3  晚自习:%4  自习:%5 ")
                  .arg(all)
                  .arg(sums[1])
                  .arg(sums[2])
                  .arg(sums[3])
                  .arg(sums[4]);
}

void UnassignedList::SortBy(int column) {
    static const SortKind kinds[] = {SortKind::kPinyin, SortKind::kPinyin, SortKind::kNumber,
                                     SortKind::kNumber, SortKind::kPinyin, SortKind::kDecimal};
    // Checked before indexing kinds, so a bad column neither sorts nor flips the direction.
    if (column < 0 || column >= 6) return;
    // The direction flips with every click, even when there is nothing to sort.
    sorter_.Sort(rows_, column, kinds[column]);
}

// Refuses an empty or multiple selection with a message; a malformed key, or one whose entry has
// left open_, returns nothing without a message.
std::optional<jgGradeXuanke> UnassignedList::Pick(const QStringList& keys) const {
    if (keys.isEmpty()) {
        prompt_.Message(QStringLiteral("请在列表中选中一门选课!"), QString());
        return std::nullopt;
    }
    if (keys.size() > 1) {
        prompt_.Message(QStringLiteral("一次只能增加一条记录!"), QString());
        return std::nullopt;
    }
    const QStringList parts = keys.first().split(u'\t');
    if (parts.size() != 2) return std::nullopt;
    const int at = open_.Find(parts[0], parts[1]);
    if (at < 0) return std::nullopt;
    return open_.GetAt(at);
}

SheetModel UnassignedList::ExportSheet() const {
    const DocTables& tables = doc_.current.tables;
    SheetModel sheet;
    sheet.FreezePanes(2, 2);
    SheetFormat centredTop;
    centredTop.horizontal = SheetHAlign::kCenter;
    centredTop.vertical = SheetVAlign::kTop;
    const QStringList headers = {QStringLiteral("班级"), QStringLiteral("科目"), QStringLiteral("科目类型"),
                                 QStringLiteral("剩余节数"), QStringLiteral("场地类别")};
    for (int c = 0; c < headers.size(); ++c) {
        sheet.FormatCell(1, c + 1, centredTop);
        sheet.SetColumnWidth(c + 1, c + 1, 6);
        sheet.SetText(1, c + 1, headers[c]);
    }
    sheet.SetRowHeight(1, 1, 30);
    // After the loop, so the class column's width 12 overrides the 6 set there.
    sheet.SetColumnWidth(1, 1, 12);
    int row = 2;
    for (const jgGradeXuanke& entry : open_.ByClass()) {
        const jgSubjectInfo subject = tables.SubjectInfo.GetById(entry.subject);
        const QStringList cells = {
            ClassHeading(tables.BanjiInfo.GetById(entry.grade)), subject.quancheng,
            CourseKindText(subject.type), QString::number(entry.num),
            entry.jiaoshi.isEmpty() ? QString() : tables.JiaoshiInfo.GetById(entry.jiaoshi).quancheng};
        for (int c = 0; c < cells.size(); ++c) {
            sheet.FormatCell(row, c + 1, centredTop);
            // The periods left are a count: a number, so that they can be summed; the rest are texts.
            if (c == 3) {
                sheet.SetNumber(row, c + 1, entry.num);
            } else if (!cells[c].isEmpty()) {
                // Empty texts, such as a missing room, leave the cell blank instead of writing an
                // empty string.
                sheet.SetText(row, c + 1, cells[c]);
            }
        }
        sheet.SetRowHeight(row, row, 15);
        ++row;
    }
    SheetFormat border;
    border.border = SheetBorderWeight::kThin;
    // Rows 1 to row - 1 over five columns; with no open entries that is the heading row alone.
    sheet.FormatRange({1, 1, row - 1, 5}, border);
    return sheet;
}

// With no subject the grid stays empty, with no rows even when classes exist. headings[0] is the
// class column, so headings[i + 1] belongs to subjects[i].
CourseTotalsGrid BuildCourseTotals(const CCourseDoc& doc) {
    const DocTables& tables = doc.current.tables;
    CourseTotalsGrid grid;
    if (tables.SubjectInfo.Count() == 0) return grid;
    grid.headings << QStringLiteral("  ");
    for (int i = 0; i < tables.SubjectInfo.Count(); ++i) {
        const jgSubjectInfo subject = tables.SubjectInfo.GetAtInPinyinOrder(i);
        grid.headings << subject.quancheng + QStringLiteral("\r\n(") + CourseKindText(subject.type) + u')';
        grid.subjects << subject.id;
    }
    for (const jgBanjiInfo& banji : tables.BanjiInfo.ById()) {
        FormRow row;
        row.key = banji.id;
        row.cells << banji.quancheng;
        for (const QString& subject : grid.subjects) {
            // Only the first assignment of the class subject names a teacher; others sharing it
            // are not shown, and none gives an empty cell.
            const int first = tables.TeacherXuanke.FindFirstByBanjiSubject(banji.id, subject);
            row.cells << (first < 0 ? QString()
                                    : tables.TeacherInfo
                                          .GetById(tables.TeacherXuanke.GetAtInBanjiOrder(first).teacher)
                                          .quancheng);
        }
        grid.rows.append(row);
    }
    return grid;
}

WorkloadList::WorkloadList(const CCourseDoc& doc) : doc_(doc) {}

QStringList WorkloadList::Columns() {
    return {QStringLiteral("教师"), QStringLiteral("正课"), QStringLiteral("早读"), QStringLiteral("晚自习"),
            QStringLiteral("总计")};
}

// Each teacher's 总计 comes from WorkloadTotal, while the school row's 总计 adds the three column
// sums.
void WorkloadList::Fill() {
    QList<jgteacher_gongzuoliang> loads;
    doc_.GetAllTeacherWorkloads(loads);
    rows_.clear();
    double sums[3] = {};
    for (const jgteacher_gongzuoliang& load : loads) {
        const double regular = WorkloadSlot(load, jgteacher_gongzuoliang::kZhengke);
        const double morning = WorkloadSlot(load, jgteacher_gongzuoliang::kZaodu);
        const double evening = WorkloadSlot(load, jgteacher_gongzuoliang::kWanzixi);
        sums[0] += regular;
        sums[1] += morning;
        sums[2] += evening;
        rows_.append({load.teacher,
                      {doc_.current.tables.TeacherInfo.GetById(load.teacher).quancheng, WorkloadText(regular),
                       WorkloadText(morning), WorkloadText(evening), WorkloadText(WorkloadTotal(load))},
                      {}});
    }
    // The total row has an empty key and is appended before sorting, so it is ordered along with
    // the teachers rather than kept last.
    rows_.append({QString(),
                  {QStringLiteral("全校总计"), WorkloadText(sums[0]), WorkloadText(sums[1]),
                   WorkloadText(sums[2]), WorkloadText(sums[0] + sums[1] + sums[2])},
                  {}});
    Sort();
}

void WorkloadList::Sort() {
    const SharedColumnSort& state = SharedWorkloadSort();
    // Column 0, the names, sorts by pinyin; every other column sorts as numbers.
    quorvan::SortRows(rows_, state.column, state.column == 0 ? SortKind::kPinyin : SortKind::kNumber,
                      state.descending);
}

void WorkloadList::SortBy(int column) {
    // Out-of-range columns are ignored before the shared state changes.
    if (column < 0 || column >= 5) return;
    SharedWorkloadSort().Click(column);
    Sort();
}

}  // namespace quorvan
