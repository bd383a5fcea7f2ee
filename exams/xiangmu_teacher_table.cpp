/*
 * Keeps item and teacher pairs in two sorted lists of the same records, one keyed by item and one
 * by teacher, changed together by assign, add and remove. Finds look the pair up in either list,
 * and the range queries give the first and last index of a key. The stream writes the item order
 * and rebuilds both lists when read.
 */
#include "exams/xiangmu_teacher_table.h"

#include "exams/exam_lists.h"
#include "model/block_io.h"

namespace quorvan {

// Fields are read in Write's order; reading stops at the first that fails.
bool jgXiangmu_Teacher::Read(BlockReader& r, jgXiangmu_Teacher& out) {
    return r.Text(out.xiangmu) && r.Text(out.teacher);
}

void jgXiangmu_Teacher::Write(BlockWriter& w) const {
    w.Text(xiangmu);
    w.Text(teacher);
}

void AssignXiangmuTeacher(XiangmuTeacherTable& t, const QList<jgXiangmu_Teacher>& records) {
    t.byTeacher_.AssignRecords(records, Tie::kBeforeEqual);
    t.byItem_.AssignRecords(records, Tie::kBeforeEqual);
}

void AddXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record) {
    t.byTeacher_.InsertRecord(record, Tie::kBeforeEqual);
    t.byItem_.InsertRecord(record, Tie::kBeforeEqual);
}

// Each list is searched on its own, so a pair held by only one list is still removed from it; the
// result is true when either held it.
bool RemoveXiangmuTeacher(XiangmuTeacherTable& t, const jgXiangmu_Teacher& record) {
    const int inItem = FindXiangmuTeacher(t, record.xiangmu, record.teacher);
    const int inTeacher = FindXiangmuTeacherByTeacher(t, record.xiangmu, record.teacher);
    if (inItem >= 0) t.byItem_.RemoveAt(inItem);
    if (inTeacher >= 0) t.byTeacher_.RemoveAt(inTeacher);
    return inItem >= 0 || inTeacher >= 0;
}

int FindXiangmuTeacher(const XiangmuTeacherTable& t, const QString& xiangmu, const QString& teacher) {
    return exams::FindPair(t.byItem_, xiangmu, teacher);
}

int FindXiangmuTeacherByTeacher(const XiangmuTeacherTable& t, const QString& xiangmu,
                                const QString& teacher) {
    // The by-teacher list is keyed teacher first, so the pair is passed in that order.
    return exams::FindPair(t.byTeacher_, teacher, xiangmu);
}

int FindXiangmuTeacherItemFirst(const XiangmuTeacherTable& t, const QString& xiangmu) {
    return t.byItem_.FirstOfKey(xiangmu);
}

int FindXiangmuTeacherItemLast(const XiangmuTeacherTable& t, const QString& xiangmu) {
    return t.byItem_.LastOfKey(xiangmu);
}

int FindXiangmuTeacherTeacherFirst(const XiangmuTeacherTable& t, const QString& teacher) {
    return t.byTeacher_.FirstOfKey(teacher);
}

int FindXiangmuTeacherTeacherLast(const XiangmuTeacherTable& t, const QString& teacher) {
    return t.byTeacher_.LastOfKey(teacher);
}

jgXiangmu_Teacher GetXiangmuTeacherAt(const XiangmuTeacherTable& t, int index) {
    return t.byItem_.GetAt(index);
}

jgXiangmu_Teacher GetXiangmuTeacherByTeacherAt(const XiangmuTeacherTable& t, int index) {
    return t.byTeacher_.GetAt(index);
}

// Only the item order is written; reading rebuilds the teacher order through AssignXiangmuTeacher.
int WriteXiangmuTeacherStream(const XiangmuTeacherTable& t, QByteArray& out, int& count) {
    return WriteBlock(t.byItem_.Items(), out, count);
}

bool ReadXiangmuTeacherStream(const BlockSource& block, XiangmuTeacherTable& t) {
    return ReadBlockSortedOnce<jgXiangmu_Teacher>(
        block, jgXiangmu_Teacher::kMinBlockBytes, &jgXiangmu_Teacher::Read,
        [&t](const QList<jgXiangmu_Teacher>& records) { AssignXiangmuTeacher(t, records); });
}

}  // namespace quorvan
