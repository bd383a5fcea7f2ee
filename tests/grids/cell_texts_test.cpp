// The cell texts and unplaced entries of class, teacher and room timetables, on the small school of
// the rule tests (classes 00101-00103, teachers T01 张老师 … T04 赵老师, subjects S01 语文 … S06 物理,
// rooms K0101 实验室1 and K0102 实验室2 of kind K01 实验室).

#include "grids/presenters/cell_texts.h"

#include <gtest/gtest.h>

#include "grids_test_util.h"

namespace quorvan {
namespace {

using namespace rules_fixture;

// The one cell every case puts its lessons in and reads back, so each case checks a single cell.
constexpr Timeslice kAt = Mor(2, 3);

// The six texts a case expects (T1 to T3, U1 to U3).
struct Texts {
    // Texts left unset stay empty, so a case that names only T1 to T3 expects the whole second
    // block empty.
    const char* t1 = "";
    const char* t2 = "";
    const char* t3 = "";
    const char* u1 = "";
    const char* u2 = "";
    const char* u3 = "";
};
// Orders the texts as Texts does, block a's three then block b's three, so one list comparison
// checks a whole cell.
QStringList TextsOf(const CellTextBlock& a, const CellTextBlock& b) {
    return {a.text0, a.text1, a.text2, b.text0, b.text1, b.text2};
}
QStringList TextsOf(const CourseCellContent& c) { return TextsOf(c.block1, c.block2); }
QStringList TextsOf(const UnplacedCellText& c) { return TextsOf(c.block1, c.block2); }
// All six texts are compared at once, so a failing case prints the whole cell rather than its
// first wrong text.
void ExpectTexts(const QStringList& got, const Texts& want, const std::string& what) {
    EXPECT_EQ(got, (QStringList{Q(want.t1), Q(want.t2), Q(want.t3), Q(want.u1), Q(want.u2), Q(want.u3)}))
        << what;
}

// The texts and kind a cell of a case shows.
void ExpectCell(const CellRecorder::Cell& cell, const Texts& texts, int kind, const std::string& what) {
    ExpectTexts(TextsOf(cell.content), texts, what);
    EXPECT_EQ(cell.kind, kind) << what;
}

// Takes the lesson by value and returns the edited copy, so it can wrap a lesson written inline in
// a Put call.
jgCourseAll WithRoom(jgCourseAll lesson, const char* room) {
    lesson.JiaoshiBanji = Q(room);
    return lesson;
}
// ds picks the week side of an alternate lesson: in these cases 1 is shown with "(单)" and 2 with
// "(双)".
jgCourseAll Side(jgCourseAll lesson, int ds) {
    lesson.ds = ds;
    return lesson;
}

// The grade is the first three characters of the id, so "00104" gets "001", the grade of 00101 to
// 00103.
void AddClass(CCourseDoc& doc, const char* id, const char* name, const char* shortName = "") {
    jgBanjiInfo b;
    b.id = Q(id);
    b.quancheng = Q(name);
    b.Jiancheng = Q(shortName);
    b.grade = b.id.left(3);
    doc.MutableCurrent().tables.BanjiInfo.Add(b);
}

void Assign(CCourseDoc& doc, const char* teacher, const char* banji, const char* subject, int num) {
    jgTeacherXuanke r;
    r.teacher = Q(teacher);
    r.banji = Q(banji);
    r.subject = Q(subject);
    r.num = num;
    doc.MutableCurrent().tables.TeacherXuanke.Insert(r);
}

// Classes 00101 to 00103 get the short names "1班" to "3班".
void GiveShortClassNames(Fixture& f) {
    // b is a copy of the row, so the edited row replaces the old one by removing it by id and
    // adding it back.
    for (int i = 1; i <= 3; ++i) {
        jgBanjiInfo b = f.T().BanjiInfo.GetById(QStringLiteral("0010%1").arg(i));
        b.Jiancheng = QStringLiteral("%1班").arg(i);
        f.T().BanjiInfo.Remove(b.id);
        f.T().BanjiInfo.Add(b);
    }
}

// Both unplaced lists are null, so only cells are filled; the recorder then answers for the one
// cell asked for.
CellRecorder::Cell ClassCell(const CCourseDoc& doc, const char* banji, Timeslice ts = kAt) {
    CellRecorder grid;
    FillBanjiTimetable(&grid, nullptr, nullptr, Q(banji), &doc, 1);
    return grid.At(ts);
}

TEST(ClassCellTextsTest, EachLessonKind) {
    const struct Case {
        const char* what;
        std::function<void(Fixture&)> put;
        Texts texts;
        int kind;
        const char* handed;  // the id of the lesson the cell carries
    } cases[] = {
        {"ordinary",
         [](Fixture& f) { Put(f.doc, {WithRoom(Ordinary("L1", "00101", "S01", "T01", kAt), "K0101")}); },
         {"语文", "张老师", "[实验室1]"},
         1,
         "L1"},
        {"merged",
         [](Fixture& f) {
             AddHebanke(f.doc, "H01", "T02", "S02", {"00101", "00102"});
             Put(f.doc, {Lesson("L1", "00101", "S02", "T02", LessonKind::kMerged, kAt, "H01")});
         },
         {"数学", "李老师(合班)", ""},
         2,
         "L1"},
        {"alternate, one lesson per week side",
         [](Fixture& f) {
             // One lesson per week side fills both blocks; here the single-week room is shown
             // bare, without the brackets of an ordinary lesson.
             Put(f.doc, {WithRoom(Side(Lesson("L1", "00101", "S01", "T01", 3, kAt, "D01"), 1), "K0101"),
                         Side(Lesson("L2", "00101", "S02", "T02", 3, kAt, "D01"), 2)});
         },
         {"语文", "张老师(单)", "实验室1", "数学", "李老师(双)", ""},
         3,
         "L2"},
        {"alternate, two double-week lessons",
         [](Fixture& f) {
             // The two double-week lessons are joined with "-" in subject, teacher and room; L3
             // has no room, so nothing follows its dash, and the cell carries L3, the last lesson
             // put.
             Put(f.doc, {Side(Lesson("L1", "00101", "S01", "T01", 3, kAt, "D01"), 1),
                         WithRoom(Side(Lesson("L2", "00101", "S02", "T02", 3, kAt, "D01"), 2), "K0101"),
                         Side(Lesson("L3", "00101", "S06", "T03", 3, kAt, "D01"), 2)});
         },
         {"语文", "张老师(单)", "", "数学-物理", "李老师-王老师(双)", "[实验室1]-"},
         3,
         "L3"},
        {"self-study",
         [](Fixture& f) { Put(f.doc, {WithRoom(Lesson("L1", "00101", "S05", "", 4, kAt), "K0102")}); },
         {"自习", "", "[实验室2]"},
         4,
         "L1"},
        {"combined, the middle lesson without teacher",
         [](Fixture& f) {
             // The teacherless middle lesson shows as three spaces in the teacher and room parts;
             // L1 alone has a room, so its room text is followed by two such gaps.
             Put(f.doc, {WithRoom(Lesson("L1", "00101", "S01", "T01", 5, kAt, "Z01"), "K0101"),
                         Lesson("L2", "00101", "S02", "", 5, kAt, "Z01"),
                         Lesson("L3", "00101", "S06", "T03", 5, kAt, "Z01")});
         },
         {"语文-数学-物理", "张老师-   -王老师", "实验室1-   -   "},
         5,
         "L3"},
        {"none", [](Fixture&) {}, {}, 0, ""},
    };
    // Each case starts from a fresh Fixture, so no case's lessons reach the next.
    for (const Case& c : cases) {
        Fixture f;
        c.put(f);
        const CellRecorder::Cell cell = ClassCell(f.doc, "00101");
        ExpectCell(cell, c.texts, c.kind, c.what);
        EXPECT_EQ(cell.lesson.id, Q(c.handed)) << c.what;
        // The cell carries the timeslice it was filled for even in the none case, where no lesson
        // is placed.
        EXPECT_EQ(cell.lesson.ts, kAt) << c.what;
    }
}

TEST(ClassCellTextsTest, EveryScheduledCellIsWrittenAndUnknownClassesChangeNothing) {
    Fixture f;
    CellRecorder grid;
    FillBanjiTimetable(&grid, nullptr, nullptr, Q("00101"), &f.doc, 1);
    // A filled class timetable writes every timeslice of the school once, empty ones too, so a
    // cell left from an earlier fill cannot survive.
    EXPECT_EQ(grid.setCellCalls, f.doc.current.SchoolInfo.timeslice_info.Count());
    CellRecorder untouched;
    UnplacedRecorder list;
    // The list is seeded with one entry so the test can tell a fill that leaves it alone from one
    // that clears it.
    list.entries.append(UnplacedRecorder::Entry());
    FillBanjiTimetable(&untouched, &list, nullptr, Q("99999"), &f.doc, 1);
    // An unknown class id and a null document each return before writing any cell or touching the
    // list.
    FillBanjiTimetable(&untouched, &list, nullptr, Q("00101"), nullptr, 1);
    EXPECT_EQ(untouched.setCellCalls, 0);
    EXPECT_EQ(list.entries.size(), 1);
}

TEST(ClassUnplacedTest, PlacedLessonsConsumeThePlanUnlessCopied) {
    const struct Case {
        int placed;
        bool copies;
        int left;  // -1: no entry
    } cases[] = {{0, false, 4}, {3, false, 1}, {4, false, -1}, {4, true, 4}};
    for (const Case& c : cases) {
        Fixture f;
        Assign(f.doc, "T01", "00101", "S01", 4);
        for (int i = 0; i < c.placed; ++i) {
            // Each lesson goes on a different day so none share a cell.
            jgCourseAll l = Ordinary(QStringLiteral("L%1").arg(i).toUtf8().constData(), "00101", "S01", "T01",
                                     Mor(i + 1, 1));
            l.copy_flag = c.copies ? 1 : 0;
            Put(f.doc, {l});
        }
        UnplacedRecorder list;
        FillBanjiTimetable(nullptr, &list, nullptr, Q("00101"), &f.doc, 1);
        QList<int> counts;
        for (const auto& e : list.entries)
            if (e.lesson.subject == Q("S01")) counts << e.count;
        EXPECT_EQ(counts, c.left < 0 ? QList<int>{} : QList<int>{c.left}) << c.placed << " placed";
        // The class's own list is laid out once per fill, whatever its entries.
        EXPECT_EQ(list.layouts, 1);
    }
}

// The expected order is the teachers' assignments, the merged, the alternate, the self-study and
// the combined entries; the two assignments come out mathematics first, though added after
// Chinese.
TEST(ClassUnplacedTest, EntriesOfEveryTableInOrderWithTheirTexts) {
    Fixture f;
    Assign(f.doc, "T01", "00101", "S01", 2);
    Assign(f.doc, "T02", "00101", "S02", 3);
    AddHebanke(f.doc, "H01", "T03", "S02", {"00101", "00102"}, "K01");
    AddDanshuangke(f.doc, "D01", {"00101"}, {{1, "T01", "S05", "K01"}, {2, "", "S06"}});
    AddZuheke(f.doc, "Z01", {"00101", "00103"}, {{"T01", "S01", "K01"}, {"", "S02"}});
    jgGradeXuanke hours;
    hours.grade = Q("00101");
    hours.subject = Q("S05");
    // Five self-study hours less the one S05 period of the alternate course leaves the 4 that
    // entry 4 expects.
    hours.num = 5;
    f.T().GradeXuanke.Insert(hours);
    UnplacedRecorder list;
    UnplacedRecorder school;
    // The same fill writes the class's list and the school list, each with its own texts.
    FillBanjiTimetable(nullptr, &list, &school, Q("00101"), &f.doc, 1);
    ASSERT_EQ(list.entries.size(), 6);
    const struct Want {
        int layout;
        int count;
        Texts texts;
    } want[] = {
        {1, 3, {"数学正课", "李老师", ""}},
        {1, 2, {"语文正课", "张老师", ""}},
        {2, 1, {"数学正课", "王老师(合班)", "实验室"}},
        {3, 1, {"自习[自习]", "张老师(单)", "实验室", "物理[正课]", "(双)", ""}},
        {4, 4, {"自习自习", "", ""}},  // 5 hours less the alternate-week course's period
        {1, 1, {"语文-数学", "张老师-   ", "实验室-   "}},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list.entries[i].layout, want[i].layout) << i;
        EXPECT_EQ(list.entries[i].count, want[i].count) << i;
        ExpectTexts(TextsOf(list.entries[i].text), want[i].texts, "entry " + std::to_string(i));
    }
    // Each special-course entry carries the id of its course, so a drop on the grid knows which
    // course it places.
    EXPECT_EQ(list.entries[2].lesson.hebanid, Q("H01"));
    EXPECT_EQ(list.entries[3].lesson.DanshuangID, Q("D01"));
    EXPECT_EQ(list.entries[5].lesson.other_id, Q("Z01"));
    // The school list holds the same six entries, with full class names and the teacher beside the
    // class.
    ASSERT_EQ(school.entries.size(), 6);
    const Want schoolWant[] = {
        {1, 3, {"数学正课", "一年级1班", "李老师 "}},
        {1, 2, {"语文正课", "一年级1班", "张老师 "}},
        {2, 1, {"数学正课", "一年级1班 -一年级2班 ", "王老师(合班) 实验室"}},
        {3, 1, {"自习[自习]", "一年级1班 (单)", "一年级1班 张老师实验室", "物理[正课]", "(双)", ""}},
        {4, 4, {"自习-自习", "一年级1班", ""}},
        {1, 1, {"语文-数学", "一年级1班 -一年级3班 ", "张老师实验室-      "}},
    };
    for (int i = 0; i < 6; ++i)
        ExpectTexts(TextsOf(school.entries[i].text), schoolWant[i].texts,
                    "school entry " + std::to_string(i));
    EXPECT_EQ(school.layouts, 0);  // the school list is laid out by its host
}

TEST(ClassUnplacedTest, SelfStudyHoursLessTheSpecialCoursesOfTheSubject) {
    const struct Case {
        int hours;
        int left;  // -1: no entry
    } cases[] = {{5, 2}, {3, -1}, {2, -1}};
    for (const Case& c : cases) {
        Fixture f;
        jgGradeXuanke hours;
        hours.grade = Q("00101");
        hours.subject = Q("S05");
        hours.num = c.hours;
        f.T().GradeXuanke.Insert(hours);
        AddDanshuangke(f.doc, "D01", {"00101"}, {{1, "", "S05"}});
        // Fetches, removes and adds back the course with num changed to 2, so the alternate course
        // takes two S05 periods.
        jgdanshuangke d = GetDanshuangkeCourse(f.T().DanshuangKe, Q("D01"));
        RemoveDanshuangkeCourse(f.T().DanshuangKe, Q("D01"));
        d.num = 2;
        AddDanshuangkeCourse(f.T().DanshuangKe, d);
        AddZuheke(f.doc, "Z01", {"00101"}, {{"", "S05"}});
        UnplacedRecorder list;
        FillBanjiTimetable(nullptr, &list, nullptr, Q("00101"), &f.doc, 1);
        int left = -1;
        for (const auto& e : list.entries)
            if (e.layout == 4) left = e.count;
        EXPECT_EQ(left, c.left) << c.hours << " hours";
    }
}

TEST(TeacherCellTextsTest, EachLessonKindWithItsCorner) {
    const struct Case {
        const char* what;
        std::function<void(Fixture&)> put;
        Texts texts;
        int kind;
        const char* corner;
    } cases[] = {
        {"ordinary with an allowance kind without short name",
         [](Fixture& f) {
             jgjintie_info kind;
             kind.id = Q("J1");
             kind.name = Q("津贴甲");
             // This colour comes back as the corner label's tag, checked at the end of the loop.
             kind.color = 0x0000FF;
             f.T().jintie_info.Add(kind);
             jgCourseAll l = WithRoom(Ordinary("L1", "00101", "S01", "T01", kAt), "K0101");
             l.jintie = Q("J1");
             Put(f.doc, {l});
         },
         {"语文", "1班", "[实验室1]"},
         1,
         "津贴甲"},
        {"merged over seven classes",
         [](Fixture& f) {
             // Classes 00104 to 00107 get short names 4班 to 7班, so the merged lesson spans seven
             // named classes and the cell shows five and "...".
             for (int i = 4; i <= 7; ++i) {
                 const QByteArray id = QStringLiteral("0010%1").arg(i).toUtf8();
                 AddClass(f.doc, id.constData(), "班", QStringLiteral("%1班").arg(i).toUtf8().constData());
             }
             for (int i = 1; i <= 7; ++i) {
                 const QByteArray id = QStringLiteral("0010%1").arg(i).toUtf8();
                 const QByteArray lid = QStringLiteral("L%1").arg(i).toUtf8();
                 Put(f.doc, {Lesson(lid.constData(), id.constData(), "S02", "T01", 2, kAt, "H01")});
             }
         },
         {"数学", "1班 2班 3班 4班 5班 ...", ""},
         2,
         ""},
        {"alternate, single week only",
         [](Fixture& f) {
             // The course lists both classes, so the single-week cell names both, though only
             // 00101 has a placed lesson.
             AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T01", "S01"}});
             Put(f.doc, {Side(Lesson("L1", "00101", "S01", "T01", 3, kAt, "D01"), 1)});
         },
         {"语文", "1班 2班(单)", ""},
         3,
         ""},
        {"combined, two classes in one room",
         [](Fixture& f) {
             Put(f.doc, {WithRoom(Lesson("L1", "00101", "S01", "T01", 5, kAt, "Z01"), "K0101"),
                         WithRoom(Lesson("L2", "00102", "S01", "T01", 5, kAt, "Z01"), "K0101")});
         },
         {"语文", "1班 2班", "实验室1[组]"},
         5,
         ""},
        {"self-study: an empty cell",
         [](Fixture& f) { Put(f.doc, {Lesson("L1", "00101", "S05", "T01", 4, kAt)}); },
         {},
         0,
         ""},
    };
    for (const Case& c : cases) {
        Fixture f;
        GiveShortClassNames(f);
        c.put(f);
        CellRecorder grid;
        // A cell that showed another timetable before is rewritten whatever the case.
        CourseCellContent stale;
        stale.block1.text0 = Q("旧");
        // Kind 1 and the text "旧" stand in the cell before the fill, so an empty case proves the
        // fill cleared them.
        grid.SetCell(stale, kAt, 1);
        FillTeacherTimetable(&grid, nullptr, Q("T01"), &f.doc);
        const CellRecorder::Cell cell = grid.At(kAt);
        ExpectCell(cell, c.texts, c.kind, c.what);
        EXPECT_EQ(cell.content.label.text, Q(c.corner)) << c.what;
        // The corner colour is checked only where a corner text is expected.
        if (*c.corner) {
            EXPECT_EQ(cell.content.label.tag, 0x0000FF);
        }
    }
}

TEST(TeacherUnplacedTest, EntriesOfATeacherWithoutLessons) {
    Fixture f;
    // Classes 00104 to 00107 get only the full name "班", which is why the merged entry's fourth
    // and fifth names read "班".
    for (int i = 4; i <= 7; ++i) AddClass(f.doc, QStringLiteral("0010%1").arg(i).toUtf8().constData(), "班");
    jgSubjectInfo noKind;
    noKind.id = Q("S07");
    noKind.quancheng = Q("班会");
    // S07 has no kind, and its entry shows the bare name "班会" with no "(正课)".
    f.T().SubjectInfo.Insert(noKind);
    Assign(f.doc, "T01", "00102", "S07", 1);
    Assign(f.doc, "T01", "00101", "S01", 4);
    AddHebanke(f.doc, "H01", "T01", "S02", {"00101", "00102", "00103", "00104", "00105", "00106"});
    AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T01", "S01", "K01"}, {2, "T02", "S02"}});
    AddZuheke(f.doc, "Z01", {"00101", "00102", "00103"}, {{"T01", "S06"}, {"T02", "S02"}});
    UnplacedRecorder list;
    FillTeacherTimetable(nullptr, &list, Q("T01"), &f.doc);
    ASSERT_EQ(list.entries.size(), 5);
    const Texts want[] = {
        {"班会", "一年级2班", ""},
        {"语文(正课)", "一年级1班", ""},
        {"数学(正课)", "一年级1班 一年级2班 一年级3班 班 班 ...", ""},
        {"语文[正课]", "一年级1班-一年级2班(单)", "实验室"},
        {"物理", "一年级1班 一年级2班 一年级3班", "   [组合]"},
    };
    for (int i = 0; i < 5; ++i)
        ExpectTexts(TextsOf(list.entries[i].text), want[i], "entry " + std::to_string(i));
    // The ordinary Chinese entry keeps the assigned count of 4, as none of its lessons is placed.
    EXPECT_EQ(list.entries[1].count, 4);
    // The merged entry gets layout 2 and the combined one layout 1, as the expected texts above
    // show.
    EXPECT_EQ(list.entries[2].layout, 2);
    EXPECT_EQ(list.entries[4].layout, 1);
}

TEST(RoomCellTextsTest, EachLessonKind) {
    const struct Case {
        const char* what;
        std::function<void(Fixture&)> put;
        Texts texts;
        int kind;
    } cases[] = {
        {"ordinary",
         [](Fixture& f) { Put(f.doc, {WithRoom(Ordinary("L1", "00101", "S01", "T01", kAt), "K0101")}); },
         {"语文", "1班", "张老师"},
         1},
        {"merged over six classes",
         [](Fixture& f) {
             // Classes 00104 to 00106 get short names, so six merged classes have names to list.
             for (int i = 4; i <= 6; ++i)
                 AddClass(f.doc, QStringLiteral("0010%1").arg(i).toUtf8().constData(), "班",
                          QStringLiteral("%1班").arg(i).toUtf8().constData());
             for (int i = 1; i <= 6; ++i) {
                 jgCourseAll l = Lesson(QStringLiteral("L%1").arg(i).toUtf8().constData(),
                                        QStringLiteral("0010%1").arg(i).toUtf8().constData(), "S02", "T02", 2,
                                        kAt, "H01");
                 Put(f.doc, {WithRoom(l, "K0101")});
             }
         },
         {"数学", "6班 5班 4班 3班 2班 ...", "李老师"},
         2},  // the room order puts later lessons first
        {"alternate: two single-week lessons of one teacher and subject, one double-week lesson",
         [](Fixture& f) {
             AddDanshuangke(f.doc, "D01", {"00101", "00102"}, {{1, "T01", "S01"}});
             AddDanshuangke(f.doc, "D02", {"00103"}, {{2, "T02", "S02"}});
             // The two single-week lessons share teacher and subject, so one block names both
             // classes; the double-week lesson fills the second block.
             Put(f.doc, {WithRoom(Side(Lesson("L1", "00101", "S01", "T01", 3, kAt, "D01"), 1), "K0101"),
                         WithRoom(Side(Lesson("L2", "00102", "S01", "T01", 3, kAt, "D01"), 1), "K0101"),
                         WithRoom(Side(Lesson("L3", "00103", "S02", "T02", 3, kAt, "D02"), 2), "K0101")});
         },
         {"语文", "张老师(单)", "1班 2班", "数学", "李老师(双)", "3班"},
         3},
        {"self-study",
         [](Fixture& f) { Put(f.doc, {WithRoom(Lesson("L1", "00101", "S05", "", 4, kAt), "K0101")}); },
         {"自习", "", "1班"},
         4},
        {"combined, two teachers",
         [](Fixture& f) {
             // Combined lessons join classes with no separator, last lesson first, and mark each
             // teacher "[组]"; one teacher appears once with a "[组]" for each lesson.
             Put(f.doc, {WithRoom(Lesson("L1", "00101", "S01", "T01", 5, kAt, "Z01"), "K0101"),
                         WithRoom(Lesson("L2", "00102", "S02", "T02", 5, kAt, "Z01"), "K0101")});
         },
         {"语文", "2班1班", "李老师[组]张老师[组]"},
         5},
        {"combined, one teacher",
         [](Fixture& f) {
             Put(f.doc, {WithRoom(Lesson("L1", "00101", "S01", "T01", 5, kAt, "Z01"), "K0101"),
                         WithRoom(Lesson("L2", "00102", "S02", "T01", 5, kAt, "Z01"), "K0101")});
         },
         {"语文", "2班1班", "张老师[组][组]"},
         5},
    };
    for (const Case& c : cases) {
        Fixture f;
        GiveShortClassNames(f);
        c.put(f);
        CellRecorder grid;
        FillRoomTimetable(&grid, Q("K0101"), &f.doc);
        const CellRecorder::Cell cell = grid.At(kAt);
        ExpectCell(cell, c.texts, c.kind, c.what);
    }
    // A room no lesson uses writes no cell at all.
    Fixture f;
    CellRecorder grid;
    FillRoomTimetable(&grid, Q("K0999"), &f.doc);
    EXPECT_EQ(grid.setCellCalls, 0);
}

// A merged-class lesson or course names its first five classes and ends in "..." only when there are more:
// in a teacher's cell, in a room's cell and in a teacher's unplaced entry alike.
TEST(MergedClassTextsTest, DotsFollowOnlyMoreThanFiveClasses) {
    const struct Case {
        int classes;
        const char* teacherCell;
        const char* roomCell;
        const char* entry;
    } cases[] = {
        {4, "1班 2班 3班 4班 ", "4班 3班 2班 1班 ", "1班 2班 3班 4班 "},
        {5, "1班 2班 3班 4班 5班 ", "5班 4班 3班 2班 1班 ", "1班 2班 3班 4班 5班 "},
        {6, "1班 2班 3班 4班 5班 ...", "6班 5班 4班 3班 2班 ...", "1班 2班 3班 4班 5班 ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.classes) + " classes");
        // Placed gets the lessons in its timetable; planned gets only the course, whose unplaced
        // entry is read.
        Fixture placed;
        Fixture planned;
        jghebanke course;
        course.course.id = Q("H01");
        course.course.teacher = Q("T01");
        course.course.subject = Q("S02");
        course.course.num = 1;
        // banjishu is set to the class count, matching the classes appended below.
        course.course.banjishu = c.classes;
        for (Fixture* f : {&placed, &planned}) {
            GiveShortClassNames(*f);
            for (int i = 4; i <= 6; ++i)
                AddClass(f->doc, QStringLiteral("0010%1").arg(i).toUtf8().constData(), "班",
                         QStringLiteral("%1班").arg(i).toUtf8().constData());
        }
        for (int i = 1; i <= c.classes; ++i) {
            const QByteArray banji = QStringLiteral("0010%1").arg(i).toUtf8();
            const QByteArray id = QStringLiteral("L%1").arg(i).toUtf8();
            Put(placed.doc, {WithRoom(Lesson(id.constData(), banji.constData(), "S02", "T01",
                                             LessonKind::kMerged, kAt, "H01"),
                                      "K0101")});
            course.banji.append(jgHebankeB{Q("H01"), Q(banji.constData())});
        }
        // The course is added only after all its classes are appended.
        AddHebankeCourse(planned.T().Hebanke, course);

        CellRecorder teacherGrid;
        FillTeacherTimetable(&teacherGrid, nullptr, Q("T01"), &placed.doc);
        EXPECT_EQ(teacherGrid.At(kAt).content.block1.text1, Q(c.teacherCell));
        CellRecorder roomGrid;
        FillRoomTimetable(&roomGrid, Q("K0101"), &placed.doc);
        EXPECT_EQ(roomGrid.At(kAt).content.block1.text1, Q(c.roomCell));
        UnplacedRecorder list;
        FillTeacherTimetable(nullptr, &list, Q("T01"), &planned.doc);
        QStringList entries;
        for (const auto& e : list.entries)
            if (e.layout == 2) entries << e.text.block1.text1;
        EXPECT_EQ(entries, QStringList{Q(c.entry)});
    }
}

}  // namespace
}  // namespace quorvan
