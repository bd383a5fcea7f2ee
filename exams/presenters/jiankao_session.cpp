/*
 * Runs the invigilation arrangement on one worker thread and turns its state into the dialog's
 * texts. Start copies the document's tables into the context the session owns, prepares the run
 * and starts the worker. Busy, Poll, Wait and the destructor lead to Collect, which joins the
 * worker, then commits its records on the calling thread and builds the final text. The worker
 * receives only a pointer to that context; while it lives, the session reads the run state through
 * its atomics.
 */
#include "exams/presenters/jiankao_session.h"

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "platform/prompt.h"

namespace quorvan {

namespace JiankaoText {
const QString kCaption = QStringLiteral("提示");
const QString kAlreadyRunning = QStringLiteral("正在编排中....");
const QString kStartQuestion =
    QStringLiteral("编排监考表前会自动删除之前已经排好的监考表内容,且不可恢复\r\n是否继续?");
const QString kBusyClosing = QStringLiteral("电脑正在编排监考表,请稍后再操作.");
}  // namespace JiankaoText

namespace {

struct JiankaoClock {
    int64_t hours, minutes, seconds, milliseconds, microseconds;
};

JiankaoClock SplitNanoseconds(int64_t n) {
    // Each unit is the remainder below the next larger unit divided by its own size, and hours are
    // not wrapped at 24; 3723004005000 ns gives 1 h, 2 min, 3 s, 4 ms and 5 µs.
    return {n / 3600000000000LL, (n % 3600000000000LL) / 60000000000LL, (n % 60000000000LL) / 1000000000LL,
            (n % 1000000000LL) / 1000000LL, (n % 1000000LL) / 1000LL};
}

QString JiankaoProgress(const RunState& run) {
    return QString::asprintf("已完成排监考表/总考场数:%d / %d", run.done.load(), run.total.load());
}

}  // namespace

JiankaoTables LoadJiankaoTables(const DocTables& t) {
    JiankaoTables out;
    out.xiangmu_kaochang = t.Xiangmu_Kaochang;
    out.xiangmu_teacher = t.Xiangmu_Teacher;
    out.kaochang_banji = t.Kaochang_Banji;
    out.kaochang_info = t.KaochangInfo;
    out.xiangmu_info = t.XiangmuInfo;
    out.jiankao_cishu = t.Teacher_JiankaoCishu;
    out.teachers = t.TeacherInfo;
    out.subjects = t.SubjectInfo;
    out.classes = t.BanjiInfo;
    out.teacher_xuanke = t.TeacherXuanke;
    return out;
}

void CommitJiankao(CCourseDoc& doc, const QList<jgKaochang_Teacher>& records) {
    // old is a list taken before any deletion, so the deletions cannot disturb the loop; records
    // are deleted and added with 0, and one hint announces the whole replacement.
    const QList<jgKaochang_Teacher> old = doc.current.tables.Kaochang_Teacher.ItemsBySession();
    for (auto it = old.crbegin(); it != old.crend(); ++it) doc.DeleteKaochangTeacher(*it, 0);
    for (const jgKaochang_Teacher& r : records) doc.AddKaochangTeacher(r, 0);
    doc.SetModifiedFlag();
    doc.UpdateAllViews(kHintKaochangTeacherAdded);
}

QString JiankaoMonitor::Poll(RunState& run) {
    const JiankaoClock c = SplitNanoseconds(run.stopwatch.ElapsedNanoseconds());
    const QString time = QString::asprintf("已用时:%d小时%2d分钟%2d秒%3d毫秒\r\n", int(c.hours),
                                           int(c.minutes), int(c.seconds), int(c.milliseconds));
    // The progress line is rebuilt only when the worker has flagged a change, and the flag is
    // cleared in the same atomic step; after a Start it stays empty until the first change.
    if (run.changed.exchange(0) != 0) progress_ = JiankaoProgress(run);
    return time + progress_;
}

QString JiankaoMonitor::FinalText(const RunState& run) {
    const int done = run.done.load();
    const int total = run.total.load();
    // Equal counts give 100% even when both are 0; otherwise two decimals, so 3 of 8 gives 37.50%.
    const QString completion = done == total ? QStringLiteral("100%")
                                             : QString::asprintf("%2.2f%c", double(done) / total * 100, '%');
    // Unlike Poll, this reads the run's recorded elapsed time rather than the stopwatch, and adds
    // microseconds.
    const JiankaoClock c = SplitNanoseconds(run.elapsed.load());
    const QString time =
        QString::asprintf("用时:%d小时%2d分钟%2d秒%3d毫秒%3d微妙\r\n", int(c.hours), int(c.minutes),
                          int(c.seconds), int(c.milliseconds), int(c.microseconds));
    return JiankaoProgress(run) + QStringLiteral("\r\n") + QStringLiteral("\r\n排监考表完成!完成度:") +
           completion + QStringLiteral("\r\n") + time +
           QStringLiteral("\r\n\r\n以下是排监考表过程中的信息:\r\n\r\n") + run.Log();
}

JiankaoSession::JiankaoSession(CCourseDoc& doc, Prompt& prompt)
    : doc_(doc), prompt_(prompt), ctx_(std::make_unique<PaiJiankaoContext>()) {
    InitRunState(ctx_->run);
}

JiankaoSession::~JiankaoSession() {
    // Stop is requested before the join so the destructor does not wait out a full run; Collect
    // still commits whatever the run chose into the document.
    ctx_->run.stop = 1;
    if (worker_.joinable()) Collect();
}

bool JiankaoSession::Busy() {
    if (worker_.joinable() && ctx_->run.running.load() == 0) Collect();
    return worker_.joinable();
}

void JiankaoSession::Collect() {
    // The join must come first: ctx_->added is filled by the worker and is read only after the
    // worker has ended.
    worker_.join();
    CommitJiankao(doc_, ctx_->added);
    final_ = JiankaoMonitor::FinalText(ctx_->run);
}

bool JiankaoSession::Start(bool ask) {
    // Busy also collects a run that has already ended, so a finished but uncollected run is
    // committed before a new one is set up.
    if (Busy()) {
        prompt_.Message(JiankaoText::kAlreadyRunning, QString(), PromptIcon::kWarning);
        return false;
    }
    if (ask && prompt_.Question(JiankaoText::kStartQuestion, JiankaoText::kCaption, PromptButtons::kYesNo,
                                PromptIcon::kWarning) != PromptAnswer::kYes)
        return false;
    ctx_->options = options;
    ctx_->tables = LoadJiankaoTables(doc_.current.tables);
    PrepareJiankaoRun(*ctx_, seed);
    final_.reset();
    monitor_ = JiankaoMonitor();
    // The worker gets a raw pointer to the context; the session owns it and joins the worker in
    // its destructor, so the pointer outlives the thread.
    PaiJiankaoContext* ctx = ctx_.get();
    worker_ = std::thread([ctx] { ClearJiankaoBeforeArrange(*ctx); });
    return true;
}

void JiankaoSession::Stop() { ctx_->run.stop = 1; }

std::optional<QString> JiankaoSession::Poll(bool* ended) {
    if (ended != nullptr) *ended = false;
    if (worker_.joinable() && ctx_->run.running.load() != 0) return monitor_.Poll(ctx_->run);
    // Once running has dropped to 0, Busy collects the run; final_ is then handed out once and
    // cleared, so later polls give nothing.
    Busy();
    if (!final_) return std::nullopt;
    if (ended != nullptr) *ended = true;
    return std::exchange(final_, std::nullopt);
}

std::optional<QString> JiankaoSession::Wait() {
    if (worker_.joinable()) Collect();
    return std::exchange(final_, std::nullopt);
}

bool JiankaoSession::MayClose() {
    if (!Busy()) return true;
    prompt_.Message(JiankaoText::kBusyClosing, JiankaoText::kCaption, PromptIcon::kWarning);
    return false;
}

}  // namespace quorvan
