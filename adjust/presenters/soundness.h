#pragma once
// The soundness check of a timetable: for every class and every subject the class is taught, the days
// on which the class's lessons of the subject are split, either in one part of the day without being
// in adjacent periods or over two parts of the day. Reads the document, never changes it.

#include <QList>
#include <QString>

#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;

// One split pair of lessons.
struct jgbuheli_course {
    QString banji;
    QString subject;
    QString teacher;  // the class's teacher at the earlier timeslice
    int reason = 0;   // 1 not adjacent in one part of the day, 2 in two parts of one day
    TimesliceSet timeslices;
};

// The findings in three orders: 0 teacher, subject, class; 1 class, subject, teacher; 2 subject,
// teacher, class. A finding goes before those of an equal key.
class BuheliCourseSet {
  public:
    void Add(const jgbuheli_course& finding);
    // The finding at `index` in class order.
    jgbuheli_course GetAt(int index) const { return orders_[1].at(index); }
    int Count() const { return static_cast<int>(orders_[0].size()); }
    void Clear();
    const QList<jgbuheli_course>& Order(int which) const { return orders_[which]; }

  private:
    QList<jgbuheli_course> orders_[3];
};

// The findings of one class and subject into `out` (emptied first); their number.
int CheckBanjiSubjectSoundness(const CCourseDoc* doc, const QString& banji, const QString& subject,
                               BuheliCourseSet& out);
// The findings of every class and subject with teaching hours; their number.
int CheckTimetableSoundness(const CCourseDoc* doc, BuheliCourseSet& out);
QString BuheliReasonText(const jgbuheli_course& finding);
// Each timeslice's display text followed by two blanks.
QString BuheliTimesliceText(const CCourseDoc* doc, const jgbuheli_course& finding);

}  // namespace quorvan
