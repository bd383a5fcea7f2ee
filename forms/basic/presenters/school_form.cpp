/*
 * Edits a working copy of the school settings, weekdays, scheduled time cells and whole-school
 * fixed lessons, which InitialUpdate takes from the document and which must therefore be filled
 * before any other call. Every edit changes only the working copy. Added, deleted and modified
 * days and added and deleted cells are tracked as net changes against stored snapshots, so an
 * undone edit leaves no trace. Confirm asks its warnings, writes each tracked change and the typed
 * settings to the document, then moves the snapshots forward and empties the trackers.
 * HasUnconfirmedChanges compares the same state with the document, and BeforeSave relies on it.
 */
#include "forms/basic/presenters/school_form.h"

#include <cstdlib>

#include "document/course_doc.h"
#include "exchange/imports/sheet_exchange.h"
#include "model/text_util.h"
#include "model/value_conversions.h"

namespace quorvan {

namespace {

// Parts 0 to 3 map to zaodunum, Mornum, Aftnum and Evenum, and any other part also maps to Evenum.
// The function returns a reference so that ApplyPeriodCounts can assign through it.
int32_t& PeriodCountOf(jgSchoolInfo& school, int part) {
    switch (part) {
        case 0:
            return school.zaodunum;
        case 1:
            return school.Mornum;
        case 2:
            return school.Aftnum;
        default:
            return school.Evenum;
    }
}

// Takes the absolute value of the text's leading integer, so a negative leading number still
// yields a non-negative count.
int DayCountOf(const QString& text) { return std::abs(static_cast<int>(LeadingInteger(text))); }

// Compares every field that HasUnconfirmedChanges treats as part of a fixed lesson.
bool SameFixedLesson(const jgquanxiao_gudingke& a, const jgquanxiao_gudingke& b) {
    return a.ts == b.ts && a.teacher_xianshi == b.teacher_xianshi && a.banji_xianshi == b.banji_xianshi &&
           a.jiaoshi_xianshi == b.jiaoshi_xianshi && a.banji_keshi == b.banji_keshi &&
           a.teacher_keshi == b.teacher_keshi && a.biaoti == b.biaoti && a.fubiaoti == b.fubiaoti;
}

const QString kNoDay = QStringLiteral("请在列表中至少选中一个星期!");
const QString kOneDay = QStringLiteral("因为不能同时更改两个以上的星期信息,所以修改信息只能选中一个星期!");

}  // namespace

SchoolFormPresenter::SchoolFormPresenter(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

void SchoolFormPresenter::InitialUpdate() {
    workingSchool_ = doc_.current.SchoolInfo;
    // Setting the stored snapshot equal to the working copy is what lets the trackers start empty.
    storedDays_ = workingDays_ = workingSchool_.xingqi_info;
    storedCells_ = workingCells_ = workingSchool_.timeslice_info;
    workingFixed_ = doc_.current.tables.quanxiao_gudingke;
    addedDays_.Reset();
    deletedDays_.Reset();
    modifiedDays_.Reset();
    addedCells_.Clear();
    deletedCells_.Clear();
    dayBoxRange_ = workingSchool_.WeekDayNum;
}

// Reads the document rather than the working copy, so unconfirmed period-count edits are not
// reflected here.
SchoolEdits SchoolFormPresenter::StoredEdits() const {
    const jgSchoolInfo& school = doc_.current.SchoolInfo;
    SchoolEdits edits;
    edits.courseName = school.CourseName;
    edits.schoolName = school.SchoolName;
    edits.schoolJiancheng = school.SchoolJiancheng;
    edits.termStart = school.Kaixueriqi;
    for (int part = 0; part < 4; ++part) edits.periods[part] = school.GetPeriodCount(part);
    edits.dayCount = QString::number(school.WeekDayNum);
    return edits;
}

QList<FormRow> SchoolFormPresenter::WeekdayRows() const {
    QList<FormRow> rows;
    for (int i = 0; i < workingDays_.Count(); ++i) {
        // Rows follow GetAtInFourthOrder, the same order AddWeekday reads the last xuhao from.
        const jgXingqiInfo day = workingDays_.GetAtInFourthOrder(i);
        rows.append({QString::number(day.tian),
                     {QStringLiteral("第%1天").arg(day.tian), day.quancheng, day.Jiancheng},
                     {}});
    }
    return rows;
}

bool SchoolFormPresenter::DayCountTyped(const QString& text) {
    // WeekDayNum is raised but never lowered here. With a range of 5, typing "7" sets WeekDayNum
    // to 7 and returns true, typing "7" again returns false, and typing "3" returns true while
    // WeekDayNum stays 7.
    const int count = DayCountOf(text);
    if (count > workingSchool_.WeekDayNum) workingSchool_.WeekDayNum = count;
    if (count == dayBoxRange_) return false;
    dayBoxRange_ = count;
    return true;
}

// ---- cells ----

void SchoolFormPresenter::MarkScheduled(const Timeslice& ts) {
    // A cell already in the working set changes nothing. A stored cell only leaves deletedCells_,
    // and any other cell joins addedCells_, so unscheduling and then rescheduling a stored cell
    // leaves both trackers empty.
    if (workingCells_.Contains(ts)) return;
    workingCells_.Insert(ts);
    if (storedCells_.Contains(ts)) {
        deletedCells_.Remove(ts);
    } else {
        addedCells_.Insert(ts);
    }
}

void SchoolFormPresenter::MarkUnscheduled(const Timeslice& ts) {
    // This mirrors MarkScheduled: a stored cell is recorded as deleted, while a cell added in this
    // session simply leaves addedCells_.
    if (!workingCells_.Contains(ts)) return;
    workingCells_.Remove(ts);
    if (storedCells_.Contains(ts)) {
        deletedCells_.Insert(ts);
    } else {
        addedCells_.Remove(ts);
    }
}

SchoolCellState SchoolFormPresenter::StateAt(const Timeslice& ts) const {
    // A scheduled cell reads as scheduled even if a fixed lesson is also kept for it.
    if (workingCells_.Contains(ts)) return SchoolCellState::kScheduled;
    if (workingFixed_.Has(ts)) return SchoolCellState::kFixedLesson;
    return SchoolCellState::kNotScheduled;
}

QString SchoolFormPresenter::TextAt(const Timeslice& ts) const {
    switch (StateAt(ts)) {
        case SchoolCellState::kScheduled:
            return QStringLiteral("要排");
        case SchoolCellState::kFixedLesson:
            // A fixed-lesson cell shows its lesson's biaoti.
            return workingFixed_.GetAt(workingFixed_.Find(ts)).biaoti;
        default:
            return QStringLiteral("不排");
    }
}

void SchoolFormPresenter::ClickCell(const Timeslice& ts) {
    switch (StateAt(ts)) {
        case SchoolCellState::kNotScheduled:
            MarkScheduled(ts);
            break;
        case SchoolCellState::kScheduled:
            MarkUnscheduled(ts);
            break;
        // Clicking does not change a fixed-lesson cell; only SetCellNotScheduled, SetCellScheduled
        // and SetFixedLesson do.
        case SchoolCellState::kFixedLesson:
            break;
    }
}

void SchoolFormPresenter::SetCellNotScheduled(const Timeslice& ts) {
    MarkUnscheduled(ts);
    workingFixed_.Remove(ts);
}

void SchoolFormPresenter::SetCellScheduled(const Timeslice& ts) {
    MarkScheduled(ts);
    workingFixed_.Remove(ts);
}

jgquanxiao_gudingke SchoolFormPresenter::FixedLessonFor(const Timeslice& ts) const {
    const int at = workingFixed_.Find(ts);
    return at >= 0 ? workingFixed_.GetAt(at) : jgquanxiao_gudingke{};
}

void SchoolFormPresenter::SetFixedLesson(const Timeslice& ts, jgquanxiao_gudingke lesson) {
    // The lesson is keyed by the cell, so any ts it carried in is overwritten.
    lesson.ts = ts;
    if (workingFixed_.Has(ts)) {
        workingFixed_.Update(lesson);
    } else {
        // A new fixed lesson takes its cell out of the schedule, while updating an existing one
        // leaves the scheduling as it is.
        workingFixed_.Insert(lesson);
        MarkUnscheduled(ts);
    }
}

// ---- weekdays ----

void SchoolFormPresenter::AddDay(const jgXingqiInfo& day) {
    workingDays_.Insert(day);
    SyncDays();
    // A stored day that was deleted earlier in this session and is now re-added counts as
    // modified, because its names may differ, and it leaves deletedDays_.
    if (storedDays_.Contains(day.tian)) {
        if (!modifiedDays_.Modify(day)) modifiedDays_.Insert(day);
        deletedDays_.RemoveByTian(day.tian);
    } else {
        addedDays_.Insert(day);
    }
    // Every period of every part up to the working counts is scheduled for the new day. Counts of
    // 0, 4, 3 and 0 give 7 cells.
    for (int part = 0; part < 4; ++part) {
        for (int period = 1; period <= workingSchool_.GetPeriodCount(part); ++period) {
            MarkScheduled(Timeslice(day.tian, period, part));
        }
    }
}

void SchoolFormPresenter::DeleteDay(const jgXingqiInfo& day) {
    workingDays_.RemoveByTian(day.tian);
    SyncDays();
    if (storedDays_.Contains(day.tian)) {
        deletedDays_.Insert(day);
        modifiedDays_.RemoveByTian(day.tian);
    } else {
        addedDays_.RemoveByTian(day.tian);
    }
    // Iterates a copy of the cells, because MarkUnscheduled removes from workingCells_.
    const QList<Timeslice> cells = workingCells_.Items();
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        if (it->day == day.tian) MarkUnscheduled(*it);
    }
    // The day's fixed lessons go with it, as the document drops them when the day is deleted.
    const QList<jgquanxiao_gudingke> fixed = workingFixed_.Items();
    for (auto it = fixed.rbegin(); it != fixed.rend(); ++it) {
        if (it->ts.day == day.tian) workingFixed_.Remove(it->ts);
    }
}

void SchoolFormPresenter::ModifyDay(const jgXingqiInfo& day) {
    workingDays_.Modify(day);
    SyncDays();
    if (storedDays_.Contains(day.tian)) {
        // Modify returns false when the day has no entry yet, and the day is then inserted
        // instead.
        if (!modifiedDays_.Modify(day)) modifiedDays_.Insert(day);
    } else {
        // A day added in this session is not a stored day, so its pending add entry is updated
        // instead.
        addedDays_.Modify(day);
    }
}

bool SchoolFormPresenter::RequireOneDay(const QList<int>& selected) const {
    if (selected.isEmpty()) {
        Tell(kNoDay);
        return false;
    }
    if (selected.size() > 1) {
        Tell(kOneDay);
        return false;
    }
    return true;
}

bool SchoolFormPresenter::AddWeekday(int day, const QString& fullName, const QString& shortName) {
    // A day of zero or less means nothing was chosen.
    if (day <= 0) {
        Tell(QStringLiteral("请选择某一天"));
        return false;
    }
    if (workingDays_.Contains(day)) {
        Tell(QStringLiteral("选择的星期已经存在!"));
        return false;
    }
    jgXingqiInfo record;
    record.tian = day;
    record.quancheng = StripC1(fullName);
    record.Jiancheng = StripC1(shortName);
    // The new day goes last in display order: after a last xuhao of 3 it gets 4, and in an empty
    // list it gets 1.
    record.xuhao =
        workingDays_.Count() == 0 ? 1 : workingDays_.GetAtInFourthOrder(workingDays_.Count() - 1).xuhao + 1;
    AddDay(record);
    return true;
}

bool SchoolFormPresenter::DeleteWeekdays(const QList<int>& selected) {
    if (selected.isEmpty()) {
        Tell(kNoDay);
        return false;
    }
    // One warning covers every selected day. Selected days missing from the working list are
    // skipped.
    if (prompt_.Question(QStringLiteral("删除星期会删除与之相关时间片!\n是否继续?"), QStringLiteral("警告"),
                         PromptButtons::kYesNo, PromptIcon::kWarning) != PromptAnswer::kYes) {
        return false;
    }
    for (int tian : selected) {
        const int at = workingDays_.FindByTian(tian);
        if (at >= 0) DeleteDay(workingDays_.GetAtOrDefault(at));
    }
    return true;
}

bool SchoolFormPresenter::ModifyWeekday(const QList<int>& selected, const QString& fullName,
                                        const QString& shortName) {
    if (!RequireOneDay(selected)) return false;
    const int at = workingDays_.FindByTian(selected.first());
    if (at < 0) return false;
    jgXingqiInfo day = workingDays_.GetAtOrDefault(at);
    day.quancheng = StripC1(fullName);
    day.Jiancheng = StripC1(shortName);
    ModifyDay(day);
    return true;
}

// Returns the moved day's tian when the move happens, and nothing otherwise.
std::optional<int> SchoolFormPresenter::MoveWeekday(const QList<int>& selected, bool up) {
    if (!RequireOneDay(selected)) return std::nullopt;
    int row = -1;
    for (int i = 0; i < workingDays_.Count(); ++i) {
        // Finds the selected day's row in display order, which is the order the moves are judged
        // by.
        if (workingDays_.GetAtInFourthOrder(i).tian == selected.first()) row = i;
    }
    if (row < 0) return std::nullopt;
    if (up && row == 0) {
        Tell(QStringLiteral("已经到顶了..."));
        return std::nullopt;
    }
    if (!up && row == workingDays_.Count() - 1) {
        Tell(QStringLiteral("已经到底了..."));
        return std::nullopt;
    }
    jgXingqiInfo moved = workingDays_.GetAtInFourthOrder(row);
    jgXingqiInfo neighbour = workingDays_.GetAtInFourthOrder(up ? row - 1 : row + 1);
    // Swapping xuhao values reorders the two days. With xuhao 1, 2, 3, moving the second row up
    // gives it 1 and its neighbour 2, and both days are then recorded as modified.
    std::swap(moved.xuhao, neighbour.xuhao);
    ModifyDay(neighbour);
    ModifyDay(moved);
    return moved.tian;
}

// ---- the spreadsheet ----

SheetModel SchoolFormPresenter::ExportWeekdays() const {
    QList<SheetRow> rows;
    for (int i = 0; i < workingDays_.Count(); ++i) {
        const jgXingqiInfo day = workingDays_.GetAtInFourthOrder(i);
        rows.append({NumberCell(day.tian), TextCell(day.quancheng), TextCell(day.Jiancheng)});
    }
    // The day column is a number column, so it is written with NumberCell while the names use
    // TextCell.
    return BuildExportSheet({{QStringLiteral("第几天/星期"), 12, false},
                             {QStringLiteral("全称"), 12},
                             {QStringLiteral("简称"), 6}},
                            rows, 3);
}

int SchoolFormPresenter::ImportWeekdays(const QString& path) {
    const ImportTexts texts{QStringLiteral("共导入修改成功%1条记录"), QString()};
    // Imported rows go through AddDay into the working copy only, and reach the document on
    // Confirm.
    return ImportSheetFile(
        doc_, prompt_, path, texts, 0, [this](const SheetReader& sheet, int row, UndoList&) {
            jgXingqiInfo day;
            day.tian = VariantToInt(sheet.Cell(row, 1));
            // A row is skipped when its day number is below 1 or already in the working list, or
            // when its cleaned full name is empty.
            if (day.tian < 1 || workingDays_.Contains(day.tian)) return RowOutcome::kSkipped;
            day.quancheng = CleanedCell(sheet, row, 2);
            if (day.quancheng.isEmpty()) return RowOutcome::kSkipped;
            day.Jiancheng = CleanedCell(sheet, row, 3);
            day.xuhao = workingDays_.Count() == 0
                            ? 1
                            : workingDays_.GetAtInFourthOrder(workingDays_.Count() - 1).xuhao + 1;
            AddDay(day);
            return RowOutcome::kTaken;
        });
}

// ---- period counts ----

void SchoolFormPresenter::ApplyPeriodCounts(const int counts[4]) {
    // The counts are applied to the working copy only. Confirm sets the document's counts from
    // edits.periods instead.
    for (int part = 0; part < 4; ++part) {
        const int old = workingSchool_.GetPeriodCount(part);
        const int now = counts[part];
        if (now < old) {
            // Shrinking a part unschedules its cells and drops its fixed lessons above the new
            // count on every day. Going from 4 to 2 morning periods clears periods 3 and 4.
            for (int period = now + 1; period <= old; ++period) {
                const QList<Timeslice> cells = workingCells_.Items();
                for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
                    if (it->period == period && it->part == part) MarkUnscheduled(*it);
                }
                const QList<jgquanxiao_gudingke> fixed = workingFixed_.Items();
                for (auto it = fixed.rbegin(); it != fixed.rend(); ++it) {
                    if (it->ts.period == period && it->ts.part == part) workingFixed_.Remove(it->ts);
                }
            }
        } else if (now > old) {
            // Growing a part schedules the new periods on every working day. Going from 2 to 4
            // adds periods 3 and 4 to each day.
            for (const jgXingqiInfo& day : workingDays_.ByTian()) {
                for (int period = old + 1; period <= now; ++period)
                    MarkScheduled(Timeslice(day.tian, period, part));
            }
        }
        PeriodCountOf(workingSchool_, part) = now;
    }
}

// ---- confirmation ----

bool SchoolFormPresenter::Confirm(const SchoolEdits& edits, const std::function<void()>& closeOtherForms) {
    // The warn lambda treats only Yes as agreement.
    const auto warn = [this](const QString& text) {
        return prompt_.Question(text, QStringLiteral("警告"), PromptButtons::kYesNo, PromptIcon::kWarning) ==
               PromptAnswer::kYes;
    };
    const QString schoolName = CleanName(edits.schoolName);
    const QString schoolJiancheng = CleanName(edits.schoolJiancheng);
    const jgSchoolInfo& school = doc_.current.SchoolInfo;
    // Asks only when the school name was cleaned to empty and the stored name was not already
    // empty.
    if (schoolName.isEmpty() && !school.SchoolName.isEmpty() &&
        prompt_.Question(QStringLiteral("学校全称为空是否继续?"), QStringLiteral("提示")) !=
            PromptAnswer::kYes)
        return false;
    // Every question comes before any write, so a No leaves both the document and the trackers
    // untouched.
    if (deletedDays_.Count() > 0 &&
        !warn(QStringLiteral(
            "发现有某天的操作,确认后将删除与此天相关的所有已经排好的课、限制设置等。\r\n\r\n是否继续?")))
        return false;
    if (!deletedCells_.IsEmpty() &&
        !warn(QStringLiteral("发现有删除课节的操作,"
                             "确认后将删除与课节此相关的所有已经排好的课、限制设置等。\r\n\r\n是否继续?")))
        return false;
    // The other forms are closed only after all questions have been answered Yes.
    if (closeOtherForms) closeOtherForms();

    for (const Timeslice& ts : addedCells_.Items()) {
        // Cells the document already holds are not added again. storedCells_ moves with each
        // write, so later tracking compares against the confirmed state.
        if (!doc_.current.SchoolInfo.timeslice_info.Contains(ts)) doc_.AddTimeslice(ts);
        storedCells_.Insert(ts);
    }
    for (const Timeslice& ts : deletedCells_.Items()) {
        if (doc_.current.SchoolInfo.timeslice_info.Contains(ts)) doc_.DeleteTimeslice(ts);
        storedCells_.Remove(ts);
    }
    addedCells_.Clear();
    deletedCells_.Clear();

    // Days are written as adds, then deletes, then modifications, each group in tian order.
    for (const jgXingqiInfo& day : addedDays_.ByTian()) {
        doc_.AddXingqiInfo(day, 1);
        storedDays_.Insert(day);
    }
    for (const jgXingqiInfo& day : deletedDays_.ByTian()) {
        doc_.DeleteXingqiInfo(1, day);
        storedDays_.RemoveByTian(day.tian);
    }
    for (const jgXingqiInfo& day : modifiedDays_.ByTian()) {
        doc_.ModifyXingqiInfo(day, 1);
        storedDays_.Modify(day);
    }
    addedDays_.Reset();
    deletedDays_.Reset();
    modifiedDays_.Reset();

    // Each working fixed lesson updates the document's lesson at its cell, or is added when none
    // is there.
    for (const jgquanxiao_gudingke& lesson : workingFixed_.Items()) {
        if (doc_.current.tables.quanxiao_gudingke.Has(lesson.ts)) {
            doc_.ModifyQuanxiaoGudingke(lesson, 1);
        } else {
            doc_.AddQuanxiaoGudingke(lesson, 1);
        }
    }
    // The document's lessons are walked from a copy, and any lesson whose cell is not among the
    // working fixed lessons is deleted.
    const QList<jgquanxiao_gudingke> held = doc_.current.tables.quanxiao_gudingke.Items();
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        if (!workingFixed_.Has(it->ts)) doc_.DeleteQuanxiaoGudingke(*it, 1);
    }

    // The raw typed course name is compared against the stored name, but the name is stored only
    // after StripC1.
    if (CompareOrdinal(edits.courseName, school.CourseName) != 0)
        doc_.SetCourseName(StripC1(edits.courseName));
    if (schoolName != school.SchoolName) doc_.SetSchoolName(schoolName);
    if (schoolJiancheng != school.SchoolJiancheng) doc_.SetSchoolJiancheng(schoolJiancheng);
    if (edits.termStart != school.Kaixueriqi) doc_.SetTermStart(edits.termStart);
    using Setter = bool (CCourseDoc::*)(int);
    // The setters are indexed by part in the same order as PeriodCountOf.
    const Setter setters[4] = {&CCourseDoc::SetZaoduNum, &CCourseDoc::SetMorNum, &CCourseDoc::SetAftNum,
                               &CCourseDoc::SetEveNum};
    for (int part = 0; part < 4; ++part) {
        // Each count is compared with the document's value as it stands at that point in the
        // write.
        if (edits.periods[part] != doc_.current.SchoolInfo.GetPeriodCount(part)) {
            (doc_.*setters[part])(edits.periods[part]);
        }
    }
    const int dayCount = DayCountOf(edits.dayCount);
    if (dayCount != doc_.current.SchoolInfo.WeekDayNum) doc_.SetWeekDayNum(dayCount);
    return true;
}

bool SchoolFormPresenter::HasUnconfirmedChanges(const SchoolEdits& edits) const {
    // Any pending cell or day change counts as unconfirmed without further checks.
    if (addedCells_.Count() > 0 || deletedCells_.Count() > 0 || addedDays_.Count() > 0 ||
        deletedDays_.Count() > 0 || modifiedDays_.Count() > 0)
        return true;
    const QuanxiaoGudingkeTable& stored = doc_.current.tables.quanxiao_gudingke;
    // Fixed lessons differ when the counts differ, or when a working lesson is missing from the
    // document or differs in any field SameFixedLesson checks.
    if (stored.Count() != workingFixed_.Count()) return true;
    for (const jgquanxiao_gudingke& lesson : workingFixed_.Items()) {
        const int at = stored.Find(lesson.ts);
        if (at < 0 || !SameFixedLesson(stored.GetAt(at), lesson)) return true;
    }
    const jgSchoolInfo& school = doc_.current.SchoolInfo;
    // The typed fields are cleaned the same way Confirm cleans them before they are compared.
    if (CompareOrdinal(StripC1(edits.courseName), school.CourseName) != 0 ||
        CleanName(edits.schoolName) != school.SchoolName ||
        CleanName(edits.schoolJiancheng) != school.SchoolJiancheng || edits.termStart != school.Kaixueriqi ||
        DayCountOf(edits.dayCount) != school.WeekDayNum)
        return true;
    for (int part = 0; part < 4; ++part) {
        if (edits.periods[part] != school.GetPeriodCount(part)) return true;
    }
    return false;
}

bool SchoolFormPresenter::BeforeSave(const SchoolEdits& edits, const std::function<void()>& closeOtherForms) {
    if (!HasUnconfirmedChanges(edits)) return true;
    // Yes confirms first, No returns true without confirming, and Cancel or any other answer
    // returns false.
    switch (prompt_.Question(QStringLiteral("学期/星期/课节中的更改还没有确认,是否先确认更改?"),
                             QStringLiteral("提示"), PromptButtons::kYesNoCancel)) {
        case PromptAnswer::kYes:
            return Confirm(edits, closeOtherForms);
        case PromptAnswer::kNo:
            return true;
        default:
            return false;
    }
}

}  // namespace quorvan
