/*
 * Checks the document's basic life cycle. A new document starts closed, unmodified and empty, with
 * its saved school head equal to the current one. CopyWorkingToReference moves the working data
 * into the saved baseline, leaves out the lessons, empties added_courses and clears the flag.
 * CopyFrom takes another document's data but keeps its own path, its closed state and a clean
 * flag. Observers added with AddObserver hear each UpdateAllViews hint until they are removed by
 * their token, including when one observer removes or adds another during a notification.
 */
#include "document/course_doc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvan {
namespace {

jgSubjectInfo Subject(const char* id, const char* name) {
    jgSubjectInfo s;
    s.id = QString::fromUtf8(id);
    s.quancheng = QString::fromUtf8(name);
    s.type = 1;
    return s;
}

// Every lesson goes to the same banji and subject, so the tests vary only the id and the cell.
jgCourseAll Lesson(const char* id, Timeslice ts) {
    jgCourseAll c;
    c.id = QString::fromUtf8(id);
    c.banji = QStringLiteral("00101");
    c.subject = QStringLiteral("001");
    c.ts = ts;
    c.type = 1;
    return c;
}

TEST(CourseDoc, NewDocumentIsEmptyWithDefaultSchool) {
    CCourseDoc doc;
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.FileKind(), CCourseDoc::kContainerFile);
    EXPECT_EQ(doc.current.tables.SubjectInfo.Count(), 0);
    EXPECT_EQ(doc.current.CourseAll.Count(), 0);
    EXPECT_TRUE(doc.current.SchoolInfo.Head() == jgSchoolInfoHead{});
    EXPECT_TRUE(doc.saved.SchoolInfo.Head() == doc.current.SchoolInfo.Head());
}

TEST(CourseDoc, BaselineTakesEveryKindButTheLessons) {
    CCourseDoc doc;
    doc.MutableCurrent().tables.SubjectInfo.Insert(Subject("001", "语文"));
    doc.MutableCurrent().SchoolInfo.Mornum = 4;
    doc.MutableCurrent().CourseAll.Insert(Lesson("00001", Timeslice(1, 1, 1)));
    doc.MutableAddedCourses().Insert(Lesson("00001", Timeslice(1, 1, 1)));
    doc.SetModifiedFlag();

    // Before this call both CourseAll and added_courses held a lesson. Afterwards the saved
    // CourseAll has none and added_courses is emptied. The subject and Mornum 4 come across, and
    // the flag clears.
    doc.CopyWorkingToReference();
    EXPECT_EQ(doc.saved.tables.SubjectInfo.Count(), 1);
    EXPECT_EQ(doc.saved.SchoolInfo.Mornum, 4);
    EXPECT_EQ(doc.saved.CourseAll.Count(), 0);
    EXPECT_EQ(doc.added_courses.Count(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST(CourseDoc, CopyFromCopiesDataButNotTheFileFields) {
    CCourseDoc source;
    source.MutableCurrent().tables.SubjectInfo.Insert(Subject("001", "语文"));
    source.MutableCurrent().CourseAll.Insert(Lesson("00001", Timeslice(1, 1, 1)));
    source.MutableAddedCourses().Insert(Lesson("00001", Timeslice(1, 1, 1)));
    source.SetOpen(true);
    source.SetPath(QStringLiteral("/tmp/a.ruz"));
    source.SetModifiedFlag();

    CCourseDoc copy;
    copy.SetPath(QStringLiteral("/tmp/b.ruz"));
    copy.CopyFrom(source);
    EXPECT_EQ(copy.current.tables.SubjectInfo.Count(), 1);
    EXPECT_EQ(copy.current.CourseAll.Count(), 1);
    EXPECT_EQ(copy.added_courses.Count(), 1);
    EXPECT_FALSE(copy.IsModified());
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_EQ(copy.Path(), QStringLiteral("/tmp/b.ruz"));

    // Copying a document onto itself must leave its data intact; CourseAll still holds its one
    // lesson.
    copy.CopyFrom(copy);
    EXPECT_EQ(copy.current.CourseAll.Count(), 1);

    // ClearAllData empties the tables, the lessons and added_courses, but the path survives.
    copy.ClearAllData();
    EXPECT_EQ(copy.current.tables.SubjectInfo.Count(), 0);
    EXPECT_EQ(copy.current.CourseAll.Count(), 0);
    EXPECT_EQ(copy.added_courses.Count(), 0);
    EXPECT_EQ(copy.Path(), QStringLiteral("/tmp/b.ruz"));
}

TEST(CourseDoc, ObserversHearHintsInOrderAndCanLeave) {
    CCourseDoc doc;
    std::vector<int> heard;
    // The returned token is what RemoveObserver takes. After removal, hint 122 reaches nobody, so
    // only 121 is recorded.
    int token = doc.AddObserver([&](int hint, const void*) { heard.push_back(hint); });
    doc.UpdateAllViews(121);
    doc.RemoveObserver(token);
    doc.UpdateAllViews(122);
    EXPECT_EQ(heard, std::vector<int>{121});
}

// One view's update deletes another view (its observer goes with it) and adds a third: the deleted one
// is not called any more (its captured state is gone), the added one hears the next hint only.
TEST(CourseDoc, AnObserverRemovedDuringANotificationIsNotCalled) {
    CCourseDoc doc;
    std::vector<std::string> heard;
    auto second = std::make_unique<std::string>("second");
    int secondToken = 0;
    // second.reset() makes the if false from then on, so the removal and the registration of the
    // third observer happen only during hint 1. On hint 2 the first observer just records itself.
    doc.AddObserver([&](int hint, const void*) {
        heard.push_back("first " + std::to_string(hint));
        if (second) {
            doc.RemoveObserver(secondToken);
            second.reset();
            doc.AddObserver([&](int h, const void*) { heard.push_back("third " + std::to_string(h)); });
        }
    });
    // secondToken is assigned after the first lambda is registered. That lambda captures it by
    // reference, so it reads the real token when it runs inside UpdateAllViews(1).
    secondToken =
        doc.AddObserver([&](int hint, const void*) { heard.push_back(*second + std::to_string(hint)); });
    doc.UpdateAllViews(1);
    doc.UpdateAllViews(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "third 2"}));
}

}  // namespace
}  // namespace quorvan
