// The last group of tables of the database load: the subject and teacher constraints, the head
// teachers' fixed cells, the lessons, the records of the term and the examinations.

#include "storage/jet/jet_loader_frame.h"

namespace quorvan::jet_load {

namespace {

const Col<jgSubjectResKepai> kSubjectKepaiCols[] = {
    {"grade", &jgSubjectResKepai::grade},
    {"subject", &jgSubjectResKepai::subject},
    {"Timeslice", &jgSubjectResKepai::Timeslice},
    {"tag", &jgSubjectResKepai::tag},
};

const Col<jgSubjectResDayNum> kSubjectDayNumCols[] = {
    {"grade", &jgSubjectResDayNum::grade},   {"subject", &jgSubjectResDayNum::subject},
    {"Xingqi", &jgSubjectResDayNum::Xingqi}, {"aftNum", &jgSubjectResDayNum::aftNum},
    {"morNum", &jgSubjectResDayNum::morNum}, {"eveNum", &jgSubjectResDayNum::eveNum},
    {"DayNum", &jgSubjectResDayNum::DayNum},
};

const Col<jgSubjectResWeekKejieNum> kSubjectWeekKejieCols[] = {
    {"grade", &jgSubjectResWeekKejieNum::grade},
    {"subject", &jgSubjectResWeekKejieNum::subject},
    {"Timeslice", &jgSubjectResWeekKejieNum::Timeslice},
    {"num", &jgSubjectResWeekKejieNum::num},
};

const Col<jgSubjectResWeekWubieNum> kSubjectWeekWubieCols[] = {
    {"grade", &jgSubjectResWeekWubieNum::grade},
    {"subject", &jgSubjectResWeekWubieNum::subject},
    {"Wubie", &jgSubjectResWeekWubieNum::Wubie},
    {"num", &jgSubjectResWeekWubieNum::num},
};

const Col<jgSubjectResQuanxiao> kQuanxiaoCols[] = {
    {"Subject", &jgSubjectResQuanxiao::Subject},
    {"tongshinum", &jgSubjectResQuanxiao::tongshinum},
};

const Col<jgSubjectLiantang> kLiantangCols[] = {
    {"Grade", &jgSubjectLiantang::Grade},
    {"Subject", &jgSubjectLiantang::Subject},
    {"cishu", &jgSubjectLiantang::cishu},
    {"num", &jgSubjectLiantang::num},
};

const Col<jgSubjectResDayHuchi> kDayHuchiCols[] = {
    {"Grade", &jgSubjectResDayHuchi::Grade},
    {"Subject1", &jgSubjectResDayHuchi::Subject1},
    {"Subject2", &jgSubjectResDayHuchi::Subject2},
};

const Col<jgZhengkeZaodu> kZhengkeZaoduCols[] = {
    {"zhengke", &jgZhengkeZaodu::zhengke},
    {"zaodu", &jgZhengkeZaodu::zaodu},
};

const Col<jgTeacherResKepai> kTeacherKepaiCols[] = {
    {"teacher", &jgTeacherResKepai::teacher},
    {"Timeslice", &jgTeacherResKepai::Timeslice},
    {"tag", &jgTeacherResKepai::tag},
};

const Col<jgTeacherResDayNum> kTeacherDayNumCols[] = {
    {"teacher", &jgTeacherResDayNum::teacher}, {"Xingqi", &jgTeacherResDayNum::Xingqi},
    {"aftNum", &jgTeacherResDayNum::aftNum},   {"morNum", &jgTeacherResDayNum::morNum},
    {"eveNum", &jgTeacherResDayNum::eveNum},   {"DayNum", &jgTeacherResDayNum::DayNum},
};

const Col<jgTeacherResWeekKejieNum> kTeacherWeekKejieCols[] = {
    {"teacher", &jgTeacherResWeekKejieNum::teacher},
    {"Timeslice", &jgTeacherResWeekKejieNum::Timeslice},
    {"num", &jgTeacherResWeekKejieNum::num},
};

const Col<jgTeacherResWeekWubieNum> kTeacherWeekWubieCols[] = {
    {"teacher", &jgTeacherResWeekWubieNum::teacher},
    {"Wubie", &jgTeacherResWeekWubieNum::Wubie},
    {"num", &jgTeacherResWeekWubieNum::num},
};

const Col<jgTeacherResKejieHuchi> kTeacherHuchiCols[] = {
    {"Teacher1", &jgTeacherResKejieHuchi::Teacher1},
    {"Teacher2", &jgTeacherResKejieHuchi::Teacher2},
};

const Col<jgCourseAll> kLessonCols[] = {
    {"teacher", &jgCourseAll::teacher},
    {"banji", &jgCourseAll::banji},
    {"subject", &jgCourseAll::subject},
    {"id", &jgCourseAll::id},
    {"hebanid", &jgCourseAll::hebanid},
    {"DanshuangID", &jgCourseAll::DanshuangID},
    {"JiaoshiBanji", &jgCourseAll::JiaoshiBanji},
    {"Timeslice", &jgCourseAll::ts},
    {"type", &jgCourseAll::type},
    {"ds", &jgCourseAll::ds},
    {"lock", &jgCourseAll::lock},
    {"jintie", &jgCourseAll::jintie, Conv::kTrimmed},
    {"other_id", &jgCourseAll::other_id, Conv::kTrimmed},
};

const Col<jgDaike> kDaikeCols[] = {
    {"qteacher", &jgDaike::qteacher}, {"dteacher", &jgDaike::dteacher}, {"banji", &jgDaike::banji},
    {"subject", &jgDaike::subject},   {"xingzhi", &jgDaike::xingzhi},   {"yuanyin", &jgDaike::yuanyin},
    {"beizhu", &jgDaike::beizhu},     {"riqi", &jgDaike::riqi},         {"ts", &jgDaike::ts},
    {"banjiNum", &jgDaike::banjiNum}, {"zhouci", &jgDaike::zhouci},
};

const Col<jgFangjia> kFangjiaCols[] = {
    {"banji", &jgFangjia::banji}, {"beizhu", &jgFangjia::beizhu}, {"yuanyin", &jgFangjia::yuanyin},
    {"riqi", &jgFangjia::riqi},   {"ts", &jgFangjia::ts},
};

const Col<jgZuoxiShijian> kZuoxiCols[] = {
    {"xiangmu", &jgZuoxiShijian::xiangmu}, {"wubie", &jgZuoxiShijian::wubie},
    {"xuhao", &jgZuoxiShijian::xuhao},     {"dt_start", &jgZuoxiShijian::dt_start},
    {"dt_end", &jgZuoxiShijian::dt_end},
};

const Col<jgChangciInfo> kSessionCols[] = {
    {"id", &jgChangciInfo::id},   {"name", &jgChangciInfo::name}, {"riqi", &jgChangciInfo::riqi},
    {"sdt", &jgChangciInfo::sdt}, {"edt", &jgChangciInfo::edt},
};

const Col<jgXiangmuInfo> kItemCols[] = {
    {"id", &jgXiangmuInfo::id},           {"name", &jgXiangmuInfo::name},
    {"changci", &jgXiangmuInfo::changci}, {"subject", &jgXiangmuInfo::subject},
    {"sdt", &jgXiangmuInfo::sdt},         {"edt", &jgXiangmuInfo::edt},
};

const Col<jgKaochangInfo> kExamRoomCols[] = {
    {"id", &jgKaochangInfo::id},
    {"name", &jgKaochangInfo::name},
    {"renshu", &jgKaochangInfo::renshu},
};

const Col<jgXiangmu_Kaochang> kItemRoomCols[] = {
    {"changci", &jgXiangmu_Kaochang::changci},
    {"xiangmu", &jgXiangmu_Kaochang::xiangmu},
    {"kaochang", &jgXiangmu_Kaochang::kaochang},
    {"teacher_num", &jgXiangmu_Kaochang::teacher_num},
};

const Col<jgXiangmu_Teacher> kItemTeacherCols[] = {
    {"xiangmu", &jgXiangmu_Teacher::xiangmu},
    {"teacher", &jgXiangmu_Teacher::teacher},
};

const Col<jgKaochang_Banji> kRoomClassCols[] = {
    {"kaochang", &jgKaochang_Banji::kaochang},
    {"banji", &jgKaochang_Banji::banji},
    {"renshu", &jgKaochang_Banji::renshu},
};

const Col<jgKaochang_Teacher> kInvigilationCols[] = {
    {"kaochang", &jgKaochang_Teacher::kaochang},
    {"teacher", &jgKaochang_Teacher::teacher},
    {"changci", &jgKaochang_Teacher::changci},
    {"xiangmu", &jgKaochang_Teacher::xiangmu},
};

const Col<jgTeacherJiankaoCishu> kInvigilationCountCols[] = {
    {"teacher", &jgTeacherJiankaoCishu::teacher},
    {"zuiduo_num", &jgTeacherJiankaoCishu::zuiduo_num},
    {"zhishao_num", &jgTeacherJiankaoCishu::zhishao_num},
};

}  // namespace

bool Loader::LoadConstraintsAndTerm() {
    return ReadExpandedInto<jgSubjectResKepai>("SubjectResKepai", kSubjectKepaiCols,
                                               &jgSubjectResKepai::grade, &DocTables::SubjectResKepai) &&
           ReadExpandedInto<jgSubjectResDayNum>("SubjectResDayNum", kSubjectDayNumCols,
                                                &jgSubjectResDayNum::grade, &DocTables::SubjectResDayNum) &&
           // The table's insert keeps the first record of a (class, subject, cell) key.
           ReadExpandedInto<jgSubjectResWeekKejieNum>("SubjectResWeekKejieNum", kSubjectWeekKejieCols,
                                                      &jgSubjectResWeekKejieNum::grade,
                                                      &DocTables::SubjectResWeekKejieNum) &&
           ReadExpandedInto<jgSubjectResWeekWubieNum>("SubjectResWeekWubieNum", kSubjectWeekWubieCols,
                                                      &jgSubjectResWeekWubieNum::grade,
                                                      &DocTables::SubjectResWeekWubieNum) &&
           ReadSortedOnce<jgSubjectResQuanxiao>("SubjectResQuanxiao", kQuanxiaoCols,
                                                &DocTables::SubjectResQuanxiao) &&
           ReadExpandedInto<jgSubjectLiantang>("SubjectLiantang", kLiantangCols, &jgSubjectLiantang::Grade,
                                               &DocTables::SubjectLiantang) &&
           ReadExpandedInto<jgSubjectResDayHuchi>("SubjectResDayHuchi", kDayHuchiCols,
                                                  &jgSubjectResDayHuchi::Grade,
                                                  &DocTables::SubjectResDayHuchi) &&
           ReadAtOnce<jgZhengkeZaodu>("ZhengkeZaodu", kZhengkeZaoduCols, &DocTables::ZhengkeZaodu,
                                      [](ZhengkeZaoduTable& t, QList<jgZhengkeZaodu> links) {
                                          t.Assign(std::move(links), false);
                                      }) &&
           ReadSortedOnce<jgTeacherResKepai>("TeacherResKepai", kTeacherKepaiCols,
                                             &DocTables::TeacherResKepai) &&
           ReadSortedOnce<jgTeacherResDayNum>("TeacherResDayNum", kTeacherDayNumCols,
                                              &DocTables::TeacherResDayNum) &&
           ReadSortedOnce<jgTeacherResWeekKejieNum>("TeacherResWeekKejieNum", kTeacherWeekKejieCols,
                                                    &DocTables::TeacherResWeekKejieNum) &&
           ReadSortedOnce<jgTeacherResWeekWubieNum>("TeacherResWeekWubieNum", kTeacherWeekWubieCols,
                                                    &DocTables::TeacherResWeekWubieNum) &&
           // No column feeds the pair's timeslice: it keeps day 0, period 0, part of day -1.
           ReadSortedOnce<jgTeacherResKejieHuchi>("TeacherResKejieHuchi", kTeacherHuchiCols,
                                                  &DocTables::TeacherResKejieHuchi) &&
           // The document's set keeps each cell once.
           ReadAtOnce<TimesliceRow>("Banzhuren_guding_timeslice", kTimesliceCols,
                                    &DocTables::Banzhuren_guding_timeslice, &AssignCells) &&
           LoadLessons() &&  //
           ReadSortedOnce<jgDaike>("Daike", kDaikeCols, &DocTables::Daike) &&
           ReadAtOnce<jgFangjia>(
               "Fangjia", kFangjiaCols, &DocTables::Fangjia,
               [](FangjiaTable& t, QList<jgFangjia> rows) { AssignFangjia(t, std::move(rows), false); }) &&
           ReadSortedOnce<jgZuoxiShijian>("ZuoxiShijian", kZuoxiCols, &DocTables::ZuoxiShijian) &&
           ReadSortedOnce<jgChangciInfo>("ChangciInfo", kSessionCols, &DocTables::ChangciInfo) &&
           ReadAtOnce<jgXiangmuInfo>(
               "XiangmuInfo", kItemCols, &DocTables::XiangmuInfo,
               [](auto& t, QList<jgXiangmuInfo> rows) { AssignXiangmuInfo(t, rows); }) &&
           ReadAtOnce<jgKaochangInfo>(
               "KaochangInfo", kExamRoomCols, &DocTables::KaochangInfo,
               [](auto& t, QList<jgKaochangInfo> rows) { AssignKaochangInfo(t, rows); }) &&
           ReadAtOnce<jgXiangmu_Kaochang>(
               "Xiangmu_Kaochang", kItemRoomCols, &DocTables::Xiangmu_Kaochang,
               [](auto& t, QList<jgXiangmu_Kaochang> rows) { AssignXiangmuKaochang(t, rows); }) &&
           ReadAtOnce<jgXiangmu_Teacher>(
               "Xiangmu_Teacher", kItemTeacherCols, &DocTables::Xiangmu_Teacher,
               [](auto& t, QList<jgXiangmu_Teacher> rows) { AssignXiangmuTeacher(t, rows); }) &&
           ReadAtOnce<jgKaochang_Banji>(
               "Kaochang_Banji", kRoomClassCols, &DocTables::Kaochang_Banji,
               [](auto& t, QList<jgKaochang_Banji> rows) { AssignKaochangBanji(t, rows); }) &&
           ReadAtOnce<jgKaochang_Teacher>(
               "Kaochang_Teacher", kInvigilationCols, &DocTables::Kaochang_Teacher,
               [](auto& t, QList<jgKaochang_Teacher> rows) { AssignKaochangTeacher(t, rows); }) &&
           ReadSortedOnce<jgTeacherJiankaoCishu>("Teacher_JiankaoCishu", kInvigilationCountCols,
                                                 &DocTables::Teacher_JiankaoCishu);
}

// The lessons live beside the tables: the baseline's lessons become the current ones.
bool Loader::LoadLessons() {
    // Collected, then sorted once.
    std::vector<jgCourseAll> lessons;
    const bool read = ReadTable<jgCourseAll>("CourseAll", kLessonCols,
                                             [&](const jgCourseAll& lesson) { lessons.push_back(lesson); });
    doc_.MutableSaved().CourseAll.Assign(std::move(lessons));
    if (!read) return false;
    doc_.MutableCurrent().CourseAll = doc_.MutableSaved().CourseAll;
    return true;
}

}  // namespace quorvan::jet_load
