#pragma once
// A small school for the substitution forms: weeks of seven days from Monday 2026-03-02 with lessons
// on days 1 to 5, four morning and four afternoon periods; teachers 001 张三 and 002 李四 (group 01)
// and 003 王五 (group 02); classes 00001 初一(1) "一1", 00002 初一(2) "一2", 00003 初一(3) (no short
// name); subjects 001 语文, 002 数学; leave types 000 病假 (20 yuan) and 001 事假 (15 yuan).
// 张三 teaches 语文 to 初一(1) on day 1 period 1 in the morning, a merged 数学 lesson of the three classes
// on day 1 period 2, and the single-week side of an alternate-week course (初一(1), 初一(2)) on day 2
// period 1. 李四 teaches 初一(2) on day 1 period 1 and is assigned 初一(1).

#include "document/course_doc.h"
#include "tests/forms/basic/presenters/presenter_test_util.h"

namespace quorvan::testutil {

class DaikeSchoolTest : public PresenterTest {
  protected:
    void SetUp() override {
        PresenterTest::SetUp();
        jgSchoolInfoHead& head = doc.MutableCurrent().SchoolInfo.Head();
        head.Kaixueriqi = OleDate::FromDate(2026, 3, 2);
        head.WeekDayNum = 7;
        head.Mornum = 4;
        head.Aftnum = 4;
        head.SchoolName = S("第一中学");
        for (int day = 1; day <= 5; ++day) {
            for (int part = 1; part <= 2; ++part) {
                for (int period = 1; period <= 4; ++period) doc.AddTimeslice(Timeslice(day, period, part));
            }
        }
        doc.AddJiaoyanInfo({1, S("01"), S("语文组"), S("")}, 0);
        doc.AddJiaoyanInfo({1, S("02"), S("数学组"), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("001"), S("张三"), S(""), S("01"), S(""), S(""), S(""), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("002"), S("李四"), S(""), S("01"), S(""), S(""), S(""), S("")}, 0);
        doc.AddTeacherInfo({0.0, S("003"), S("王五"), S(""), S("02"), S(""), S(""), S(""), S("")}, 0);
        doc.AddGradeInfo(1, 0, {0, S("000"), S("初一"), S("初一")});
        doc.AddBanjiInfo(1, 0, {S("00001"), S("初一(1)"), S("一1"), S(""), 40, S("000")});
        doc.AddBanjiInfo(1, 0, {S("00002"), S("初一(2)"), S("一2"), S(""), 40, S("000")});
        doc.AddBanjiInfo(1, 0, {S("00003"), S("初一(3)"), S(""), S(""), 40, S("000")});
        doc.AddSubjectInfo({0.0, 1, S("001"), S("语文"), S("语")}, 0);
        doc.AddSubjectInfo({0.0, 1, S("002"), S("数学"), S("数")}, 0);
        doc.AddQingjiaXingzhi(0, {20.0, S("000"), S("病假"), S("病")});
        doc.AddQingjiaXingzhi(0, {15.0, S("001"), S("事假"), S("事")});
        doc.AddTeacherXuanke({4, S("002"), S("00001"), S("001"), S(""), S("")}, 0);
        Lesson(S("00001"), Timeslice(1, 1, 1), LessonKind::kOrdinary, S("001"), S("00001"), S("001"));
        jgHebankeT merged;
        merged.id = S("H01");
        merged.teacher = S("001");
        merged.subject = S("002");
        merged.banjishu = 3;
        doc.AddHebanke(merged, {{S("H01"), S("00001")}, {S("H01"), S("00002")}, {S("H01"), S("00003")}});
        for (int i = 1; i <= 3; ++i) {
            jgCourseAll& l = Lesson(S("0001%1").arg(i), Timeslice(1, 2, 1), LessonKind::kMerged, S("001"),
                                    S("0000%1").arg(i), S("002"));
            l.hebanid = S("H01");
            Place(l);
        }
        jgdanshuangke alternate;
        alternate.id = S("D01");
        alternate.num = 1;
        alternate.banji = {{S("D01"), S("00001")}, {S("D01"), S("00002")}};
        alternate.kecheng = {{1, 0, 0, S("D01"), S("001"), S("001"), S(""), S("")},
                             {2, 0, 0, S("D01"), S("003"), S("002"), S(""), S("")}};
        doc.AddDanshuangke(alternate, 0);
        jgCourseAll& single =
            Lesson(S("00021"), Timeslice(2, 1, 1), LessonKind::kAlternate, S("001"), S("00001"), S("001"));
        single.ds = 1;
        single.DanshuangID = S("D01");
        Place(single);
        Lesson(S("00031"), Timeslice(1, 1, 1), LessonKind::kOrdinary, S("002"), S("00002"), S("002"));
        doc.CopyWorkingToReference();
        hints.clear();
    }

    // Adds an ordinary lesson at once; other kinds are finished by the caller and placed with Place.
    jgCourseAll& Lesson(const QString& id, Timeslice ts, int kind, const QString& teacher,
                        const QString& banji, const QString& subject) {
        pending_ = jgCourseAll();
        pending_.id = id;
        pending_.ts = ts;
        pending_.type = kind;
        pending_.teacher = teacher;
        pending_.banji = banji;
        pending_.subject = subject;
        if (kind == LessonKind::kOrdinary) Place(pending_);
        return pending_;
    }
    void Place(const jgCourseAll& lesson) { doc.AddCourse(0, 0, lesson); }

    // A record of the given teachers, date and cell.
    static jgDaike Record(const QString& q, const QString& d, QDate day, Timeslice ts,
                          const QString& kind = S("000"), const QString& reason = S("生病")) {
        jgDaike r;
        r.qteacher = q;
        r.dteacher = d;
        r.riqi = OleDate::FromDate(day.year(), day.month(), day.day());
        r.ts = ts;
        r.xingzhi = kind;
        r.yuanyin = reason;
        r.banji = S("初一(1)");
        r.subject = S("语文");
        r.banjiNum = 1;
        r.zhouci = 1;
        return r;
    }

  private:
    jgCourseAll pending_;
};

}  // namespace quorvan::testutil
