/*
 * Implements the three subject limit forms by pairing one shared form template with a traits
 * struct per table. Each traits struct supplies the pieces that differ: how to build a key record
 * from subject, class and place, how to find it, its row key, the document calls that add, delete
 * and modify it, and how it shows as a list row. SubjectLimitFormOf plugs a traits struct into
 * LimitFormOf and supplies ShownAt and Write. SubjectLimitForm's own methods pick which subject
 * and class to show and refuse an empty selection before any write. MakeSubjectLimitForm chooses
 * the traits from the kind.
 */
#include "forms/constraints/presenters/subject_limit_forms.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "forms/constraints/presenters/constraint_picks.h"
#include "model/code_texts.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// The first two cells of every row: the class and the subject with its kind (empty when gone), sorted
// by their ids read as numbers.
FormRow SubjectLimitRowStart(const CCourseDoc& doc, const QString& banji, const QString& subject) {
    const DocTables& t = doc.current.tables;
    FormRow row;
    // The subject is looked up by position so that a record whose subject has been removed gets an
    // empty cell instead of a name and kind built from whatever GetById returns for a missing id.
    const int at = t.SubjectInfo.FindById(subject);
    const jgSubjectInfo info = t.SubjectInfo.GetById(subject);
    row.cells << t.BanjiInfo.GetById(banji).quancheng
              << (at < 0 ? QString() : info.quancheng + CourseKindText(info.type));
    // The sort keys are the raw ids, not the shown names, because every column built by
    // SubjectLimitColumns sorts as numbers; a row with a removed subject still sorts by its id.
    row.sortKeys << banji << subject;
    return row;
}

// Every heading becomes a column 120 wide that sorts as a number. The headings must come in the
// same order as the cells and sort keys each Row appends, or a column would show or sort by
// another field.
QList<FormColumn> SubjectLimitColumns(std::initializer_list<const char16_t*> headings) {
    QList<FormColumn> columns;
    for (const char16_t* heading : headings)
        columns.append({QString::fromUtf16(heading), 120, SortKind::kNumber});
    return columns;
}

// Keyed by class, subject and weekday. The three value columns are filled from Shown(r), inherited
// from DayLimitValues, in the order of the last three headings.
struct SubjectDayNumTraits : DayLimitValues<jgSubjectResDayNum> {
    using Record = jgSubjectResDayNum;
    static constexpr LimitHints kHints{kHintSubjectResDayNumAdded, kHintSubjectResDayNumDeleted,
                                       kHintSubjectResDayNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kWeekday;
    static QString Title() { return QStringLiteral("科目每天节数"); }
    static QStringList HelpLines() {
        return {QStringLiteral("每天节数限制:设置某个班级的某个科目某一天的节数限制。"),
                QStringLiteral(" 注：零（0）表示节数无限制。")};
    }
    static QList<FormColumn> Columns() {
        return SubjectLimitColumns({u"班级", u"科目", u"星期", u"全天最多", u"上午最多", u"下午最多"});
    }
    static const SubjectResDayNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.SubjectResDayNum;
    }
    // Only the key fields are set; the values keep their defaults, so the record can serve as a
    // lookup key or be filled before it is written.
    static Record Make(const QString& subject, const QString& banji, const LimitPlace& place) {
        Record r;
        r.Xingqi = place.day;
        r.grade = banji;
        r.subject = subject;
        return r;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        // Find takes the class first, while Make takes the subject first; the order of the two ids
        // differs between the calls.
        return Table(doc).Find(r.grade, r.subject, r.Xingqi);
    }
    static QString Key(const Record& r) {
        // The row key joins the same three fields Find searches by, so two records with the same
        // class, subject and day share one key.
        return LimitRowKey({r.grade, r.subject, QString::number(r.Xingqi)});
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddSubjectResDayNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteSubjectResDayNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifySubjectResDayNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = SubjectLimitRowStart(doc, r.grade, r.subject);
        AddLimitDay(row, doc, r.Xingqi);
        for (int value : Shown(r)) AddLimitNumber(row, value);
        return row;
    }
};

// Keyed by class, subject, part of day and period with one value, the most periods summed over the
// whole week.
struct SubjectWeekPeriodTraits : OneLimitValue<jgSubjectResWeekKejieNum> {
    using Record = jgSubjectResWeekKejieNum;
    static constexpr LimitHints kHints{kHintSubjectResWeekKejieNumAdded, kHintSubjectResWeekKejieNumDeleted,
                                       kHintSubjectResWeekKejieNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kPartAndPeriod;
    static QString Title() { return QStringLiteral("科目课节全周节数"); }
    static QStringList HelpLines() {
        return {QStringLiteral("全周课节节数限制:设置某个班级的某个科目某个节次全周加起来的最多节数限制。"),
                QStringLiteral(" 例如：1班语文设置上午第一节全周最多3节，那么这个班的语文全周每一天的第一节加"
                               "起来不会超过3节。")};
    }
    static QList<FormColumn> Columns() {
        return SubjectLimitColumns({u"班级", u"科目", u"午别", u"节次", u"最多节数"});
    }
    static const SubjectResWeekKejieNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.SubjectResWeekKejieNum;
    }
    static Record Make(const QString& subject, const QString& banji, const LimitPlace& place) {
        Record r;
        // The day is always 0, so one record covers that period on every weekday; the key and Find
        // read only the part and period.
        r.Timeslice = Timeslice(0, place.period, place.part);
        r.grade = banji;
        r.subject = subject;
        return r;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        return Table(doc).Find(r.grade, r.subject, r.Timeslice.part, r.Timeslice.period);
    }
    static QString Key(const Record& r) {
        // The code of the day-0 timeslice carries the part and period into the row key.
        return LimitRowKey({r.grade, r.subject, QString::number(r.Timeslice.Code())});
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddSubjectResWeekKejieNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteSubjectResWeekKejieNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifySubjectResWeekKejieNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = SubjectLimitRowStart(doc, r.grade, r.subject);
        AddLimitPart(row, r.Timeslice.part);
        // The period cell shows PeriodText while its sort key is the bare period number, so the
        // column sorts 1, 2, 10 rather than by text.
        row.cells << PeriodText(r.Timeslice.period);
        row.sortKeys << QString::number(r.Timeslice.period);
        AddLimitNumber(row, r.num);
        return row;
    }
};

// Keyed by class, subject and part of day with one value, the most periods in that part summed
// over the week.
struct SubjectWeekPartTraits : OneLimitValue<jgSubjectResWeekWubieNum> {
    using Record = jgSubjectResWeekWubieNum;
    static constexpr LimitHints kHints{kHintSubjectResWeekWubieNumAdded, kHintSubjectResWeekWubieNumDeleted,
                                       kHintSubjectResWeekWubieNumModified};
    static constexpr LimitPlaceKind kPlace = LimitPlaceKind::kPart;
    static QString Title() { return QStringLiteral("科目午别全周节数"); }
    static QStringList HelpLines() {
        return {QStringLiteral("全周课节节数限制:设置某个班级的某个科目某个午别全周加起来的最多节数限制。"),
                QStringLiteral(" 例如：某班语文设置下午全周最多3节，那么这个班的语文全周的每天下午加起来不会"
                               "超过3节。")};
    }
    static QList<FormColumn> Columns() {
        return SubjectLimitColumns({u"班级", u"科目", u"午别", u"最多节数"});
    }
    static const SubjectResWeekWubieNumTable& Table(const CCourseDoc& doc) {
        return doc.current.tables.SubjectResWeekWubieNum;
    }
    static Record Make(const QString& subject, const QString& banji, const LimitPlace& place) {
        Record r;
        r.Wubie = place.part;
        r.grade = banji;
        r.subject = subject;
        return r;
    }
    static int Find(const CCourseDoc& doc, const Record& r) {
        return Table(doc).Find(r.grade, r.subject, r.Wubie);
    }
    static QString Key(const Record& r) {
        return LimitRowKey({r.grade, r.subject, QString::number(r.Wubie)});
    }
    static void Add(CCourseDoc& doc, const Record& r) { doc.AddSubjectResWeekWubieNum(r, 0); }
    static void Delete(CCourseDoc& doc, const Record& r) { doc.DeleteSubjectResWeekWubieNum(r, 0); }
    static void Modify(CCourseDoc& doc, const Record& r) { doc.ModifySubjectResWeekWubieNum(r, 0); }
    static FormRow Row(const CCourseDoc& doc, const Record& r) {
        FormRow row = SubjectLimitRowStart(doc, r.grade, r.subject);
        AddLimitPart(row, r.Wubie);
        AddLimitNumber(row, r.num);
        return row;
    }
};

// Binds one traits struct to the shared limit form. The shown values and the writes go through
// LimitTable<Traits>, so the traits decide which table and which document calls are used.
template <class Traits>
class SubjectLimitFormOf : public LimitFormOf<SubjectLimitForm, Traits> {
  public:
    using LimitFormOf<SubjectLimitForm, Traits>::LimitFormOf;

  protected:
    QList<int> ShownAt(const QString& subject, const QString& banji, const LimitPlace& place) const override {
        // The record built by Make has no values; it only names the key whose stored values are
        // shown.
        return LimitTable<Traits>::ShownOf(this->doc_, Traits::Make(subject, banji, place));
    }
    LimitWrites Write(const QStringList& subjects, const QStringList& classes,
                      const QList<LimitPlace>& places, const QList<int>& values) override {
        const DocTables& t = this->doc_.current.tables;
        QList<typename Traits::Record> keys;
        // Keys are built subject by subject, then class by class, both in ascending id order, then
        // place by place. For example subjects {"2","1"}, classes {"5","3"} and places p1, p2,
        // where every class takes both subjects, give (1,3,p1), (1,3,p2), (1,5,p1), (1,5,p2), then
        // the same four for subject 2.
        for (const QString& subject : StoredIdsAscending(t.SubjectInfo, subjects)) {
            for (const QString& banji : StoredIdsAscending(t.BanjiInfo, classes)) {
                // A class that does not take the subject gets no record, so a wide selection
                // writes only the pairs that apply.
                if (!ClassTakesSubject(t.GradeXuanke, banji, subject)) continue;
                for (const LimitPlace& place : places) keys.append(Traits::Make(subject, banji, place));
            }
        }
        // The same values go to every key; LimitTable decides for each key whether it adds,
        // modifies or deletes.
        return LimitTable<Traits>::Write(this->doc_, keys, values, this);
    }
};

}  // namespace

// The form's own table hints are checked first and refill only the record list.
int SubjectLimitForm::RefreshOn(int hint) const {
    const LimitHints own = Hints();
    if (own.Owns(hint)) return kRecords;
    // Each range is inclusive, from the Added hint to the Modified hint. Subject and class changes
    // refill their chooser and the records, since the rows show subject and class names; grade
    // changes touch only the grade box, since no row shows a grade.
    if (hint >= kHintSubjectAdded && hint <= kHintSubjectModified) return kSubjects | kRecords;
    if (hint >= kHintClassAdded && hint <= kHintClassModified) return kClasses | kRecords;
    if (hint >= kHintGradeAdded && hint <= kHintGradeModified) return kGrades;
    return 0;
}

QList<int> SubjectLimitForm::ShownValues(const QStringList& subjects, const QStringList& classes,
                                         const LimitPlace& place) const {
    // Of several chosen subjects, the one first in pinyin order is shown; with none chosen the
    // empty list leaves the boxes as they are.
    const QString subject = FirstSubjectByPinyin(doc_, subjects);
    if (subject.isEmpty()) return {};
    // The class shown is the lowest of the chosen ids.
    return ShownAt(subject, LowestId(classes), place);
}

LimitWrites SubjectLimitForm::Set(const QStringList& subjects, const QStringList& classes,
                                  const QList<LimitPlace>& places, const QList<int>& values) {
    // A write needs at least one subject, one class and one place; otherwise nothing is written
    // and an empty result comes back.
    if (subjects.isEmpty() || classes.isEmpty() || places.isEmpty()) return {};
    return Write(subjects, classes, places, values);
}

std::unique_ptr<SubjectLimitForm> MakeSubjectLimitForm(SubjectLimitKind kind, CCourseDoc& doc,
                                                       Prompt& prompt) {
    switch (kind) {
        case SubjectLimitKind::kPerDay:
            return std::make_unique<SubjectLimitFormOf<SubjectDayNumTraits>>(doc, prompt);
        case SubjectLimitKind::kWeekPerPeriod:
            return std::make_unique<SubjectLimitFormOf<SubjectWeekPeriodTraits>>(doc, prompt);
        case SubjectLimitKind::kWeekPerPart:
            return std::make_unique<SubjectLimitFormOf<SubjectWeekPartTraits>>(doc, prompt);
    }
    // Reached only for a value outside the listed kinds; the caller then gets a null form.
    return nullptr;
}

}  // namespace quorvan
