/*
 * Checks how CompareWithBaseline reports the classes, teachers and rooms touched by edits to the
 * current lessons, and when SameLessonRecord treats two lesson records as the same. ChangesFixture
 * puts three lessons into the document. Each case builds its own fixture, applies one edit through
 * ModifyCourse, LockCourse, DeleteCourse or AddCourse, and then reads the three name lists through
 * Changed. A fresh fixture per case keeps one case's edit out of the next case's comparison.
 */
#include "adjust/presenters/lesson_changes.h"

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"
#include "test_text.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// Lessons of 00101 and 00102 as last saved; the tests change the current lessons only.
struct ChangesFixture : Fixture {
    // a and b share class 00101, subject and teacher, so moving a touches one class and one
    // teacher.
    jgCourseAll a = Ordinary("L0001", "00101", "S01", "T01", Mor(1, 1));
    jgCourseAll b = Ordinary("L0002", "00101", "S01", "T01", Mor(1, 2));
    jgCourseAll c = Ordinary("L0003", "00102", "S02", "T02", Mor(2, 1));
    ChangesFixture() {
        // Only c has a room, so only edits to c can put rooms in the third list.
        c.JiaoshiBanji = Q("K0101");
        Put(doc, {a, b, c});
    }
    struct Lists {
        QStringList classes, teachers, rooms;
    };
    // Builds a LessonChanges from the document's current lessons against the baseline and keeps
    // only its three name lists, in the order the test compares them.
    Lists Changed() const {
        const LessonChanges ch = CompareWithBaseline(doc);
        return {ch.BanjiNames(), ch.TeacherNames(), ch.RoomNames()};
    }
};

TEST(LessonChangesTest, WhatEachChangeLists) {
    const struct Case {
        const char* what;
        std::function<void(ChangesFixture&)> change;
        QStringList classes, teachers, rooms;
    } cases[] = {
        {"nothing", [](ChangesFixture&) {}, {}, {}, {}},
        {"a lesson moved",
         [](ChangesFixture& f) {
             // Only the time changes, so no room is listed, because a has no room.
             jgCourseAll moved = f.a;
             moved.ts = Aft(3, 1);
             f.doc.ModifyCourse(moved, 0);
         },
         {Q("一年级1班")},
         {Q("张老师")},
         {}},
        {"locks", [](ChangesFixture& f) { f.doc.LockCourse(0, f.c); }, {}, {}, {}},
        {"a room changed",
         [](ChangesFixture& f) {
             // Moving c from K0101 to K0102 lists both rooms: the one it left and the one it took.
             jgCourseAll moved = f.c;
             moved.JiaoshiBanji = Q("K0102");
             f.doc.ModifyCourse(moved, 0);
         },
         {Q("一年级2班")},
         {Q("李老师")},
         {Q("实验室1"), Q("实验室2")}},
        {"the only lesson deleted",
         [](ChangesFixture& f) { f.doc.DeleteCourse(0, 1, f.c); },
         {Q("一年级2班")},
         {Q("李老师")},
         {Q("实验室1")}},
        {"the same lesson under a new id",
         [](ChangesFixture& f) {
             // The lesson is deleted and added back with only its id changed, so all three lists
             // stay empty. The comparison does not go by id.
             f.doc.DeleteCourse(0, 1, f.b);
             jgCourseAll again = f.b;
             again.id = Q("L0009");
             f.doc.AddCourse(0, 0, again);
         },
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        ChangesFixture f;
        c.change(f);
        const ChangesFixture::Lists lists = f.Changed();
        EXPECT_EQ(lists.classes, c.classes) << c.what;
        EXPECT_EQ(lists.teachers, c.teachers) << c.what;
        EXPECT_EQ(lists.rooms, c.rooms) << c.what;
    }
}

// Records that differ only in id and lock compare as the same (1). Any difference in copy_flag or
// jintie makes them different (0).
TEST(LessonChangesTest, SameLessonIgnoresIdAndLockOnly) {
    const jgCourseAll base = Ordinary("L0001", "00101", "S01", "T01", Mor(1, 1));
    jgCourseAll other = base;
    other.id = Q("L0002");
    other.lock = 1;
    EXPECT_EQ(SameLessonRecord(other, base), 1);
    other.copy_flag = 1;
    EXPECT_EQ(SameLessonRecord(other, base), 0);
    // Resets other to base so that jintie is the only field that differs.
    other = base;
    other.jintie = Q("J1");
    EXPECT_EQ(SameLessonRecord(other, base), 0);
}

}  // namespace
}  // namespace quorvan
