/*
 * Keeps every teacher assignment in three sorted lists that must hold the same records, and
 * implements the edits and sums declared for them. Insert, Assign and Reset act on all three
 * lists. Remove and SubtractNum locate a record in the teacher order, then find that same stored
 * record in the other two lists by scanning the run of its key, so repeated triples do not put the
 * orders out of step. The block reader resets the table to the block's count and inserts each
 * record in turn.
 */
#include "model/teacher_xuanke_table.h"

#include "model/banji_info_set.h"
#include "model/block_fields.h"

namespace quorvan {

namespace {

// Index in `list` of a record equal in every field to `r` (the same assignment with the same periods),
// looked for in the run of its key, or -1. Equal triples may stand twice; the orders stay in step by
// always picking the same record.
template <class List>
int FindSame(const List& list, const jgTeacherXuanke& r, int first, int last) {
    // The first >= 0 test stops an absent run: with first = last = -1, i <= last would hold and
    // index -1 would be read.
    for (int i = first; first >= 0 && i <= last; ++i) {
        if (list.Items()[i] == r) return i;
    }
    return -1;
}

}  // namespace

bool TeacherXuankeCodec::Read(BlockReader& reader, jgTeacherXuanke& r) { return ReadRuzFields(reader, r); }

void TeacherXuankeCodec::Write(BlockWriter& writer, const jgTeacherXuanke& r) { WriteRuzFields(writer, r); }

void TeacherXuankeTable::Reset(int growBy) {
    byTeacher_.Clear(growBy);
    byBanji_.Clear(growBy);
    bySubject_.Clear(growBy);
}

void TeacherXuankeTable::Insert(const jgTeacherXuanke& record) {
    byTeacher_.InsertRecord(record, Tie::kBeforeEqual);
    byBanji_.InsertRecord(record, Tie::kBeforeEqual);
    bySubject_.InsertRecord(record, Tie::kBeforeEqual);
}

void TeacherXuankeTable::Assign(const QList<jgTeacherXuanke>& records, Tie tie) {
    byTeacher_.AssignRecords(records, tie);
    byBanji_.AssignRecords(records, tie);
    bySubject_.AssignRecords(records, tie);
}

bool TeacherXuankeTable::Remove(const QString& teacher, const QString& banji, const QString& subject) {
    const int at = Find(teacher, banji, subject);
    if (at < 0) return false;
    // A copy is needed because after RemoveAt the slot at `at` holds another record, yet this one
    // is still needed to find its twins.
    const jgTeacherXuanke stored = byTeacher_.Items()[at];
    byTeacher_.RemoveAt(at);
    // The key is given in class-order sequence (banji, subject, teacher), and in subject-order
    // sequence just below.
    byBanji_.RemoveAt(FindSame(byBanji_, stored, byBanji_.FirstOfKey(banji, subject, teacher),
                               byBanji_.LastOfKey(banji, subject, teacher)));
    bySubject_.RemoveAt(FindSame(bySubject_, stored, bySubject_.FirstOfKey(subject, teacher, banji),
                                 bySubject_.LastOfKey(subject, teacher, banji)));
    return true;
}

bool TeacherXuankeTable::ContainsMatch(const QString& teacher, const QString& grade, const QString& subject,
                                       const BanjiInfoSet& classes) const {
    const int first = FindFirstByTeacher(teacher);
    const int last = FindLastByTeacher(teacher);
    for (int i = first; first >= 0 && i <= last; ++i) {
        const jgTeacherXuanke& r = byTeacher_.Items()[i];
        // The grade is not part of any key, so it is tested on each record of the teacher's run.
        if (r.subject == subject && classes.GetById(r.banji).grade == grade) return true;
    }
    return false;
}

int TeacherXuankeTable::SumNumOfTeacher(const QString& teacher) const {
    int sum = 0;
    const int first = FindFirstByTeacher(teacher);
    const int last = FindLastByTeacher(teacher);
    for (int i = first; first >= 0 && i <= last; ++i) sum += byTeacher_.Items()[i].num;
    return sum;
}

int TeacherXuankeTable::SumNumOfBanjiSubject(const QString& banji, const QString& subject) const {
    int sum = 0;
    const int first = FindFirstByBanjiSubject(banji, subject);
    const int last = FindLastByBanjiSubject(banji, subject);
    // The class-order run of (banji, subject) covers every teacher of that pair.
    for (int i = first; first >= 0 && i <= last; ++i) sum += byBanji_.Items()[i].num;
    return sum;
}

int TeacherXuankeTable::SubtractNum(const QString& teacher, const QString& banji, const QString& subject,
                                    int n) {
    const int at = Find(teacher, banji, subject);
    if (at < 0) return 0;
    const jgTeacherXuanke stored = byTeacher_.Items()[at];
    // All three positions are found before any list changes, so the indices stay valid for the
    // removal or update below.
    const int b = FindSame(byBanji_, stored, byBanji_.FirstOfKey(banji, subject, teacher),
                           byBanji_.LastOfKey(banji, subject, teacher));
    const int s = FindSame(bySubject_, stored, bySubject_.FirstOfKey(subject, teacher, banji),
                           bySubject_.LastOfKey(subject, teacher, banji));
    // For example, num 4 and n 4 gives 0, so the assignment is removed. With n 3, num becomes 1
    // and 1 is returned.
    if (stored.num - n <= 0) {
        byTeacher_.RemoveAt(at);
        byBanji_.RemoveAt(b);
        bySubject_.RemoveAt(s);
        return 0;
    }
    jgTeacherXuanke lowered = stored;
    lowered.num -= n;
    // The position can be kept because num is not part of any key, so each order stays sorted.
    byTeacher_.SetAt(at, lowered);
    byBanji_.SetAt(b, lowered);
    bySubject_.SetAt(s, lowered);
    return lowered.num;
}

bool TeacherXuankeTable::ReadStream(const BlockSource& block) {
    // Reset with the block's count reserves room. Each record then goes through Insert, so a
    // repeated triple lands before the earlier equal ones, unlike Assign's file order.
    return ReadBlockWith<jgTeacherXuanke>(
        block, TeacherXuankeCodec::MinBytes(), &TeacherXuankeCodec::Read,
        [this](int32_t count) { Reset(count); }, [this](const jgTeacherXuanke& r) { Insert(r); });
}

}  // namespace quorvan
