#pragma once
// What the teaching-hour statistics show: the cell texts of the period and allowance lists and the two
// spreadsheet exports, built from the results of the last count of each mode.

#include <QList>
#include <QString>
#include <QStringList>

#include "model/jintie_info_table.h"
#include "statistics/presenters/keshi_tongji_calc.h"

namespace quorvan {

class SheetModel;

// "%.0f" when whole, else "%.2f": every count the statistics show as text.
QString KeshiNumberText(double value);

// The allowance kinds of one kind of hours in id order: id and title (short name, else name).
struct JintieKindColumn {
    QString id;
    QString title;
};
QList<JintieKindColumn> JintieKindsOfHours(const JintieInfoTable& kinds, int32_t hoursKind);

// The period list: "教师", "正课", "早读", "晚自习", "总节数", and a row's cells.
QStringList KeshiPeriodHeaders();
QStringList KeshiPeriodRowTexts(const jgKejieTongji& row);
// The allowance list: "教师"; per kind of hours its text, its text + "(金额)", one column per allowance
// kind of it and an empty column; then "合计", "合计金额". A row's cells line up with them.
QStringList KeshiJintieHeaders(const JintieInfoTable& kinds);
QStringList KeshiJintieRowTexts(const JintieInfoTable& kinds, const jintie_tongji_jieshu& teacher);
// The allowance list as a whole: headings and every teacher's cells from the same kinds, so that each
// cell stands under its own heading whatever kinds were added or deleted since the list was last shown.
struct KeshiJintieList {
    QStringList headings;
    QList<QStringList> rows;
    QStringList ids;  // the teacher of each row
};
KeshiJintieList BuildKeshiJintieList(const JintieInfoTable& kinds,
                                     const QList<jintie_tongji_jieshu>& teachers);

// The period export: A2 frozen, headings "教师", "正课节数", "早读节数", "晚自习节数", "总节数" centred
// and 12 wide, a row per result, thin black borders and shrink-to-fit over the table.
void FillKeshiPeriodsSheet(SheetModel& sheet, const QList<jgKejieTongji>& rows);
// The allowance export: B2 frozen, two heading rows of five-column groups merged in row 1 (per kind of
// hours, per allowance kind of it, an empty column; then "合计"), counts as text, sums and amounts as
// numbers, every cell centred.
void FillKeshiJintieSheet(SheetModel& sheet, const JintieInfoTable& kinds,
                          const QList<jintie_tongji_jieshu>& rows);

}  // namespace quorvan
