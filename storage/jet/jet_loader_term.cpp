// The last group of tables of the database load: the subject and teacher constraints, the head
// teachers' fixed cells, the lessons, the records of the term and the examinations.

#include "storage/jet/jet_loader_frame.h"

namespace quorvan::jet_load {

// Each step shows its own error box when it fails, and the && chain then skips every later table.
// Tables already read stand in both the baseline and the current data. The failed table's baseline
// keeps the rows read before its failing row, and its current data is left as it was. Run calls
// this group last, after the courses.
bool Loader::LoadConstraintsAndTerm() {
    // ReadExpandedInto inserts each row once per class of its grade in the baseline's BanjiInfo,
    // with the class id in place of the grade. A grade whose classes sit at grade-ordered
    // positions 3 to 5 gives three records; a grade with no class gives none.
    return ReadExpandedInto<jgSubjectResKepai>("SubjectResKepai", &jgSubjectResKepai::grade,
                                               &DocTables::SubjectResKepai) &&
           ReadExpandedInto<jgSubjectResDayNum>("SubjectResDayNum", &jgSubjectResDayNum::grade,
                                                &DocTables::SubjectResDayNum) &&
           // The table's insert keeps the first record of a (class, subject, cell) key.
           ReadExpandedInto<jgSubjectResWeekKejieNum>("SubjectResWeekKejieNum",
                                                      &jgSubjectResWeekKejieNum::grade,
                                                      &DocTables::SubjectResWeekKejieNum) &&
           ReadExpandedInto<jgSubjectResWeekWubieNum>("SubjectResWeekWubieNum",
                                                      &jgSubjectResWeekWubieNum::grade,
                                                      &DocTables::SubjectResWeekWubieNum) &&
           ReadSortedOnce<jgSubjectResQuanxiao>("SubjectResQuanxiao", &DocTables::SubjectResQuanxiao) &&
           ReadExpandedInto<jgSubjectLiantang>("SubjectLiantang", &jgSubjectLiantang::Grade,
                                               &DocTables::SubjectLiantang) &&
           ReadExpandedInto<jgSubjectResDayHuchi>("SubjectResDayHuchi", &jgSubjectResDayHuchi::Grade,
                                                  &DocTables::SubjectResDayHuchi) &&
           ReadAtOnce<jgZhengkeZaodu>("ZhengkeZaodu", &DocTables::ZhengkeZaodu,
                                      [](ZhengkeZaoduTable& t, QList<jgZhengkeZaodu> links) {
                                          // This table's Assign takes a second argument, so it
                                          // goes through ReadAtOnce with its own lambda rather
                                          // than ReadSortedOnce, and false is passed for that
                                          // argument.
                                          t.Assign(std::move(links), false);
                                      }) &&
           ReadSortedOnce<jgTeacherResKepai>("TeacherResKepai", &DocTables::TeacherResKepai) &&
           ReadSortedOnce<jgTeacherResDayNum>("TeacherResDayNum", &DocTables::TeacherResDayNum) &&
           ReadSortedOnce<jgTeacherResWeekKejieNum>("TeacherResWeekKejieNum",
                                                    &DocTables::TeacherResWeekKejieNum) &&
           ReadSortedOnce<jgTeacherResWeekWubieNum>("TeacherResWeekWubieNum",
                                                    &DocTables::TeacherResWeekWubieNum) &&
           // No column feeds the pair's timeslice: it keeps day 0, period 0, part of day -1.
           ReadSortedOnce<jgTeacherResKejieHuchi>("TeacherResKejieHuchi", &DocTables::TeacherResKejieHuchi) &&
           // The document's set keeps each cell once.
           ReadAtOnce<TimesliceRow>("Banzhuren_guding_timeslice", &DocTables::Banzhuren_guding_timeslice,
                                    &AssignCells) &&
           LoadLessons() &&  //
           ReadSortedOnce<jgDaike>("Daike", &DocTables::Daike) &&
           ReadAtOnce<jgFangjia>(
               "Fangjia", &DocTables::Fangjia,
               [](FangjiaTable& t, QList<jgFangjia> rows) { AssignFangjia(t, std::move(rows), false); }) &&
           ReadSortedOnce<jgZuoxiShijian>("ZuoxiShijian", &DocTables::ZuoxiShijian) &&
           ReadSortedOnce<jgChangciInfo>("ChangciInfo", &DocTables::ChangciInfo) &&
           ReadAtOnce<jgXiangmuInfo>(
               "XiangmuInfo", &DocTables::XiangmuInfo,
               [](auto& t, QList<jgXiangmuInfo> rows) { AssignXiangmuInfo(t, rows); }) &&
           ReadAtOnce<jgKaochangInfo>(
               "KaochangInfo", &DocTables::KaochangInfo,
               [](auto& t, QList<jgKaochangInfo> rows) { AssignKaochangInfo(t, rows); }) &&
           ReadAtOnce<jgXiangmu_Kaochang>(
               "Xiangmu_Kaochang", &DocTables::Xiangmu_Kaochang,
               [](auto& t, QList<jgXiangmu_Kaochang> rows) { AssignXiangmuKaochang(t, rows); }) &&
           ReadAtOnce<jgXiangmu_Teacher>(
               "Xiangmu_Teacher", &DocTables::Xiangmu_Teacher,
               [](auto& t, QList<jgXiangmu_Teacher> rows) { AssignXiangmuTeacher(t, rows); }) &&
           ReadAtOnce<jgKaochang_Banji>(
               "Kaochang_Banji", &DocTables::Kaochang_Banji,
               [](auto& t, QList<jgKaochang_Banji> rows) { AssignKaochangBanji(t, rows); }) &&
           ReadAtOnce<jgKaochang_Teacher>(
               "Kaochang_Teacher", &DocTables::Kaochang_Teacher,
               [](auto& t, QList<jgKaochang_Teacher> rows) { AssignKaochangTeacher(t, rows); }) &&
           ReadSortedOnce<jgTeacherJiankaoCishu>("Teacher_JiankaoCishu", &DocTables::Teacher_JiankaoCishu);
}

// The lessons live beside the tables: the baseline's lessons become the current ones.
bool Loader::LoadLessons() {
    // Collected, then sorted once.
    std::vector<jgCourseAll> lessons;
    // ReadTable stops at the first row that lacks a column, after its error box, so `lessons` then
    // holds only the rows before that row.
    const bool read =
        ReadTable<jgCourseAll>("CourseAll", [&](const jgCourseAll& lesson) { lessons.push_back(lesson); });
    // Assigned before the check, as ReadAtOnce does for the tables, so that after a failure the
    // baseline holds the lessons read so far, sorted once by Assign.
    doc_.MutableSaved().CourseAll.Assign(std::move(lessons));
    // On failure the current lessons stay as they were, and the chain skips Daike and every table
    // after it.
    if (!read) return false;
    // CourseAll is a member of the saved and current data themselves, not of DocTables, so
    // CopyToCurrent cannot serve here.
    doc_.MutableCurrent().CourseAll = doc_.MutableSaved().CourseAll;
    return true;
}

}  // namespace quorvan::jet_load
