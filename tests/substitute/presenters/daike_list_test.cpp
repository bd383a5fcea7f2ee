/*
 * Tests for the substitution list and the forms around it. DaikeListPresenter filters the
 * document's records by substitute, absent teacher, leave type and a date range, then sorts them
 * and shows them as rows of text. The Follow* methods, called on document hints, keep its choices
 * tied to ids as leave types, teachers and records come and go. The leave-type form, the
 * ini-backed settings, the notice builder and the page counter are each tested on their own.
 * Record and the fixture school come from DaikeSchoolTest, whose hints vector records what the
 * document announces.
 */
#include "substitute/presenters/daike_list.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/ini_file.h"
#include "substitute/presenters/daike_canshu.h"
#include "substitute/presenters/daike_notice.h"
#include "substitute/presenters/qingjia_xingzhi_form.h"
#include "test_text.h"
#include "tests/substitute/presenters/daike_school.h"

namespace quorvan {
namespace {

class DaikeListTest : public testutil::DaikeSchoolTest {
  protected:
    // This gathers the text of one column, row by row, in display order.
    QStringList Column(const DaikeListPresenter& list, int column) const {
        QStringList texts;
        for (const DaikeListRow& row : list.Rows()) texts << row.cells[column];
        return texts;
    }
};

TEST_F(DaikeListTest, TheFourFiltersDecideWhatIsListed) {
    // Record takes the absent teacher, then the substitute, the day, the timeslice and an optional
    // leave-type id.
    doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1)));
    doc.AddDaike(0, Record(S("张三"), S("王五"), QDate(2026, 3, 10), Timeslice(2, 1, 1), S("001")));
    doc.AddDaike(0, Record(S("李四"), S("王五"), QDate(2026, 3, 11), Timeslice(3, 1, 1)));
    doc.AddDaike(0, Record(S("李四"), S("张三"), QDate(2026, 3, 20), Timeslice(5, 1, 1)));  // after opening
    doc.AddDaike(0, Record(S("王五"), S("张三"), QDate(2026, 2, 27), Timeslice(5, 1, 1)));  // before the term
    DaikeListPresenter list(doc);
    // The list opens at 10:00 on the Thursday. The record dated the next day is later than that,
    // and the February one is before the term start, so three records are listed.
    list.InitialUpdate(QDateTime(QDate(2026, 3, 19), QTime(10, 0)));
    // Column 0 holds the substitute. Column 2 joins cell, class and subject. The last columns hold
    // date, leave type and week, and the 9th is week 1.
    EXPECT_EQ(Column(list, 0), (QStringList{S("李四"), S("王五"), S("王五")}));
    EXPECT_EQ(list.Rows()[0].cells[2],
              doc.current.SchoolInfo.TimesliceText(Timeslice(1, 1, 1)) + S(" 初一(1) 语文"));
    EXPECT_EQ(list.Rows()[0].cells[4], S("2026-03-09"));
    EXPECT_EQ(list.Rows()[0].cells[5], S("病假"));
    EXPECT_EQ(list.Rows()[0].cells[6], S("第1周"));

    // The arguments are substitute first, then absent teacher.
    list.SetTeacherFilters(S("003"), S("001"));  // 王五 covering 张三
    EXPECT_EQ(Column(list, 4), QStringList{S("2026-03-10")});
    list.SetTeacherFilters(QString(), QString());
    list.SetQingjiaOne(S("001"));
    EXPECT_EQ(Column(list, 5), QStringList{S("事假")});
    // An empty set of ticked types lists nothing, which is different from "全部".
    list.SetQingjiaFilter(QingjiaXingzhiSet());
    EXPECT_TRUE(list.Rows().isEmpty());
    list.SetQingjiaAll();
    // The end date includes its whole day, so the record dated that day at 00:00 comes in. The
    // February record stays out because of the start date.
    list.SetEndDate(QDate(2026, 3, 20));  // a record on the end day at 00:00 is listed
    EXPECT_EQ(list.Rows().size(), 4);
    list.SetEndDate(QDate(2026, 3, 19));
    list.SetStartDate(QDate(2026, 3, 10));
    EXPECT_EQ(Column(list, 4), (QStringList{S("2026-03-10"), S("2026-03-11")}));

    QStringList boxes;
    for (const BoxEntry& e : list.QingjiaEntries()) boxes << e.text;
    // The box starts with the custom entry and "全部", followed by each leave type.
    EXPECT_EQ(boxes, (QStringList{S("自定义..."), S("全部"), S("事假"), S("病假")}));
}

// The filters follow the leave types and teachers: "全部" takes in a leave type added while the list is
// open (its substitutions are listed at once), a chosen leave type or teacher stays chosen by id through
// additions and renames and gives way to "全部" when deleted; ticked leave types keep those still held.
TEST_F(DaikeListTest, TheFiltersFollowLeaveTypesAndTeachersAddedRenamedAndDeleted) {
    doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1)));
    DaikeListPresenter list(doc);
    list.InitialUpdate(QDateTime(QDate(2026, 3, 19), QTime(10, 0)));
    EXPECT_EQ(list.QingjiaChoice(), kDaikeFilterAll);
    // These are the two calls the form makes when the document announces a change.
    const auto follow = [&] {  // as the form does on the hints
        list.FollowQingjia();
        list.FollowTeachers();
    };

    // Under "全部", a leave type added while the list is open is taken in at once. The substitution
    // added with it is then listed.
    doc.AddQingjiaXingzhi(1, {10.0, S("002"), S("公假"), S("公")});
    follow();
    doc.AddDaike(1, Record(S("王五"), S("李四"), QDate(2026, 3, 10), Timeslice(2, 1, 1), S("002")));
    list.ApplyFilters();  // hint 133
    EXPECT_EQ(Column(list, 5), (QStringList{S("病假"), S("公假")}));
    EXPECT_EQ(list.QingjiaChoice(), kDaikeFilterAll);

    // Each step may set a choice, changes the document, follows the change, then checks the
    // leave-type choice, the substitute filter and column 性质.
    struct Step {
        const char* what;
        std::function<void()> pick;    // the user's choice before the change, if any
        std::function<void()> change;  // what the document goes through
        QString choice;                // the leave-type entry chosen afterwards
        QString substitute;            // the substitute filter afterwards
        QStringList kinds;             // column 性质 afterwards
    } const steps[] = {
        {"one type chosen, another added",
         [&] { list.SetQingjiaOne(S("002")); },
         [&] {
             doc.AddQingjiaXingzhi(1, {5.0, S("003"), S("婚假"), S("")});
         },
         S("002"),
         QString(),
         {S("公假")}},
        {"the chosen type renamed",
         nullptr,
         [&] {
             doc.ModifyQingjiaXingzhi({10.0, S("002"), S("调休"), S("调")}, 1);
         },
         S("002"),
         QString(),
         {S("调休")}},
        {"the chosen type deleted",
         nullptr,
         [&] { doc.DeleteQingjiaXingzhi(1, doc.current.tables.QingjiaXingzhi.GetById(S("002"))); },
         kDaikeFilterAll,
         QString(),
         {S("病假")}},
        {"ticked types, one of them deleted",
         [&] {
             QingjiaXingzhiSet ticked;
             ticked.Add(doc.current.tables.QingjiaXingzhi.GetById(S("000")));
             ticked.Add(doc.current.tables.QingjiaXingzhi.GetById(S("003")));
             list.SetQingjiaFilter(ticked);
         },
         [&] { doc.DeleteQingjiaXingzhi(1, doc.current.tables.QingjiaXingzhi.GetById(S("003"))); },
         kDaikeFilterCustom,
         QString(),
         {S("病假")}},
        {"a teacher chosen, another added and renamed",
         [&] {
             list.SetQingjiaAll();
             list.SetTeacherFilters(S("002"), QString());
         },
         [&] {
             doc.AddTeacherInfo({0.0, S("004"), S("赵六"), S(""), S("01"), S(""), S(""), S(""), S("")}, 1);
             doc.ModifyTeacherInfo({0.0, S("004"), S("赵七"), S(""), S("01"), S(""), S(""), S(""), S("")}, 1);
         },
         kDaikeFilterAll,
         S("002"),
         {S("病假")}},
        {"the chosen teacher deleted",
         [&] { list.SetTeacherFilters(S("004"), QString()); },
         [&] { doc.DeleteTeacherInfo(1, doc.current.tables.TeacherInfo.GetById(S("004"))); },
         kDaikeFilterAll,
         QString(),
         {S("病假")}},
    };
    // The steps share one list, so each step starts from the state the previous step left behind.
    for (const Step& step : steps) {
        if (step.pick) step.pick();
        step.change();
        follow();
        EXPECT_EQ(list.QingjiaChoice(), step.choice) << step.what;
        EXPECT_EQ(list.SubstituteFilter(), step.substitute) << step.what;
        EXPECT_EQ(Column(list, 5), step.kinds) << step.what;
    }
    // After returning to "全部", the filter again holds every leave type the document has.
    EXPECT_EQ(list.QingjiaFilter().Count(), doc.current.tables.QingjiaXingzhi.Count());
}

// Substitutions added while the list is open are listed: one dated after the end date (tomorrow's) moves
// the end date on to its day, one dated before the start date moves the start date back; a record that
// was there before keeps its place outside the dates, and one the other filters refuse moves nothing.
TEST_F(DaikeListTest, ASubstitutionAddedOutsideTheDatesWidensThemSoThatItIsListed) {
    // The record dated after the opening moment is never listed, even when later records widen the
    // dates past it.
    doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1)));
    doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 25), Timeslice(1, 1, 1)));  // after opening
    DaikeListPresenter list(doc);
    list.InitialUpdate(QDateTime(QDate(2026, 3, 19), QTime(10, 0)));
    // The observer is registered as the form does it. Only hints that RefiltersOn accepts reach
    // FollowDaike, and it is removed when the test ends.
    const int observer = doc.AddObserver([&](int hint, const void*) {  // as the form does
        if (DaikeListPresenter::RefiltersOn(hint)) list.FollowDaike(hint);
    });
    const auto add = [&](QDate day, int part, const QString& substitute = S("李四")) {
        doc.AddDaike(0, Record(S("张三"), substitute, day, Timeslice(1, 1, part)));
    };
    struct Step {
        const char* what;
        std::function<void()> change;  // what the document goes through, announced as 133 or 134
        int hint;
        QDate start;
        QDate end;
        QStringList listed;  // column 日期
    } const steps[] = {
        {"tomorrow's",
         [&] { add(QDate(2026, 3, 20), 1); },
         133,
         QDate(2026, 3, 2),
         QDate(2026, 3, 20),
         {S("2026-03-09"), S("2026-03-20")}},
        {"one before the term",
         [&] { add(QDate(2026, 2, 27), 1); },
         133,
         QDate(2026, 2, 27),
         QDate(2026, 3, 20),
         {S("2026-02-27"), S("2026-03-09"), S("2026-03-20")}},
        {"one within the dates",
         [&] { add(QDate(2026, 3, 10), 1); },
         133,
         QDate(2026, 2, 27),
         QDate(2026, 3, 20),
         {S("2026-02-27"), S("2026-03-09"), S("2026-03-10"), S("2026-03-20")}},
        {"an import of several",
         [&] {
             add(QDate(2026, 3, 23), 2);
             add(QDate(2026, 2, 20), 2);
         },
         133,
         QDate(2026, 2, 20),
         QDate(2026, 3, 23),
         {S("2026-02-20"), S("2026-02-27"), S("2026-03-09"), S("2026-03-10"), S("2026-03-20"),
          S("2026-03-23")}},
        {"one of another substitute than the one chosen",
         [&] {
             list.SetTeacherFilters(S("002"), QString());  // 李四 covering
             add(QDate(2026, 4, 30), 1, S("王五"));
         },
         133,
         QDate(2026, 2, 20),
         QDate(2026, 3, 23),
         {S("2026-02-20"), S("2026-02-27"), S("2026-03-09"), S("2026-03-10"), S("2026-03-20"),
          S("2026-03-23")}},
        {"a deletion",
         [&] { doc.DeleteDaike(0, Record(S("张三"), S("李四"), QDate(2026, 2, 20), Timeslice(1, 1, 2))); },
         134,
         QDate(2026, 2, 20),
         QDate(2026, 3, 23),
         {S("2026-02-27"), S("2026-03-09"), S("2026-03-10"), S("2026-03-20"), S("2026-03-23")}},
    };
    for (const Step& step : steps) {
        step.change();
        doc.UpdateAllViews(step.hint);
        EXPECT_EQ(list.StartDate().ToDate(), step.start) << step.what;
        EXPECT_EQ(list.EndDate().ToDate(), step.end) << step.what;
        QStringList listed = Column(list, 4);
        listed.sort();
        EXPECT_EQ(listed, step.listed) << step.what;
    }
    doc.RemoveObserver(observer);
}

TEST_F(DaikeListTest, SortingSharesOneDirectionAndDeletingAnnouncesOnce) {
    for (int i = 0; i < 3; ++i) {
        jgDaike r = Record(S("张三"), S("李四"), QDate(2026, 3, 9 + 7 * i), Timeslice(1, 1, 1));
        // Week numbers 3, 4 and 2 go to consecutive dates, so sorting by week differs from date
        // order.
        r.zhouci = 2 + (i + 1) % 3;
        doc.AddDaike(0, r);
    }
    DaikeListPresenter list(doc);
    list.InitialUpdate(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    // A second SortBy on the same column reverses the direction.
    list.SortBy(6);
    EXPECT_EQ(Column(list, 6), (QStringList{S("第2周"), S("第3周"), S("第4周")}));
    list.SortBy(6);
    EXPECT_EQ(Column(list, 6), (QStringList{S("第4周"), S("第3周"), S("第2周")}));
    // Every column shares one direction flag, so a new column sorts ascending after the reversal.
    list.SortBy(4);  // the shared flag: ascending again
    EXPECT_EQ(Column(list, 4), (QStringList{S("2026-03-09"), S("2026-03-16"), S("2026-03-23")}));

    // An empty selection deletes nothing and returns false. Two rows are deleted under one hint.
    EXPECT_FALSE(list.Delete({}));
    EXPECT_TRUE(list.Delete({0, 2}));
    EXPECT_EQ(hints, std::vector<int>{134});
    ASSERT_EQ(doc.current.tables.Daike.Count(), 1);
    EXPECT_EQ(doc.current.tables.Daike.GetAtByQingjia(0).riqi.ToDate(), QDate(2026, 3, 16));
}

TEST_F(DaikeListTest, LeaveTypeIdsStayFreeAcrossTheBaselineAndDeletingATypeDeletesItsRecords) {
    QingjiaXingzhiFormPresenter form(doc, prompt);
    // Type "001" is deleted before the baseline copy and "000" after it. The form then reuses
    // "001", so the new id is chosen from the current table only.
    doc.DeleteQingjiaXingzhi(0, doc.current.tables.QingjiaXingzhi.GetById(S("001")));
    doc.CopyWorkingToReference();
    doc.DeleteQingjiaXingzhi(0, doc.current.tables.QingjiaXingzhi.GetById(S("000")));
    // Names are trimmed, including the leading full-width space, and the weight is shown with two
    // decimals.
    ASSERT_TRUE(form.Add(S("　 婚假 "), S(" 婚 "), 12.5));
    EXPECT_EQ(doc.current.tables.QingjiaXingzhi.GetById(S("001")).quancheng, S("婚假"));
    EXPECT_EQ(doc.current.tables.QingjiaXingzhi.GetById(S("001")).Jiancheng, S("婚"));
    form.Refill();
    EXPECT_EQ(form.Rows()[0].cells, (QStringList{S("001"), S("婚假"), S("婚"), S("12.50")}));

    doc.AddDaike(0, Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1), S("001")));
    hints.clear();
    prompt.Clear();
    // Deleting a type that is in use warns first, then removes its substitutions. That produces
    // hints 146, 134, 146 in that order.
    ASSERT_TRUE(form.Delete({S("001")}));
    EXPECT_EQ(prompt.Calls()[0].text, S("删除请假性质会删除与之相关的相关的代课内容!\n是否继续?"));
    EXPECT_EQ(prompt.Calls()[0].caption, S("警告"));
    EXPECT_EQ(doc.current.tables.Daike.Count(), 0);
    EXPECT_EQ(hints, (std::vector<int>{146, 134, 146}));

    QingjiaXingzhiSet ticked;
    ticked.Add(doc.current.tables.QingjiaXingzhi.GetById(S("001")));
    doc.AddQingjiaXingzhi(0, {1.0, S("002"), S("产假"), S("")});
    // Only "002" is left. Against an empty ticked set, its row comes back unticked.
    const QList<QingjiaPickRow> rows = QingjiaPickRows(doc, QingjiaXingzhiSet());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0].ticked);
    EXPECT_EQ(TickedQingjia(doc, {}).Count(), 0);
    EXPECT_EQ(TickedQingjia(doc, {S("002")}).GetAt(0).quancheng, S("产假"));
}

TEST_F(DaikeListTest, TheSettingsRoundTripThroughCourseIni) {
    QTemporaryDir dir;
    const QString path = dir.filePath(S("course.ini"));
    DaikeTongjiCanshu fresh;
    // A missing file gives the defaults: coefficient 0 and mode 1.
    fresh.Load(path);
    EXPECT_EQ(fresh.xishu, 0.0);
    EXPECT_EQ(fresh.fangshi, 1);
    DaikeTongjiCanshu tongji{0.29, 3};
    ASSERT_TRUE(tongji.Save(path));
    // The coefficient is stored in hundredths as an integer, and Load divides that back to 0.29.
    EXPECT_EQ(IniFile(path).ReadInt(S("jgDaike_TongjiCanshu"), S("xishu"), 0), 29);
    DaikeTongjiCanshu read;
    read.Load(path);
    EXPECT_DOUBLE_EQ(read.xishu, 0.29);
    EXPECT_EQ(read.fangshi, 3);

    jgDaikeNoticeCanshu notice;
    EXPECT_EQ(notice.title, S("　　　　　　　　　    代课通知"));
    // The spacing values are compared exactly as LineSpacing and CharSpacing compute them.
    EXPECT_DOUBLE_EQ(notice.LineSpacing(), 5.669291338582677);
    EXPECT_DOUBLE_EQ(notice.CharSpacing(), 1.889763779527559);
    notice.title = S("通知");
    notice.row_jianju = 0;
    ASSERT_TRUE(notice.Save(path));
    jgDaikeNoticeCanshu back;
    back.Load(path);
    // Every field, including the title and the zero row spacing, survives Save and Load.
    EXPECT_EQ(back, notice);
}

// Records next to each other with the same absent teacher and substitute share one notice. Four
// records give three notices, and the last one covers both lessons of the 11th. A run with
// relayout set starts a notice.
TEST_F(DaikeListTest, ANoticeReadsExactlyAndGroupsAdjacentRecordsOfOnePair) {
    DaikeSet set;
    set.Add(Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1)));
    set.Add(Record(S("张三"), S("王五"), QDate(2026, 3, 10), Timeslice(2, 1, 1)));
    set.Add(Record(S("张三"), S("李四"), QDate(2026, 3, 11), Timeslice(3, 2, 1)));
    set.Add(Record(S("张三"), S("李四"), QDate(2026, 3, 11), Timeslice(3, 3, 1)));
    jgDaikeNoticeCanshu canshu;
    canshu.title = S("代课通知");
    canshu.luokuan_sch = S("落款");
    canshu.luokuan_riqi = S("日期");
    const QList<NoticeRun> runs = BuildNoticeRuns(doc, set, canshu, QDate(2026, 3, 12));
    int notices = 0;
    for (const NoticeRun& run : runs) notices += run.relayout ? 1 : 0;
    EXPECT_EQ(notices, 3);  // 李四, 王五, 李四 (two lessons)
    const QString cell = doc.current.SchoolInfo.TimesliceText(Timeslice(1, 1, 1));
    // This is the exact text of the first notice. Lines are separated by CRLF, and the signature
    // uses the school's full name.
    const QString first = S("代课通知\r\n李四 老师\r\n　　因 张三 老师 生病，请假性质: 病假 "
                            "，请您代上以下课程：\r\n      初一(1) ") +
                          cell + S(" 语文 2026年3月9日\r\n共计:1节。\r\n落款第一中学\r\n日期2026年3月12日");
    const QString text = NoticeRunsText(runs);
    EXPECT_EQ(text.left(first.size()), first);
    EXPECT_TRUE(text.mid(first.size()).startsWith(S("\r\n代课通知\r\n王五 老师")));
    EXPECT_TRUE(text.endsWith(S("共计:2节。\r\n落款第一中学\r\n日期2026年3月12日")));
    EXPECT_EQ(runs[0].font, NoticeFont::kTitle);
    EXPECT_EQ(runs[1].font, NoticeFont::kData);
    EXPECT_EQ(NoticeLogFont(NoticeFont::kTitle).height, -24);
    EXPECT_EQ(NoticeLogFont(NoticeFont::kLesson).face_name, S("楷体"));
    // An empty set gives no runs at all.
    EXPECT_TRUE(BuildNoticeRuns(doc, DaikeSet(), canshu, QDate(2026, 3, 12)).isEmpty());

    // Up to 200 characters are kept whole. A longer message is cut to 200 and ends with "......".
    EXPECT_EQ(CopiedNoticeMessage(QString(200, u'字')), QString(200, u'字'));
    EXPECT_EQ(CopiedNoticeMessage(QString(201, u'字')), QString(200, u'字') + S("......"));
}

// The signature names the school by its short name, as the short name's box tells the user; a school
// without one signs with its full name.
TEST_F(DaikeListTest, ANoticeIsSignedWithTheShortNameOrElseTheFullName) {
    DaikeSet set;
    set.Add(Record(S("张三"), S("李四"), QDate(2026, 3, 9), Timeslice(1, 1, 1)));
    jgDaikeNoticeCanshu canshu;
    canshu.luokuan_sch = S("落款");
    canshu.luokuan_riqi = S("日期");
    const struct {
        const char* shortName;
        const char* signature;
    } cases[] = {{"一中", "\r\n落款一中\r\n日期"}, {"", "\r\n落款第一中学\r\n日期"}};
    for (const auto& c : cases) {
        // The short name is set before building, and the signature takes it when it is not empty.
        doc.SetSchoolJiancheng(S(c.shortName));
        const QString text = NoticeRunsText(BuildNoticeRuns(doc, set, canshu, QDate(2026, 3, 12)));
        EXPECT_TRUE(text.endsWith(S(c.signature) + S("2026年3月12日"))) << text.toStdString();
    }
}

TEST(DaikeNoticePagingTest, ThePageFollowsTheCountAndRefusesBadNumbers) {
    NoticePaging paging;
    // With no notices the page is 0 and navigation is off.
    paging.Update(0);
    EXPECT_EQ(paging.page, 0);
    EXPECT_FALSE(paging.NavigationEnabled());
    EXPECT_EQ(paging.CountText(), S(" / 0"));
    paging.Update(1);
    EXPECT_EQ(paging.page, 1);
    EXPECT_TRUE(paging.NavigationEnabled());
    EXPECT_FALSE(paging.PreviousEnabled());
    EXPECT_FALSE(paging.NextEnabled());
    paging.Update(5);
    // Goto reads the leading number and ignores spaces and the trailing text.
    paging.Goto(S(" 3页"));
    EXPECT_EQ(paging.page, 3);
    // Out of range, unreadable, or equal to the current page: the page stays 3 in every case.
    for (const char* bad : {"0", "6", "3", "abc"}) {
        paging.Goto(S(bad));
        EXPECT_EQ(paging.page, 3) << bad;
    }
    EXPECT_TRUE(paging.PreviousEnabled());
    // A larger count keeps the page. A smaller one pulls the page down to the last page.
    paging.Update(7);
    EXPECT_EQ(paging.page, 3);
    paging.Update(2);
    EXPECT_EQ(paging.page, 2);
    EXPECT_FALSE(paging.NextEnabled());
    // Previous on the first page and Next on the last page leave the page as it is.
    paging.First();
    paging.Previous();
    EXPECT_EQ(paging.page, 1);
    paging.Last();
    paging.Next();
    EXPECT_EQ(paging.PageText(), S("2"));
}

}  // namespace
}  // namespace quorvan
