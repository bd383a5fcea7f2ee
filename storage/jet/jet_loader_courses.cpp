// The second group of tables of the database load: teaching hours, teacher assignments, the combined,
// merged-class and alternate-week courses, and the head teachers.

#include "storage/jet/jet_loader_frame.h"

namespace quorvan {

namespace jet_load {
namespace {

// A row of DanshuangkeB gives a class of the course and an id record of the course.
struct AlternateClassRow {
    QString banji;
    QString id;
    int32_t num = 0;
};

}  // namespace
}  // namespace jet_load

template <>
struct RecordFields<jet_load::AlternateClassRow> {
    using R = jet_load::AlternateClassRow;
    static constexpr RecordField<R> kFields[] = {{"banji", &R::banji}, {"id", &R::id}, {"num", &R::num}};
};

namespace jet_load {

bool Loader::LoadCourses() {
    if (!ReadExpandedInto<jgGradeXuanke>("GradeXuanke", &jgGradeXuanke::grade, &DocTables::GradeXuanke)) {
        return false;
    }

    if (!ReadSortedOnce<jgTeacherXuanke>("TeacherXuanke", &DocTables::TeacherXuanke) ||
        !LoadCombinedCourses()) {
        return false;
    }
    CopyToCurrent(&DocTables::zuheke);

    // The course rows and the class rows of one kind fill one member at once (after a failed row, with
    // the rows read before it), copied after both. Every row stands, rows of equal keys in the
    // database's order.
    QList<jgHebankeT> merged;
    QList<jgHebankeB> mergedClasses;
    const bool mergedRead =
        ReadTable<jgHebankeT>("HebankeT", [&](const jgHebankeT& c) { merged.append(c); }) &&
        ReadTable<jgHebankeB>("HebankeB", [&](const jgHebankeB& p) {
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
        ReadTable<jgDanshuangKeT>("DanshuangkeT", [&](const jgDanshuangKeT& e) { entries.append(e); }) &&
        ReadTable<AlternateClassRow>("DanshuangkeB", [&](const AlternateClassRow& r) {
            alternateClasses.append(jgDanshuangKeB{r.id, r.banji});
            alternateIds.append(jgDanshuangke_id{r.num, r.id});
        });
    AssignDanshuangkeTable(saved_.DanshuangKe, alternateIds, alternateClasses, entries);
    if (!alternateRead) return false;
    CopyToCurrent(&DocTables::DanshuangKe);

    return ReadSortedOnce<jgBanzhuren>("Banzhuren", &DocTables::Banzhuren);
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
            if (!row.Fill<jgzuheke>(course)) return Fail(row.Error());
            if (!ReadCourseRows<jgzuheke_kecheng>("zuheke_kecheng", members, course.id, course.kecheng) ||
                !ReadCourseRows<jgzuheke_banji>("zuheke_banji", classes, course.id, course.banji)) {
                return false;
            }
            read.append(std::move(course));
        }
        return true;
    }();
    AssignZuhekeCourses(saved_.zuheke, read);
    return complete;
}

}  // namespace jet_load
}  // namespace quorvan
