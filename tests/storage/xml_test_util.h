/*
 * Test helpers that build XML timetable files: a small school whose records reference each other
 * by id, so that every one survives the reader's checks, plus raw byte I/O and container assembly.
 * FillSmallSchool writes straight into the document's current data. ContainerBytes produces the
 * bytes a test writes with WriteBytes before handing the path to the reader. ReadBytes reads back
 * what a writer produced, so a test can compare it byte for byte.
 */
#pragma once
// Helpers of the XML timetable file tests: a small school with one or two records in every table the
// file carries, all of which pass the reader's tests, and the writing of a raw container file.

#include <QByteArray>
#include <QFile>
#include <QString>

#include "document/course_doc.h"
#include "storage/xml_scrambler.h"
#include "test_text.h"

namespace quorvan::xmltest {

using ::quorvan::Q;

// The date is marked valid. The whole part counts days and the fraction is a part of a day, so
// Day(0.5) and Day(0.53125) are 45 minutes apart.
inline OleDate Day(double value) { return OleDate{value, OleDate::kValid}; }

// The marker, then the text as UTF-16LE followed by `tail`, scrambled for the file's length.
inline QByteArray ContainerBytes(const QString& text, const QByteArray& tail = QByteArray()) {
    // UTF-16LE by hand: each QChar code unit becomes its low byte, then its high byte. A character
    // outside the BMP arrives as two surrogate units and is written as four bytes.
    QByteArray body;
    for (QChar c : text) {
        body.append(static_cast<char>(c.unicode() & 0xFF));
        body.append(static_cast<char>(c.unicode() >> 8));
    }
    // The tail is appended before scrambling, so it is scrambled along with the text. A test can
    // use it for trailing bytes that are not text.
    body += tail;
    // The seed is the length of the whole file, marker included. A reader can therefore rebuild it
    // from the file size alone. For the text "A", the body 41 00 is scrambled with 15 + 2 = 17 and
    // becomes 9F 02.
    ScrambleXmlBytes(body, kXmlMarkerSize + body.size());
    // The marker itself is never scrambled and goes in front of the scrambled body.
    return QByteArray(kXmlFileMarker, kXmlMarkerSize) + body;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array, which looks the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two classes of one grade, two subjects, two teachers, one of every special course, a constraint of
// every kind, three lessons and the term and examination records; every record is one the reader keeps.
inline void FillSmallSchool(CCourseDoc& doc) {
    // All writes go through these references into the document's current data, not into a copy.
    DocData& d = doc.MutableCurrent();
    DocTables& t = d.tables;
    jgSchoolInfo& s = d.SchoolInfo;
    s.SchoolName = Q("一中");
    s.SchoolJiancheng = Q("一");
    s.CourseName = Q("秋季");
    s.Kaixueriqi = Day(45537.0);
    s.WeekDayNum = 5;
    s.zaodunum = 1;
    s.Mornum = 4;
    s.Aftnum = 3;
    s.Evenum = 0;
    t.XingqiInfo.Insert(jgXingqiInfo{1, 1, Q("星期一"), Q("一")});
    // The school record takes the weekday table only after that table has been filled. The
    // timeslice and period tables below follow the same order.
    s.xingqi_info = t.XingqiInfo;
    // The timeslices go in with (1,2,1) ahead of (1,1,1). Whatever order the table keeps, it does
    // not come from insertion order.
    t.TimesliceInfo.Insert(Timeslice(1, 2, 1));
    t.TimesliceInfo.Insert(Timeslice(1, 1, 1));
    s.timeslice_info = t.TimesliceInfo;
    InsertKejieInfo(t.kejie_info, jgkejie_info{Day(0.5), Day(0.53125), 1, 2, Q("第二节"), Q("B")});
    s.kejie_info = t.kejie_info;

    // Ids tie the tables together. Subject "01" and "02", grade "101", classes "10101"/"10102",
    // group "1", title "Z1", room "11" and allowance "J1" are all used again below. Changing one
    // id means changing every record that names it.
    t.SubjectInfo.Insert(jgSubjectInfo{1.5, 1, Q("01"), Q("语文"), Q("语")});
    t.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("02"), Q("数学"), Q("数")});
    t.GradeInfo.Add(jgGradeInfo{2, Q("101"), Q("高一"), Q("高一")});
    t.BanjiInfo.Add(jgBanjiInfo{Q("10101"), Q("高一(1)"), Q("1班"), Q("张"), 45, Q("101")});
    t.BanjiInfo.Add(jgBanjiInfo{Q("10102"), Q("高一(2)"), Q("2班"), Q(""), 40, Q("101")});
    t.JiaoyanzuInfo.Add(jgJiaoyanInfo{1, Q("1"), Q("语文组"), Q("语")});
    t.zhicheng_info.Add(jgzhicheng_info{2.25, Q("Z1"), Q("一级"), Q("一")});
    t.TeacherInfo.Insert(
        jgTeacherInfo{12.5, Q("T01"), Q("张三"), Q("张"), Q("1"), Q("123"), Q("1"), Q("Z1"), Q("主任")});
    t.TeacherInfo.Insert(
        jgTeacherInfo{0.0, Q("T02"), Q("李四"), Q("李"), Q("1"), Q(""), Q(""), Q(""), Q("")});
    t.JiaoshiInfo.Add(jgJiaoshiInfo{1, Q("11"), Q("多媒体"), Q("多")});
    t.JiaoshiBanjiInfo.Insert(jgJiaoshiBanjiInfo{50, Q("1101"), Q("多媒体1"), Q("多1"), Q("11")});
    t.jintie_info.Add(jgjintie_info{1.25, 255, 1, Q("J1"), Q("补贴"), Q("补")});
    t.banzhuren_type.Add(jgbanzhuren_type{3.0, Q("B1"), Q("正"), Q("正")});
    t.QingjiaXingzhi.Add(jgQingjiaXingzhi{0.5, Q("01"), Q("病假"), Q("病")});
    AddRentoufeiFanwei(t.rentoufei_fanwei, jgrentoufei_fanwei{1.1, 1, 50, Q("001"), Q("101")});

    // One row for each class and subject pair. Teacher T01's assignment and the lessons below use
    // these pairs.
    t.GradeXuanke.Insert(jgGradeXuanke{0.0, 6, Q("10101"), Q("01"), Q("")});
    t.GradeXuanke.Insert(jgGradeXuanke{0.5, 4, Q("10101"), Q("02"), Q("11")});
    t.GradeXuanke.Insert(jgGradeXuanke{0.0, 5, Q("10102"), Q("01"), Q("")});
    t.GradeXuanke.Insert(jgGradeXuanke{0.0, 4, Q("10102"), Q("02"), Q("")});
    t.TeacherXuanke.Insert(jgTeacherXuanke{3, Q("T01"), Q("10101"), Q("01"), Q(""), Q("J1")});
    // The combined course Z1 holds one class and two teachers. The first teacher uses room "11"
    // and allowance "J1", and the second uses neither.
    jgzuheke combined;
    combined.id = Q("Z1");
    combined.num = 1;
    combined.banji << jgzuheke_banji{Q("10101"), Q("Z1")};
    combined.kecheng << jgzuheke_kecheng{20, Q("T01"), Q("02"), Q("Z1"), Q("11"), Q("J1")};
    combined.kecheng << jgzuheke_kecheng{0, Q("T02"), Q("01"), Q("Z1"), Q(""), Q("")};
    AddZuhekeCourse(t.zuheke, combined);
    // Merged course H1 is taught by T02 in subject "01". The two InsertHebankeClass calls give it
    // both classes of the grade.
    InsertHebankeCourseRecord(t.Hebanke, jgHebankeT{2, 2, Q("H1"), Q("T02"), Q("01"), Q(""), Q("")});
    InsertHebankeClass(t.Hebanke, Q("H1"), Q("10101"));
    InsertHebankeClass(t.Hebanke, Q("H1"), Q("10102"));
    // Alternate course D1 gives class 10102 subject "02" with T01 on one week side and T02 on the
    // other. Lesson 00001 below refers to it.
    jgdanshuangke alternate;
    alternate.id = Q("D1");
    alternate.num = 1;
    alternate.banji << jgDanshuangKeB{Q("D1"), Q("10102")};
    alternate.kecheng << jgDanshuangKeT{1, 0, 0, Q("D1"), Q("T01"), Q("02"), Q(""), Q("")};
    alternate.kecheng << jgDanshuangKeT{2, 0, 0, Q("D1"), Q("T02"), Q("02"), Q(""), Q("")};
    AddDanshuangkeCourse(t.DanshuangKe, alternate);
    t.Banzhuren.Add(jgBanzhuren{2.5, Q("10101"), Q("T01"), Q("B1")});

    t.SubjectResKepai.Insert(jgSubjectResKepai{Timeslice(1, 2, 1), 4, Q("10101"), Q("01")});
    t.subject_res_jiange_daynum.Insert(jgsubject_res_jiange_daynum{2, Q("10101"), Q("02")});
    t.SubjectResDayNum.Insert(jgSubjectResDayNum{1, 1, 1, 0, 2, Q("10101"), Q("01")});
    t.SubjectResWeekKejieNum.Insert(jgSubjectResWeekKejieNum{Timeslice(0, 2, 1), 3, Q("01"), Q("10101")});
    t.SubjectResWeekWubieNum.Insert(jgSubjectResWeekWubieNum{1, 4, Q("10101"), Q("01")});
    t.SubjectLiantang.Insert(jgSubjectLiantang{1, 2, Q("10101"), Q("02")});
    t.SubjectResDayHuchi.Insert(jgSubjectResDayHuchi{Q("10101"), Q("01"), Q("02")});
    InsertZhengkeZaodu(t.ZhengkeZaodu, Q("01"), Q("02"));
    t.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{3, Q("01")});
    t.banji_res_kepai.Add(Q("10102"), Timeslice(1, 1, 1));
    t.TeacherResKepai.Insert(jgTeacherResKepai{Timeslice(1, 1, 1), 0, Q("T01")});
    t.TeacherResDayNum.Insert(jgTeacherResDayNum{1, 2, 2, 0, 4, Q("T02")});
    t.TeacherResWeekKejieNum.Insert(jgTeacherResWeekKejieNum{Timeslice(0, 1, 1), 2, Q("T01")});
    t.TeacherResWeekWubieNum.Insert(jgTeacherResWeekWubieNum{2, 5, Q("T01")});
    t.teacher_res_liangpai.Insert(jgteacher_res_liangpai{1, 3, Q("T02")});
    t.TeacherResKejieHuchi.Insert(jgTeacherResKejieHuchi{Timeslice(0, 0, -1), Q("T01"), Q("T02")});
    t.Banzhuren_guding_timeslice.Insert(Timeslice(1, 1, 1));

    // Three lessons, one of each kind used here: type 1 is ordinary and locked, type 3 belongs to
    // D1, type 2 belongs to H1. They are inserted in the order 00002, 00001, 00003.
    jgCourseAll lesson;
    lesson.id = Q("00002");
    lesson.banji = Q("10101");
    lesson.subject = Q("01");
    lesson.teacher = Q("T01");
    lesson.ts = Timeslice(1, 1, 1);
    lesson.type = 1;
    lesson.lock = 1;
    lesson.jintie = Q("J1");
    d.CourseAll.Insert(lesson);
    // The record is reset before each new lesson. Otherwise lock, jintie and the other fields set
    // for the previous lesson would carry over.
    lesson = jgCourseAll{};
    lesson.id = Q("00001");
    lesson.banji = Q("10102");
    lesson.subject = Q("02");
    lesson.teacher = Q("T01");
    lesson.ts = Timeslice(1, 2, 1);
    lesson.type = 3;
    lesson.ds = 1;
    lesson.DanshuangID = Q("D1");
    lesson.JiaoshiBanji = Q("1101");
    d.CourseAll.Insert(lesson);
    lesson = jgCourseAll{};
    lesson.id = Q("00003");
    lesson.banji = Q("10101");
    lesson.subject = Q("01");
    lesson.teacher = Q("T02");
    lesson.ts = Timeslice(1, 2, 1);
    lesson.type = 2;
    lesson.hebanid = Q("H1");
    d.CourseAll.Insert(lesson);

    // The substitution links absent teacher T01, substitute T02, class 10101 and leave type "01".
    // Each of these is defined above.
    jgDaike daike;
    daike.riqi = Day(45540.0);
    daike.ts = Timeslice(1, 1, 1);
    daike.banjiNum = 1;
    daike.zhouci = 2;
    daike.course_type = 1;
    daike.qteacher = Q("T01");
    daike.dteacher = Q("T02");
    daike.banji = Q("10101");
    daike.subject = Q("01");
    daike.yuanyin = Q("病");
    daike.beizhu = Q("x");
    daike.xingzhi = Q("01");
    t.Daike.Add(daike);
    InsertZuoxiShijianSorted(t.ZuoxiShijian, jgZuoxiShijian{Day(0.3125), Day(0.34375), 1, 0, Q("早操")});
    AddFangjia(t.Fangjia, jgFangjia{Day(45541.0), Timeslice(1, 1, 1), Q("国庆"), Q("10101"), Q("")});
    t.ChangciInfo.Add(
        jgChangciInfo{Day(45600.0), Day(45600.375), Day(45600.5), Q("01"), Q("期中"), Q("备注")});
    AddXiangmuInfo(t.XiangmuInfo,
                   jgXiangmuInfo{Day(45600.375), Day(45600.4375), Q("0101"), Q("语文"), Q("01"), Q("01")});
    // Exam room 001 with 30 seats ties exam item 0101 of session 01 to class 10101 and to teachers
    // T01 and T02.
    AddKaochangInfo(t.KaochangInfo, jgKaochangInfo{30, Q("001"), Q("一考场")});
    AddXiangmuKaochang(t.Xiangmu_Kaochang, jgXiangmu_Kaochang{2, Q("01"), Q("0101"), Q("001")});
    AddXiangmuTeacher(t.Xiangmu_Teacher, jgXiangmu_Teacher{Q("0101"), Q("T01")});
    AddKaochangBanji(t.Kaochang_Banji, jgKaochang_Banji{30, Q("001"), Q("10101")});
    t.Teacher_JiankaoCishu.Insert(jgTeacherJiankaoCishu{3, 1, Q("T02")});
    AddKaochangTeacher(t.Kaochang_Teacher, jgKaochang_Teacher{Q("01"), Q("001"), Q("0101"), Q("T02")});
}

}  // namespace quorvan::xmltest
