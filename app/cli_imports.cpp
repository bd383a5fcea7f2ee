// quorvan-cli import: the form's own import run on the opened timetable, its messages through the command
// line's prompt (on standard error), the timetable saved whether or not the import succeeded.

#include <functional>

#include "app/cli_run.h"
#include "app/cli_sheet_args.h"
#include "app/cli_sheets.h"
#include "document/course_doc.h"
#include "exchange/imports/banji_import.h"
#include "exchange/imports/grade_xuanke_import.h"
#include "exchange/imports/subject_import.h"
#include "exchange/imports/teacher_import.h"
#include "exchange/imports/teacher_xuanke_import.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/presenters/banzhuren_form.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "forms/basic/presenters/class_form.h"
#include "forms/basic/presenters/grade_form.h"
#include "forms/basic/presenters/jintie_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/subject_form.h"
#include "forms/basic/presenters/teacher_form.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "platform/opener.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "substitute/presenters/daike_sheets.h"

namespace {

using namespace quorvan;

// An import kind's run: true when it failed.
struct ImportKind {
    // The word that FindKind matches against the kind given on the command line.
    const char* name;
    // kAcross marks the kinds that accept the across option; ImportCommand sends the across option
    // with any other kind to the usage text.
    KindOptions options;
    std::function<bool(SheetRun&)> run;
};

// The import reads the sheet named by the second file argument and passes the across setting
// through. Import reports success, so its result is negated to fit the run's true-on-failure
// contract.
ImportKind CourseKindImport(const char* name, CourseKindSheet kind) {
    return {name, KindOptions::kAcross, [kind](SheetRun& r) {
                NullOpener opener;
                return !CourseExchange(r.doc, r.prompt, kind).Import(r.a.files[1], r.a.across, opener);
            }};
}

// The base-record imports, which tell their own result; one that adds nothing failed.
ImportKind BaseRecordKind(const char* name, int (*import)(CCourseDoc&, const QString&, Prompt&, Opener&)) {
    // The importer returns a count: below zero for a refusal and zero when nothing was added, and
    // both count as failure.
    return {name, KindOptions::kNone, [import](SheetRun& r) {
                NullOpener opener;
                // A refused sheet (-1) has said why and imported nothing, as has a run that added nothing.
                return import(r.doc, r.a.files[1], r.prompt, opener) <= 0;
            }};
}

// The table is a function-local static, so it is built once on the first call and shared by the
// lookup, the kind names and the usage. It combines entries made by CourseKindImport with the list
// below.
const std::vector<ImportKind>& ImportKinds() {
    using K = KindOptions;
    static const std::vector<ImportKind> kinds = KindsAfterCourseKinds<ImportKind>(
        CourseKindImport,
        {
            BaseRecordKind("subjects", ImportSubjectFromExcel),
            {"subjects-modify", K::kNone,
             [](SheetRun& r) {
                 // The modify imports fail only on a negative result, so a run that changed
                 // nothing still succeeds, unlike the kinds built by BaseRecordKind, where zero
                 // fails.
                 return SubjectFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0;
             }},
            BaseRecordKind("teachers", ImportTeacherFromExcel),
            {"teachers-modify", K::kNone,
             [](SheetRun& r) {
                 return TeacherFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0;
             }},
            {"grades", K::kNone,
             [](SheetRun& r) { return GradeFormPresenter(r.doc, r.prompt).Import(r.a.files[1]) < 0; }},
            BaseRecordKind("classes", ImportBanjiFromExcel),
            {"classes-modify", K::kNone,
             [](SheetRun& r) { return ClassFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
            {"rooms-modify", K::kNone,
             [](SheetRun& r) { return RoomFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
            {"allowances", K::kNone,
             [](SheetRun& r) { return JintieFormPresenter(r.doc, r.prompt).Import(r.a.files[1]) < 0; }},
            BaseRecordKind("hours", ImportGradeXuankeFromExcel),
            {"hours2", K::kNone,
             [](SheetRun& r) {
                 // "hours2" and "hours2-modify" share this importer and differ only in the flag
                 // passed here (false) and below (true).
                 return GradeXuankeForm(r.doc, r.prompt).ImportTriples(r.a.files[1], false) < 0;
             }},
            {"hours2-modify", K::kNone,
             [](SheetRun& r) {
                 return GradeXuankeForm(r.doc, r.prompt).ImportTriples(r.a.files[1], true) < 0;
             }},
            {"assignments", K::kNone,
             [](SheetRun& r) {
                 // The failure comes from the importer's return value, but the summary is shown
                 // whenever `added` is not negative. With added 5 and held 2, the message reports
                 // 5 and 2 even on a run that returned failure.
                 NullOpener opener;
                 int added = 0;
                 int held = 0;
                 const bool failed =
                     !ImportTeacherXuankeFromExcel(r.doc, r.a.files[1], r.prompt, opener, added, held);
                 if (added >= 0)
                     r.prompt.Message(QStringLiteral("导入成功:%1门选课,%2门选课已有。").arg(added).arg(held),
                                      QString());
                 return failed;
             }},
            {"assignments-num", K::kNone,
             [](SheetRun& r) { return ImportXuankeWithNum(r.doc, r.prompt, r.a.files[1]) < 0; }},
            {"assignments-rows", K::kNone,
             [](SheetRun& r) { return ImportXuankeRows(r.doc, r.prompt, r.a.files[1]) < 0; }},
            {"headteachers", K::kNone,
             [](SheetRun& r) { return BanzhurenForm(r.doc, r.prompt).Import(r.a.files[1], false) < 0; }},
            {"headteachers-modify", K::kNone,
             [](SheetRun& r) { return BanzhurenForm(r.doc, r.prompt).Import(r.a.files[1], true) < 0; }},
            {"daike", K::kNone,
             [](SheetRun& r) {
                 NullOpener opener;
                 const DaikeImportResult result = ImportDaikeSheet(r.doc, r.prompt, opener, r.a.files[1]);
                 // A sheet with any refused row counts as failed even when other rows were added,
                 // so the command exits 1 while the added rows still reach the saved file.
                 return result.added < 0 || result.refused > 0;
             }},
        });
    return kinds;
}

CliSpec ImportSpec(SheetArgs& a) { return SheetSpec(a, false, KindNames(ImportKinds())); }

}  // namespace

// The names come from the same table the command looks kinds up in, so the list always matches
// what FindKind accepts.
QStringList ImportKindNames() { return KindNames(ImportKinds()).all; }

QString ImportUsage() { return CliUsageOf(ImportSpec); }

int ImportCommand(QStringList args) {
    SheetArgs a;
    const CliSpec spec = ImportSpec(a);
    // Three positional files are taken: every run reads the sheet from files[1], and files[2] is
    // where the timetable is saved.
    if (!ParseCliArgs(spec, args, a.files, 3)) return 2;
    const ImportKind* kind = FindKind(ImportKinds(), a.kind);
    if (!kind || (a.across && kind->options != KindOptions::kAcross)) return CliUsage(spec);
    // The save target is checked before the timetable is opened, so a bad target does no work.
    if (const QString refused = CheckSaveTarget(a.files[2]); !refused.isEmpty()) {
        WriteSheetLine(stderr, refused);
        return 1;
    }
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    if (!OpenSheetFile(doc, a, prompt)) return 1;
    SheetRun run{doc, prompt, a, {}};
    // The timetable is saved whether or not the run failed, so a partial import still reaches the
    // output. A save failure returns 1 at once; otherwise the exit status reflects the import.
    const bool failed = kind->run(run);
    const QString saved = SaveCourseFileAs(doc, a.files[2], prompt);
    if (!saved.isEmpty()) {
        WriteSheetLine(stderr, saved);
        return 1;
    }
    return failed ? 1 : 0;
}
