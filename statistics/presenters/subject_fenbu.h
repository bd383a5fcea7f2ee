#pragma once
// The decisions of the subject distribution "统计科目分布": for every timeslice of the school, the
// classes of the chosen grades that have a lesson of the chosen subject there (each class once); the
// cell texts of the grid, the hover tip, and the week-shaped spreadsheet.

#include <QList>
#include <QStringList>

#include "document/course_doc.h"
#include "forms/coursekinds/presenters/course_picks.h"
#include "model/cell_layout.h"

namespace quorvan {

class SheetModel;

struct jgSubjectFenbu {
    Timeslice ts{0, 0, 0};
    BanjiInfoSet banji;
};

// The subjects in pinyin order passing the kind (kAllKinds for every kind) and the typed initials
// filter: "语文[正课]" (the full name alone for a kind outside 1 to 4), keyed by subject id.
QList<PickItem> SubjectFenbuPicks(const CCourseDoc& doc, int kind, const QString& typed);
// "全校" (an empty key) first, then the grades in descending id order.
QList<PickItem> SubjectFenbuGrades(const CCourseDoc& doc);
// One record per timeslice of the school, in its order.
QList<jgSubjectFenbu> CountSubjectFenbu(const CCourseDoc& doc, const QString& subject,
                                        const QStringList& grades);
// A cell: five short names a line on two lines ("..", when more than ten), then "共%d班".
CourseCellContent SubjectFenbuCell(const jgSubjectFenbu& record);
// The hover tip: the short names, "\r\n" after every tenth; empty without classes.
QString SubjectFenbuTip(const QList<jgSubjectFenbu>& results, Timeslice ts);
// The week-shaped sheet: title rows, the header with its diagonal corner, a row per period grouped by
// part of the day with the midday and activity rows, the class names five a line.
void FillSubjectFenbuSheet(SheetModel& sheet, const jgSchoolInfo& school,
                           const QList<jgSubjectFenbu>& results);

}  // namespace quorvan
