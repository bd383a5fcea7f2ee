#pragma once
// The per-head fee items of one teacher: one item per distinct course taught (special course id, lesson
// kind, classes, subject) with its head count and the periods gathered over the counted lessons, in the
// order first met, and the summary text the fee list shows.

#include <QList>
#include <QString>
#include <cstdint>

namespace quorvan {

struct jgrentoufei_xuanke_data {
    QString course_id;  // merged-class, alternate-week or combined course; empty for ordinary lessons
    int32_t type = 1;   // lesson kind
    QString banji;      // the classes' names, each followed by ","
    QString teacher;
    QString subject;  // short name, else full name
    int32_t renshu = 0;
    double jieshu = 0.0;  // periods (the amount the item sums)
};

// Index of the first item equal in course id, classes, teacher, subject and lesson kind; -1 when none.
int FindRentoufeiXuanke(const jgrentoufei_xuanke_data& item, const QList<jgrentoufei_xuanke_data>& items);
// Adds the item's periods to its equal item (whose head count stays), or appends it.
void MergeRentoufeiXuanke(const jgrentoufei_xuanke_data& item, QList<jgrentoufei_xuanke_data>& items);
// For each item of the teacher in order: kind text, " ", course id, " ", classes, " ", subject, then
// "[%d:%d]" (whole periods) or "[%d:%.2f]", then ";".
QString RentoufeiXuankeText(const QList<jgrentoufei_xuanke_data>& items, const QString& teacher);

}  // namespace quorvan
