#pragma once
// The decisions of the row layout editor "课表行信息设置" without a window: the list lines of the printed
// rows, inserting, changing and deleting rows, moving their times, and checking a row of the row dialog.
// Every change goes through the document's operations for the table.

#include <QList>
#include <QString>
#include <QStringList>

#include "model/print_course_hang.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

// The nine list columns of one row: 序号, 标题, 午别, 课节, 类别, 起始时间, 终止时间, 分钟, 行高系数.
QStringList PrintRowLine(const jgprint_course_hang& row);

// Inserts the row before the first chosen id (after it with insertAfter), at the end when none is chosen.
void InsertPrintRow(CCourseDoc& doc, const QList<int>& chosenIds, bool insertAfter,
                    const jgprint_course_hang& row);
// The row the change works on: the first chosen row (as stored); false with "请在列表中选中一条记录." when
// none is chosen.
bool RowToModify(const CCourseDoc& doc, const QList<int>& chosenIds, jgprint_course_hang& row,
                 Prompt& prompt);
// Stores the changed row under its id, without announcement.
void ModifyPrintRow(CCourseDoc& doc, const jgprint_course_hang& row);
// Deletes the chosen rows from the highest id down, renumbering, then announces 278.
void DeletePrintRows(CCourseDoc& doc, const QList<int>& chosenIds);
// Moves the chosen rows' times by minutes (later for a positive count), then announces 279. Refuses
// counts above 360 in size and an empty choice with their messages; false when refused.
bool MovePrintRowTimes(CCourseDoc& doc, const QList<int>& chosenIds, int minutes, Prompt& prompt);

// The row dialog's values.
struct PrintRowFields {
    int kind = 0;    // 0: none chosen
    int wubie = -1;  // -1: none chosen
    int kejie = 0;
    QString title;
    double xishu = 0.0;
    QTime start;
    QTime end;
};
// Checks the values and stores them into row; returns the refusal text (row unchanged) or empty.
QString FinishPrintRow(const PrintRowFields& fields, jgprint_course_hang& row);

}  // namespace quorvan
