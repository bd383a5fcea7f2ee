// quorvan-cli export: the form's own export run on the opened timetable, its messages through the command
// line's prompt (on standard error); the timetables of the print workbench into workbooks or web pages.

#include <algorithm>
#include <functional>
#include <optional>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "app/cli_sheet_args.h"
#include "app/cli_sheets.h"
#include "document/course_doc.h"
#include "exams/presenters/kaochang_teacher_form.h"
#include "export/html_export.h"
#include "export/master_tables.h"
#include "export/timetable_files.h"
#include "forms/assignment/presenters/assignment_exchange.h"
#include "forms/assignment/presenters/assignment_lists.h"
#include "forms/assignment/presenters/banzhuren_form.h"
#include "forms/assignment/presenters/grade_xuanke_form.h"
#include "forms/basic/presenters/class_form.h"
#include "forms/basic/presenters/grade_form.h"
#include "forms/basic/presenters/jintie_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/school_form.h"
#include "forms/basic/presenters/subject_form.h"
#include "forms/basic/presenters/teacher_form.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "model/appearance_settings.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/stderr_prompt.h"
#include "print/layout/text_measurer.h"
#include "sheet/sheet_export.h"
#include "storage/file_road.h"
#include "substitute/presenters/daike_sheets.h"

namespace {

using namespace quorvan;

// Only these three words name an owner; anything else, including no word, gives nullopt.
std::optional<TimetableOwner> OwnerOf(const QString& what) {
    if (what == QLatin1String("class")) return TimetableOwner::kClass;
    if (what == QLatin1String("teacher")) return TimetableOwner::kTeacher;
    if (what == QLatin1String("room")) return TimetableOwner::kRoom;
    return std::nullopt;
}

// One export kind: its name on the command line, which of the kind-specific options it accepts,
// and the builder that makes its sheet from the run.
struct ExportKind {
    const char* name;
    KindOptions options;
    std::function<SheetModel(SheetRun&)> build;
};

// A kind's own options given where it takes none make the arguments bad.
bool OptionsFit(const SheetArgs& a, KindOptions options) {
    if (a.across && options != KindOptions::kAcross) return false;
    return !((a.shortNames || a.noTeacherRows) && options != KindOptions::kMaster);
}

ExportKind CourseKindExport(const char* name, CourseKindSheet kind) {
    return {name, KindOptions::kAcross,
            [kind](SheetRun& r) { return CourseExchange(r.doc, r.prompt, kind).ExportSheet(r.a.across); }};
}

// Teacher rows are included unless --no-teacher-rows was given.
MasterTableOptions MasterOptions(const SheetArgs& a) { return {a.shortNames, !a.noTeacherRows}; }

// Built once on first use and returned by reference, so the builders are shared by every call.
const std::vector<ExportKind>& ExportKinds() {
    using K = KindOptions;
    static const std::vector<ExportKind> kinds = KindsAfterCourseKinds<ExportKind>(
        CourseKindExport,
        {
            {"master-across", K::kMaster,
             [](SheetRun& r) { return ClassMasterAcross(r.doc, MasterOptions(r.a)); }},
            {"master-down", K::kMaster,
             [](SheetRun& r) { return ClassMasterDown(r.doc, MasterOptions(r.a)); }},
            {"affairs-log", K::kMaster,
             [](SheetRun& r) { return SchoolAffairsLog(r.doc, MasterOptions(r.a)); }},
            {"teacher-master", K::kMaster,
             [](SheetRun& r) {
                 // Every teacher, as the workbench lists them all.
                 QStringList teachers;
                 // Teachers are listed in ById's order.
                 for (const jgTeacherInfo& t : r.doc.current.tables.TeacherInfo.ById()) teachers << t.id;
                 return TeacherMaster(r.doc, MasterOptions(r.a), teachers);
             }},
            {"weekdays", K::kNone,
             [](SheetRun& r) {
                 // InitialUpdate is called before the weekdays are exported.
                 SchoolFormPresenter school(r.doc, r.prompt);
                 school.InitialUpdate();
                 return school.ExportWeekdays();
             }},
            {"subjects", K::kNone,
             [](SheetRun& r) { return SubjectFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"teachers", K::kNone,
             [](SheetRun& r) { return TeacherFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"grades", K::kNone,
             [](SheetRun& r) { return GradeFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"classes", K::kNone,
             [](SheetRun& r) { return ClassFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"rooms", K::kNone, [](SheetRun& r) { return RoomFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"allowances", K::kNone,
             [](SheetRun& r) { return JintieFormPresenter(r.doc, r.prompt).ExportSheet(); }},
            {"hours", K::kNone,
             [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ExportSheet(false); }},
            {"hours2", K::kNone,
             [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ExportSheet(true); }},
            {"assignments", K::kNone, [](SheetRun& r) { return ExportXuankeGrid(r.doc, false); }},
            {"assignments-num", K::kNone, [](SheetRun& r) { return ExportXuankeGrid(r.doc, true); }},
            {"assignments-rows", K::kNone, [](SheetRun& r) { return ExportXuankeRows(r.doc); }},
            {"assignments-teachers", K::kNone, [](SheetRun& r) { return ExportTeacherXuanke(r.doc); }},
            {"workload", K::kNone, [](SheetRun& r) { return ExportGongzuoliang(r.doc); }},
            {"unassigned", K::kNone,
             [](SheetRun& r) {
                 UnassignedList list(r.doc, r.prompt);
                 // The list is filled, with true, before its sheet is exported.
                 list.Fill(true);
                 return list.ExportSheet();
             }},
            {"headteachers", K::kNone,
             [](SheetRun& r) { return BanzhurenForm(r.doc, r.prompt).ExportSheet(); }},
            {"daike", K::kNone,
             [](SheetRun& r) {
                 // Every record listed.
                 return BuildDaikeSheet(static_cast<DaikeLayout>(r.a.layout), r.doc,
                                        r.doc.current.tables.Daike, r.a.tongji);
             }},
            {"jiankao", K::kNone,
             [](SheetRun& r) {
                 // A non-empty refusal is handed back through run.refused with an empty sheet;
                 // ExportCommand then prints it and writes no file.
                 const KaochangTeacherForm form(r.doc);
                 r.refused = form.ExportRefusal();
                 return r.refused.isEmpty() ? form.ExportSheet() : SheetModel();
             }},
        });
    return kinds;
}

// The sheet is saved with the opened timetable's path beside the target. A save error is printed
// with the target and gives exit 1.
int SaveExportSheet(const SheetModel& sheet, const QString& path, const QString& openedTimetable) {
    const QString error = sheet.SaveXlsx(path, openedTimetable);
    if (error.isEmpty()) return 0;
    WriteSheetLine(stderr, ExportFailureText(path, error));
    return 1;
}

// The timetables of the print workbench: every one into its own file under the folder, or the given ids
// one below the other in one workbook, laid out with the saved print settings.
int ExportTimetables(const CCourseDoc& doc, const SheetArgs& a, std::optional<TimetableOwner> owner) {
    // Ids are checked only when an owner was named. For "files" no owner is needed, and this check
    // is skipped.
    if (owner) {
        const QString unknown = UnknownCliId(doc, a.what, a.ids);
        if (!unknown.isEmpty()) {
            WriteSheetLine(stderr, unknown);
            return 1;
        }
    }
    const PrintSettings settings = LoadPrintSettings(doc, DataFilePath(QStringLiteral("course.ini")));
    // A notice from the settings is printed, but the export still goes on.
    if (!settings.remarkNotice.isEmpty()) WriteSheetLine(stderr, settings.remarkNotice);
    const FontTextMeasurer measurer;
    // Points per pixel are derived from the measurer's model DPI, the same scale the preview is
    // laid out in.
    const double pointsPerPixel = PointsPerPixel(int(FontTextMeasurer::kModelDpi));
    const CPrintCourseDoc preview = PreviewTimetable(doc, settings, measurer);
    // Every timetable list goes into the output folder. Each failure is printed, and any failure
    // makes the exit status 1.
    if (a.kind == QLatin1String("files")) {
        const TimetableFilesResult result =
            ExportTimetableFiles(doc, preview, AllTimetableLists(doc), a.files[1], measurer, pointsPerPixel);
        for (const QString& failure : result.failures) WriteSheetLine(stderr, failure);
        return result.failures.isEmpty() ? 0 : 1;
    }
    // `owner` is set here, because ExportCommand lets "selected" through only with an owner and
    // ids.
    const SheetModel sheet = SelectedTimetablesSheet(doc, preview, *owner, a.ids, measurer, pointsPerPixel);
    return SaveExportSheet(sheet, a.files[1], a.files[0]);
}

// The web pages of the workbench, laid out with its saved settings: without timetables named, what
// "导出所有课表到网页" writes (the page of every class, teacher and room, and the contents page); with
// them, the given timetables put on its sheets and the pages of sheet N with the contents page.
int ExportHtmlPages(CCourseDoc& doc, const SheetArgs& a) {
    PrintSettings settings;
    print_course_doc pages;
    const FontTextMeasurer measurer;
    QString refused = FillCliPages(doc, a.what, a.ids, pages, settings, measurer);
    // The sheet number matters only when timetables were named; otherwise every page is written.
    if (refused.isEmpty() && !a.ids.isEmpty()) refused = MissingCliSheet(pages, a.sheet);
    if (!refused.isEmpty()) {
        WriteSheetLine(stderr, refused);
        return 1;
    }
    // The theme is loaded before its colours are read.
    LoadThemeSettings();
    const HtmlColours colours = HtmlColours::From(GlobalThemeSettings());
    QList<HtmlOwner> owners;
    if (a.ids.isEmpty()) {
        owners = HtmlContentsOwners(doc);
    } else {
        // Sheet N is 1-based. With per_page 4 and sheet 3, the first index is 8 and the loop takes
        // 8..11, stopping early if fewer timetables exist.
        const qsizetype first = qsizetype(a.sheet - 1) * pages.per_page;
        for (qsizetype i = first; i < std::min<qsizetype>(first + pages.per_page, pages.yuansu.size()); ++i)
            owners.append(
                {static_cast<TimetableOwner>(pages.yuansu[i].owner_kind), pages.yuansu[i].owner_id});
    }
    // Each failure is printed, and any failure gives exit 1.
    const HtmlExportResult result = ExportHtmlPages(pages, owners, a.files[1], colours, measurer);
    for (const QString& failure : result.failures) WriteSheetLine(stderr, failure);
    return result.failures.isEmpty() ? 0 : 1;
}

// The export's kinds: its table's, then the workbench's timetables in a folder ("files"), in one
// workbook ("selected") or as web pages ("html").
SheetKindNames ExportKindTable() {
    return KindNames(ExportKinds(),
                     {QStringLiteral("files"), QStringLiteral("selected"), QStringLiteral("html")});
}

CliSpec ExportSpec(SheetArgs& a) { return SheetSpec(a, true, ExportKindTable()); }

}  // namespace

// Every kind name the export accepts, as ExportKindTable lists them.
QStringList ExportKindNames() { return ExportKindTable().all; }

QString ExportUsage() { return CliUsageOf(ExportSpec); }

int ExportCommand(QStringList args) {
    SheetArgs a;
    const CliSpec spec = ExportSpec(a);
    if (!ParseCliArgs(spec, args, a.files, 2)) return 2;
    // No kind given shows the usage.
    if (a.kind.isEmpty()) return CliUsage(spec);
    const bool html = a.kind == QLatin1String("html");
    const bool timetables = a.kind == QLatin1String("files") || a.kind == QLatin1String("selected");
    const ExportKind* kind = FindKind(ExportKinds(), a.kind);
    // Kinds outside the table ("files", "selected", "html") are checked as kNone, so none of them
    // takes --across or the master switches.
    if (!OptionsFit(a, kind ? kind->options : KindOptions::kNone)) return CliUsage(spec);
    const std::optional<TimetableOwner> owner = OwnerOf(a.what);
    const bool named = !a.what.isEmpty() || !a.ids.isEmpty();
    // An owner word or ids are allowed only with "selected" or "html".
    if (named && a.kind != QLatin1String("selected") && !html) return CliUsage(spec);
    // "selected" always needs both an owner word and ids, and "html" needs both once either is
    // given. For example, "html --ids 1A" without the word is refused.
    if ((a.kind == QLatin1String("selected") || (html && named)) && (!owner || a.ids.isEmpty()))
        return CliUsage(spec);
    // --sheet may differ from 1 only for web pages.
    if (a.sheet != 1 && !html) return CliUsage(spec);
    // The output is checked before the timetable is read: a folder for the folders' kinds, else a
    // workbook, never the timetable itself.
    const QString refused = CheckOutputPath(
        a.files[1], html || a.kind == QLatin1String("files") ? OutputKind::kFolder : OutputKind::kWorkbook,
        a.files[0]);
    if (!refused.isEmpty()) {
        WriteSheetLine(stderr, refused);
        return 1;
    }
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    if (!OpenSheetFile(doc, a, prompt)) return 1;
    // The page and timetable exports handle their own output and never reach the table's builders.
    if (html) return ExportHtmlPages(doc, a);
    if (timetables) return ExportTimetables(doc, a, owner);
    // `refused` starts empty; only a builder that refuses sets it.
    SheetRun run{doc, prompt, a, {}};
    const SheetModel sheet = kind->build(run);
    if (!run.refused.isEmpty()) {
        WriteSheetLine(stderr, run.refused);
        return 1;
    }
    return SaveExportSheet(sheet, a.files[1], a.files[0]);
}
