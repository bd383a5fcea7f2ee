#pragma once
// The decisions of the manual adjustment view without a screen. A session shows the timetable of one
// class or one teacher of the document, keeps which lesson is selected and how every cell is marked,
// and carries out the clicks, hovers, context commands and switch changes of the view on the document
// through the rule checker and the document's lesson operations. The view paints what the session
// holds and does what the returned effects ask of its other windows (lists, mini timetables).
//
// Every check and change works directly on the document; after a change the session announces the
// view-update hint with the sender it was given, and the views show the document again.

#include <QList>
#include <QString>
#include <cstdint>

#include "model/course_all.h"
#include "model/records.h"
#include "model/timeslice.h"
#include "rules/course_check.h"

namespace quorvan {

class CCourseDoc;

// The view's two options, in "course.ini" (data folder), section "tiaoke_xuanxiang".
struct TiaokeXuanxiang {
    int32_t auto_xiaokebiao = 1;  // the mini-timetable panel is shown and follows the selection
    int32_t is_foudong = 0;       // the panel floats as a window of its own

    // A missing or damaged file, or a key that is not a number, gives the default.
    static TiaokeXuanxiang Load(const QString& iniPath);
    // Writes both options; false when the file could not be written.
    bool Save(const QString& iniPath) const;
    friend bool operator==(const TiaokeXuanxiang&, const TiaokeXuanxiang&) = default;
};

// One cell of the shown timetable: the record it stands for (an empty cell is a record of kind 0
// carrying the cell's timeslice) and its mark.
struct AdjustCell {
    jgCourseAll lesson;
    int mark = 0;  // 0 plain, 2 allowed target, 3 refused target
};

// What the view does beside repainting after an action of the session.
struct AdjustEffects {
    bool closeFloating = false;       // close every floating mini timetable
    bool emptyMiniTables = false;     // empty both embedded mini tables
    QString miniTeacher;              // show this teacher in the first embedded mini table
    QString selectBanji;              // the class now shown: select it (by id) in the class list
    QString selectTeacher;            // the teacher now shown: select it (by id) in the teacher list
    bool refreshFloating = false;     // show every floating mini timetable again
    bool keepUnplacedScroll = false;  // put the unplaced list back at its former scroll position
    int openMiniKind = 0;             // open a floating mini timetable: 1 class, 2 teacher, 3 room
    QString openMiniId;
    bool openMenu = false;  // a context menu opens on the context button
    bool moved = false;     // a lesson was moved, exchanged or placed: hints of the old places go
};

// What a view-update hint asks of the view, in the order the view does it.
struct AdjustUpdate {
    bool fillTeacherList = false;  // refill the teacher list with an empty filter
    bool reshow = false;           // show the timetable again (the entry selected in the list)
    bool fillAllUnplaced = false;  // refill the list of every class's unplaced lessons
    bool refreshFloating = false;  // floating mini timetables, then the embedded ones, again
    bool fillBanjiList = false;    // refill the class list
    bool refreshChanges = false;   // refresh an open change comparison
};

// What the embedded mini tables show after the pointer rested on a cell: teacher timetables, both
// with the periods of the source and the hovered lesson highlighted.
struct MiniFollowUp {
    bool apply = false;       // false: the mini tables stay as they are
    bool emptyFirst = false;  // empty the first table before showing
    QString first;            // teacher for the first table, empty: leave it
    QString second;           // teacher for the second table, empty: leave it (emptied)
    TimesliceSet marks;
};

// Hints after which a shown timetable is read again: subjects, classes, teachers, special courses,
// teacher assignments, lessons, rooms.
bool TimetableChangedHint(int hint);

class AdjustSession {
  public:
    enum Mode { kModeNone = 0, kModeBanji = 1, kModeTeacher = 2 };
    enum State { kNothingSelected = 0, kGridSelected = 1, kUnplacedSelected = 2 };
    enum SelectedKind { kNoButton = 0, kCellButton = 1, kUnplacedButton = 2 };
    // The context commands.
    enum Command {
        kDeleteInTeacherMode = 9066,
        kViewBanji = 9067,
        kGotoBanji = 9068,
        kGotoTeacher = 9069,
        kViewTeacher = 9070,
        kDeleteInBanjiMode = 9071,
        kViewRoom = 9074,
        kLockCourse = 9075,
        kUnlockCourse = 9076,
    };

    // `sender` is the object the session's announcements name (the view).
    AdjustSession(CCourseDoc* doc, const void* sender);

    CourseCheck& Checker() { return check_; }
    TiaokeXuanxiang options;
    bool showAllUnplaced = false;  // the list of every class's unplaced lessons is shown and kept filled

    // ---- What is shown ----
    int Mode() const { return mode_; }
    int SelectionState() const { return state_; }
    int SelectedKind() const { return selectedKind_; }
    // The selected cell (kCellButton) or the selected unplaced entry's index in its list.
    int SelectedIndex() const { return selectedIndex_; }
    bool SelectedInSchoolList() const { return selectedInSchoolList_; }
    const QString& Key() const { return key_; }  // the class or teacher shown; empty: none
    QString Title() const { return title_; }
    // The cells in the order of the school record's timeslices.
    const QList<AdjustCell>& Cells() const { return cells_; }
    int CellIndex(Timeslice ts) const;
    // The unplaced lessons of the shown class or teacher, in list order.
    const QList<jgCourseAll>& Unplaced() const { return unplaced_; }

    // Switch the mode, clear the selection and show the class or teacher; an id its table lacks shows
    // nothing new (false).
    bool ShowBanji(const QString& banji);
    bool ShowTeacher(const QString& teacher);
    // Show the class or teacher of the mode again from the document.
    void Reshow();
    // Every mark to 0; the selected button loses its highlight (the selection state stays).
    void ClearMarks();

    // ---- Gestures ----
    // A click on a grid cell: a first click selects and marks, a second click on a cell marked 2
    // exchanges or places (and announces), any other second click only cancels the selection.
    AdjustEffects ClickCell(int index);
    // A click on an unplaced lesson: `index` in its list, `lesson` its record, `inSchoolList` when it
    // belongs to the list of every class's unplaced lessons.
    AdjustEffects ClickUnplaced(int index, const jgCourseAll& lesson, bool inSchoolList);
    // The explanation shown on hovering a cell: empty while nothing is selected.
    QString HoverReason(int index);
    // The source and hovered lessons of the last hover, for the mini-timetable follow-up.
    const jgCourseAll& SourceLesson() const { return source_; }
    const jgCourseAll& HoveredLesson() const { return hovered_; }
    // The mini tables' follow-up of the last hover (with the option auto_xiaokebiao on).
    MiniFollowUp FollowHover() const;
    // New switch values; a lesson selected is selected again at once under them (re-marked).
    AdjustEffects SetSwitches(const int32_t (&block)[CourseCheck::kSwitchCount]);

    // ---- Context menus and commands ----
    AdjustEffects ContextCell(int index);
    AdjustEffects ContextUnplaced(int index, const jgCourseAll& lesson, bool inSchoolList);
    // The command on the lesson of the last context button; nothing when its condition fails.
    AdjustEffects RunCommand(int id);

    // Lock or unlock every lesson of the shown class or teacher; both announce 123 once.
    void LockCurrentTimetable();
    void UnlockCurrentTimetable();

    // ---- View updates ----
    static AdjustUpdate OnUpdate(int hint);

  private:
    bool Show(int mode, const QString& key);
    void Select(int kind, int index, bool inSchoolList, const jgCourseAll& lesson);
    void MarkTargets();
    QString CheckAgainst(const jgCourseAll& source, const jgCourseAll& target);
    AdjustEffects FirstClick(int index);
    void Announce(int hint);

    CCourseDoc* doc_ = nullptr;
    const void* sender_;
    CourseCheck check_;
    int mode_ = kModeNone;
    int state_ = kNothingSelected;
    int selectedKind_ = kNoButton;
    int selectedIndex_ = -1;
    bool selectedInSchoolList_ = false;
    jgCourseAll selectedUnplaced_;
    int contextKind_ = 0;  // 1 a grid cell, 2 an unplaced lesson
    jgCourseAll contextLesson_;
    QString key_;
    QString title_;
    QList<AdjustCell> cells_;
    QList<jgCourseAll> unplaced_;
    jgCourseAll source_;
    jgCourseAll hovered_;
};

// Whether the teacher list keeps a teacher: with a group chosen (its id not empty), only a teacher whose
// research group or secondary group it is; with typed letters, only a teacher whose full name's pinyin
// initials begin with them (blanks removed, any case).
bool TeacherListKeeps(const jgTeacherInfo& teacher, const QString& groupId, const QString& typed);

}  // namespace quorvan
