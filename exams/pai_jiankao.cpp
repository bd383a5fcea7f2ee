/*
 * Arranges invigilators into the run's own table ctx.jiankao. ArrangeJiankao turns every item–room
 * record into a work entry and sends the work list through up to three phases. Each phase repeats
 * passes that rate the rooms, staff the scarcest first and hand rooms left short, with their
 * remaining need, to the next phase. Every admission goes through CanInvigilate against
 * ctx.jiankao, which grows as teachers are added, so each choice narrows the later ones.
 */
#include "exams/pai_jiankao.h"

#include <random>
#include <utility>

#include "model/code_texts.h"

namespace quorvan {

namespace {

const QString kLogStart = QStringLiteral("排监考表开始.\r\n");
const QString kLogDeleting = QStringLiteral("删除原有的监考表数据.\r\n");
const QString kLogPreparing = QStringLiteral("正在准备数据....\r\n");
const QString kLogPrepared = QStringLiteral("数据准备结束....\r\n");
const QString kLogFinished = QStringLiteral("\r\n已经完成编排排监考表..\r\n");

QString RoomsToArrangeLine(int total) { return QStringLiteral("总共要安排 %1 间考场..\r\n").arg(total); }

// Logged only by phase 3, with the item and room names and the needed and added counts.
QString ShortRoomLine(const QString& item, const QString& room, int need, int added) {
    return item + QStringLiteral("  ") + room + QStringLiteral("  没有安排完成:") +
           QStringLiteral("应该有%1为监考教师,只安排了%2为教师\r\n").arg(need).arg(added);
}

// The subject id of the item when the item exists and its subject is a subject of the table; empty
// otherwise (then the rules let every teacher pass).
QString JiankaoItemSubject(const JiankaoTables& t, const QString& xiangmu) {
    if (FindXiangmuInfoById(t.xiangmu_info, xiangmu) < 0) return {};
    const QString subject = GetXiangmuInfoById(t.xiangmu_info, xiangmu).subject;
    if (subject.isEmpty() || t.subjects.FindById(subject) < 0) return {};
    return t.subjects.GetById(subject).id;
}

// The first three conditions every room rule shares: teacher, item with subject, and room with at
// least one class. Gives the subject id, or empty when the rule lets the teacher pass.
QString JiankaoRuleSubject(const QString& teacher, const JiankaoTables& t, const QString& xiangmu,
                           const QString& kaochang) {
    if (t.teachers.FindById(teacher) < 0) return {};
    const QString subject = JiankaoItemSubject(t, xiangmu);
    if (subject.isEmpty()) return {};
    if (FindKaochangInfoById(t.kaochang_info, kaochang) < 0) return {};
    if (FindKaochangBanjiRoomFirst(t.kaochang_banji, kaochang) < 0) return {};
    return subject;
}

// Calls `visit` with the class id of every entry of the room, in the room order; stops at true.
template <class Visit>
bool AnyRoomClass(const KaochangBanjiTable& t, const QString& kaochang, Visit visit) {
    const int first = FindKaochangBanjiRoomFirst(t, kaochang);
    if (first < 0) return false;
    const int last = FindKaochangBanjiRoomLast(t, kaochang);
    const QList<jgKaochang_Banji>& rows = t.ItemsByRoom();
    for (int i = first; i <= last; ++i) {
        if (visit(rows[i].banji)) return true;
    }
    return false;
}

// A phase filter applied on top of CanInvigilate when choosing. Phase 1 wants a teacher who
// matches the subject through some class seated in the room. Phase 2 wants a room with a seated
// class and any assignment of the teacher with the subject. Every other phase admits all.
bool PhaseAdmits(const PaiJiankaoContext& ctx, int phase, const QString& teacher, const QString& kaochang,
                 const QString& subject) {
    const JiankaoTables& t = ctx.tables;
    if (phase == 1) {
        return AnyRoomClass(t.kaochang_banji, kaochang, [&](const QString& banji) {
            return t.teacher_xuanke.ContainsMatch(teacher, BanjiTextById(banji, t.classes), subject,
                                                  t.classes);
        });
    }
    if (phase == 2) {
        return FindKaochangBanjiRoomFirst(t.kaochang_banji, kaochang) >= 0 &&
               t.teacher_xuanke.TeacherHasAssignmentWith(teacher, subject);
    }
    return true;
}

// One pass of a phase: 0 when the run was stopped, else 1.
int RunJiankaoPass(PaiJiankaoContext& ctx, QList<jgPaiJiankao_data>& work, QList<jgPaiJiankao_data>& failed,
                   int phase) {
    for (jgPaiJiankao_data& w : work) {
        const int count = CountJiankaoCandidates(w, ctx);
        // Candidates per invigilator still needed: e.g. 3 candidates for a need of 2 gives 1.5.
        // With a need of 0 the bare count is used.
        w.ratio = w.need > 0 ? static_cast<double>(count) / w.need : count;
        if (ctx.run.StopRequested()) return 0;
    }
    // Exchange sort into descending ratio, so the last entry is the scarcest room; the sort is not
    // stable, so equal ratios may change places.
    for (int i = 0; i < work.size(); ++i) {
        for (int j = i + 1; j < work.size(); ++j) {
            if (work[j].ratio > work[i].ratio) std::swap(work[i], work[j]);
        }
    }
    if (ctx.run.StopRequested()) return 0;
    // Rooms are taken from the end, lowest ratio first: with ratios 2.0, 1.5, 0.5, the 0.5 room is
    // staffed first. Each room leaves the work list either way; a room left short goes to `failed`
    // with its reduced need. Only fully staffed rooms count as done.
    for (int j = static_cast<int>(work.size()) - 1; j >= 0; --j) {
        jgPaiJiankao_data copy = work[j];
        if (ChooseJiankaoTeachers(ctx, copy, phase) == 1) {
            ctx.run.AddDone(1);
        } else {
            failed.append(copy);
        }
        work.removeAt(j);
        if (ctx.run.StopRequested()) return 0;
        // Without fast mode a pass staffs one room and returns, so the next pass recounts every
        // ratio against the teachers just added.
        if (ctx.options.fast_mode == 0) break;
    }
    return 1;
}

// Passes of one phase until the work list is empty: 0 when stopped.
int RunJiankaoPhase(PaiJiankaoContext& ctx, QList<jgPaiJiankao_data>& work, QList<jgPaiJiankao_data>& failed,
                    int phase) {
    while (!work.isEmpty()) {
        if (RunJiankaoPass(ctx, work, failed, phase) == 0) return 0;
    }
    return 1;
}

}  // namespace

void PrepareJiankaoRun(PaiJiankaoContext& ctx, std::optional<uint32_t> seed) {
    StartRunState(ctx.run);
    ctx.random.Seed(seed ? *seed : std::random_device{}());
    ctx.jiankao.Clear();
    ctx.added.clear();
    ctx.can_invigilate_calls = 0;
}

jgPaiJiankao_data& InitPaiJiankaoData(jgPaiJiankao_data& data) {
    data = jgPaiJiankao_data{};
    return data;
}

int ClearJiankaoBeforeArrange(PaiJiankaoContext& ctx) {
    RunState& run = ctx.run;
    run.running = 1;
    run.ClearLog();
    run.AppendLog(kLogStart);
    run.AppendLog(kLogDeleting);
    // The run starts from an empty invigilation table; the caller's commit deletes the document's.
    ctx.jiankao.Clear();
    ctx.added.clear();
    // The result of ArrangeJiankao is not used: a stopped run still gets the closing line and the
    // elapsed time, and still returns 1.
    ArrangeJiankao(ctx);
    run.AppendLog(kLogFinished);
    // Nanoseconds on the stopwatch that PrepareJiankaoRun restarted.
    run.elapsed.store(run.stopwatch.ElapsedNanoseconds());
    run.running.store(0);
    return 1;
}

int ArrangeJiankao(PaiJiankaoContext& ctx) {
    RunState& run = ctx.run;
    run.AppendLog(kLogPreparing);
    QList<jgPaiJiankao_data> all;
    // One work entry per item–room record, in item order, needing that record's teacher count.
    for (const jgXiangmu_Kaochang& r : ctx.tables.xiangmu_kaochang.ItemsByItem()) {
        jgPaiJiankao_data w;
        w.changci = r.changci;
        w.xiangmu = r.xiangmu;
        w.kaochang = r.kaochang;
        w.need = r.teacher_num;
        all.append(w);
    }
    run.AppendLog(kLogPrepared);
    run.total = static_cast<int>(all.size());
    run.AppendLog(RoomsToArrangeLine(static_cast<int>(all.size())));

    const PaiJiankaoOptions& o = ctx.options;
    QList<jgPaiJiankao_data> work = all;
    QList<jgPaiJiankao_data> failed;
    if (o.grade_subject_pref != 0 && !work.isEmpty()) {
        if (RunJiankaoPhase(ctx, work, failed, 1) == 0) return 0;
    }
    // Phase 2 takes the rooms phase 1 left short, or all rooms when phase 1 is off; std::exchange
    // also empties `failed`, so it collects only this phase's shortfalls.
    if (o.subject_pref != 0) {
        if (o.grade_subject_pref != 0) {
            work = std::exchange(failed, {});
        } else {
            work = all;
        }
        if (RunJiankaoPhase(ctx, work, failed, 2) == 0) return 0;
    }
    // Phase 3 takes the shortfalls of the last phase that ran, or every room when neither
    // preference is on; the shortfalls of phase 3 stay in the local `failed` and are dropped.
    if (o.grade_subject_pref != 0 || o.subject_pref != 0) {
        work = std::exchange(failed, {});
    } else {
        work = all;
    }
    if (RunJiankaoPhase(ctx, work, failed, 3) == 0) return 0;
    return 1;
}

// Uses the full admission test whatever the phase, so a ratio reflects the current table rather
// than the phase's preference; each test also raises can_invigilate_calls.
int CountJiankaoCandidates(const jgPaiJiankao_data& w, PaiJiankaoContext& ctx) {
    const XiangmuTeacherTable& teachers = ctx.tables.xiangmu_teacher;
    const int first = FindXiangmuTeacherItemFirst(teachers, w.xiangmu);
    if (first < 0) return 0;
    const int last = FindXiangmuTeacherItemLast(teachers, w.xiangmu);
    jgKaochang_Teacher c{w.changci, w.kaochang, w.xiangmu, QString()};
    int count = 0;
    for (int i = first; i <= last; ++i) {
        c.teacher = teachers.ItemsByItem()[i].teacher;
        if (CanInvigilate(c, ctx) == 1) ++count;
    }
    return count;
}

int ChooseJiankaoTeachers(PaiJiankaoContext& ctx, jgPaiJiankao_data& w, int phase) {
    const JiankaoTables& t = ctx.tables;
    jgKaochang_Teacher c{w.changci, w.kaochang, w.xiangmu, QString()};
    ctx.random.Next();  // the first draw of every room is not used
    const QString subject = GetXiangmuInfoById(t.xiangmu_info, w.xiangmu).subject;

    QList<TEACHER_INT> candidates;
    const int first = FindXiangmuTeacherItemFirst(t.xiangmu_teacher, w.xiangmu);
    if (first >= 0) {
        const int last = FindXiangmuTeacherItemLast(t.xiangmu_teacher, w.xiangmu);
        for (int i = first; i <= last; ++i) {
            const QString& teacher = t.xiangmu_teacher.ItemsByItem()[i].teacher;
            // A key is drawn for every teacher of the item before the phase filter runs, so the
            // number of draws per room depends only on how many teachers the item has.
            const int key = ctx.random.Next();
            if (PhaseAdmits(ctx, phase, teacher, w.kaochang, subject))
                candidates.append(TEACHER_INT{teacher, key});
        }
    }
    for (int i = 0; i < candidates.size(); ++i) {
        for (int j = i + 1; j < candidates.size(); ++j) {
            if (candidates[i].key < candidates[j].key) std::swap(candidates[i], candidates[j]);
        }
    }

    int added = 0;
    // Each accepted teacher is added at once, so a teacher listed twice for the item is refused
    // the second time as busy in that session.
    for (const TEACHER_INT& candidate : candidates) {
        if (added >= w.need) break;
        c.teacher = candidate.teacher;
        if (CanInvigilate(c, ctx) == 1) {
            AddJiankaoRecord(ctx, c);
            ++added;
        }
    }
    // A need of 0 returns 1 without adding anyone.
    if (added >= w.need) return 1;
    // Phases 1 and 2 leave their shortfalls unlogged, because the room moves on to a later phase.
    if (phase != 1 && phase != 2) {
        const QString item = GetXiangmuInfoById(t.xiangmu_info, w.xiangmu).name;
        const QString room = GetKaochangInfoById(t.kaochang_info, w.kaochang).name;
        ctx.run.AppendLog(ShortRoomLine(item, room, w.need, added));
    }
    // The remaining need travels with the room: e.g. a need of 3 with 1 added leaves 2 for the
    // next phase.
    w.need -= added;
    return 0;
}

// The session check comes first, then the maximum, then every rule whose option is nonzero; all
// enabled rules are applied, not only one.
int CanInvigilate(const jgKaochang_Teacher& c, PaiJiankaoContext& ctx) {
    ++ctx.can_invigilate_calls;
    const JiankaoTables& t = ctx.tables;
    if (IsTeacherBusyInSession(ctx.jiankao, c.changci, c.teacher)) return 0;
    if (BelowJiankaoMax(t, ctx.jiankao, c.teacher) == 0) return 0;
    const PaiJiankaoOptions& o = ctx.options;
    if (o.classes_rule != 0 && TeachesSubjectInRoomClasses(c.teacher, t, c.xiangmu, c.kaochang) == 0)
        return 0;
    if (o.grades_rule != 0 && TeachesSubjectInRoomGrades(c.teacher, t, c.xiangmu, c.kaochang) == 0) return 0;
    if (o.subject_rule != 0 && TeachesExamSubject(c.teacher, t, c.xiangmu) == 0) return 0;
    return 1;
}

// Adding to ctx.jiankao makes the teacher busy in that session and counts toward the maximum in
// later tests; `added` keeps the order of choice.
jgKaochang_Teacher AddJiankaoRecord(PaiJiankaoContext& ctx, const jgKaochang_Teacher& c) {
    AddKaochangTeacher(ctx.jiankao, c);
    ctx.added.append(c);
    return c;
}

// Returns 0 when the teacher has a teacher_xuanke entry for the subject in any nonempty class
// seated in the room.
int TeachesSubjectInRoomClasses(const QString& teacher, const JiankaoTables& t, const QString& xiangmu,
                                const QString& kaochang) {
    const QString subject = JiankaoRuleSubject(teacher, t, xiangmu, kaochang);
    if (subject.isEmpty()) return 1;
    const bool teaches = AnyRoomClass(t.kaochang_banji, kaochang, [&](const QString& banji) {
        return !banji.isEmpty() && t.teacher_xuanke.Find(teacher, banji, subject) >= 0;
    });
    return teaches ? 0 : 1;
}

// Works like the class rule, but matches through the text of each seated class with ContainsMatch.
int TeachesSubjectInRoomGrades(const QString& teacher, const JiankaoTables& t, const QString& xiangmu,
                               const QString& kaochang) {
    const QString subject = JiankaoRuleSubject(teacher, t, xiangmu, kaochang);
    if (subject.isEmpty()) return 1;
    const bool teaches = AnyRoomClass(t.kaochang_banji, kaochang, [&](const QString& banji) {
        return t.teacher_xuanke.ContainsMatch(teacher, BanjiTextById(banji, t.classes), subject, t.classes);
    });
    return teaches ? 0 : 1;
}

// Returns 0 when the teacher has any assignment with the item's subject.
int TeachesExamSubject(const QString& teacher, const JiankaoTables& t, const QString& xiangmu) {
    if (t.teachers.FindById(teacher) < 0) return 1;
    const QString subject = JiankaoItemSubject(t, xiangmu);
    if (subject.isEmpty()) return 1;
    return t.teacher_xuanke.TeacherHasAssignmentWith(teacher, subject) ? 0 : 1;
}

int BelowJiankaoMax(const JiankaoTables& t, const KaochangTeacherTable& jiankao, const QString& teacher) {
    const int index = t.jiankao_cishu.Find(teacher);
    if (index < 0) return 1;
    // A teacher with no maximum entry has no limit. With a maximum of 2, two records already give
    // 0, and a maximum of 0 always excludes.
    return CountKaochangTeacherOfTeacher(jiankao, teacher) >= t.jiankao_cishu.GetAt(index).zuiduo_num ? 0 : 1;
}

}  // namespace quorvan
