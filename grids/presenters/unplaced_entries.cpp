/*
 * Decides the unplaced-lesson lists' choices that need no screen: the next free button name,
 * whether the whole-school list already shows a course, and pixel positions. The positions cover
 * the button columns, the cascade of floating mini timetables and the mini-timetable panel. The
 * layout functions subtract the scroll from positions and add it back into the content size, so
 * the scrolling base always gets the unscrolled extent. ShownCourses groups shown lessons under a
 * text key per course kind and compares them in full only where the key alone cannot tell them
 * apart.
 */
#include "grids/presenters/unplaced_entries.h"

#include <algorithm>

#include "rules/course_check.h"

namespace quorvan {

QString UnplacedListFullText() { return QStringLiteral("添加未排课的课程时出错!\r\n达到上限(1000)"); }

int LowestFreeName(const std::set<int>& used, int limit, int from) {
    int candidate = std::max(0, from);
    // The set is sorted, so walking up from lower_bound while each element equals the candidate
    // stops at the first gap. Example: used {0, 1, 2, 5} gives 3 from 0 and gives 4 from 4.
    for (auto it = used.lower_bound(candidate); it != used.end() && *it == candidate; ++it) ++candidate;
    // With limit 1000 and 0 to 999 all used, the candidate reaches 1000 and the result is −1.
    return candidate < limit ? candidate : -1;
}

QString ShownCourses::Key(const jgCourseAll& l) {
    switch (l.type) {
        case LessonKind::kMerged:
            // Grouped kinds are keyed by their group id alone. The kind prefix keeps equal ids of
            // different kinds apart.
            return QStringLiteral("2|") + l.hebanid;
        case LessonKind::kAlternate:
            return QStringLiteral("3|") + l.DanshuangID;
        case LessonKind::kCombined:
            return QStringLiteral("5|") + l.other_id;
        case LessonKind::kOrdinary:
        case LessonKind::kSelfStudy:
            // Several lessons can share this key, so Contains still compares each stored lesson
            // with IsSameLesson.
            return QStringLiteral("%1|%2|%3|%4|%5").arg(l.type).arg(l.banji, l.subject, l.teacher, l.id);
        default:
            return QString();
    }
}

bool ShownCourses::Contains(const jgCourseAll& lesson) const {
    const QString key = Key(lesson);
    // Kinds without a key are never found, and Insert never stores them.
    if (key.isEmpty()) return false;
    const auto it = byKey_.constFind(key);
    if (it == byKey_.constEnd()) return false;
    if (lesson.type != LessonKind::kOrdinary && lesson.type != LessonKind::kSelfStudy) return true;
    for (const jgCourseAll& shown : *it)
        if (CourseCheck::IsSameLesson(shown, lesson)) return true;
    return false;
}

void ShownCourses::Insert(const jgCourseAll& lesson) {
    const QString key = Key(lesson);
    if (!key.isEmpty()) byKey_[key].append(lesson);
}

void ShownCourses::Clear() { byKey_.clear(); }

UnplacedLayout LayoutUnplaced(int count, QSize client, QPoint scroll) {
    constexpr int kWidth = 200, kHeight = 80, kGap = 5;
    UnplacedLayout out;
    // Example: a client 400 high holds 400 / 85 = 4 buttons per column; anything below 85 still
    // gets one.
    const int rows = std::max(1, client.height() / (kHeight + kGap));
    const int x0 = 10 - scroll.x();
    const int y0 = 10 - scroll.y();
    int x = x0;
    int y = y0;
    bool secondColumn = false;
    for (int i = 0; i < count; ++i) {
        // Every `rows` buttons start a new column 205 pixels to the right, back at the top.
        if (i > 0 && i % rows == 0) {
            x += kWidth + kGap;
            y = y0;
            secondColumn = true;
        }
        out.buttons.append(QRect(x, y, kWidth, kHeight));
        y += kHeight + kGap;
    }
    const int width = x + kWidth + kGap;
    // Once the buttons wrap, or with single-button columns, the height covers whole rows;
    // otherwise it is the client height.
    const int height = (rows == 1 || secondColumn) ? y0 + rows * (kHeight + kGap) : client.height();
    out.content = QSize(width + scroll.x(), height + scroll.y());
    return out;
}

QPoint NextCascade(QPoint last, int clientHeight) {
    int x = last.x() + 30;
    int y = last.y() + 50;
    // Each step moves 30 right and 50 down. x wraps back to 10 past 200, and y wraps to 10 when a
    // table 450 high would pass the client's bottom.
    if (x > 200) x = 10;
    if (y + 450 > clientHeight) y = 10;
    return QPoint(x, y);
}

PanelArrangement ArrangePanel(const QList<QSize>& tables, int clientWidth, QPoint scroll) {
    PanelArrangement out;
    int widest = 0;
    int tallest = 0;
    for (const QSize& s : tables) {
        widest = std::max(widest, s.width());
        tallest = std::max(tallest, s.height());
    }
    // Example: client 1000 and widest 300 give 3 tables per row; zero-width tables give one
    // column.
    const int columns = widest > 0 ? std::max(1, clientWidth / widest) : 1;
    int x = 10 - scroll.x();
    int y = 10 - scroll.y();
    int inRow = 0;
    int rowEnd = 0;
    bool newRow = false;
    for (const QSize& s : tables) {
        if (inRow == columns) {
            // At a wrap x has already passed the last table and its gap, so rowEnd is where that
            // full row ended.
            rowEnd = x;
            newRow = true;
            x = 10 - scroll.x();
            y += tallest + 10;
            inRow = 0;
        }
        out.positions.append(QPoint(x, y));
        x += s.width() + 10;
        ++inRow;
    }
    const int height = y + tallest + 10 + scroll.y();
    // After a wrap the width is the last full row's end. A single row uses the client width when
    // several columns fit, otherwise the widest table plus 20.
    const int width = newRow ? rowEnd + scroll.x() : columns > 1 ? clientWidth + scroll.x() : widest + 20;
    out.content = QSize(width, height);
    return out;
}

}  // namespace quorvan
