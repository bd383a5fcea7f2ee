/*
 * Holds the adjustment view's state apart from its widgets: the class or teacher timetable shown,
 * its cells and unplaced lessons read from the document, and a click state machine. A first click
 * on a cell or unplaced lesson picks a source and marks each cell 2 (CourseCheck allows it) or 3.
 * A second click on a cell marked 2 swaps or places through CourseCheck and announces the change.
 * Handlers answer with AdjustEffects or AdjustUpdate flags for the view to act on, and the options
 * load from and save to one ini section.
 */
#include "adjust/presenters/adjust_session.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "grids/presenters/cell_texts.h"
#include "model/hanzi_table.h"
#include "platform/ini_file.h"

namespace quorvan {

namespace {

const QString kXuanxiangSection = QStringLiteral("tiaoke_xuanxiang");
const QString kAutoKey = QStringLiteral("auto_xiaokebiao");
const QString kFloatKey = QStringLiteral("is_foudong");

// An option's value; a missing key or a value that does not start as a number gives the default.
int ReadOption(const IniFile& ini, const QString& key, int defaultValue) {
    const QString text = ini.ReadText(kXuanxiangSection, key).trimmed();
    // Example: "-5" passes the test, while "-" alone or "x1" falls back to the default.
    const bool number =
        !text.isEmpty() &&
        (text[0].isDigit() || ((text[0] == u'-' || text[0] == u'+') && text.size() > 1 && text[1].isDigit()));
    return number ? IniFile::ParseInt(text, defaultValue) : defaultValue;
}

}  // namespace

TiaokeXuanxiang TiaokeXuanxiang::Load(const QString& iniPath) {
    const IniFile ini(iniPath);
    // Starts from the struct's defaults, so missing keys keep them.
    TiaokeXuanxiang o;
    o.auto_xiaokebiao = ReadOption(ini, kAutoKey, o.auto_xiaokebiao);
    o.is_foudong = ReadOption(ini, kFloatKey, o.is_foudong);
    return o;
}

bool TiaokeXuanxiang::Save(const QString& iniPath) const {
    IniFile ini(iniPath);
    ini.SetInt(kXuanxiangSection, kAutoKey, auto_xiaokebiao);
    ini.SetInt(kXuanxiangSection, kFloatKey, is_foudong);
    // Both options are written as ints; the result is that of ini.Save.
    return ini.Save();
}

bool TeacherListKeeps(const jgTeacherInfo& teacher, const QString& groupId, const QString& typed) {
    // The group id may match either the teacher's jiaoyanzu or grade; an empty id keeps every
    // teacher.
    if (!groupId.isEmpty() && teacher.jiaoyanzu != groupId && teacher.grade != groupId) return false;
    QString letters = typed;
    letters.remove(u' ');
    letters = letters.toLower();
    // Spaces are dropped and case is ignored. Example: typed "A b" keeps a teacher whose
    // StringToInitials text begins "ab" in any case; empty input keeps all.
    return letters.isEmpty() || StringToInitials(teacher.quancheng).left(letters.size()).toLower() == letters;
}

// The hints after which a shown timetable must be rebuilt; the copy forms use this too.
bool TimetableChangedHint(int hint) {
    switch (hint) {
        case kHintSubjectModified:
        case kHintClassModified:
        case kHintTeacherModified:
        case kHintDanshuangkeAdded:
        case kHintDanshuangkeDeleted:
        case kHintHebankeAdded:
        case kHintHebankeDeleted:
        case kHintTeacherXuankeAdded:
        case kHintTeacherXuankeDeleted:
        case kHintCoursesAdded:
        case kHintCoursesDeleted:
        case kHintCoursesModified:
        case kHintRoomModified:
        case kHintZuhekeAdded:
        case kHintZuhekeDeleted:
            return true;
        default:
            return false;
    }
}

AdjustSession::AdjustSession(CCourseDoc* doc, const void* sender) : doc_(doc), sender_(sender), check_(doc) {}

// Linear search by timeslice; -1 when no cell has it.
int AdjustSession::CellIndex(Timeslice ts) const {
    for (int i = 0; i < cells_.size(); ++i) {
        if (cells_[i].lesson.ts == ts) return i;
    }
    return -1;
}

bool AdjustSession::ShowBanji(const QString& banji) { return Show(kModeBanji, banji); }
bool AdjustSession::ShowTeacher(const QString& teacher) { return Show(kModeTeacher, teacher); }

void AdjustSession::Reshow() {
    // Does nothing before a successful Show has set a key.
    if (mode_ != kModeNone && !key_.isEmpty()) Show(mode_, key_);
}

bool AdjustSession::Show(int mode, const QString& key) {
    mode_ = mode;
    state_ = kNothingSelected;
    ClearMarks();
    const DocData& data = doc_->current;
    QString name;
    if (mode == kModeBanji) {
        const int at = data.tables.BanjiInfo.FindById(key);
        // An empty or unknown key returns false before cells_ and key_ change.
        if (key.isEmpty() || at < 0) return false;
        name = data.tables.BanjiInfo.GetAt(at).quancheng;
        title_ = QStringLiteral("当前为:") + name + QStringLiteral(" 的课表");
    } else {
        const int at = data.tables.TeacherInfo.FindById(key);
        if (key.isEmpty() || at < 0) return false;
        name = data.tables.TeacherInfo.GetAt(at).quancheng;
        title_ = QStringLiteral("当前为:") + name + QStringLiteral(" 教师的课表");
    }
    key_ = key;
    cells_.clear();
    // One cell per school timeslice, in the table's order, with mark 0.
    for (const Timeslice& ts : data.SchoolInfo.timeslice_info.Items())
        cells_.append(AdjustCell{ShownCellRecord(data.CourseAll, mode == kModeTeacher, key, ts), 0});
    // Only the unplaced entries of this fill are kept; the cells come from ShownCellRecord above.
    CellRecorder grid;
    UnplacedRecorder list;
    if (mode == kModeBanji)
        FillBanjiTimetable(&grid, &list, nullptr, key, doc_, 1);
    else
        FillTeacherTimetable(&grid, &list, key, doc_);
    unplaced_.clear();
    for (const UnplacedRecorder::Entry& e : list.entries) unplaced_.append(e.lesson);
    return true;
}

void AdjustSession::ClearMarks() {
    // Leaves state_ and selectedUnplaced_ as they are; callers set the state.
    for (AdjustCell& c : cells_) c.mark = 0;
    selectedKind_ = kNoButton;
    selectedIndex_ = -1;
    selectedInSchoolList_ = false;
}

void AdjustSession::Select(int kind, int index, bool inSchoolList, const jgCourseAll& lesson) {
    selectedKind_ = kind;
    selectedIndex_ = index;
    selectedInSchoolList_ = inSchoolList;
    if (kind == kUnplacedButton) selectedUnplaced_ = lesson;
}

// Answers OkText() when the move is allowed, otherwise the reason. Placing uses the class-move
// check, teacher mode the teacher check, and class mode the swap check.
QString AdjustSession::CheckAgainst(const jgCourseAll& source, const jgCourseAll& target) {
    if (state_ == kUnplacedSelected) {
        jgCourseAll moving = source;
        return check_.CheckMoveInClassTimetable(moving, 1, nullptr, target);
    }
    return mode_ == kModeTeacher ? check_.CheckTeacherAdjust(source, target)
                                 : check_.CheckSwapCells(source, target);
}

void AdjustSession::MarkTargets() {
    // selectedIndex_ must point at a cell unless an unplaced lesson is the source.
    const jgCourseAll source =
        state_ == kUnplacedSelected ? selectedUnplaced_ : cells_[selectedIndex_].lesson;
    // The source cell is checked against itself like every other cell.
    for (AdjustCell& c : cells_) c.mark = CheckAgainst(source, c.lesson) == OkText() ? 2 : 3;
}

AdjustEffects AdjustSession::FirstClick(int index) {
    AdjustEffects e;
    e.closeFloating = true;
    e.emptyMiniTables = options.auto_xiaokebiao != 0;
    Select(kCellButton, index, false, jgCourseAll());
    // Without a shown timetable the selection is recorded, but no state or marks follow.
    if (mode_ == kModeNone) return e;
    state_ = kGridSelected;
    MarkTargets();
    const QString& teacher = cells_[index].lesson.teacher;
    if (mode_ == kModeBanji && !teacher.isEmpty() && options.auto_xiaokebiao) e.miniTeacher = teacher;
    return e;
}

AdjustEffects AdjustSession::ClickCell(int index) {
    if (index < 0 || index >= cells_.size()) return {};
    if (state_ == kNothingSelected) return FirstClick(index);
    const bool place = state_ == kUnplacedSelected;
    // Teacher mode cannot place, and the selection stays as it was.
    if (mode_ == kModeTeacher && place) return {};
    const int mark = cells_[index].mark;
    // Copied before ClearMarks resets the selection.
    const int from = selectedIndex_;
    const jgCourseAll unplaced = selectedUnplaced_;
    state_ = kNothingSelected;
    ClearMarks();
    // A click on any cell not marked 2 only cancels the selection.
    if (mark != 2) return {};
    AdjustEffects e;
    e.moved = true;
    if (place) {
        check_.PlaceLesson(0, unplaced, cells_[index].lesson);
        // Placing changes the unplaced list, so everything is read again from the document.
        Reshow();
        e.keepUnplacedScroll = true;
        Announce(kHintCoursesAdded);
        return e;
    }
    const jgCourseAll a = cells_[from].lesson;
    const jgCourseAll b = cells_[index].lesson;
    // The cells show the exchange at once; the announcement shows the document again.
    cells_[from].lesson = b;
    cells_[from].lesson.ts = a.ts;
    cells_[index].lesson = a;
    cells_[index].lesson.ts = b.ts;
    if (mode_ == kModeBanji)
        check_.SwapInClassTimetable(0, a, b);
    else
        check_.SwapInTeacherTimetable(0, a, b);
    Announce(kHintCoursesModified);
    return e;
}

AdjustEffects AdjustSession::ClickUnplaced(int index, const jgCourseAll& lesson, bool inSchoolList) {
    AdjustEffects e;
    // While something is selected, an unplaced click never places: from the school list it
    // switches class (Show clears the selection), otherwise it cancels.
    if (state_ != kNothingSelected) {
        if (inSchoolList) {
            ShowBanji(lesson.banji);
            e.selectBanji = lesson.banji;
        } else {
            state_ = kNothingSelected;
            ClearMarks();
        }
        e.closeFloating = true;
        return e;
    }
    if (inSchoolList) {
        ShowBanji(lesson.banji);
        e.selectBanji = lesson.banji;
    }
    Select(kUnplacedButton, index, inSchoolList, lesson);
    // Only class mode marks targets; in other modes the lesson is only recorded.
    if (mode_ != kModeBanji) return e;
    state_ = kUnplacedSelected;
    MarkTargets();
    if (!lesson.teacher.isEmpty() && options.auto_xiaokebiao) e.miniTeacher = lesson.teacher;
    return e;
}

QString AdjustSession::HoverReason(int index) {
    if (state_ == kNothingSelected || index < 0 || index >= cells_.size()) return QString();
    hovered_ = cells_[index].lesson;
    // Stores source_ and hovered_ for FollowHover, so that call must follow this one.
    source_ = state_ == kUnplacedSelected ? selectedUnplaced_ : cells_[selectedIndex_].lesson;
    return CheckAgainst(source_, hovered_);
}

MiniFollowUp AdjustSession::FollowHover() const {
    MiniFollowUp f;
    if (!options.auto_xiaokebiao || state_ == kNothingSelected) return f;
    f.apply = true;
    f.marks.Insert(source_.ts);
    f.marks.Insert(hovered_.ts);
    const bool sourceLesson = source_.type != LessonKind::kNone;
    const bool hoveredLesson = hovered_.type != LessonKind::kNone;
    if (mode_ == kModeBanji) {
        // Class mode: the source's teacher first, and the hovered lesson's teacher second when it
        // differs.
        if (hoveredLesson && hovered_.teacher != source_.teacher) f.second = hovered_.teacher;
        f.first = source_.teacher;
        return f;
    }
    // Teacher mode: who teaches the other class at the period each lesson would move to.
    f.emptyFirst = true;
    const CourseAllSet& lessons = doc_->current.CourseAll;
    const auto teacherOf = [&lessons](const QString& banji, Timeslice ts) {
        const int at = lessons.FindFirstBanjiAt(banji, ts);
        if (at < 0) return QString();
        const jgCourseAll l = lessons.GetAtInBanjiOrder(at);
        // A lesson of kind kAlternate gives no name.
        return l.type == LessonKind::kAlternate ? QString() : l.teacher;
    };
    if (sourceLesson && hoveredLesson) {
        // Two lessons of the same class give no names.
        if (source_.banji != hovered_.banji) {
            f.first = teacherOf(source_.banji, hovered_.ts);
            f.second = teacherOf(hovered_.banji, source_.ts);
        }
    } else if (sourceLesson) {
        f.first = teacherOf(source_.banji, hovered_.ts);
    } else if (hoveredLesson) {
        f.first = teacherOf(hovered_.banji, source_.ts);
    }
    return f;
}

AdjustEffects AdjustSession::SetSwitches(const int32_t (&block)[CourseCheck::kSwitchCount]) {
    // With a selection, it is dropped and the same click is rerun, so the marks follow the new
    // switches.
    check_.SetSwitches(block);
    if (state_ == kNothingSelected) return {};
    state_ = kNothingSelected;
    if (selectedKind_ == kCellButton) return FirstClick(selectedIndex_);
    if (selectedKind_ == kUnplacedButton)
        return ClickUnplaced(selectedIndex_, selectedUnplaced_, selectedInSchoolList_);
    return {};
}

AdjustEffects AdjustSession::ContextCell(int index) {
    if (mode_ == kModeNone || index < 0 || index >= cells_.size()) return {};
    // Records the selection without changing state_ or marks. contextKind_ is 1 for a cell and 2
    // for an unplaced lesson.
    if (state_ == kNothingSelected) Select(kCellButton, index, false, jgCourseAll());
    contextKind_ = 1;
    contextLesson_ = cells_[index].lesson;
    AdjustEffects e;
    // The menu opens only on a cell that holds a lesson.
    e.openMenu = contextLesson_.type != LessonKind::kNone;
    return e;
}

AdjustEffects AdjustSession::ContextUnplaced(int index, const jgCourseAll& lesson, bool inSchoolList) {
    if (mode_ == kModeNone) return {};
    if (state_ == kNothingSelected) Select(kUnplacedButton, index, inSchoolList, lesson);
    contextKind_ = 2;
    contextLesson_ = lesson;
    AdjustEffects e;
    e.openMenu = true;
    return e;
}

AdjustEffects AdjustSession::RunCommand(int id) {
    AdjustEffects e;
    const jgCourseAll l = contextLesson_;
    const bool onCellLesson = contextKind_ == 1 && l.type != LessonKind::kNone;
    switch (id) {
        case kGotoBanji:
            if (l.type == LessonKind::kOrdinary && ShowBanji(l.banji)) e.selectBanji = l.banji;
            break;
        case kGotoTeacher:
            // Kinds from kOrdinary through kAlternate, by enum order.
            if (l.type >= LessonKind::kOrdinary && l.type <= LessonKind::kAlternate && ShowTeacher(l.teacher))
                e.selectTeacher = l.teacher;
            break;
        case kViewBanji:
            e.openMiniKind = 1;
            e.openMiniId = l.banji;
            break;
        case kViewTeacher:
            if (!l.teacher.isEmpty()) {
                e.openMiniKind = 2;
                e.openMiniId = l.teacher;
            }
            break;
        case kViewRoom:
            if (contextKind_ == 1 && !l.JiaoshiBanji.isEmpty()) {
                e.openMiniKind = 3;
                e.openMiniId = l.JiaoshiBanji;
            }
            break;
        case kDeleteInTeacherMode:
        case kDeleteInBanjiMode:
        case kLockCourse:
        case kUnlockCourse:
            // Locking, unlocking and deleting act only on a lesson taken from a cell.
            if (!onCellLesson) break;
            if (id == kLockCourse)
                doc_->LockCourse(0, l);
            else if (id == kUnlockCourse)
                doc_->UnlockCourse(0, l);
            else
                doc_->DeleteCourseGroup(0, nullptr, l);
            Reshow();
            // Deletions announce kHintCoursesDeleted; lock and unlock announce
            // kHintCoursesModified.
            Announce(id == kDeleteInTeacherMode || id == kDeleteInBanjiMode ? kHintCoursesDeleted
                                                                            : kHintCoursesModified);
            e.refreshFloating = true;
            break;
        default:
            break;
    }
    return e;
}

void AdjustSession::LockCurrentTimetable() {
    if (mode_ == kModeNone || key_.isEmpty()) return;
    doc_->LockTimetable(key_, mode_);
    Announce(kHintCoursesModified);
}

void AdjustSession::UnlockCurrentTimetable() {
    if (mode_ == kModeNone || key_.isEmpty()) return;
    doc_->UnlockTimetable(key_, mode_);  // announces 123 itself
}

// Every announcement carries sender_, the value given at construction.
void AdjustSession::Announce(int hint) { doc_->UpdateAllViews(hint, sender_); }

// Flags accumulate, and one hint can set several. kHintClassModified, for example, also counts as
// a timetable change, so it both reshows and refills the class list.
AdjustUpdate AdjustSession::OnUpdate(int hint) {
    AdjustUpdate u;
    if (hint >= kHintTeacherAdded && hint <= kHintTeacherModified) {
        u.fillTeacherList = true;
        u.refreshChanges = true;
    }
    if (TimetableChangedHint(hint)) {
        u.reshow = true;
        u.fillAllUnplaced = true;
        u.refreshFloating = true;
        u.refreshChanges = true;
    }
    if (hint >= kHintClassAdded && hint <= kHintClassModified) {
        u.fillBanjiList = true;
        u.refreshChanges = true;
    }
    if (hint >= kHintRoomAdded && hint <= kHintRoomModified) u.refreshChanges = true;
    return u;
}

}  // namespace quorvan
