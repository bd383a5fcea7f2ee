// Edits of grades, classes and teachers, with the deletions that cascade into every table naming a
// deleted grade, class or teacher. Each deletion of the cascade goes through the document's own delete
// operation of its table (notify clear), so that it is exactly a single delete of that table; the
// cascading operation announces the tables it went through once at the end.

#include <QString>
#include <algorithm>
#include <vector>

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// The records of a run [first, last] read with `get`, in index order; empty when the run is empty.
// Cascades walk such a copy from its end, so that the deletions they make never disturb the walk.
template <class Get>
auto CopyRun(int first, int last, Get get) {
    std::vector<decltype(get(0))> run;
    if (first < 0 || last < first) return run;
    run.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) run.push_back(get(i));
    return run;
}

// Calls `f` on each element from the last to the first.
template <class T, class F>
void ForEachBackward(const std::vector<T>& items, F f) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) f(*it);
}

// Appends `id` unless the list holds it already.
void AppendOnce(std::vector<QString>& ids, const QString& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// The suffix of the i-th class of a grade: 01 to 09, then 10, 11 and so on.
QString ClassSuffix(int i) { return i < 10 ? QStringLiteral("0") + QString::number(i) : QString::number(i); }

}  // namespace

// Grades --------------------------------------------------------------------------------------------

void CCourseDoc::AddGradeInfo(int createClasses, int notify, jgGradeInfo grade) {
    const int classCount = grade.banjinum;
    grade.banjinum = 0;
    InsertGradeInfo(current_.tables.GradeInfo, grade);
    SetModifiedFlag();

    if (createClasses) {
        // Each class added counts itself into the grade (hint 7), so the count ends at the number of
        // classes actually created; ids already held are skipped.
        for (int i = 1; i <= classCount; ++i) {
            jgBanjiInfo banji;
            banji.id = grade.id + ClassSuffix(i);
            if (current_.tables.BanjiInfo.FindById(banji.id) >= 0) continue;
            banji.quancheng = grade.quancheng + QStringLiteral("(%1)班").arg(i);
            banji.Jiancheng = grade.Jiancheng + QStringLiteral("(%1)").arg(i);
            banji.grade = grade.id;
            AddBanjiInfo(1, 0, banji);
        }
        UpdateAllViews(kHintClassAdded);
    }
    Announce(notify, kHintGradeAdded);
}

bool CCourseDoc::DeleteGradeInfo(int notify, jgGradeInfo grade) {
    if (FindGradeIndex(current_.tables.GradeInfo, grade.id) < 0) return false;

    // The grade's classes, each with its whole cascade, walking a copy of the class table backwards.
    const QList<jgBanjiInfo> classes = current_.tables.BanjiInfo.ById();
    for (auto it = classes.crbegin(); it != classes.crend(); ++it) {
        if (it->grade == grade.id) DeleteBanjiInfo(1, *it);
    }

    RemoveGradeInfo(current_.tables.GradeInfo, grade.id);
    SetModifiedFlag();
    Announce(notify, kHintGradeDeleted);
    UpdateAllViews(kHintGradeXuankeDeleted);
    UpdateAllViews(kHintClassDeleted);
    return true;
}

bool CCourseDoc::ModifyGradeInfo(int notify, jgGradeInfo grade) {
    return EditTable(notify, kHintGradeModified,
                     [&] { return quorvan::ModifyGradeInfo(current_.tables.GradeInfo, grade); });
}

GradeInfoTable CCourseDoc::GetSavedGradeInfo() const { return saved_.tables.GradeInfo; }

// Classes -------------------------------------------------------------------------------------------

namespace {

// Adds `delta` to the class count of the grade; false when the current grade table lacks it. A count
// never goes below 0, whatever an inconsistent file held.
bool AdjustClassCount(CCourseDoc& doc, const QString& gradeId, int delta) {
    if (FindGradeIndex(doc.current.tables.GradeInfo, gradeId) < 0) return false;
    jgGradeInfo grade = GetGradeById(doc.current.tables.GradeInfo, gradeId);
    grade.banjinum = std::max(0, grade.banjinum + delta);
    doc.ModifyGradeInfo(0, grade);
    return true;
}

}  // namespace

bool CCourseDoc::AddBanjiInfo(int updateGrade, int notify, jgBanjiInfo banji) {
    // A present id is refused by the table; nothing changes then, the grade's count included.
    if (!current_.tables.BanjiInfo.Add(banji)) return false;
    SetModifiedFlag();
    if (updateGrade && AdjustClassCount(*this, banji.grade, 1)) UpdateAllViews(kHintGradeModified);
    Announce(notify, kHintClassAdded);
    return true;
}

bool CCourseDoc::DeleteBanjiInfo(int notify, jgBanjiInfo banji) {
    DocTables& t = current_.tables;
    if (t.BanjiInfo.FindById(banji.id) < 0) return false;
    // The stored class decides which grade loses it; the caller's record names it by id only.
    const jgBanjiInfo c = t.BanjiInfo.GetById(banji.id);

    if (AdjustClassCount(*this, c.grade, -1)) UpdateAllViews(kHintGradeModified);

    // Class teaching hours, with everything built on them.
    ForEachBackward(CopyRun(t.GradeXuanke.FindClassFirst(c.id), t.GradeXuanke.FindClassLast(c.id),
                            [&](int i) { return t.GradeXuanke.GetAt(i); }),
                    [&](const jgGradeXuanke& r) { DeleteGradeXuanke(0, r); });

    // Teacher assignments of the class, with their lessons.
    ForEachBackward(CopyRun(t.TeacherXuanke.FindFirstByBanji(c.id), t.TeacherXuanke.FindLastByBanji(c.id),
                            [&](int i) { return t.TeacherXuanke.GetAtInBanjiOrder(i); }),
                    [&](const jgTeacherXuanke& r) { DeleteTeacherXuanke(0, r); });

    // Whole merged-class and alternate-week courses that include the class, with the lessons of
    // their other classes.
    ForEachBackward(CopyRun(FindHebankeClassFirst(t.Hebanke, c.id), FindHebankeClassLast(t.Hebanke, c.id),
                            [&](int i) { return GetHebankeClassAt(t.Hebanke, i); }),
                    [&](const jgHebankeB& r) { DeleteHebanke(r.id, 0); });
    ForEachBackward(
        CopyRun(FindDanshuangkeClassFirst(t.DanshuangKe, c.id), FindDanshuangkeClassLast(t.DanshuangKe, c.id),
                [&](int i) { return GetDanshuangkeClassAt(t.DanshuangKe, i); }),
        [&](const jgDanshuangKeB& r) { DeleteDanshuangke(r.id); });

    // Every remaining lesson of the class, locked ones included.
    ForEachBackward(CopyRun(current_.CourseAll.FindFirstBanji(c.id), current_.CourseAll.FindLastBanji(c.id),
                            [&](int i) { return current_.CourseAll.GetAtInBanjiOrder(i); }),
                    [&](const jgCourseAll& r) { DeleteCourse(0, 1, r); });

    ForEachBackward(
        CopyRun(t.banji_res_kepai.LowerBoundByName(c.id), t.banji_res_kepai.UpperBoundByName(c.id),
                [&](int i) { return t.banji_res_kepai.GetAt(i); }),
        [&](const jgbanji_res_kepai& r) { DeleteBanjiResKepai(r, 0); });
    ForEachBackward(CopyRun(t.Banzhuren.LowerBoundByBanji(c.id), t.Banzhuren.UpperBoundByBanji(c.id),
                            [&](int i) { return t.Banzhuren.GetAt(i); }),
                    [&](const jgBanzhuren& r) { DeleteBanzhuren(r, 0); });
    ForEachBackward(CopyRun(FindFangjiaClassFirst(t.Fangjia, c.id), FindFangjiaClassLast(t.Fangjia, c.id),
                            [&](int i) { return GetFangjiaAt(t.Fangjia, i); }),
                    [&](const jgFangjia& r) { DeleteFangjia(r, 0); });
    ForEachBackward(CopyRun(FindKaochangBanjiClassFirst(t.Kaochang_Banji, c.id),
                            FindKaochangBanjiClassLast(t.Kaochang_Banji, c.id),
                            [&](int i) { return GetKaochangBanjiClassAt(t.Kaochang_Banji, i); }),
                    [&](const jgKaochang_Banji& r) { DeleteKaochangBanji(r, 0); });

    // Class-pair exclusions naming the class on either side.
    std::vector<jgbanji_res_huchi> pairs;
    for (int i = 0; i < t.banji_res_huchi.Count(); ++i) {
        jgbanji_res_huchi r = t.banji_res_huchi.GetAt(i);
        if (r.banji1 == c.id || r.banji2 == c.id) pairs.push_back(std::move(r));
    }
    ForEachBackward(pairs, [&](const jgbanji_res_huchi& r) { DeleteBanjiResHuchi(r, 0); });

    t.BanjiInfo.Remove(c.id);
    SetModifiedFlag();
    Announce(notify, kHintClassDeleted);
    for (int hint :
         {kHintGradeXuankeDeleted, kHintFangjiaDeleted, kHintBanzhurenDeleted, kHintTeacherXuankeDeleted,
          kHintHebankeDeleted, kHintDanshuangkeDeleted, kHintCoursesDeleted, kHintBanjiKepaiDeleted,
          kHintBanjiHuchiChanged, kHintKaochangBanjiDeleted})
        UpdateAllViews(hint);
    return true;
}

bool CCourseDoc::ModifyBanjiInfo(int notify, jgBanjiInfo banji) {
    BanjiInfoSet& classes = current_.tables.BanjiInfo;
    if (classes.FindById(banji.id) < 0) return false;
    const QString oldGrade = classes.GetById(banji.id).grade;
    classes.Remove(banji.id);
    classes.Add(banji);
    SetModifiedFlag();

    // A class moved to another grade leaves the old grade's count and enters the new one's.
    if (oldGrade != banji.grade) {
        if (AdjustClassCount(*this, oldGrade, -1)) UpdateAllViews(kHintGradeModified);
        if (AdjustClassCount(*this, banji.grade, 1)) UpdateAllViews(kHintGradeModified);
    }
    Announce(notify, kHintClassModified);
    return true;
}

// Teachers ------------------------------------------------------------------------------------------

void CCourseDoc::AddTeacherInfo(jgTeacherInfo teacher, int notify) {
    EditTable(notify, kHintTeacherAdded, [&] { current_.tables.TeacherInfo.Insert(teacher); });
}

void CCourseDoc::AddTeacherInfos(QList<jgTeacherInfo> teachers, int notify) {
    if (teachers.isEmpty()) return;
    current_.tables.TeacherInfo.InsertAll(std::move(teachers));
    SetModifiedFlag();
    Announce(notify, kHintTeacherAdded);
}

bool CCourseDoc::ModifyTeacherInfo(jgTeacherInfo teacher, int notify) {
    return EditTable(notify, kHintTeacherModified, [&] {
        TeacherInfoTable& teachers = current_.tables.TeacherInfo;
        if (!teachers.RemoveById(teacher.id)) return false;
        teachers.Insert(teacher);
        return true;
    });
}

bool CCourseDoc::DeleteTeacherInfo(int notify, jgTeacherInfo teacher) {
    DocTables& t = current_.tables;
    if (t.TeacherInfo.FindById(teacher.id) < 0) return false;
    const QString& id = teacher.id;

    // Assignments and courses of the teacher; their deletions take the lessons with them.
    ForEachBackward(CopyRun(t.TeacherXuanke.FindFirstByTeacher(id), t.TeacherXuanke.FindLastByTeacher(id),
                            [&](int i) { return t.TeacherXuanke.GetAt(i); }),
                    [&](const jgTeacherXuanke& r) { DeleteTeacherXuanke(0, r); });
    ForEachBackward(CopyRun(FindHebankeTeacherFirst(t.Hebanke, id), FindHebankeTeacherLast(t.Hebanke, id),
                            [&](int i) { return GetHebankeAt(t.Hebanke, i); }),
                    [&](const jgHebankeT& r) { DeleteHebanke(r.id, 0); });

    // An alternate-week or combined course the teacher teaches in more than one entry goes once.
    std::vector<QString> courses;
    ForEachBackward(
        CopyRun(FindDanshuangkeTeacherFirst(t.DanshuangKe, id), FindDanshuangkeTeacherLast(t.DanshuangKe, id),
                [&](int i) { return GetDanshuangkeTeacherEntryAt(t.DanshuangKe, i); }),
        [&](const jgDanshuangKeT& r) { AppendOnce(courses, r.id); });
    for (const QString& course : courses) DeleteDanshuangke(course);

    courses.clear();
    ForEachBackward(CopyRun(FindZuhekeTeacherFirst(t.zuheke, id), FindZuhekeTeacherLast(t.zuheke, id),
                            [&](int i) { return GetZuhekeKechengByTeacherAt(t.zuheke, i); }),
                    [&](const jgzuheke_kecheng& r) { AppendOnce(courses, r.id); });
    for (const QString& course : courses) {
        jgzuheke zuheke;
        zuheke.id = course;
        DeleteZuheke(0, zuheke);
    }

    // Constraints of the teacher.
    ForEachBackward(CopyRun(t.TeacherResKepai.FindFirst(id), t.TeacherResKepai.FindLast(id),
                            [&](int i) { return t.TeacherResKepai.GetAt(i); }),
                    [&](const jgTeacherResKepai& r) { DeleteTeacherResKepai(r, 0); });
    ForEachBackward(CopyRun(t.TeacherResDayNum.FindFirst(id), t.TeacherResDayNum.FindLast(id),
                            [&](int i) { return t.TeacherResDayNum.GetAt(i); }),
                    [&](const jgTeacherResDayNum& r) { DeleteTeacherResDayNum(r, 0); });
    ForEachBackward(CopyRun(t.TeacherResWeekKejieNum.FindFirst(id), t.TeacherResWeekKejieNum.FindLast(id),
                            [&](int i) { return t.TeacherResWeekKejieNum.GetAt(i); }),
                    [&](const jgTeacherResWeekKejieNum& r) { DeleteTeacherResWeekKejieNum(r, 0); });
    ForEachBackward(
        CopyRun(t.TeacherResKejieHuchi.FindFirstByTeacher1(id), t.TeacherResKejieHuchi.FindLastByTeacher1(id),
                [&](int i) { return t.TeacherResKejieHuchi.GetAt(i); }),
        [&](const jgTeacherResKejieHuchi& r) { DeleteTeacherResKejieHuchi(r, 0); });
    ForEachBackward(
        CopyRun(t.TeacherResKejieHuchi.FindFirstByTeacher2(id), t.TeacherResKejieHuchi.FindLastByTeacher2(id),
                [&](int i) { return t.TeacherResKejieHuchi.GetAtInTeacher2Order(i); }),
        [&](const jgTeacherResKejieHuchi& r) { DeleteTeacherResKejieHuchi(r, 0); });
    ForEachBackward(CopyRun(t.TeacherResWeekWubieNum.FindFirst(id), t.TeacherResWeekWubieNum.FindLast(id),
                            [&](int i) { return t.TeacherResWeekWubieNum.GetAt(i); }),
                    [&](const jgTeacherResWeekWubieNum& r) { DeleteTeacherResWeekWubieNum(r, 0); });
    ForEachBackward(CopyRun(t.teacher_res_liangpai.FindFirst(id), t.teacher_res_liangpai.FindLast(id),
                            [&](int i) { return t.teacher_res_liangpai.GetAt(i); }),
                    [&](const jgteacher_res_liangpai& r) { DeleteTeacherResLiangpai(r, 0); });

    // Examination records of the teacher.
    ForEachBackward(CopyRun(FindXiangmuTeacherTeacherFirst(t.Xiangmu_Teacher, id),
                            FindXiangmuTeacherTeacherLast(t.Xiangmu_Teacher, id),
                            [&](int i) { return GetXiangmuTeacherByTeacherAt(t.Xiangmu_Teacher, i); }),
                    [&](const jgXiangmu_Teacher& r) { DeleteXiangmuTeacher(r, 0); });
    if (const int limit = t.Teacher_JiankaoCishu.Find(id); limit >= 0) {
        DeleteTeacherJiankaoCishu(t.Teacher_JiankaoCishu.GetAt(limit), 0);
    }
    ForEachBackward(CopyRun(FindKaochangTeacherTeacherFirst(t.Kaochang_Teacher, id),
                            FindKaochangTeacherTeacherLast(t.Kaochang_Teacher, id),
                            [&](int i) { return GetKaochangTeacherTeacherAt(t.Kaochang_Teacher, i); }),
                    [&](const jgKaochang_Teacher& r) { DeleteKaochangTeacher(r, 0); });

    t.TeacherInfo.RemoveById(id);
    SetModifiedFlag();
    Announce(notify, kHintTeacherDeleted);
    for (int hint : {kHintTeacherKepaiDeleted, kHintTeacherDayNumDeleted, kHintTeacherWeekKejieNumDeleted,
                     kHintTeacherKejieHuchiDeleted, kHintTeacherWeekWubieNumDeleted, kHintDanshuangkeDeleted,
                     kHintHebankeDeleted, kHintTeacherXuankeDeleted, kHintXiangmuTeacherDeleted,
                     kHintJiankaoCishuDeleted, kHintKaochangTeacherDeleted})
        UpdateAllViews(hint);

    // The head-teacher records go last, after the hints of the other deletions.
    ForEachBackward(CopyRun(t.Banzhuren.LowerBoundByTeacher(id), t.Banzhuren.UpperBoundByTeacher(id),
                            [&](int i) { return t.Banzhuren.GetByTeacherAt(i); }),
                    [&](const jgBanzhuren& r) { DeleteBanzhuren(r, 0); });
    UpdateAllViews(kHintBanzhurenDeleted);
    // The tables the cascade went through whose delete hints the list above lacks: consecutive-period
    // limits, lessons and combined courses.
    for (int hint : {kHintTeacherLiangpaiDeleted, kHintCoursesDeleted, kHintZuhekeDeleted})
        UpdateAllViews(hint);
    return true;
}

}  // namespace quorvan
