#pragma once
// The records by which grid cells report gestures to their hosts. A cell owns one record, fills it for
// every gesture and emits it on a direct connection; containers re-emit the same record unchanged (the
// whole-school unplaced list sets `list_mark` first), so a host routes by the cell's control id and
// gesture code and reads the sending cell through `button`. A host never keeps the pointer.

#include <QObject>
#include <QString>
#include <cstdint>

#include "model/course_all.h"
#include "model/timeslice.h"

namespace quorvan {

// Control ids of the cell kinds.
inline constexpr int kLessonCellId = 5055;
inline constexpr int kUnplacedCellId = 5056;
inline constexpr int kRestrictionCellId = 5050;
inline constexpr int kSchoolTsCellId = 100;

// Gesture codes.
namespace GridCode {
inline constexpr int kLessonLeftDown = 5034;
inline constexpr int kLessonLeftUp = 5035;
inline constexpr int kLessonHover = 5037;
inline constexpr int kLessonLeave = 5038;
inline constexpr int kLessonRightDown = 5039;
inline constexpr int kLessonRightUp = 5040;
inline constexpr int kLessonDoubleClick = 5041;
inline constexpr int kUnplacedLeftDown = 6034;
inline constexpr int kUnplacedLeftUp = 6035;
inline constexpr int kUnplacedHover = 6037;
inline constexpr int kUnplacedLeave = 6038;
inline constexpr int kUnplacedRightDown = 6039;
inline constexpr int kUnplacedRightUp = 6040;
inline constexpr int kUnplacedDoubleClick = 6041;
inline constexpr int kRestrictionChanged = 10041;
inline constexpr int kRestrictionLeftDown = 10034;
inline constexpr int kSchoolTsLeftDown = 5455;
inline constexpr int kSchoolTsRightUp = 5456;
}  // namespace GridCode

// The mark of the records relayed by the whole-school unplaced list (and the relay's wParam).
inline constexpr int kSchoolListMark = 2544;

// Lesson, unplaced-lesson and restriction cells. `x`, `y` hold the position of the last gesture that
// wrote it; `state` is written by the double click (restriction cells: the state after a change);
// `course` stays default (hosts read the lesson through the cell).
struct CourseButtonNotify {
    QObject* hwndFrom = nullptr;
    quintptr idFrom = 0;
    int32_t code = 0;
    Timeslice ts;
    QObject* button = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    int32_t state = 0;
    jgCourseAll course;
};

// Unplaced-lesson cells add the name the list gave the cell and the whole-school mark.
struct UnplacedNotify : CourseButtonNotify {
    QString name;
    int32_t list_mark = 0;
};

// School timeslice cells: `state` is the cell's on/off state.
struct SchoolTSNotify {
    QObject* hwndFrom = nullptr;
    quintptr idFrom = 0;
    int32_t code = 0;
    int32_t x = 0;
    int32_t y = 0;
    Timeslice ts;
    QObject* button = nullptr;
    int32_t state = 0;
};

// The double-click cycle 0 → 4 → 2 → 1 → 3 → 0.
constexpr int NextDoubleClickState(int state) {
    switch (state) {
        case 0:
            return 4;
        case 4:
            return 2;
        case 2:
            return 1;
        case 1:
            return 3;
        default:
            return 0;
    }
}

// The restriction states a left click walks through: 0 → 4 → 2 → 1 → 3 → 0 (two-state: 0 → 2, any
// other → 0).
constexpr int NextRestrictionState(int state, bool twoState) {
    if (twoState) return state == 0 ? 2 : 0;
    return NextDoubleClickState(state);
}

}  // namespace quorvan

Q_DECLARE_METATYPE(quorvan::CourseButtonNotify*)
Q_DECLARE_METATYPE(quorvan::UnplacedNotify*)
Q_DECLARE_METATYPE(quorvan::SchoolTSNotify*)
