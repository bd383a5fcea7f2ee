#pragma once
// What an unplaced-lesson list decides without a screen: the names of its buttons (the lowest number
// that no button bears, below a limit), the whole-school list's refusal of a course it already shows,
// and where the buttons go (columns of 200 × 80 buttons, 5 pixels apart, 10 from the corner).

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <set>

#include "model/course_all.h"

namespace quorvan {

// The limits of the names: 0 to 999 for a per-class list, 0 to 999999 for the whole-school list.
inline constexpr int kClassListNameLimit = 1000;
inline constexpr int kSchoolListNameLimit = 1000000;
// The refusal of a list with no free name.
QString UnplacedListFullText();

// The lowest number that `used` does not hold, -1 when every number below `limit` is used. `from`, when
// given, is a number below which every number is known to be used (the search starts there).
int LowestFreeName(const std::set<int>& used, int limit, int from = 0);

// The courses a whole-school list shows, indexed by what identifies them: the merged-class,
// alternate-week or combined course id for lessons of kinds 2, 3 and 5; the whole lesson (as the rule
// checker compares lessons) for kinds 1 and 4. Other kinds are never found.
class ShownCourses {
  public:
    bool Contains(const jgCourseAll& lesson) const;
    void Insert(const jgCourseAll& lesson);
    void Clear();

  private:
    static QString Key(const jgCourseAll& lesson);
    QHash<QString, QList<jgCourseAll>> byKey_;
};

// Where the buttons of a list go in a client of size `client` scrolled to `scroll`, and the content
// size for the scroll bars: rows per column = height / 85 (at least 1), columns 205 pixels apart.
struct UnplacedLayout {
    QList<QRect> buttons;
    QSize content;
};
UnplacedLayout LayoutUnplaced(int count, QSize client, QPoint scroll);

// The cascade of floating mini timetables: the next position after (x, y) in a host whose client
// area is `clientHeight` high.
QPoint NextCascade(QPoint last, int clientHeight);

// The arrangement of the mini-timetable panel's tables: rows of as many tables as the client width
// holds columns of the widest table, 10 pixels apart, from (10, 10) minus the scroll; tables without
// width arrange in one column. Gives each table's top-left corner and the content size.
struct PanelArrangement {
    QList<QPoint> positions;
    QSize content;
};
PanelArrangement ArrangePanel(const QList<QSize>& tables, int clientWidth, QPoint scroll);

}  // namespace quorvan
