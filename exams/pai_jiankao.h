#pragma once
// The invigilation arrangement: chooses the invigilators of every room of every exam item from the
// item's teachers, at most one room per teacher and session, never beyond a teacher's maximum and never
// where the chosen exclusion rule forbids. Up to three phases of preference run in turn (teachers of
// the item's subject in a grade seated in the room, teachers of the subject, any teacher of the item);
// within a phase the rooms with the fewest admissible candidates per invigilator still needed go first
// and a room's candidates are tried in random order.
//
// The engine works on a private copy of the tables it reads (`JiankaoTables`), so it may run on a
// worker thread while the document stays with the user-interface thread. It builds its own
// invigilation table from empty and lists the records in the order it chose them; the caller replaces
// the document's table with them once the run has ended (see `CommitJiankao`).

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "model/banji_info_set.h"
#include "model/kaochang_banji_table.h"
#include "model/kaochang_info_table.h"
#include "model/kaochang_teacher_table.h"
#include "model/subject_info_table.h"
#include "model/teacher_info_table.h"
#include "model/teacher_jiankao_cishu_table.h"
#include "model/teacher_xuanke_table.h"
#include "model/xiangmu_info_table.h"
#include "model/xiangmu_kaochang_table.h"
#include "model/xiangmu_teacher_table.h"
#include "platform/engine_random.h"
#include "platform/run_state.h"

namespace quorvan {

// What the arrangement reads: copies of the document's tables, taken before the run.
struct JiankaoTables {
    XiangmuKaochangTable xiangmu_kaochang;
    XiangmuTeacherTable xiangmu_teacher;
    KaochangBanjiTable kaochang_banji;
    KaochangInfoTable kaochang_info;
    XiangmuInfoTable xiangmu_info;
    TeacherJiankaoCishuTable jiankao_cishu;
    TeacherInfoTable teachers;
    SubjectInfoTable subjects;
    BanjiInfoSet classes;
    TeacherXuankeTable teacher_xuanke;
};

// The six options, as the dialog's controls give them; exactly one of the three rules is 1.
struct PaiJiankaoOptions {
    int classes_rule = 1;        // exclude teachers of the subject in a class seated in the room
    int grade_subject_pref = 1;  // run phase 1
    int subject_pref = 1;        // run phase 2
    int grades_rule = 0;         // exclude teachers of the subject in a grade seated in the room
    int subject_rule = 0;        // exclude teachers of the subject anywhere
    int fast_mode = 1;           // order the rooms once per phase
};

// One room of one item still to be staffed.
struct jgPaiJiankao_data {
    QString changci;
    QString xiangmu;
    QString kaochang;
    QString reserved;  // always empty
    int need = 0;      // invigilators still to be found
    double ratio = 0.0;
};

struct TEACHER_INT {
    QString teacher;
    int key = 0;
};

struct PaiJiankaoContext {
    JiankaoTables tables;
    PaiJiankaoOptions options;
    RunState run;
    EngineRandom random;
    // The invigilation table the run builds, starting empty, and its records in the order added.
    KaochangTeacherTable jiankao;
    QList<jgKaochang_Teacher> added;
    // Number of admission tests made by the run (written by the worker, read after it ended).
    int64_t can_invigilate_calls = 0;
};

// Before a run, on the caller's thread: restarts the stopwatch, sets running and changed, clears stop,
// total and done (the log stays until the run empties it), empties the run's records and seeds the
// generator from the seed when given, else from the system's entropy. Tables and options stay.
void PrepareJiankaoRun(PaiJiankaoContext& ctx, std::optional<uint32_t> seed);

jgPaiJiankao_data& InitPaiJiankaoData(jgPaiJiankao_data& data);

// The run: empties the log, arranges, appends the closing line, writes elapsed, then clears running.
// Always 1.
int ClearJiankaoBeforeArrange(PaiJiankaoContext& ctx);
// Builds the work list and runs the phases: 1 when all ran, 0 when stopped.
int ArrangeJiankao(PaiJiankaoContext& ctx);
// Number of the item's teachers admitted to the room now.
int CountJiankaoCandidates(const jgPaiJiankao_data& w, PaiJiankaoContext& ctx);
// Chooses and adds the invigilators of one room in one phase; 1 when the room has all it needs, else
// 0 with `w.need` reduced by the number added.
int ChooseJiankaoTeachers(PaiJiankaoContext& ctx, jgPaiJiankao_data& w, int phase);
// The admission test: free in the session, below the maximum, not excluded by the rule.
int CanInvigilate(const jgKaochang_Teacher& c, PaiJiankaoContext& ctx);
jgKaochang_Teacher AddJiankaoRecord(PaiJiankaoContext& ctx, const jgKaochang_Teacher& c);

// The rules: 0 when the teacher is to be excluded, else 1. A teacher, item, subject or room that
// cannot be found lets the teacher pass.
int TeachesSubjectInRoomClasses(const QString& teacher, const JiankaoTables& t, const QString& xiangmu,
                                const QString& kaochang);
int TeachesSubjectInRoomGrades(const QString& teacher, const JiankaoTables& t, const QString& xiangmu,
                               const QString& kaochang);
int TeachesExamSubject(const QString& teacher, const JiankaoTables& t, const QString& xiangmu);
// 0 when the teacher has a maximum and has reached it in `jiankao`, else 1.
int BelowJiankaoMax(const JiankaoTables& t, const KaochangTeacherTable& jiankao, const QString& teacher);

}  // namespace quorvan
