#pragma once
// The three list dialogs of the teacher course assignment form, without a window: the class subjects
// whose periods are not all given out ("还未分配完的课程", with kind filters, totals line, sorting, the
// double-click hand-over and its export), the course totals grid ("总任课": who teaches each class
// subject) and the teacher workloads ("教师工作量", with the school's total row).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "forms/basic/presenters/basic_form.h"
#include "model/grade_xuanke_table.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class UnassignedList {
  public:
    UnassignedList(const CCourseDoc& doc, Prompt& prompt);

    static QList<std::pair<const char*, int>> Columns();
    // Whether the subjects of a kind (1 正课, 2 早读, 3 晚自习, 4 自习) are shown; all are at first.
    void ShowKind(int kind, bool shown);
    bool KindShown(int kind) const;

    // Refills the rows; with `recompute` the open class subjects are computed anew first.
    void Fill(bool recompute);
    const QList<FormRow>& Rows() const { return rows_; }
    const QString& TotalsLine() const { return totals_; }
    const GradeXuankeTable& Open() const { return open_; }
    // A click on a column: the first sorts ascending, each further click on any column flips.
    void SortBy(int column);
    // A double-click with the selected rows: the one open class subject, or none after the refusal.
    std::optional<jgGradeXuanke> Pick(const QStringList& keys) const;
    // Every open class subject, whatever is shown.
    SheetModel ExportSheet() const;

  private:
    const CCourseDoc& doc_;
    Prompt& prompt_;
    GradeXuankeTable open_;
    bool shown_[5] = {true, true, true, true, true};
    QList<FormRow> rows_;
    QString totals_;
    ColumnSorter sorter_;
};

// The course totals grid: a column per subject in pinyin order (after the class column "  "), a row per
// class in id order, each cell the teacher of the class subject's first assignment.
struct CourseTotalsGrid {
    QStringList headings;  // empty when the document has no subject
    QStringList subjects;  // the subject ids of the columns from 1 on
    QList<FormRow> rows;   // keyed by class id
};
CourseTotalsGrid BuildCourseTotals(const CCourseDoc& doc);

// The teacher workloads: "教师", "正课", "早读", "晚自习", "总计" per teacher, then "全校总计".
class WorkloadList {
  public:
    explicit WorkloadList(const CCourseDoc& doc);
    static QStringList Columns();
    // Rebuilds the rows and sorts them by the sort state every workload list of the run shares
    // (总计, greatest first, at the start).
    void Fill();
    const QList<FormRow>& Rows() const { return rows_; }
    // A click on a column: another column sorts greatest first, the same column again reverses.
    void SortBy(int column);

  private:
    void Sort();

    const CCourseDoc& doc_;
    QList<FormRow> rows_;
};

}  // namespace quorvan
