#pragma once
// The texts of the timetable cells and of the unplaced-lesson entries: how the lessons of one class,
// teacher or room become cell contents, and how the periods of a class's or teacher's teaching plan
// that no lesson consumes yet become list entries. The routines read the document they are given and
// write nothing into it; they hand what they compose to sinks (the grid widgets, the lists, the CLI's
// recorder). Every call recomputes everything.

#include <QList>
#include <QString>

#include "model/cell_layout.h"
#include "model/course_all.h"
#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;
struct jgdanshuangke;

// The text of one unplaced-lesson entry: two blocks of three texts (the second is painted only by the
// two-column layout 3).
struct UnplacedCellText {
    CellTextBlock block1;
    CellTextBlock block2;

    friend bool operator==(const UnplacedCellText&, const UnplacedCellText&) = default;
};

// Receives the cells of a timetable. A timeslice without a cell is ignored by the receiver.
class CellSink {
  public:
    virtual ~CellSink() = default;
    virtual void SetCell(const CourseCellContent& content, Timeslice ts, int kind) = 0;
    virtual void SetCellCourse(Timeslice ts, const jgCourseAll& lesson) = 0;
};

// Receives unplaced-lesson entries. AddCourseButton returns the new entry's index, 0 when a
// whole-school list already shows the course, -1 when the list is full.
class UnplacedSink {
  public:
    virtual ~UnplacedSink() = default;
    virtual void RemoveAllButtons() = 0;
    virtual int AddCourseButton(int count, int layout, const UnplacedCellText& text,
                                const jgCourseAll& lesson) = 0;
    virtual void LayoutButtons() = 0;
};

// The class timetable: cells into `grid`, the class's unplaced entries into `classList` and, with the
// whole-school texts, into `schoolList` (each may be null). `refresh` empties the given lists first.
// No document or an unknown class changes nothing.
void FillBanjiTimetable(CellSink* grid, UnplacedSink* classList, UnplacedSink* schoolList,
                        const QString& banji, const CCourseDoc* doc, int refresh);
// The teacher timetable: cells and the teacher's unplaced entries (the list is always emptied first).
// A self-study lesson shows as an empty cell. No document or an unknown teacher changes nothing.
void FillTeacherTimetable(CellSink* grid, UnplacedSink* list, const QString& teacher, const CCourseDoc* doc);
// The teacher timetable's cells alone, for any non-empty id (an id without lessons empties every cell).
void FillTeacherCells(CellSink* grid, const QString& teacher, const CCourseDoc* doc);
// The cells of a room's week (mini timetables). An unknown room changes nothing.
void FillRoomTimetable(CellSink* grid, const QString& room, const CCourseDoc* doc);

// 1 when one of the course's entries has exactly this teacher and this subject.
int DanshuangkeHasLesson(const jgdanshuangke& course, const QString& teacher, const QString& subject);

// A sink that keeps what it receives, for the CLI and the tests: the cells by timeslice code, the
// entries in order.
class CellRecorder : public CellSink {
  public:
    struct Cell {
        Timeslice ts;
        int kind = 0;
        CourseCellContent content;
        jgCourseAll lesson;
    };
    void SetCell(const CourseCellContent& content, Timeslice ts, int kind) override;
    void SetCellCourse(Timeslice ts, const jgCourseAll& lesson) override;
    // The cell of a timeslice (a default cell when none was written).
    Cell At(Timeslice ts) const;
    QList<Cell> cells;  // in the order first written
    int setCellCalls = 0;

  private:
    Cell& Slot(Timeslice ts);
};

class UnplacedRecorder : public UnplacedSink {
  public:
    struct Entry {
        int count = 0;
        int layout = 0;
        UnplacedCellText text;
        jgCourseAll lesson;
    };
    void RemoveAllButtons() override { entries.clear(); }
    int AddCourseButton(int count, int layout, const UnplacedCellText& text,
                        const jgCourseAll& lesson) override;
    void LayoutButtons() override { ++layouts; }
    QList<Entry> entries;
    int layouts = 0;
};

}  // namespace quorvan
