/*
 * Implements four teacher limit forms the same way as the subject ones: a traits struct per table,
 * the TeacherLimitFormOf template that plugs it into LimitFormOf, the shared TeacherLimitForm
 * methods and a factory. TeacherPartTraits supplies Make and Key for the two tables keyed by
 * teacher and part of day. Each traits struct also gives its own Refresh mapping and kFocused,
 * which FollowsFocusedTeacher reports. Writes go place by place, with the teachers in id order
 * inside each place.
 */
#include "forms/constraints/presenters/teacher_limit_forms.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "forms/constraints/presenters/constraint_picks.h"
#include "model/code_texts.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// Both ends are included, so a range runs from an Added hint through its Modified hint.
bool TeacherLimitHintIn(int hint, int first, int last) { return hint >= first && hint <= last; }

// The teacher cell of every row: the full name (empty when gone), sorted by its pinyin.
FormRow TeacherLimitRowStart(const CCourseDoc& doc, const QString& teacher) {
    // The sort key is the shown name, which the pinyin-sorted teacher column orders; a removed
    // teacher gives an empty name and sorts as such.
    FormRow row;
    const QString name = doc.current.tables.TeacherInfo.GetById(teacher).quancheng;
    row.cells << name;
    row.sortKeys << name;
    return row;
}

// The refreshes the per-day and weekly forms share: their own hints show the values again and refill
// the list; the teachers refill the teacher list and the record list.
int TeacherLimitRefresh(int hint, const LimitHints& own, int placeFirst, int placeLast) {
    if (own.Owns(hint)) return TeacherLimitForm::kShown | TeacherLimitForm::kRecords;
    // Place hints refresh only the place choices; the records do not change with them.
    if (TeacherLimitHintIn(hint, placeFirst, placeLast)) return TeacherLimitForm::kPlaces;
    if (TeacherLimitHintIn(hint, kHintJiaoyanAdded, kHintJiaoyanModified)) return TeacherLimitForm::kGroups;
    if (TeacherLimitHintIn(hint, kHintTeacherAdded, kHintTeacherModified))
        return TeacherLimitForm::kTeachers | TeacherLimitForm::kRecords;
    return 0;
}

// Keyed by teacher and weekday; the value columns come from Shown(r), inherited from
// DayLimitValues, in the order of the last three headings.
struct TeacherDayNumTraits : DayLimitValues<jgTeacherResDayNum> {
    using Record = jgTeacherResDayNum;
    static constexpr LimitHints kHints{kHintTeacherResDayNumAdded, kHintTeacherDayNumDeleted,
                                       kHintTeacherResDayNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kWeekday;
    static constexpr bool kFocused = false;
    static QString Title() { return QStringLiteral("教师每天节数"); }
    static QStringList HelpLines() {
        return {QStringLiteral("此功能是设置某个教师某一天的最多节数限制,零(0)表示无限制."), QString()};
    }
    static QList<FormColumn> Columns() {
        return {{QStringLiteral("教师"), 120, SortKind::kPinyin},
                {QStringLiteral("星期"), 120, SortKind::kNumber},
                {QStringLiteral("全天最多"), 120, SortKind::kNumber},
                {QStringLiteral("上午最多"), 120, SortKind::kNumber},
                {QStringLiteral("下午最多"), 120, SortKind::kNumber}};
    }
    static int Refresh(int hint) {
        // Weekday hints, from the Added hint through the Modified hint, count as this form's place
        // hints.
        return TeacherLimitRefresh(hint, kHints, kHintHintXingqiAdded, kHintHintXingqiModified);
    }
    static const TeacherResDayNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.TeacherResDayNum;
    }
    static Record Make(const QString& teacher, const LimitPlace& place) {
        Record r;
        r.Xingqi = place.day;
        r.teacher = teacher;
        return r;
    }
    static int Find(const CCourseDoc& doc, const Record& r) { return Table(doc).Find(r.teacher, r.Xingqi); }
    static QString Key(const Record& r) { return LimitRowKey({r.teacher, QString::number(r.Xingqi)}); }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddTeacherResDayNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteTeacherResDayNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifyTeacherResDayNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = TeacherLimitRowStart(doc, r.teacher);
        AddLimitDay(row, doc, r.Xingqi);
        for (int value : Shown(r)) AddLimitNumber(row, value);
        return row;
    }
};

// Keyed by teacher, part of day and period with one weekly value.
struct TeacherWeekPeriodTraits : OneLimitValue<jgTeacherResWeekKejieNum> {
    using Record = jgTeacherResWeekKejieNum;
    static constexpr LimitHints kHints{kHintTeacherResWeekKejieNumAdded, kHintTeacherWeekKejieNumDeleted,
                                       kHintTeacherResWeekKejieNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kPartAndPeriod;
    static constexpr bool kFocused = false;
    static QString Title() { return QStringLiteral("教师课节全周节数限制"); }
    static QStringList HelpLines() {
        return {QStringLiteral("全周课节节数限制:设置某位教师某个午别的某节课全周加起来的最多节数限制。"),
                QStringLiteral(
                    " 例如：张三设置上午第一节全周最多3节，那么张三全周的上午第一节加起来不会超过3节。")};
    }
    static QList<FormColumn> Columns() {
        return {{QStringLiteral("教师"), 120, SortKind::kPinyin},
                {QStringLiteral("午别"), 120, SortKind::kNumber},
                {QStringLiteral("课节"), 120, SortKind::kNumber},
                {QStringLiteral("全周最多节数"), 150, SortKind::kNumber}};
    }
    static int Refresh(int hint) {
        // The four hints from kHintHintPeriodCountBase through kHintHintPeriodCountBase + 3 count
        // as this form's place hints.
        return TeacherLimitRefresh(hint, kHints, kHintHintPeriodCountBase, kHintHintPeriodCountBase + 3);
    }
    static const TeacherResWeekKejieNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.TeacherResWeekKejieNum;
    }
    static Record Make(const QString& teacher, const LimitPlace& place) {
        Record r;
        // The day is always 0, so one record covers that period on every weekday.
        r.Timeslice = Timeslice(0, place.period, place.part);
        r.teacher = teacher;
        return r;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        // Find passes day 0 explicitly, matching the day Make sets, and then the period before the
        // part.
        return Table(doc).Find(r.teacher, 0, r.Timeslice.period, r.Timeslice.part);
    }
    static QString Key(const Record& r) {
        // The code of the day-0 timeslice carries the part and period into the row key.
        return LimitRowKey({r.teacher, QString::number(r.Timeslice.Code())});
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddTeacherResWeekKejieNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteTeacherResWeekKejieNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifyTeacherResWeekKejieNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = TeacherLimitRowStart(doc, r.teacher);
        AddLimitPart(row, r.Timeslice.part);
        row.cells << PeriodText(r.Timeslice.period);
        // The period cell shows PeriodText and sorts by the bare period number.
        row.sortKeys << QString::number(r.Timeslice.period);
        AddLimitNumber(row, r.num);
        return row;
    }
};

// The tables keyed by teacher and part of day: the weekly counts per part of day and the
// consecutive-period limits.
template <class R, int32_t R::*Part>
struct TeacherPartTraits : OneLimitValue<R> {
    using Record = R;
    // The member pointer Part names the field that holds the part of day, so one Make and one Key
    // serve both record types.
    static Record Make(const QString& teacher, const LimitPlace& place) {
        Record r;
        r.*Part = place.part;
        r.teacher = teacher;
        return r;
    }
    // The row key joins the teacher id with the part number; it matches the fields Make sets.
    static QString Key(const Record& r) { return LimitRowKey({r.teacher, QString::number(r.*Part)}); }
};

// Keyed by teacher and part of day with one value, the most periods in that part over the week.
struct TeacherWeekPartTraits : TeacherPartTraits<jgTeacherResWeekWubieNum, &jgTeacherResWeekWubieNum::Wubie> {
    static constexpr LimitHints kHints{kHintTeacherResWeekWubieNumAdded, kHintTeacherWeekWubieNumDeleted,
                                       kHintTeacherResWeekWubieNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kPart;
    static constexpr bool kFocused = false;
    static QString Title() { return QStringLiteral("教师午别全周节数限制"); }
    static QStringList HelpLines() {
        return {QStringLiteral("全周午别节数限制:设置某个教师某个午别全周加起来的最多节数限制。"),
                QStringLiteral(" 例如：张三设置上午全周最多4节，那么张三全周的上午的课加起来不会超过4节。")};
    }
    static QList<FormColumn> Columns() {
        return {{QStringLiteral("教师"), 120, SortKind::kPinyin},
                {QStringLiteral("午别"), 120, SortKind::kNumber},
                {QStringLiteral("全周最多节数"), 150, SortKind::kNumber}};
    }
    static int Refresh(int hint) {
        // It shares the period-count hint range with the weekly per-period form.
        return TeacherLimitRefresh(hint, kHints, kHintHintPeriodCountBase, kHintHintPeriodCountBase + 3);
    }
    static const TeacherResWeekWubieNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.TeacherResWeekWubieNum;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        // It uses the same FindTeacherLiangpaiRecord lookup as the consecutive-period traits,
        // applied to its own table.
        return FindTeacherLiangpaiRecord(Table(doc), r);
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddTeacherResWeekWubieNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteTeacherResWeekWubieNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifyTeacherResWeekWubieNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = TeacherLimitRowStart(doc, r.teacher);
        AddLimitPart(row, r.Wubie);
        AddLimitNumber(row, r.num);
        return row;
    }
};

// Keyed by teacher and part of day with the most periods in a row. This is the only form of the
// four whose kFocused is true.
struct TeacherConsecutiveTraits : TeacherPartTraits<jgteacher_res_liangpai, &jgteacher_res_liangpai::wubie> {
    static constexpr LimitHints kHints{kHintTeacherResLiangpaiAdded, kHintTeacherLiangpaiDeleted,
                                       kHintTeacherResLiangpaiModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kPart;
    static constexpr bool kFocused = true;
    static QString Title() { return QStringLiteral("教师连排节数限制"); }
    static QStringList HelpLines() {
        return {QStringLiteral("设置某位教师某天某个午别最多能连排多少节。"),
                QStringLiteral(" 例如：张三设置上午最多连排2节，那么张三每天的上午连排的节数不会超过2节。")};
    }
    // The teacher column sorts by the teacher ids read as numbers.
    static QList<FormColumn> Columns() {
        return {{QStringLiteral("教师"), 120, SortKind::kNumber},
                {QStringLiteral("午别"), 120, SortKind::kNumber},
                {QStringLiteral("最多连排节数"), 200, SortKind::kNumber}};
    }
    // Teacher changes refill the record list too, so a renamed teacher shows the new name.
    static int Refresh(int hint) {
        // Unlike the other three, its own hints refill only the records and do not show the values
        // again, and it has no place hints.
        if (kHints.Owns(hint)) return TeacherLimitForm::kRecords;
        if (TeacherLimitHintIn(hint, kHintTeacherAdded, kHintTeacherModified))
            return TeacherLimitForm::kTeachers | TeacherLimitForm::kRecords;
        // Teaching-group changes refill the group choices and the teacher list.
        if (TeacherLimitHintIn(hint, kHintJiaoyanAdded, kHintJiaoyanModified))
            return TeacherLimitForm::kGroups | TeacherLimitForm::kTeachers;
        return 0;
    }
    static const TeacherLiangpaiTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.teacher_res_liangpai;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        return FindTeacherLiangpaiRecord(Table(doc), r);
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddTeacherResLiangpai(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteTeacherResLiangpai(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifyTeacherResLiangpai(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = TeacherLimitRowStart(doc, r.teacher);
        // The first sort key is replaced with the teacher id, so the number-sorted teacher column
        // orders by id rather than by name.
        row.sortKeys[0] = r.teacher;
        AddLimitPart(row, r.wubie);
        AddLimitNumber(row, r.num);
        return row;
    }
};

template <class Traits>
class TeacherLimitFormOf : public LimitFormOf<TeacherLimitForm, Traits> {
  public:
    using LimitFormOf<TeacherLimitForm, Traits>::LimitFormOf;
    // The answer comes from the traits' kFocused flag.
    bool FollowsFocusedTeacher() const override { return Traits::kFocused; }
    int RefreshOn(int hint) const override { return Traits::Refresh(hint); }

  protected:
    QList<int> ShownAt(const QString& teacher, const LimitPlace& place) const override {
        // The record built by Make has no values; it only names the key whose stored values are
        // shown.
        return LimitTable<Traits>::ShownOf(this->doc_, Traits::Make(teacher, place));
    }
    // Place by place, and within a place the teachers in id order.
    LimitWrites Write(const QStringList& teachers, const QList<LimitPlace>& places,
                      const QList<int>& values) override {
        // For example teachers {"9","3"} with places up and down give the keys (3,up), (9,up),
        // (3,down), (9,down).
        const QStringList ids = StoredIdsAscending(this->doc_.current.tables.TeacherInfo, teachers);
        QList<typename Traits::Record> keys;
        for (const LimitPlace& place : places) {
            for (const QString& teacher : ids) keys.append(Traits::Make(teacher, place));
        }
        // The same values go to every key; LimitTable decides for each key whether it adds,
        // modifies or deletes.
        return LimitTable<Traits>::Write(this->doc_, keys, values, this);
    }
};

}  // namespace

QList<int> TeacherLimitForm::ShownValuesOf(const QString& teacher, const LimitPlace& place) const {
    // The teacher is used as given, with no pick by pinyin order.
    return ShownAt(teacher, place);
}

QList<int> TeacherLimitForm::ShownValues(const QStringList& teachers, const LimitPlace& place) const {
    // Of several chosen teachers, the one first in pinyin order is shown; with none chosen the
    // empty list leaves the boxes as they are.
    const QString teacher = FirstTeacherByPinyin(doc_, teachers);
    if (teacher.isEmpty()) return {};
    return ShownAt(teacher, place);
}

LimitWrites TeacherLimitForm::Set(const QStringList& teachers, const QList<LimitPlace>& places,
                                  const QList<int>& values) {
    // A write needs at least one teacher and one place; otherwise nothing is written and an empty
    // result comes back.
    if (teachers.isEmpty() || places.isEmpty()) return {};
    return Write(teachers, places, values);
}

std::unique_ptr<TeacherLimitForm> MakeTeacherLimitForm(TeacherLimitKind kind, CCourseDoc& doc,
                                                       Prompt& prompt) {
    switch (kind) {
        case TeacherLimitKind::kPerDay:
            return std::make_unique<TeacherLimitFormOf<TeacherDayNumTraits>>(doc, prompt);
        case TeacherLimitKind::kWeekPerPeriod:
            return std::make_unique<TeacherLimitFormOf<TeacherWeekPeriodTraits>>(doc, prompt);
        case TeacherLimitKind::kWeekPerPart:
            return std::make_unique<TeacherLimitFormOf<TeacherWeekPartTraits>>(doc, prompt);
        case TeacherLimitKind::kConsecutive:
            return std::make_unique<TeacherLimitFormOf<TeacherConsecutiveTraits>>(doc, prompt);
    }
    // Reached only for a value outside the listed kinds; the caller then gets a null form.
    return nullptr;
}

}  // namespace quorvan
