// The arrangement run as the dialog drives it: a worker over a copy, the commit on the caller's thread
// with one hint, the monitor texts, the refusals; and the rules held on a sample examination.

#include "exams/presenters/jiankao_session.h"

#include <gtest/gtest.h>

#include <QSet>
#include <chrono>
#include <thread>

#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"
#include "tools/sample_school/sample_exam.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Each test gets a medium sample school with seed 3 and a sample examination with seed 5, a
// scripted prompt and a record of every hint the document sends.
class JiankaoSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillSampleSchool(doc, SampleSize::kMedium, 3);
        FillSampleExam(doc, SampleExamSize{4, 10, 2}, 5);
        // Cleared after filling, so a later IsModified shows only what the arrangement committed.
        doc.SetModifiedFlag(false);
        // Keeps hints in arrival order, so a test can compare the whole sequence, such as exactly
        // one 218.
        doc.AddObserver([this](int hint, const void*) { hints.push_back(hint); });
    }
    QList<jgKaochang_Teacher> Records() const { return doc.current.tables.Kaochang_Teacher.ItemsBySession(); }

    CCourseDoc doc;
    // The default answer is yes, so Start gets past its question unless a test queues another
    // answer.
    ScriptedPrompt prompt{PromptAnswer::kYes};
    std::vector<int> hints;
};

TEST_F(JiankaoSessionTest, RunCommitsOnceAndHoldsTheRules) {
    // A record naming teacher "nobody". It must be gone after the run, so the commit replaces the
    // earlier records rather than adding to them.
    const jgKaochang_Teacher stale{Q("001"), Q("001"), Q("001"), Q("nobody")};
    doc.AddKaochangTeacher(stale, 0);
    // Drops the hint raised by adding the stale record, leaving only the hints of the run.
    hints.clear();
    JiankaoSession session(doc, prompt);
    // A fixed seed, so the second run below can be compared with this one.
    session.seed = 11;
    ASSERT_TRUE(session.Start());
    EXPECT_EQ(prompt.Calls().back().text, JiankaoText::kStartQuestion);
    EXPECT_EQ(prompt.Calls().back().caption, Q("提示"));
    // Wait returns the final text once the worker ends. By then the commit has run on this thread
    // and sent exactly one hint.
    const std::optional<QString> text = session.Wait();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(hints, std::vector<int>{218});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.current.tables.Kaochang_Teacher.ItemsBySession().contains(stale));

    const DocTables& t = doc.current.tables;
    const PaiJiankaoContext& ctx = session.Context();
    QSet<QString> busy;
    // The key "session|teacher" catches a teacher placed twice in one session. Each chosen teacher
    // must also give 1 from TeachesSubjectInRoomClasses for the item and room.
    for (const jgKaochang_Teacher& r : Records()) {
        EXPECT_FALSE(busy.contains(r.changci + u'|' + r.teacher)) << r.teacher.toStdString();
        busy.insert(r.changci + u'|' + r.teacher);
        EXPECT_EQ(TeachesSubjectInRoomClasses(r.teacher, ctx.tables, r.xiangmu, r.kaochang), 1);
    }
    for (const jgTeacherJiankaoCishu& limit : t.Teacher_JiankaoCishu.Items())
        EXPECT_LE(CountKaochangTeacherOfTeacher(t.Kaochang_Teacher, limit.teacher), limit.zuiduo_num);
    // A room left short has no admissible teacher left.
    PaiJiankaoContext check;
    // This context is built from the committed tables and records, so candidates are counted
    // against what the run chose.
    check.tables = LoadJiankaoTables(t);
    check.jiankao = t.Kaochang_Teacher;
    int shortRooms = 0;
    for (const jgXiangmu_Kaochang& need : t.Xiangmu_Kaochang.ItemsByItem()) {
        int have = 0;
        for (const jgKaochang_Teacher& r : Records())
            have += r.kaochang == need.kaochang && r.xiangmu == need.xiangmu ? 1 : 0;
        EXPECT_LE(have, need.teacher_num);
        if (have == need.teacher_num) continue;
        ++shortRooms;
        // The work item asks for the missing count, teacher_num minus have. For example, 2 needed
        // and 1 placed asks for 1 more, and no candidate may remain.
        const jgPaiJiankao_data w{
            need.changci, need.xiangmu, need.kaochang, QString(), need.teacher_num - have, 0};
        EXPECT_EQ(CountJiankaoCandidates(w, check), 0);
    }
    // done counts only fully staffed rooms. With 10 needs and 2 rooms short, done must be 8.
    EXPECT_EQ(session.Context().run.done.load(), t.Xiangmu_Kaochang.Count() - shortRooms);

    // The same seed repeats the run.
    const QList<jgKaochang_Teacher> first = session.Context().added;
    ASSERT_TRUE(session.Start(false));
    session.Wait();
    // Running again with the same seed reproduces the same added records, in the same order.
    EXPECT_EQ(session.Context().added, first);
}

TEST_F(JiankaoSessionTest, RefusalsAndDeclinedStartChangeNothing) {
    const jgKaochang_Teacher kept{Q("001"), Q("001"), Q("001"), Q("T")};
    doc.AddKaochangTeacher(kept, 0);
    hints.clear();
    JiankaoSession session(doc, prompt);
    session.Stop();  // before a run: nothing visible
    // The queued no answers the start question, so Start returns false and the kept record stays
    // untouched.
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(session.Start());
    EXPECT_EQ(Records(), QList<jgKaochang_Teacher>{kept});
    EXPECT_TRUE(session.MayClose());
    // With no run there is no text to poll.
    EXPECT_FALSE(session.Poll().has_value());

    session.options.fast_mode = 0;
    ASSERT_TRUE(session.Start(false));
    // Start resets the stop flag, so an earlier Stop does not end this run at once.
    EXPECT_EQ(session.Context().run.stop.load(), 0);  // Start cleared the early Stop
    // These checks only run while the worker is still going, because the run may already have
    // finished.
    if (session.Busy()) {
        EXPECT_FALSE(session.Start(false));
        EXPECT_EQ(prompt.Texts().back(), Q("正在编排中...."));
        EXPECT_FALSE(session.MayClose());
        EXPECT_EQ(prompt.Texts().back(), Q("电脑正在编排监考表,请稍后再操作."));
        EXPECT_EQ(prompt.Calls().back().caption, Q("提示"));
    }
    session.Stop();
    bool ended = false;
    std::optional<QString> text;
    // Polls every 5 ms until ended is set. text keeps the last poll's result, which must carry the
    // completion line.
    while (!ended) {
        text = session.Poll(&ended);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(text->endsWith(Q("\r\n已经完成编排排监考表..\r\n")));
    EXPECT_EQ(hints, std::vector<int>{218});
    EXPECT_FALSE(Records().contains(kept));
    // Stopped early, the run still sends one hint and commits exactly the records it had added.
    EXPECT_EQ(Records().size(), session.Context().added.size());  // a stopped run commits what it chose
    EXPECT_TRUE(session.MayClose());
}

TEST(JiankaoMonitor, TextsOfTheLogBox) {
    RunState run;
    InitRunState(run);
    run.total = 4;
    run.done = 3;
    run.changed = 1;
    // The value is in nanoseconds: 3723 s is 1 h 2 min 3 s, giving 3723×10⁹, plus 4,005,006 ns.
    // The final 6 ns do not appear in the text.
    run.elapsed = 3723004005006LL;  // 1 h 2 min 3 s 4 ms 5 µs
    run.AppendLog(Q("日志\r\n"));
    // 3 of 4 rooms gives 75.00%, with two decimals. The elapsed line follows, and the log comes
    // last, after its own heading.
    EXPECT_EQ(JiankaoMonitor::FinalText(run),
              Q("已完成排监考表/总考场数:3 / 4\r\n\r\n排监考表完成!完成度:75.00%\r\n"
                "用时:1小时 2分钟 3秒  4毫秒  5微妙\r\n\r\n\r\n以下是排监考表过程中的信息:\r\n\r\n日志\r\n"));
    run.done = 0;
    run.total = 0;
    // With zero rooms the completion reads 100%, without decimals.
    EXPECT_TRUE(JiankaoMonitor::FinalText(run).contains(Q("完成度:100%\r\n")));

    JiankaoMonitor monitor;
    run.changed = 1;
    // Poll formats a new text only while changed is set, and clears the flag as it does.
    const QString first = monitor.Poll(run);
    EXPECT_TRUE(first.startsWith(Q("已用时:0小时 ")));
    EXPECT_TRUE(first.endsWith(Q("\r\n已完成排监考表/总考场数:0 / 0")));
    EXPECT_EQ(run.changed.load(), 0);
    run.done = 5;  // not reformatted until the changed flag is set again
    // With changed cleared, Poll keeps the previous text, so done = 5 is not shown.
    EXPECT_TRUE(monitor.Poll(run).endsWith(Q("0 / 0")));
}

}  // namespace
}  // namespace quorvan
