/*
 * Counts each teacher's weighted periods with one KeshiWalker, built once per count over all four
 * parts of the day and reused for every teacher. CountTeacherPeriods totals the weights by part of
 * the day, and CountTeacherJintie spreads them over a fresh copy of the allowance template rows.
 * Each count empties its own result list first, so it stays empty when no document is set.
 */
#include "statistics/presenters/keshi_tongji_calc.h"

#include "statistics/presenters/keshi_walk.h"

namespace quorvan {

namespace {
// Parts 0 to 3 are all walked: part 0 is counted as morning reading, part 3 as evening, and parts
// 1 and 2 as regular periods.
const QList<uint32_t> kAllParts{0, 1, 2, 3};
}  // namespace

void KeshiTongjiCalc::CountTeacherPeriods(const TeacherInfoTable& teachers) {
    periods_.clear();
    if (doc_ == nullptr) return;
    const KeshiWalker walker(doc_->current, canshu_, kAllParts);
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo teacher = teachers.GetAtInPinyinOrder(i);
        jgKejieTongji row;
        row.teacher = teacher.quancheng;
        row.id = teacher.id;
        walker.Walk(teacher, [&](const KeshiWalkSlot& slot) {
            // A slot's weight is added as it is, so a merged lesson weighing 0.5 in part 2 adds
            // 0.5 to zhengke.
            if (slot.ts.part == 0)
                row.zaodu += slot.weight;
            else if (slot.ts.part == 3)
                row.wanzixi += slot.weight;
            else
                row.zhengke += slot.weight;
        });
        row.zong = row.zhengke + row.zaodu + row.wanzixi;
        periods_.append(row);
    }
}

void KeshiTongjiCalc::MakeJintieRows(JintieTongjiTable& rows) const {
    rows = doc_ != nullptr ? JintieKindRows(doc_->current.tables.jintie_info)
                           : JintieKindRows(JintieInfoTable());
}

void KeshiTongjiCalc::CountTeacherJintie(const TeacherInfoTable& teachers) {
    JintieTongjiTable templ;
    MakeJintieRows(templ);
    jintie_.clear();
    if (doc_ == nullptr) return;
    const KeshiWalker walker(doc_->current, canshu_, kAllParts);
    for (int i = 0; i < teachers.Count(); ++i) {
        const jgTeacherInfo teacher = teachers.GetAtInPinyinOrder(i);
        // Each teacher starts from a copy of the template, so every kind's counts begin at zero.
        jintie_tongji_jieshu result{teacher.id, templ};
        result.rows.name = teacher.quancheng;
        walker.Walk(teacher, [&](const KeshiWalkSlot& slot) {
            jgjintie_tongji_jieshu* row = GetJintieTongji(slot.lesson.jintie, result.rows);
            // A lesson whose allowance key has no row in the table is counted under the row of the
            // empty key.
            if (row == nullptr) row = GetJintieTongji(QString(), result.rows);
            AddJintiePeriods(*row, slot.ts.part, slot.weight);
        });
        jintie_.append(result);
    }
}

}  // namespace quorvan
