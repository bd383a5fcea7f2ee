/*
 * Checks what FillSampleSchool puts into a CCourseDoc for each SampleSize and seed. Filling is
 * deterministic per seed, the filled data also becomes the saved baseline with no placed courses,
 * and the derived keys and copies in SchoolInfo agree with the tables. Every id a record names
 * exists, the stated counts, names, id formats and printed rows hold, and each size fills its own
 * set of tables. Each test fills a fresh document and reads either the current tables directly or
 * the per-table blocks of EncodeTables, each of which carries a table name, a record count and the
 * encoded bytes.
 */
#include "tools/sample_school/sample_school.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <map>

#include "tools/sample_school/table_blocks.h"

namespace quorvan {
namespace {

// Loops over this array run each check once per size, and SCOPED_TRACE labels any failure with the
// size's name.
constexpr SampleSize kAllSizes[] = {SampleSize::kSmall, SampleSize::kMedium, SampleSize::kLarge};

// Scans the EncodeTables blocks for the named table and returns its record count. A name with no
// block records a non-fatal failure and returns -1, so a misspelt name also fails the caller's
// count check, for example EXPECT_EQ(-1, 0).
int TableCount(const DocData& data, const char16_t* name) {
    // Each call encodes every table of the document again.
    for (const TableBlock& b : EncodeTables(data)) {
        if (b.name == QString::fromUtf16(name)) return b.count;
    }
    ADD_FAILURE() << "no table " << QString::fromUtf16(name).toStdString();
    return -1;
}

// Class periods to place: every teacher assignment, and every special course once per class.
int PeriodsToPlace(const DocTables& t) {
    // The sum counts each ordinary assignment's num once. A joint course counts num once per class
    // paired with it, so num 2 with 3 paired classes adds 6. Alternate-week and combined courses
    // count num once per class they list.
    int total = 0;
    for (const jgTeacherXuanke& x : t.TeacherXuanke.ByBanji()) total += x.num;
    for (const jgHebankeT& m : t.Hebanke.CoursesById()) {
        // Every pair is scanned for every course, and only pairs whose id matches the course add
        // its num.
        for (const jgHebankeB& pair : t.Hebanke.PairsById()) total += pair.id == m.id ? m.num : 0;
    }
    for (const jgDanshuangke_id& a : t.DanshuangKe.Ids())
        total += a.num * GetDanshuangkeCourse(t.DanshuangKe, a.id).banji.size();
    for (const jgzuheke_id& z : t.zuheke.Ids())
        total += z.num * GetCombinedCourse(t.zuheke, z.id).banji.size();
    return total;
}

// Two fills with seed 7 must encode byte for byte alike in every table. Seed 8 is only required to
// give a different teacher table.
TEST(SampleSchool, SameSeedGivesTheSameSchoolAndAnotherSeedAnother) {
    for (SampleSize size : kAllSizes) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc a;
        CCourseDoc b;
        CCourseDoc c;
        FillSampleSchool(a, size, 7);
        FillSampleSchool(b, size, 7);
        FillSampleSchool(c, size, 8);
        const std::vector<TableBlock> blocksA = EncodeTables(a.current);
        const std::vector<TableBlock> blocksB = EncodeTables(b.current);
        // ASSERT ends the whole test, not only this size, when the block lists differ in length,
        // since indexing blocksB below needs equal sizes.
        ASSERT_EQ(blocksA.size(), blocksB.size());
        for (size_t i = 0; i < blocksA.size(); ++i) {
            EXPECT_EQ(blocksA[i].name, blocksB[i].name);
            EXPECT_EQ(blocksA[i].count, blocksB[i].count) << blocksA[i].name.toStdString();
            EXPECT_EQ(blocksA[i].bytes, blocksB[i].bytes) << blocksA[i].name.toStdString();
        }
        // SchoolInfo is compared as a whole with operator== in addition to the table blocks.
        EXPECT_TRUE(a.current.SchoolInfo == b.current.SchoolInfo);

        QByteArray teachersA;
        QByteArray teachersC;
        // WriteStream takes count by reference and both calls share it, but its value is never
        // checked; only the streamed bytes are compared.
        int count = 0;
        a.current.tables.TeacherInfo.WriteStream(teachersA, count);
        c.current.tables.TeacherInfo.WriteStream(teachersC, count);
        EXPECT_NE(teachersA, teachersC);
    }
}

TEST(SampleSchool, FillsTheCurrentDataAndTakesTheBaseline) {
    CCourseDoc doc;
    // The flag is set first so that the later IsModified check shows FillSampleSchool clears it.
    doc.SetModifiedFlag();
    FillSampleSchool(doc, SampleSize::kMedium, 3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.CourseName(), doc.current.SchoolInfo.CourseName);
    // The saved blocks must equal the current ones, so the baseline is taken after the tables are
    // filled.
    const std::vector<TableBlock> current = EncodeTables(doc.current);
    const std::vector<TableBlock> saved = EncodeTables(doc.saved);
    ASSERT_EQ(current.size(), saved.size());
    for (size_t i = 0; i < current.size(); ++i)
        EXPECT_EQ(current[i].bytes, saved[i].bytes) << current[i].name.toStdString();
    // A filled school has no placed courses, neither in the current nor in the saved data, and no
    // added courses.
    EXPECT_EQ(doc.current.CourseAll.Count(), 0);
    EXPECT_EQ(doc.saved.CourseAll.Count(), 0);
    EXPECT_EQ(doc.added_courses.Count(), 0);

    // A second fill replaces the first school.
    FillSampleSchool(doc, SampleSize::kSmall, 3);
    // The small school has 6 classes, so seeing 6 in both current and saved shows that the second
    // fill replaces the medium school's 24 classes instead of adding to them.
    EXPECT_EQ(doc.current.tables.BanjiInfo.Count(), 6);
    EXPECT_EQ(doc.saved.tables.BanjiInfo.Count(), 6);
}

TEST(SampleSchool, KeepsTheDerivedKeysAndTheSchoolCopies) {
    for (SampleSize size : kAllSizes) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, size, 11);
        const DocData& d = doc.current;
        // SchoolInfo holds its own copies of the day, open-cell and period-time tables, and each
        // copy must equal the table.
        EXPECT_TRUE(d.SchoolInfo.xingqi_info == d.tables.XingqiInfo);
        EXPECT_TRUE(d.SchoolInfo.timeslice_info == d.tables.TimesliceInfo);
        EXPECT_TRUE(d.SchoolInfo.kejie_info == d.tables.kejie_info);

        std::map<QString, int> classesOfGrade;
        for (const jgBanjiInfo& c : d.tables.BanjiInfo.ById()) {
            // A class id begins with its grade id. For example, a class of grade "001" has an id
            // starting "001".
            EXPECT_EQ(c.grade, c.id.left(3));
            ++classesOfGrade[c.grade];
        }
        // banjinum must equal the number of classes found for that grade. A grade with no classes
        // reads 0 from the map's default entry.
        for (const jgGradeInfo& g : d.tables.GradeInfo.ById()) EXPECT_EQ(g.banjinum, classesOfGrade[g.id]);

        std::map<QString, int> roomsOfKind;
        for (const jgJiaoshiBanjiInfo& r : d.tables.JiaoshiBanjiInfo.ById()) {
            // A room id begins with the id of its room kind, and each kind's num must equal the
            // number of rooms of that kind.
            EXPECT_EQ(r.jiaoshi, r.id.left(3));
            ++roomsOfKind[r.jiaoshi];
        }
        for (const jgJiaoshiInfo& k : d.tables.JiaoshiInfo.ById()) EXPECT_EQ(k.num, roomsOfKind[k.id]);

        // Period-count fields agree with the period times and the open cells lie inside the week.
        const jgSchoolInfo& s = d.SchoolInfo;
        // For each of the four parts of the day, a negative first index means the part has no
        // period times, so the count must be 0. Otherwise the count is last - first + 1; for
        // example, first 3 and last 6 give 4.
        for (int part = 0; part < 4; ++part) {
            const int first = FindKejieHalfFirst(d.tables.kejie_info, part);
            const int last = FindKejieHalfLast(d.tables.kejie_info, part);
            EXPECT_EQ(first < 0 ? 0 : last - first + 1, s.GetPeriodCount(part));
        }
        // Every open cell lies on a school day and at a period between 1 and its part's count.
        for (const Timeslice& ts : d.tables.TimesliceInfo.Items()) {
            EXPECT_TRUE(d.tables.XingqiInfo.Contains(ts.day));
            EXPECT_GE(ts.period, 1);
            EXPECT_LE(ts.period, s.GetPeriodCount(ts.part));
        }
        // School-wide fixed lessons may only occupy cells that are not open.
        for (const jgquanxiao_gudingke& f : d.tables.quanxiao_gudingke.Items()) {
            EXPECT_FALSE(d.tables.TimesliceInfo.Contains(f.ts));
        }
    }
}

// What the document's cascading deletes look for: every id a record names exists, and every record of
// a cell stands at an open cell.
TEST(SampleSchool, EveryRecordNamesWhatExists) {
    for (SampleSize size : kAllSizes) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, size, 13);
        const DocTables& t = doc.current.tables;
        // FindById returns a negative index for an id it does not know, so each lambda fails on a
        // dangling reference and prints the id.
        auto banji = [&](const QString& id) { EXPECT_GE(t.BanjiInfo.FindById(id), 0) << id.toStdString(); };
        auto subject = [&](const QString& id) {
            EXPECT_GE(t.SubjectInfo.FindById(id), 0) << id.toStdString();
        };
        auto teacher = [&](const QString& id) {
            EXPECT_GE(t.TeacherInfo.FindById(id), 0) << id.toStdString();
        };
        // An empty room kind means no room is needed, so only non-empty kinds are looked up.
        auto kind = [&](const QString& id) {
            if (!id.isEmpty()) {
                EXPECT_GE(t.JiaoshiInfo.FindById(id), 0) << id.toStdString();
            }
        };
        auto open = [&](const Timeslice& ts) { EXPECT_TRUE(t.TimesliceInfo.Contains(ts)) << ts.Code(); };
        auto day = [&](int d) { EXPECT_TRUE(t.XingqiInfo.Contains(d)) << d; };
        // A period position names no day: its day must be 0, and its period must be within the
        // count of its part.
        auto position = [&](const Timeslice& ts) {
            EXPECT_EQ(ts.day, 0);
            EXPECT_GE(ts.period, 1);
            EXPECT_LE(ts.period, doc.current.SchoolInfo.GetPeriodCount(ts.part));
        };

        for (const jgHebankeT& m : t.Hebanke.CoursesById()) {
            teacher(m.teacher);
            subject(m.subject);
            kind(m.jiaoshi);
        }
        for (const jgHebankeB& pair : t.Hebanke.PairsById()) banji(pair.banji);
        for (const jgDanshuangKeB& pair : t.DanshuangKe.ClassesById()) banji(pair.banji);
        for (const jgDanshuangKeT& e : t.DanshuangKe.EntriesById()) {
            teacher(e.teacher);
            subject(e.subject);
            kind(e.jiaoshi);
        }
        for (const jgzuheke_banji& pair : t.zuheke.ClassesById()) banji(pair.banji);
        for (const jgzuheke_kecheng& m : t.zuheke.MembersById()) {
            teacher(m.teacher);
            subject(m.subject);
            kind(m.jiaoshi);
        }
        for (const jgBanzhuren& h : t.Banzhuren.ByBanji()) {
            banji(h.banji);
            teacher(h.teacher);
        }
        for (const jgSubjectLiantang& r : t.SubjectLiantang.Items()) {
            // The field named Grade is checked against the class ids, not the grade ids.
            banji(r.Grade);
            subject(r.Subject);
        }
        for (const jgSubjectResDayHuchi& r : t.SubjectResDayHuchi.Items()) {
            banji(r.Grade);
            subject(r.Subject1);
            subject(r.Subject2);
        }
        for (const jgSubjectResDayNum& r : t.SubjectResDayNum.Items()) {
            banji(r.grade);
            subject(r.subject);
            day(r.Xingqi);
        }
        for (const jgSubjectResKepai& r : t.SubjectResKepai.Items()) {
            banji(r.grade);
            subject(r.subject);
            open(r.Timeslice);
        }
        for (const jgSubjectResQuanxiao& r : t.SubjectResQuanxiao.Items()) subject(r.Subject);
        for (const jgSubjectResWeekKejieNum& r : t.SubjectResWeekKejieNum.Items()) {
            banji(r.grade);
            subject(r.subject);
            position(r.Timeslice);
        }
        for (const jgSubjectResWeekWubieNum& r : t.SubjectResWeekWubieNum.Items()) {
            banji(r.grade);
            subject(r.subject);
        }
        for (const jgsubject_res_jiange_daynum& r : t.subject_res_jiange_daynum.Items()) {
            banji(r.banji);
            subject(r.subject);
        }
        for (const jgTeacherResDayNum& r : t.TeacherResDayNum.Items()) {
            teacher(r.teacher);
            day(r.Xingqi);
        }
        for (const jgTeacherResKepai& r : t.TeacherResKepai.Items()) {
            teacher(r.teacher);
            open(r.Timeslice);
        }
        for (const jgTeacherResWeekKejieNum& r : t.TeacherResWeekKejieNum.Items()) {
            teacher(r.teacher);
            position(r.Timeslice);
        }
        for (const jgTeacherResWeekWubieNum& r : t.TeacherResWeekWubieNum.Items()) teacher(r.teacher);
        for (const jgteacher_res_liangpai& r : t.teacher_res_liangpai.Items()) teacher(r.teacher);
        for (const jgTeacherResKejieHuchi& r : t.TeacherResKejieHuchi.Items()) {
            teacher(r.Teacher1);
            teacher(r.Teacher2);
            // A teacher exclusion pair must name two different teachers.
            EXPECT_NE(r.Teacher1, r.Teacher2);
            position(r.Timeslice);
        }
        for (const jgbanji_res_kepai& r : t.banji_res_kepai.Items()) {
            banji(r.owner);
            open(r.ts);
        }
        for (const jgchangdi_res_kepai& r : t.changdi_res_kepai.Items()) {
            // Room marks name a single room in JiaoshiBanjiInfo, not a room kind.
            EXPECT_GE(t.JiaoshiBanjiInfo.FindById(r.owner), 0) << r.owner.toStdString();
            open(r.ts);
        }
        for (const jgbanji_res_huchi& r : t.banji_res_huchi.Items()) {
            banji(r.banji1);
            banji(r.banji2);
            open(r.ts);
        }
        for (const Timeslice& ts : t.Banzhuren_guding_timeslice.Items()) open(ts);
        for (const jgjiaoyan_huodong_ts& slot : t.jiaoyan_huodong_ts.Items()) {
            EXPECT_GE(t.JiaoyanzuInfo.FindById(slot.jiaoyanzu), 0);
            open(slot.ts);
        }
    }
}

TEST(SampleSchool, SizesAsStated) {
    struct Case {
        SampleSize size;
        int grades;
        int classes;
        int days;
        int periods[4];
        int minTeachers;
        int maxTeachers;
        int subjects;
        // Later checks read rooms as follows: the medium case uses -1 and skips the room count,
        // and the small case expects no rooms at all.
        int rooms;  // -1: not fixed
        int minPeriods;
        int maxPeriods;
    };
    const Case cases[] = {
        {SampleSize::kSmall, 1, 6, 5, {0, 4, 3, 0}, 10, 14, 9, 0, 150, 210},
        {SampleSize::kMedium, 3, 24, 5, {1, 4, 4, 2}, 50, 60, 15, -1, 750, 1000},
        {SampleSize::kLarge, 6, 80, 6, {1, 5, 4, 3}, 185, 215, 15, 60, 3300, 3700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SampleSizeName(c.size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, c.size, 5);
        const DocTables& t = doc.current.tables;
        const jgSchoolInfo& s = doc.current.SchoolInfo;
        EXPECT_EQ(t.GradeInfo.Count(), c.grades);
        EXPECT_EQ(t.BanjiInfo.Count(), c.classes);
        // A week of seven days holding the school days: a date's day in the cycle is its weekday, the
        // term starting on Monday 2024-09-02.
        EXPECT_EQ(s.WeekDayNum, 7);
        EXPECT_EQ(t.XingqiInfo.Count(), c.days);
        EXPECT_EQ(s.DayInCycle(OleDate::FromDate(2024, 10, 1)), 2);  // a Tuesday
        EXPECT_EQ(s.DayInCycle(OleDate::FromDate(2024, 9, 8)), 7);   // a Sunday
        EXPECT_EQ(s.WeekNumber(OleDate::FromDate(2024, 9, 9)), 2);   // the next Monday
        // Every regular subject of a class at most two periods on each school day.
        for (const jgGradeXuanke& g : t.GradeXuanke.ByClass()) {
            if (t.SubjectInfo.GetById(g.subject).type != 1) continue;
            for (int day = 1; day <= c.days; ++day) {
                const int at = t.SubjectResDayNum.Find(g.grade, g.subject, day);
                EXPECT_TRUE(at >= 0 && t.SubjectResDayNum.GetAt(at).DayNum == 2)
                    << g.grade.toStdString() << ' ' << g.subject.toStdString() << ' ' << day;
            }
        }
        // periods holds the period count of parts 0 to 3; for example, the large school has 1, 5,
        // 4 and 3.
        for (int part = 0; part < 4; ++part) EXPECT_EQ(s.GetPeriodCount(part), c.periods[part]) << part;
        EXPECT_GE(t.TeacherInfo.Count(), c.minTeachers);
        EXPECT_LE(t.TeacherInfo.Count(), c.maxTeachers);
        EXPECT_EQ(t.SubjectInfo.Count(), c.subjects);
        if (c.rooms >= 0) {
            EXPECT_EQ(t.JiaoshiBanjiInfo.Count(), c.rooms);
        }
        // PeriodsToPlace counts the periods of all assignments and special courses together, which
        // must fall in the stated range.
        const int periods = PeriodsToPlace(t);
        EXPECT_GE(periods, c.minPeriods);
        EXPECT_LE(periods, c.maxPeriods);
        EXPECT_EQ(doc.current.CourseAll.Count(), 0);
    }
}

// The printed rows are the workbench's default ones; the noon and activity rows carry the times the
// school keeps around its periods, so no printed row shows "00:00-00:00".
TEST(SampleSchool, PrintedRowsKeepTheSchoolsBreakTimes) {
    struct Case {
        SampleSize size;
        int rows;
        const char* noon;
        const char* activity;  // empty: the school has no evening
    } const cases[] = {
        {SampleSize::kSmall, 8, "11:30-14:00", ""},
        {SampleSize::kMedium, 13, "11:30-14:00", "17:40-18:30"},
        {SampleSize::kLarge, 15, "12:25-14:00", "17:40-18:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SampleSizeName(c.size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, c.size, 5);
        const QList<jgprint_course_hang>& rows = doc.current.tables.print_course_hang.Rows();
        // The saved rows must equal the current ones, so the printed rows are part of the baseline
        // too.
        EXPECT_EQ(rows.size(), c.rows);
        EXPECT_EQ(doc.saved.tables.print_course_hang.Rows(), rows);
        QStringList separators;
        for (const jgprint_course_hang& row : rows) {
            // Each row's times are shown as start and end joined by a hyphen. A row whose start
            // and end both read 00:00 would show that the break times were never set.
            const QString times = HourMinuteText(row.start_time) + u'-' + HourMinuteText(row.end_time);
            EXPECT_NE(times, QStringLiteral("00:00-00:00")) << row.title.toStdString();
            // Only gap rows are collected, as title, a space, then times. The list comparison
            // below therefore also checks their order.
            if (row.type == kHangWubieGap) separators << row.title + u' ' + times;
        }
        QStringList expected{QStringLiteral("午  间  休  息 ") + QString::fromUtf8(c.noon)};
        // The noon row always comes first. The activity row is expected only when c.activity is
        // non-empty, which the small school, having no evening, lacks.
        if (*c.activity) expected << QStringLiteral("课  外  活  动 ") + QString::fromUtf8(c.activity);
        EXPECT_EQ(separators, expected);
    }
}

TEST(SampleSchool, SmallHasOrdinaryAssignmentsOnly) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 5);
    const DocData& d = doc.current;
    // The small school must have ordinary assignments, while each table listed below, looked up by
    // its block name, must be empty.
    EXPECT_GT(d.tables.TeacherXuanke.Count(), 0);
    for (const char16_t* name : {u"Hebanke", u"DanshuangKe", u"zuheke", u"Banzhuren", u"JiaoshiInfo",
                                 u"SubjectLiantang", u"SubjectResKepai", u"TeacherResKepai",
                                 u"TeacherResDayNum", u"TeacherResWeekWubieNum", u"quanxiao_gudingke"}) {
        EXPECT_EQ(TableCount(d, name), 0) << QString::fromUtf16(name).toStdString();
    }
}

TEST(SampleSchool, MediumHasHeadTeachersSpecialCoursesAndCommonConstraints) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kMedium, 5);
    const DocData& d = doc.current;
    // The medium school has one head-teacher record per class, and each class finds one; a
    // negative LowerBoundByBanji result fails.
    EXPECT_EQ(d.tables.Banzhuren.Count(), d.tables.BanjiInfo.Count());
    for (const jgBanjiInfo& c : d.tables.BanjiInfo.ById())
        EXPECT_GE(d.tables.Banzhuren.LowerBoundByBanji(c.id), 0);
    EXPECT_GE(d.tables.JiaoshiInfo.Count(), 3);
    for (const char16_t* name :
         {u"Hebanke", u"DanshuangKe", u"zuheke", u"SubjectLiantang", u"TeacherResKepai", u"TeacherResDayNum",
          u"TeacherResWeekWubieNum", u"SubjectResDayNum", u"SubjectResKepai", u"ZhengkeZaodu"}) {
        EXPECT_GT(TableCount(d, name), 0) << QString::fromUtf16(name).toStdString();
    }
    // The check requires at least one teacher mark with tag 4 in the medium school.
    bool unavailable = false;
    for (const jgTeacherResKepai& m : d.tables.TeacherResKepai.Items())
        unavailable = unavailable || m.tag == 4;
    EXPECT_TRUE(unavailable);
}

TEST(SampleSchool, LargeHasRecordsInEveryConstraintTable) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kLarge, 5);
    const DocData& d = doc.current;
    // The large school has 80 classes, so it also has 80 head-teacher records. Every table listed
    // below must have at least one record.
    EXPECT_EQ(d.tables.Banzhuren.Count(), 80);
    for (const char16_t* name : {u"SubjectResKepai",
                                 u"subject_res_jiange_daynum",
                                 u"SubjectResWeekKejieNum",
                                 u"SubjectResDayNum",
                                 u"SubjectResWeekWubieNum",
                                 u"SubjectResQuanxiao",
                                 u"SubjectLiantang",
                                 u"SubjectResDayHuchi",
                                 u"ZhengkeZaodu",
                                 u"Banzhuren_guding_timeslice",
                                 u"changdi_res_kepai",
                                 u"banji_res_kepai",
                                 u"banji_res_huchi",
                                 u"TeacherResKepai",
                                 u"TeacherResWeekKejieNum",
                                 u"TeacherResDayNum",
                                 u"TeacherResWeekWubieNum",
                                 u"teacher_res_liangpai",
                                 u"TeacherResKejieHuchi",
                                 u"Hebanke",
                                 u"DanshuangKe",
                                 u"zuheke",
                                 u"quanxiao_gudingke",
                                 u"jiaoyan_huodong_ts"}) {
        EXPECT_GT(TableCount(d, name), 0) << QString::fromUtf16(name).toStdString();
    }
}

TEST(SampleSchool, NamesAndIdsAsStated) {
    const QSet<QString> regular = {QStringLiteral("语文"),    QStringLiteral("数学"), QStringLiteral("英语"),
                                   QStringLiteral("物理"),    QStringLiteral("化学"), QStringLiteral("生物"),
                                   QStringLiteral("政治"),    QStringLiteral("历史"), QStringLiteral("地理"),
                                   QStringLiteral("体育"),    QStringLiteral("音乐"), QStringLiteral("美术"),
                                   QStringLiteral("信息技术")};
    const QRegularExpression digits3(QStringLiteral("^\\d{3}$"));
    const QRegularExpression digits4(QStringLiteral("^\\d{4}$"));
    // A class name is a grade name followed by a class number in parentheses. Capture 1 must equal
    // the grade's name, and capture 2 is the number.
    const QRegularExpression className(QStringLiteral("^([初高][一二三])\\((\\d+)\\)班$"));
    // A teacher's name is two or three CJK unified ideographs, and no two teachers share a name.
    const QRegularExpression personName(QStringLiteral("^[\\x{4e00}-\\x{9fff}]{2,3}$"));
    for (SampleSize size : kAllSizes) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, size, 21);
        const DocTables& t = doc.current.tables;

        for (const jgSubjectInfo& s : t.SubjectInfo.ById()) {
            EXPECT_TRUE(digits3.match(s.id).hasMatch()) << s.id.toStdString();
            if (s.quancheng == QStringLiteral("早读"))
                EXPECT_EQ(s.type, 2);
            else if (s.quancheng == QStringLiteral("晚自习"))
                EXPECT_EQ(s.type, 3);
            else {
                EXPECT_TRUE(regular.contains(s.quancheng)) << s.quancheng.toStdString();
                EXPECT_EQ(s.type, 1);
            }
        }
        for (const jgGradeInfo& g : t.GradeInfo.ById()) EXPECT_TRUE(digits3.match(g.id).hasMatch());
        for (const jgBanjiInfo& c : t.BanjiInfo.ById()) {
            const QRegularExpressionMatch m = className.match(c.quancheng);
            ASSERT_TRUE(m.hasMatch()) << c.quancheng.toStdString();
            EXPECT_EQ(m.captured(1), t.GradeInfo.GetById(c.grade).quancheng);
            // The class id is the grade id followed by the class number padded to two digits. For
            // example, grade "001" with class number 3 gives "00103".
            EXPECT_EQ(c.id, c.grade + m.captured(2).rightJustified(2, u'0'));
        }
        QSet<QString> names;
        for (const jgTeacherInfo& p : t.TeacherInfo.ById()) {
            EXPECT_TRUE(digits4.match(p.id).hasMatch()) << p.id.toStdString();
            EXPECT_TRUE(personName.match(p.quancheng).hasMatch()) << p.quancheng.toStdString();
            EXPECT_FALSE(names.contains(p.quancheng)) << p.quancheng.toStdString();
            names.insert(p.quancheng);
            EXPECT_GE(t.JiaoyanzuInfo.FindById(p.jiaoyanzu), 0);
            EXPECT_GE(t.zhicheng_info.FindById(p.zhicheng), 0);
        }
        for (const jgJiaoshiInfo& k : t.JiaoshiInfo.ById()) EXPECT_TRUE(digits3.match(k.id).hasMatch());
        // A room id is five characters: its three-character kind id plus two more.
        for (const jgJiaoshiBanjiInfo& r : t.JiaoshiBanjiInfo.ById()) EXPECT_EQ(r.id.size(), 5);
        for (const jgHebankeT& m : t.Hebanke.CoursesById()) EXPECT_TRUE(digits3.match(m.id).hasMatch());
        for (const jgDanshuangke_id& a : t.DanshuangKe.Ids()) EXPECT_TRUE(digits3.match(a.id).hasMatch());
        // Combined-course ids have four digits, while the joint and alternate-week course ids
        // checked above have three.
        for (const jgzuheke_id& z : t.zuheke.Ids()) EXPECT_TRUE(digits4.match(z.id).hasMatch());
        for (const jgXingqiInfo& w : t.XingqiInfo.ByTian())
            EXPECT_TRUE(w.quancheng.startsWith(QStringLiteral("星期")));
        EXPECT_FALSE(doc.current.SchoolInfo.SchoolName.isEmpty());
        EXPECT_NE(doc.current.SchoolInfo.SchoolName, QStringLiteral("测试学校"));
    }
}

TEST(SampleSchool, ParsesSizeNames) {
    for (SampleSize size : kAllSizes) {
        // Every size name parses back to its own size, starting from a value different from the
        // expected one for the medium and large cases.
        SampleSize parsed = SampleSize::kSmall;
        EXPECT_TRUE(ParseSampleSize(SampleSizeName(size), parsed));
        EXPECT_EQ(parsed, size);
    }
    SampleSize untouched = SampleSize::kMedium;
    // A failed parse returns false and leaves the output unchanged. Both an unknown name and
    // "Small" are rejected.
    EXPECT_FALSE(ParseSampleSize(QStringLiteral("huge"), untouched));
    EXPECT_FALSE(ParseSampleSize(QStringLiteral("Small"), untouched));
    EXPECT_EQ(untouched, SampleSize::kMedium);
}

}  // namespace
}  // namespace quorvan
