#pragma once
// The three fee computations of one teacher over the fee parameters, and their drivers over a table of
// teachers (in id order, each result added to the set, which is not emptied first):
//   over-quota fee   periods counted less weeks x basic weekly load, priced by the title's fee;
//   head-teacher     per assignment jieshu x weeks periods, priced by the head-teacher kind;
//   per-head fee     each counted period priced by the per-head range of its head count times the
//                    class-course coefficient, with a summary of the courses in the remark.

#include "document/course_doc.h"
#include "statistics/presenters/keshifei_data_set.h"
#include "statistics/tongji_feiyong_canshu.h"

namespace quorvan {

void CountChaoKeshiFee(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                       const jgTeacherInfo& teacher, jgtongji_keshifei_data& row);
void CountBanzhurenJintie(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                          const jgTeacherInfo& teacher, jgtongji_keshifei_data& row);
void CountRentoufei(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu, const jgTeacherInfo& teacher,
                    jgtongji_keshifei_data& row);

void CountChaoKeshiFeeAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                          TeacherInfoTable teachers, KeshifeiDataSet& results);
void CountBanzhurenJintieAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                             TeacherInfoTable teachers, KeshifeiDataSet& results);
void CountRentoufeiAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu, TeacherInfoTable teachers,
                       KeshifeiDataSet& results);

}  // namespace quorvan
