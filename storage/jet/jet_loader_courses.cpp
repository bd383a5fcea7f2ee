// The second group of tables of the database load: teaching hours, teacher assignments, the combined,
// merged-class and alternate-week courses, and the head teachers.

#include "storage/jet/jet_loader_frame.h"

namespace quorvan::jet_load {

namespace {

const Col<jgGradeXuanke> kHoursCols[] = {
    {"grade", &jgGradeXuanke::grade},
    {"subject", &jgGradeXuanke::subject},
    {"num", &jgGradeXuanke::num},
    {"jiaoshi", &jgGradeXuanke::jiaoshi},
    {"rentoufei_xishu", &jgGradeXuanke::rentoufei_xishu},
};

const Col<jgTeacherXuanke> kAssignmentCols[] = {
    {"teacher", &jgTeacherXuanke::teacher}, {"banji", &jgTeacherXuanke::banji},
    {"subject", &jgTeacherXuanke::subject}, {"jintie", &jgTeacherXuanke::jintie, Conv::kTrimmed},
    {"num", &jgTeacherXuanke::num},
};

const Col<jgzuheke> kCombinedCols[] = {
    {"id", &jgzuheke::id},
    {"num", &jgzuheke::num},
};

const Col<jgzuheke_kecheng> kCombinedMemberCols[] = {
    {"teacher", &jgzuheke_kecheng::teacher},
    {"id", &jgzuheke_kecheng::id},
    {"subject", &jgzuheke_kecheng::subject},
    {"jiaoshi", &jgzuheke_kecheng::jiaoshi},
    {"jintie", &jgzuheke_kecheng::jintie, Conv::kTrimmed},
    {"renshu", &jgzuheke_kecheng::renshu},
};

const Col<jgzuheke_banji> kCombinedClassCols[] = {
    {"banji", &jgzuheke_banji::banji},
    {"id", &jgzuheke_banji::id},
};

const Col<jgHebankeT> kMergedCols[] = {
    {"teacher", &jgHebankeT::teacher},
    {"id", &jgHebankeT::id},
    {"subject", &jgHebankeT::subject},
    {"jiaoshi", &jgHebankeT::jiaoshi},
    {"jintie", &jgHebankeT::jintie, Conv::kTrimmed},
    {"num", &jgHebankeT::num},
    {"banjishu", &jgHebankeT::banjishu},
};

const Col<jgHebankeB> kMergedClassCols[] = {
    {"banji", &jgHebankeB::banji},
    {"id", &jgHebankeB::id},
};

const Col<jgDanshuangKeT> kAlternateEntryCols[] = {
    {"teacher", &jgDanshuangKeT::teacher}, {"id", &jgDanshuangKeT::id},
    {"subject", &jgDanshuangKeT::subject}, {"jintie", &jgDanshuangKeT::jintie, Conv::kTrimmed},
    {"ds", &jgDanshuangKeT::ds},
};

// A row of DanshuangkeB gives a class of the course and an id record of the course.
struct AlternateClassRow {
    QString banji;
    QString id;
    int32_t num = 0;
};
const Col<AlternateClassRow> kAlternateClassCols[] = {
    {"banji", &AlternateClassRow::banji},
    {"id", &AlternateClassRow::id},
    {"num", &AlternateClassRow::num},
};

const Col<jgBanzhuren> kHeadTeacherCols[] = {
    {"teacher", &jgBanzhuren::teacher},
    {"banji", &jgBanzhuren::banji},
    {"banzhuren_type", &jgBanzhuren::banzhuren_type},
    {"jieshu", &jgBanzhuren::jieshu},
};

}  // namespace

bool Loader::LoadCourses() {
    if (!ReadExpandedInto<jgGradeXuanke>("GradeXuanke", kHoursCols, &jgGradeXuanke::grade,
                                         &DocTables::GradeXuanke)) {
        return false;
    }

    if (!ReadSortedOnce<jgTeacherXuanke>("TeacherXuanke", kAssignmentCols, &DocTables::TeacherXuanke) ||
        !LoadCombinedCourses()) {
        return false;
    }
    CopyToCurrent(&DocTables::zuheke);

    // The course rows and the class rows of one kind fill one member at once (after a failed row, with
    // the rows read before it), copied after both. Every row stands, as inserting each would place it.
    QList<jgHebankeT> merged;
    QList<jgHebankeB> mergedClasses;
    const bool mergedRead =
        ReadTable<jgHebankeT>("HebankeT", kMergedCols, [&](const jgHebankeT& c) { merged.append(c); }) &&
        ReadTable<jgHebankeB>("HebankeB", kMergedClassCols, [&](const jgHebankeB& p) {
            mergedClasses.append(jgHebankeB{p.id, p.banji});
        });
    AssignHebankeTable(saved_.Hebanke, merged, mergedClasses);
    if (!mergedRead) return false;
    CopyToCurrent(&DocTables::Hebanke);

    // A row of DanshuangkeB gives an id record of its course besides the class.
    QList<jgDanshuangKeT> entries;
    QList<jgDanshuangKeB> alternateClasses;
    QList<jgDanshuangke_id> alternateIds;
    const bool alternateRead =
        ReadTable<jgDanshuangKeT>("DanshuangkeT", kAlternateEntryCols,
                                  [&](const jgDanshuangKeT& e) { entries.append(e); }) &&
        ReadTable<AlternateClassRow>("DanshuangkeB", kAlternateClassCols, [&](const AlternateClassRow& r) {
            alternateClasses.append(jgDanshuangKeB{r.id, r.banji});
            alternateIds.append(jgDanshuangke_id{r.num, r.id});
        });
    AssignDanshuangkeTable(saved_.DanshuangKe, alternateIds, alternateClasses, entries);
    if (!alternateRead) return false;
    CopyToCurrent(&DocTables::DanshuangKe);

    return ReadSortedOnce<jgBanzhuren>("Banzhuren", kHeadTeacherCols, &DocTables::Banzhuren);
}

// Each row of zuheke_id starts a course, whose members and classes are the rows of zuheke_kecheng and
// zuheke_banji with its id; a second course of the same id adds nothing. The courses fill the member at
// once (after a failed row, with the courses read before it).
bool Loader::LoadCombinedCourses() {
    const JetTable* courses = Query("zuheke_id");
    if (courses == nullptr) return false;
    RowsById members;
    RowsById classes;
    QList<jgzuheke> read;
    const bool complete = [&] {
        for (const std::vector<CellValue>& values : courses->rows) {
            Row row(*courses, values);
            jgzuheke course;
            if (!row.Fill<jgzuheke>(course, kCombinedCols)) return Fail(row.Error());
            if (!ReadCourseRows<jgzuheke_kecheng>("zuheke_kecheng", members, course.id, kCombinedMemberCols,
                                                  course.kecheng) ||
                !ReadCourseRows<jgzuheke_banji>("zuheke_banji", classes, course.id, kCombinedClassCols,
                                                course.banji)) {
                return false;
            }
            read.append(std::move(course));
        }
        return true;
    }();
    AssignZuhekeCourses(saved_.zuheke, read);
    return complete;
}

}  // namespace quorvan::jet_load
