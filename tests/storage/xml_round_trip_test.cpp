// A whole sample school, with lessons, term records and examinations added, saved as an XML timetable
// file and opened again.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "storage/xml_timetable_file.h"
#include "tests/storage/xml_test_util.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

using xmltest::Day;
using xmltest::Q;

// Zero-pads n to the given width, so Id(3, 5) is "00003". A number wider than width is not cut.
QString Id(int n, int width) { return QString::number(n).rightJustified(width, u'0'); }

// Lessons of every kind, and the term and examination records the samples leave empty; every date
// is a whole second.
void AddLessonsAndRecords(CCourseDoc& doc) {
    // All lessons and records below go into the current data of the sample document.
    DocData& d = doc.MutableCurrent();
    DocTables& t = d.tables;
    const QList<Timeslice>& cells = t.TimesliceInfo.Items();
    ASSERT_FALSE(cells.isEmpty());
    // The first room class by id. QList::value(0) gives an empty record, and so an empty id, when
    // there are no rooms.
    const QString room = t.JiaoshiBanjiInfo.ById().value(0).id;
    int next = 1;
    // Gives each lesson the next id and a cell cycling through the school's cells, and alternates
    // its lock. With next = 1 the lesson gets id 00001, cells[1 % n] and lock 1; next then moves
    // to 2.
    auto place = [&](jgCourseAll lesson) {
        lesson.id = Id(next, 5);
        lesson.ts = cells[next % cells.size()];
        lesson.lock = next % 2;
        ++next;
        d.CourseAll.Insert(lesson);
    };
    for (const jgTeacherXuanke& a : t.TeacherXuanke.ByTeacher()) {
        jgCourseAll lesson;
        lesson.banji = a.banji;
        lesson.subject = a.subject;
        lesson.teacher = a.teacher;
        lesson.type = LessonKind::kOrdinary;
        // Every seventh lesson, counted by next before it is placed, also gets the room.
        if (next % 7 == 0) lesson.JiaoshiBanji = room;
        place(lesson);
    }
    // One merged lesson per class of each merged-class course, taking the course's subject and
    // teacher.
    for (const jgHebankeB& pair : t.Hebanke.PairsById()) {
        const jgHebankeT course = GetHebankeById(t.Hebanke, pair.id);
        jgCourseAll lesson;
        lesson.banji = pair.banji;
        lesson.subject = course.subject;
        lesson.teacher = course.teacher;
        lesson.type = LessonKind::kMerged;
        lesson.hebanid = course.id;
        place(lesson);
    }
    for (const jgDanshuangKeT& entry : t.DanshuangKe.EntriesById()) {
        jgCourseAll lesson;
        // An alternate-week lesson goes into the first class of its course.
        lesson.banji = GetDanshuangkeCourse(t.DanshuangKe, entry.id).banji.value(0).banji;
        lesson.subject = entry.subject;
        lesson.teacher = entry.teacher;
        lesson.type = LessonKind::kAlternate;
        lesson.ds = entry.ds;
        lesson.DanshuangID = entry.id;
        place(lesson);
    }
    for (const jgzuheke_banji& c : t.zuheke.ClassesById()) {
        const jgzuheke course = GetCombinedCourse(t.zuheke, c.id);
        jgCourseAll lesson;
        lesson.banji = c.banji;
        // A combined lesson takes its subject and teacher from the course's first member.
        lesson.subject = course.kecheng.value(0).subject;
        lesson.teacher = course.kecheng.value(0).teacher;
        lesson.type = LessonKind::kCombined;
        lesson.other_id = course.id;
        place(lesson);
    }

    const QList<jgTeacherInfo>& teachers = t.TeacherInfo.ById();
    const QList<jgBanjiInfo>& classes = t.BanjiInfo.ById();
    ASSERT_GE(teachers.size(), 4);
    ASSERT_FALSE(t.QingjiaXingzhi.ById().isEmpty());
    for (int i = 0; i < 6; ++i) {
        jgDaike r;
        // Each leave date is a whole day plus one half, so it falls at noon and keeps whole
        // seconds.
        r.riqi = Day(45540.0 + i + 0.5);
        r.ts = cells[i % cells.size()];
        r.banjiNum = 1 + i % 2;
        r.zhouci = 1 + i;
        r.course_type = 1;
        r.qteacher = teachers[i].id;
        r.dteacher = teachers[i + 1].id;
        r.banji = classes[i % classes.size()].id;
        r.subject = t.SubjectInfo.ById().value(0).id;
        // The reason contains &, < and >, so the written text must escape them and the reader must
        // restore them.
        r.yuanyin = Q("开会 & <培训>");
        r.beizhu = Q("第%1条").arg(i);
        r.xingzhi = t.QingjiaXingzhi.ById()[i % t.QingjiaXingzhi.Count()].id;
        t.Daike.Add(r);
        AddFangjia(t.Fangjia, jgFangjia{Day(45560.0 + i), cells[i % cells.size()], Q("假"), r.banji, Q("")});
        // Start and end times step by i/48 of a day, which is half an hour. Each ZuoxiShijian
        // start is still a whole second.
        InsertZuoxiShijianSorted(t.ZuoxiShijian, jgZuoxiShijian{Day(0.25 + i / 48.0), Day(0.27 + i / 48.0),
                                                                1 + i % 3, i, Q("项目")});
    }
    for (int s = 1; s <= 2; ++s) {
        const QString session = Id(s, 2);
        t.ChangciInfo.Add(jgChangciInfo{Day(45600.0 + s), Day(45600.375 + s), Day(45600.5 + s), session,
                                        Q("场次%1").arg(s), Q("")});
        AddKaochangInfo(t.KaochangInfo, jgKaochangInfo{30 + s, Id(s, 3), Q("考场%1").arg(s)});
        for (int k = 1; k <= 2; ++k) {
            // The item id is the session id followed by a two-digit number; session 01 and k = 2
            // give 0102.
            const QString item = session + Id(k, 2);
            AddXiangmuInfo(t.XiangmuInfo,
                           jgXiangmuInfo{Day(45600.375 + s), Day(45600.4375 + s), item, Q("项目%1").arg(k),
                                         session, t.SubjectInfo.ById()[k].id});
            AddXiangmuTeacher(t.Xiangmu_Teacher, jgXiangmu_Teacher{item, teachers[k].id});
            AddKaochangTeacher(t.Kaochang_Teacher,
                               jgKaochang_Teacher{session, Id(k, 3), item, teachers[s + k].id});
            AddXiangmuKaochang(t.Xiangmu_Kaochang, jgXiangmu_Kaochang{k, session, item, Id(k, 3)});
        }
        AddKaochangBanji(t.Kaochang_Banji, jgKaochang_Banji{40, Id(s, 3), classes[s].id});
        t.Teacher_JiankaoCishu.Insert(jgTeacherJiankaoCishu{4, s, teachers[s].id});
    }
}

// A teacher's secondary group names a research group; the reader empties any other text, so the
// samples' grade names are taken out first.
void KeepResearchGroupsOnly(DocTables& t) {
    // Rebuilds the teacher table and clears each secondary group that FindById cannot find among
    // research groups. It returns a negative value when the id is missing.
    TeacherInfoTable teachers;
    for (jgTeacherInfo teacher : t.TeacherInfo.ById()) {
        if (t.JiaoyanzuInfo.FindById(teacher.grade) < 0) teacher.grade.clear();
        teachers.Insert(teacher);
    }
    t.TeacherInfo = teachers;
}

// Each sample is written to text and to a file, then read back. The text built from the read
// document and from its saved baseline must both equal the first text.
TEST(XmlRoundTripTest, SampleSchoolsReadBackAsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (SampleSize size : {SampleSize::kMedium, SampleSize::kLarge}) {
        SCOPED_TRACE(SampleSizeName(size).toStdString());
        CCourseDoc doc;
        FillSampleSchool(doc, size, 20240901);
        KeepResearchGroupsOnly(doc.MutableCurrent().tables);
        AddLessonsAndRecords(doc);
        QString text;
        ASSERT_EQ(BuildXmlText(doc, text), QString());

        const QString path = dir.filePath(SampleSizeName(size) + Q(".qv"));
        ASSERT_EQ(WriteXmlFile(doc, path), QString());
        CCourseDoc back;
        ASSERT_EQ(ReadXmlFile(back, path), QString());

        // Every record written was read into the fields it came from, current data and baseline alike.
        QString again;
        ASSERT_EQ(BuildXmlText(back, again), QString());
        EXPECT_TRUE(again == text);
        CCourseDoc baseline;
        // Putting the read baseline in as current data lets the same builder write out the saved
        // copy.
        baseline.MutableCurrent() = back.saved;
        ASSERT_EQ(BuildXmlText(baseline, again), QString());
        EXPECT_TRUE(again == text);

        const DocTables& a = doc.current.tables;
        const DocTables& b = back.current.tables;
        EXPECT_EQ(back.current.CourseAll.Count(), doc.current.CourseAll.Count());
        // Without this lower bound, two empty lesson tables would pass the count check above.
        EXPECT_GT(back.current.CourseAll.Count(), 300);
        EXPECT_EQ(b.TeacherXuanke.Count(), a.TeacherXuanke.Count());
        EXPECT_EQ(b.Hebanke.PairsById(), a.Hebanke.PairsById());
        EXPECT_EQ(b.zuheke.MembersById(), a.zuheke.MembersById());
        EXPECT_EQ(b.SubjectResDayNum.Items(), a.SubjectResDayNum.Items());
        EXPECT_EQ(b.Kaochang_Teacher.ItemsByTeacher(), a.Kaochang_Teacher.ItemsByTeacher());
        EXPECT_EQ(b.Daike.Count(), 6);
        // No part of the read document is something the XML file cannot hold.
        EXPECT_TRUE(XmlDroppedData(back).isEmpty());
    }
}

TEST(XmlRoundTripTest, DroppedDataIsNamed) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kLarge, 7);
    // The large sample holds data the XML file cannot store, and each kind is reported by its
    // name.
    const QStringList names = XmlDroppedData(doc);
    for (const char* name : {"场地课节是否可排", "班级课节互斥", "教研组活动时间", "全校固定课",
                             "教师课节互斥的节次", "单双周课的组合人数"}) {
        EXPECT_TRUE(names.contains(Q(name))) << name;
    }

    CCourseDoc small;
    xmltest::FillSmallSchool(small);
    // The small school starts with nothing that would be dropped.
    EXPECT_TRUE(XmlDroppedData(small).isEmpty());
    DocTables& t = small.MutableCurrent().tables;
    InsertDanshuangkeClass(t.DanshuangKe, jgDanshuangKeB{Q("D1"), Q("10101")});
    ASSERT_EQ(small.BuildDefaultPrintRows(), 1);
    // A second class in an alternate-week course and the default print rows are each reported by
    // name, in this order.
    EXPECT_EQ(XmlDroppedData(small), (QStringList{Q("课表行信息"), Q("单双周课的其余班级")}));
}

}  // namespace
}  // namespace quorvan
