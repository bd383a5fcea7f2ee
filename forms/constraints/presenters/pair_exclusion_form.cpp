/*
 * Backs both the class-pair and the teacher-pair exclusion forms with one class, and members_
 * decides at each step which document table, labels, hints and lookups apply. PairEntries turns
 * either table into PairEntry values, so Refill and DeleteRows can treat the two kinds alike.
 * PairKey turns each entry into the row key that Refill stores and that DeleteRows matches
 * against. Add checks the choices in a fixed order and writes one record. DeleteRows reads the
 * table again, deletes each entry whose key was chosen and sends one refresh hint. Rows change
 * only when Refill is called.
 */
#include "forms/constraints/presenters/pair_exclusion_form.h"

#include <QSet>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "forms/constraints/presenters/limit_choices.h"
#include "forms/constraints/presenters/limit_setter.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// Inclusive at both ends, so a range from an Added hint to a Modified hint also takes every hint
// value numbered between them.
bool PairHintIn(int hint, int first, int last) { return hint >= first && hint <= last; }

// What the two tables share, seen through the class table's record.
struct PairEntry {
    Timeslice ts{0, 0, 0};
    QString first;
    QString second;
};

// Reads the current table on each call, so entries follow the document rather than the rows last
// shown, in the table's own index order.
QList<PairEntry> PairEntries(const CCourseDoc& doc, PairExclusionForm::Members members) {
    QList<PairEntry> entries;
    if (members == PairExclusionForm::Members::kClasses) {
        const BanjiHuchiSet& table = doc.current.tables.banji_res_huchi;
        for (int i = 0; i < table.Count(); ++i) {
            const jgbanji_res_huchi r = table.GetAt(i);
            entries.append({r.ts, r.banji1, r.banji2});
        }
    } else {
        const TeacherResKejieHuchiTable& table = doc.current.tables.TeacherResKejieHuchi;
        for (int i = 0; i < table.Count(); ++i) {
            const jgTeacherResKejieHuchi r = table.GetAt(i);
            entries.append({r.Timeslice, r.Teacher1, r.Teacher2});
        }
    }
    return entries;
}

// Joins both member ids with the timeslice's code. Refill and DeleteRows build the key the same
// way, so a row key finds its entry while the record is unchanged. Two entries alike in all three
// fields give the same key.
QString PairKey(const PairEntry& e) { return LimitRowKey({e.first, e.second, QString::number(e.ts.Code())}); }

}  // namespace

PairExclusionForm::PairExclusionForm(Members members, CCourseDoc& doc, Prompt& prompt)
    : members_(members), doc_(doc), prompt_(prompt) {}

QString PairExclusionForm::Title() const {
    return members_ == Members::kClasses ? QStringLiteral("班级课节互斥") : QStringLiteral("教师课节互斥");
}

QStringList PairExclusionForm::HelpLines() const {
    if (members_ == Members::kClasses) {
        return {
            QStringLiteral("设置两个班级全周的某节课互斥，其中一个班级这节课有课另外一个班级则不能有课。"),
            QStringLiteral(
                "例如：一班与二班设置上午最后一节互斥，则这两个班级每天的上午最后一节不能同时有课。")};
    }
    return {
        QStringLiteral("设置两位教师全周的某节课互斥，其中一个教师这节课有课另外一个教师则不能有课。"),
        QStringLiteral("例如：张三和李四设置上午最后一节互斥，则这两位教师每天的上午最后一节不能同时有课。")};
}

QStringList PairExclusionForm::MemberLabels() const {
    if (members_ == Members::kClasses) return {QStringLiteral("班级1"), QStringLiteral("班级2")};
    return {QStringLiteral("教师1"), QStringLiteral("教师2")};
}

QList<FormColumn> PairExclusionForm::Columns() const {
    const QStringList labels = MemberLabels();
    return {{labels[0], 120, SortKind::kPinyin},
            {labels[1], 120, SortKind::kPinyin},
            {QStringLiteral("午别"), 120, SortKind::kNumber},
            {QStringLiteral("节次"), 120, SortKind::kNumber}};
}

// Returns a mask of Refresh bits telling the caller what to rebuild. Any hint that is not matched
// for the form's member kind returns 0, meaning nothing to refresh.
int PairExclusionForm::RefreshOn(int hint) const {
    if (members_ == Members::kClasses) {
        if (hint == kHintBanjiHuchiChanged) return kRecords;
        if (PairHintIn(hint, kHintClassAdded, kHintClassModified)) return kMembers;
        if (PairHintIn(hint, kHintGradeAdded, kHintGradeModified)) return kFilters;
        return 0;
    }
    if (PairHintIn(hint, kHintTeacherResKejieHuchiAdded, kHintTeacherKejieHuchiDeleted + 1)) return kRecords;
    if (PairHintIn(hint, kHintTeacherAdded, kHintTeacherModified)) return kMembers;
    if (PairHintIn(hint, kHintJiaoyanAdded, kHintJiaoyanModified)) return kFilters;
    return 0;
}

QList<PickItem> PairExclusionForm::FilterChoices() const {
    return members_ == Members::kClasses ? GradeFilterChoices(doc_) : GroupFilterChoices(doc_);
}

QList<PickItem> PairExclusionForm::MemberPicks(const QString& filter, const QString& typed) const {
    // The typed text is compared as typed with the lower-case initials of a teacher's name.
    if (members_ == Members::kTeachers)
        return GroupTeacherPicks(doc_, filter, typed, TypedMatch::kInitialsOnly);
    // Classes ignore the typed text. The filter is compared with each class's grade field, and an
    // empty filter lists every class, in the order GetByPinyinAt gives by index.
    QList<PickItem> items;
    const BanjiInfoSet& classes = doc_.current.tables.BanjiInfo;
    for (int i = 0; i < classes.Count(); ++i) {
        const jgBanjiInfo banji = classes.GetByPinyinAt(i);
        if (!filter.isEmpty() && banji.grade != filter) continue;
        items.append({banji.id, banji.quancheng});
    }
    return items;
}

QList<std::pair<QString, int>> PairExclusionForm::PartChoices() const {
    return PartOfDayChoices(doc_.current.SchoolInfo);
}

QList<std::pair<QString, int>> PairExclusionForm::PeriodChoices(int part) const {
    return quorvan::PeriodChoices(doc_.current.SchoolInfo, part);
}

QString PairExclusionForm::MemberName(const QString& id) const {
    return members_ == Members::kClasses ? doc_.current.tables.BanjiInfo.GetById(id).quancheng
                                         : doc_.current.tables.TeacherInfo.GetById(id).quancheng;
}

void PairExclusionForm::Refill() {
    // Rows are rebuilt from scratch in table order. The first two cells show full names through
    // MemberName, while the key keeps the ids.
    rows_.clear();
    for (const PairEntry& e : PairEntries(doc_, members_)) {
        FormRow row;
        row.key = PairKey(e);
        row.cells << MemberName(e.first) << MemberName(e.second) << HalfDayText(e.ts.part)
                  << QString::number(e.ts.period);
        rows_.append(row);
    }
}

void PairExclusionForm::Tell(const QString& text) const { prompt_.Message(text, QString()); }

// The checks run in the order of their notices, so only the first bad choice is reported. For
// example, part 0 passes but period 0 gives "请选择课节.". A pair counts as present in either order, so
// adding (B, A) after (A, B) at the same slot is refused.
bool PairExclusionForm::Add(const QString& first, const QString& second, int part, int period) {
    const bool classes = members_ == Members::kClasses;
    if (first.isEmpty()) {
        Tell(classes ? QStringLiteral("请选择班级1.") : QStringLiteral("请选择教师1."));
        return false;
    }
    if (second.isEmpty()) {
        Tell(classes ? QStringLiteral("请选择班级2.") : QStringLiteral("请选择教师2."));
        return false;
    }
    if (first == second) {
        Tell(classes ? QStringLiteral("请选择两个不同的班级.") : QStringLiteral("请选择两个不同的教师."));
        return false;
    }
    if (part < 0) {
        Tell(QStringLiteral("请选择午别."));
        return false;
    }
    if (period < 1) {
        Tell(QStringLiteral("请选择课节."));
        return false;
    }
    // The same Timeslice serves the duplicate check and the write, so both agree on the slot.
    const Timeslice ts(0, period, part);
    const DocTables& t = doc_.current.tables;
    const bool held = classes ? t.banji_res_huchi.Contains(first, second, ts) ||
                                    t.banji_res_huchi.Contains(second, first, ts)
                              : t.TeacherResKejieHuchi.Find(first, second, ts) >= 0 ||
                                    t.TeacherResKejieHuchi.Find(second, first, ts) >= 0;
    if (held) {
        Tell(QStringLiteral("您要添加的项目已经存在!!"));
        return false;
    }
    if (classes) {
        doc_.AddBanjiResHuchi({ts, first, second}, 1);
    } else {
        jgTeacherResKejieHuchi record;
        record.Timeslice = ts;
        record.Teacher1 = first;
        record.Teacher2 = second;
        doc_.AddTeacherResKejieHuchi(record, 1);
    }
    return true;
}

bool PairExclusionForm::DeleteRows(const QStringList& rowKeys) {
    // An empty choice is reported and refused before any table is read.
    if (rowKeys.isEmpty()) {
        Tell(NoRowChosenText());
        return false;
    }
    // Keys go into a set, so a repeated key makes no difference. Keys matching no current entry
    // are dropped, and when none match nothing is deleted or announced.
    const QSet<QString> chosen(rowKeys.begin(), rowKeys.end());
    QList<PairEntry> doomed;
    for (const PairEntry& e : PairEntries(doc_, members_)) {
        if (chosen.contains(PairKey(e))) doomed.append(e);
    }
    if (doomed.isEmpty()) return false;
    for (const PairEntry& e : doomed) {
        if (members_ == Members::kClasses) {
            doc_.DeleteBanjiResHuchi({e.ts, e.first, e.second}, 0);
        } else {
            jgTeacherResKejieHuchi record;
            record.Timeslice = e.ts;
            record.Teacher1 = e.first;
            record.Teacher2 = e.second;
            doc_.DeleteTeacherResKejieHuchi(record, 0);
        }
    }
    // One hint after the loop covers every deletion; each deletion call itself passes 0.
    doc_.UpdateAllViews(members_ == Members::kClasses ? kHintBanjiHuchiChanged
                                                      : kHintTeacherKejieHuchiDeleted);
    return true;
}

}  // namespace quorvan
