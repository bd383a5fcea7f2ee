// quorvan-cli export and import: the form's own export or import run on the opened timetable, its
// messages through the command line's prompt (on standard error).

#include "app/cli_sheets.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/cli_pages.h"
#include "controls/opener.h"
#include "document/course_doc.h"
#include "exams/presenters/kaochang_teacher_form.h"
#include "exchange/imports/banji_import.h"
#include "exchange/imports/grade_xuanke_import.h"
#include "exchange/imports/subject_import.h"
#include "exchange/imports/teacher_import.h"
#include "exchange/imports/teacher_xuanke_import.h"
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
#include "platform/paths.h"
#include "platform/stderr_prompt.h"
#include "print/text_measurer.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "substitute/presenters/daike_sheets.h"

namespace {

using namespace quorvan;

// Adds the line break and writes the UTF-8 bytes with fwrite, so the output does not depend on the
// C locale. Every usage, refusal and failure line of these commands goes through it.
void Write(std::FILE* out, const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

// Fields not given on the command line keep these defaults, so sheet 1 and layout 1 apply unless
// stated.
struct SheetArgs {
    QString kind;
    bool yes = false;
    bool across = false;
    bool shortNames = false;
    bool noTeacherRows = false;
    QString what;
    QStringList ids;
    QStringList files;
    int sheet = 1;             // html: the workbench's sheet whose timetables get pages
    int layout = 1;            // daike: 1..5
    DaikeTongjiCanshu tongji;  // daike: --xishu, --fangshi
};

// Pulls "--kind X", "--yes", "--across", "--short-names" and "--no-teacher-rows" out wherever they stand;
// false on an unknown option.
bool ParseSheetArgs(const QStringList& args, SheetArgs& out) {
    // Arguments are scanned in order, so options and operands may be mixed freely, and operands
    // are collected in the order they are seen. An option that needs a value but stands last falls
    // through to the "--" branch and makes the arguments bad, e.g. "a.mdb out.xlsx --kind" returns
    // false.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--kind") && i + 1 < args.size()) {
            // A repeated --kind keeps the last one, and the same goes for --what, --layout and the
            // other value options.
            out.kind = args[++i];
        } else if (args[i] == QLatin1String("--yes")) {
            out.yes = true;
        } else if (args[i] == QLatin1String("--across")) {
            out.across = true;
        } else if (args[i] == QLatin1String("--short-names")) {
            out.shortNames = true;
        } else if (args[i] == QLatin1String("--no-teacher-rows")) {
            out.noTeacherRows = true;
        } else if (args[i] == QLatin1String("--layout") && i + 1 < args.size()) {
            bool ok = false;
            out.layout = args[++i].toInt(&ok);
            // Text that is not an integer is refused, and so are 0 and 6, which lie outside 1..5.
            if (!ok || out.layout < 1 || out.layout > 5) return false;
        } else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size()) {
            bool ok = false;
            out.sheet = args[++i].toInt(&ok);
            if (!ok || out.sheet < 1) return false;
        } else if (args[i] == QLatin1String("--xishu") && i + 1 < args.size()) {
            bool ok = false;
            out.tongji.xishu = args[++i].toDouble(&ok);
            if (!ok) return false;
        } else if (args[i] == QLatin1String("--fangshi") && i + 1 < args.size()) {
            bool ok = false;
            out.tongji.fangshi = args[++i].toInt(&ok);
            if (!ok) return false;
        } else if (args[i] == QLatin1String("--what") && i + 1 < args.size()) {
            out.what = args[++i];
        } else if (args[i] == QLatin1String("--id") && i + 1 < args.size()) {
            // "--id 3,,5" gives the two ids "3" and "5". A later --id replaces the earlier list
            // rather than adding to it.
            out.ids = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (args[i].startsWith(QLatin1String("--"))) {
            // Any other dashed word is unknown. Plain words, including a lone "-", become file
            // operands.
            return false;
        } else {
            out.files << args[i];
        }
    }
    return true;
}

// Prints the joint usage of export and import and returns 2, the bad-arguments status, so the
// commands can return its result directly.
int SheetUsage() {
    Write(
        stderr,
        QStringLiteral(
            "用法: quorvan-cli export 文件 --kind "
            "weekdays|subjects|teachers|grades|classes|rooms|allowances|jiankao|danshuangke|zuheke|hebanke|"
            "master-across|master-down|affairs-log|teacher-master|files|selected|html|hours|hours2|"
            "assignments|"
            "assignments-num|assignments-rows|assignments-teachers|workload|unassigned|headteachers|daike "
            "[--across] [--short-names] [--no-teacher-rows] [--what class|teacher|room --id 编号[,编号...]] "
            "[--sheet N] "
            "[--layout 1..5 --xishu X --fangshi M] 目标.xlsx|目标文件夹 |"
            " import 文件 --kind "
            "subjects|subjects-modify|teachers|teachers-modify|grades|classes|classes-modify|rooms-modify|"
            "allowances|hours|hours2|hours2-modify|assignments|assignments-num|assignments-rows|headteachers|"
            "headteachers-modify|danshuangke|zuheke|hebanke|daike [--across] 表格 目标文件"));
    return 2;
}

// An empty or unknown --what gives no owner. ExportCommand refuses that for "selected", and for
// "html" when names are given.
std::optional<TimetableOwner> OwnerOf(const QString& what) {
    if (what == QLatin1String("class")) return TimetableOwner::kClass;
    if (what == QLatin1String("teacher")) return TimetableOwner::kTeacher;
    if (what == QLatin1String("room")) return TimetableOwner::kRoom;
    return std::nullopt;
}

// The opened timetable, the command's prompt and arguments, as an export or import kind runs on them.
struct SheetRun {
    // These are references, so a SheetRun must not outlive the document, prompt and arguments of
    // the command that built it.
    CCourseDoc& doc;
    StderrPrompt& prompt;
    const SheetArgs& a;
    QString refused;  // an export's refusal: nothing is written, exit status 1
};

// The options a kind takes beyond the common ones.
enum class KindOptions { kNone, kAcross, kMaster };

// The --kind word, which extra options it accepts, and a builder that returns the sheet to save. A
// builder that sets `refused` makes ExportCommand write nothing.
struct ExportKind {
    const char* name;
    KindOptions options;
    std::function<SheetModel(SheetRun&)> build;
};

// An import kind's run: true when it failed.
struct ImportKind {
    // `run` reads the spreadsheet `files[1]` into the document. ImportCommand saves the document
    // even when this reports failure.
    const char* name;
    KindOptions options;
    std::function<bool(SheetRun&)> run;
};

// Linear search by exact name, where the first match wins. An unknown or empty name gives nullptr.
template <typename Kind>
const Kind* FindKind(const std::vector<Kind>& kinds, const QString& name) {
    for (const Kind& kind : kinds)
        if (name == QLatin1String(kind.name)) return &kind;
    return nullptr;
}

// A kind's own options given where it takes none make the arguments bad.
bool OptionsFit(const SheetArgs& a, KindOptions options) {
    // For example, "--across" with kind "subjects" (kNone) is refused, and so is "--short-names"
    // with "danshuangke" (kAcross). When none of the three flags is given, every kind fits.
    if (a.across && options != KindOptions::kAcross) return false;
    return !((a.shortNames || a.noTeacherRows) && options != KindOptions::kMaster);
}

// All three course-kind sheets share this builder, which differs only by the captured sheet.
// --across is passed on to ExportSheet.
ExportKind CourseKindExport(const char* name, CourseKindSheet kind) {
    return {name, KindOptions::kAcross,
            [kind](SheetRun& r) { return CourseExchange(r.doc, r.prompt, kind).ExportSheet(r.a.across); }};
}

// The exchange's Import reports success, and the result is inverted here into the failure flag
// these kinds return.
ImportKind CourseKindImport(const char* name, CourseKindSheet kind) {
    return {name, KindOptions::kAcross, [kind](SheetRun& r) {
                NullOpener opener;
                return !CourseExchange(r.doc, r.prompt, kind).Import(r.a.files[1], r.a.across, opener);
            }};
}

// Short names only when asked for, and teacher rows unless --no-teacher-rows is given.
MasterTableOptions MasterOptions(const SheetArgs& a) { return {a.shortNames, !a.noTeacherRows}; }

const std::vector<ExportKind>& ExportKinds() {
    using K = KindOptions;
    // Built once, on the first call, as a function-local static. FindKind walks it in this order,
    // so a repeated name would never be reached.
    static const std::vector<ExportKind> kinds = {
        CourseKindExport("danshuangke", CourseKindSheet::kDanshuangke),
        CourseKindExport("zuheke", CourseKindSheet::kZuheke),
        CourseKindExport("hebanke", CourseKindSheet::kHebanke),
        {"master-across", K::kMaster,
         [](SheetRun& r) { return ClassMasterAcross(r.doc, MasterOptions(r.a)); }},
        {"master-down", K::kMaster, [](SheetRun& r) { return ClassMasterDown(r.doc, MasterOptions(r.a)); }},
        {"affairs-log", K::kMaster, [](SheetRun& r) { return SchoolAffairsLog(r.doc, MasterOptions(r.a)); }},
        {"teacher-master", K::kMaster,
         [](SheetRun& r) {
             // Every teacher, as the workbench lists them all.
             QStringList teachers;
             // The ids are collected in the order ById yields them, and that list is handed to
             // TeacherMaster.
             for (const jgTeacherInfo& t : r.doc.current.tables.TeacherInfo.ById()) teachers << t.id;
             return TeacherMaster(r.doc, MasterOptions(r.a), teachers);
         }},
        {"weekdays", K::kNone,
         [](SheetRun& r) {
             // InitialUpdate runs on the presenter before ExportWeekdays, the same order the form
             // itself uses.
             SchoolFormPresenter school(r.doc, r.prompt);
             school.InitialUpdate();
             return school.ExportWeekdays();
         }},
        {"subjects", K::kNone,
         [](SheetRun& r) { return SubjectFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"teachers", K::kNone,
         [](SheetRun& r) { return TeacherFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"grades", K::kNone, [](SheetRun& r) { return GradeFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"classes", K::kNone, [](SheetRun& r) { return ClassFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"rooms", K::kNone, [](SheetRun& r) { return RoomFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"allowances", K::kNone,
         [](SheetRun& r) { return JintieFormPresenter(r.doc, r.prompt).ExportSheet(); }},
        {"hours", K::kNone, [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ExportSheet(false); }},
        {"hours2", K::kNone, [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ExportSheet(true); }},
        {"assignments", K::kNone, [](SheetRun& r) { return ExportXuankeGrid(r.doc, false); }},
        {"assignments-num", K::kNone, [](SheetRun& r) { return ExportXuankeGrid(r.doc, true); }},
        {"assignments-rows", K::kNone, [](SheetRun& r) { return ExportXuankeRows(r.doc); }},
        {"assignments-teachers", K::kNone, [](SheetRun& r) { return ExportTeacherXuanke(r.doc); }},
        {"workload", K::kNone, [](SheetRun& r) { return ExportGongzuoliang(r.doc); }},
        {"unassigned", K::kNone,
         [](SheetRun& r) {
             // The list is filled first (with `true`), and only then is its sheet exported.
             UnassignedList list(r.doc, r.prompt);
             list.Fill(true);
             return list.ExportSheet();
         }},
        {"headteachers", K::kNone, [](SheetRun& r) { return BanzhurenForm(r.doc, r.prompt).ExportSheet(); }},
        {"daike", K::kNone,
         [](SheetRun& r) {
             // Every record listed.
             return BuildDaikeSheet(static_cast<DaikeLayout>(r.a.layout), r.doc, r.doc.current.tables.Daike,
                                    r.a.tongji);
         }},
        {"jiankao", K::kNone,
         [](SheetRun& r) {
             // The refusal is checked before building. When there is a refusal, an empty
             // SheetModel comes back and ExportCommand writes the refusal instead of saving.
             const KaochangTeacherForm form(r.doc);
             r.refused = form.ExportRefusal();
             return r.refused.isEmpty() ? form.ExportSheet() : SheetModel();
         }},
    };
    return kinds;
}

// The imports that add records tell how many, as their forms do; an import adding nothing failed.
ImportKind CountedImport(const char* name, int (*import)(CCourseDoc&, const QString&, Prompt&, Opener&),
                         const char* tally) {
    // The tally is told even when the count is zero, and only zero counts as a failure. For
    // example, 3 subjects added gives the message with 3 and no failure.
    return {name, KindOptions::kNone, [import, tally](SheetRun& r) {
                NullOpener opener;
                const int added = import(r.doc, r.a.files[1], r.prompt, opener);
                r.prompt.Message(QString::fromUtf8(tally).arg(added), QString());
                return added == 0;
            }};
}

const std::vector<ImportKind>& ImportKinds() {
    using K = KindOptions;
    // These kinds read the spreadsheet `files[1]`. For the presenter-based ones, a negative result
    // is a failure, and zero or more is success.
    static const std::vector<ImportKind> kinds = {
        CourseKindImport("danshuangke", CourseKindSheet::kDanshuangke),
        CourseKindImport("zuheke", CourseKindSheet::kZuheke),
        CourseKindImport("hebanke", CourseKindSheet::kHebanke),
        CountedImport("subjects", ImportSubjectFromExcel, "功导入成功:%1个科目."),
        {"subjects-modify", K::kNone,
         [](SheetRun& r) { return SubjectFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
        CountedImport("teachers", ImportTeacherFromExcel, "共导入:%1位教师"),
        {"teachers-modify", K::kNone,
         [](SheetRun& r) { return TeacherFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
        {"grades", K::kNone,
         [](SheetRun& r) { return GradeFormPresenter(r.doc, r.prompt).Import(r.a.files[1]) < 0; }},
        {"classes", K::kNone,
         [](SheetRun& r) {
             // Unlike CountedImport, nothing is told here, and a count of zero alone is the
             // failure.
             NullOpener opener;
             return ImportBanjiFromExcel(r.doc, r.a.files[1], r.prompt, opener) == 0;
         }},
        {"classes-modify", K::kNone,
         [](SheetRun& r) { return ClassFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
        {"rooms-modify", K::kNone,
         [](SheetRun& r) { return RoomFormPresenter(r.doc, r.prompt).ImportModify(r.a.files[1]) < 0; }},
        {"allowances", K::kNone,
         [](SheetRun& r) { return JintieFormPresenter(r.doc, r.prompt).Import(r.a.files[1]) < 0; }},
        CountedImport("hours", ImportGradeXuankeFromExcel, "共导入成功:%1门课"),
        {"hours2", K::kNone,
         [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ImportTriples(r.a.files[1], false) < 0; }},
        {"hours2-modify", K::kNone,
         [](SheetRun& r) { return GradeXuankeForm(r.doc, r.prompt).ImportTriples(r.a.files[1], true) < 0; }},
        {"assignments", K::kNone,
         [](SheetRun& r) {
             // Both counts are filled by the import and told whether or not it failed. The failure
             // comes from the import's own result, not from the counts.
             NullOpener opener;
             int added = 0;
             int held = 0;
             const bool failed =
                 !ImportTeacherXuankeFromExcel(r.doc, r.a.files[1], r.prompt, opener, added, held);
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
         [](SheetRun& r) { return ImportDaikeSheet(r.doc, r.prompt, r.a.files[1]).added < 0; }},
    };
    return kinds;
}

// The timetables of the print workbench: every one into its own file under the folder, or the given ids
// one below the other in one workbook, laid out with the saved print settings.
int ExportTimetables(const CCourseDoc& doc, const SheetArgs& a, std::optional<TimetableOwner> owner) {
    // The print settings from course.ini and the single preview built from them serve both
    // branches below.
    const PrintSettings settings = LoadPrintSettings(doc, DataFilePath(QStringLiteral("course.ini")));
    const FontTextMeasurer measurer;
    const double pointsPerPixel = PointsPerPixel(int(FontTextMeasurer::kModelDpi));
    const CPrintCourseDoc preview = PreviewTimetable(doc, settings, measurer);
    // "files" writes every timetable list into the folder `files[1]`, one stderr line per failure.
    // Any failure gives status 1, even though other files may already be written.
    if (a.kind == QLatin1String("files")) {
        const TimetableFilesResult result =
            ExportTimetableFiles(doc, preview, AllTimetableLists(doc), a.files[1], measurer, pointsPerPixel);
        for (const QString& failure : result.failures) Write(stderr, failure);
        return result.failures.isEmpty() ? 0 : 1;
    }
    // Only "selected" reaches this point, and ExportCommand has already required an owner and ids
    // for it, so `*owner` is set.
    const SheetModel sheet = SelectedTimetablesSheet(doc, preview, *owner, a.ids, measurer, pointsPerPixel);
    const QString error = sheet.SaveXlsx(a.files[1]);
    if (!error.isEmpty()) {
        Write(stderr, SheetErrorText(a.files[1], error));
        return 1;
    }
    return 0;
}

// The web pages of the workbench: the given timetables put on its sheets, the pages of sheet N and the
// contents page written into the folder.
int ExportHtmlPages(CCourseDoc& doc, const SheetArgs& a) {
    PrintSettings settings;
    print_course_doc pages;
    const FontTextMeasurer measurer;
    // The FillCliPages refusal comes first. A missing sheet N is only checked when ids were given,
    // so "--sheet 3" without ids goes straight to ExportHtml.
    QString refused = FillCliPages(doc, a.what, a.ids, pages, settings, measurer);
    if (refused.isEmpty() && !a.ids.isEmpty()) refused = MissingCliSheet(pages, a.sheet);
    if (!refused.isEmpty()) {
        Write(stderr, refused);
        return 1;
    }
    // Loaded just before GlobalThemeSettings is read for the pages' colours.
    LoadThemeSettings();
    const HtmlExportResult result =
        ExportHtml(pages, doc, a.sheet, a.files[1], HtmlColours::From(GlobalThemeSettings()));
    for (const QString& failure : result.failures) Write(stderr, failure);
    return result.failures.isEmpty() ? 0 : 1;
}

}  // namespace

int ExportCommand(QStringList args) {
    SheetArgs a;
    // Export needs exactly two operands: the timetable and the target. Every check up to the
    // prompt runs before the file is opened, so bad arguments never read the timetable.
    if (!ParseSheetArgs(args, a) || a.files.size() != 2) return SheetUsage();
    const bool html = a.kind == QLatin1String("html");
    const bool timetables = a.kind == QLatin1String("files") || a.kind == QLatin1String("selected");
    // "files", "selected" and "html" are not in the table, so `kind` is null for them.
    const ExportKind* kind = FindKind(ExportKinds(), a.kind);
    if (!timetables && !html && !kind) return SheetUsage();
    // Those three kinds are checked as kNone, which refuses --across, --short-names and
    // --no-teacher-rows for them.
    if (!OptionsFit(a, kind ? kind->options : KindOptions::kNone)) return SheetUsage();
    const std::optional<TimetableOwner> owner = OwnerOf(a.what);
    const bool named = !a.what.isEmpty() || !a.ids.isEmpty();
    // --what and --id are only for "selected" and "html".
    if (named && a.kind != QLatin1String("selected") && !html) return SheetUsage();
    // For example, "--kind selected --what class" with no --id is refused, while "--kind html"
    // with neither --what nor --id is accepted.
    if ((a.kind == QLatin1String("selected") || (html && named)) && (!owner || a.ids.isEmpty()))
        return SheetUsage();
    // Only a --sheet other than 1 is caught, because "--sheet 1" matches the default and passes
    // for any kind.
    if (a.sheet != 1 && !html) return SheetUsage();
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    // The reader keeps a pointer to `prompt`, which is declared before it and so outlives it.
    MdbTimetableReader jet(&prompt);
    const QString opened = OpenCourseFile(doc, a.files[0], &prompt, &jet);
    if (!opened.isEmpty()) {
        Write(stderr, opened);
        return 1;
    }
    // Both of these return before `kind` is used, because `kind` is null for them.
    if (html) return ExportHtmlPages(doc, a);
    if (timetables) return ExportTimetables(doc, a, owner);
    SheetRun run{doc, prompt, a, {}};
    // `kind` is non-null here, since the check above only lets table kinds reach this point.
    const SheetModel sheet = kind->build(run);
    if (!run.refused.isEmpty()) {
        Write(stderr, run.refused);
        return 1;
    }
    // SaveXlsx returns an empty text on success. Any other text is wrapped with the target's name
    // by SheetErrorText.
    const QString error = sheet.SaveXlsx(a.files[1]);
    if (!error.isEmpty()) {
        Write(stderr, SheetErrorText(a.files[1], error));
        return 1;
    }
    return 0;
}

int ImportCommand(QStringList args) {
    SheetArgs a;
    // Import needs three operands: the timetable, the spreadsheet and the target file.
    if (!ParseSheetArgs(args, a) || a.files.size() != 3) return SheetUsage();
    const ImportKind* kind = FindKind(ImportKinds(), a.kind);
    if (!kind || (a.across && kind->options != KindOptions::kAcross)) return SheetUsage();
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    MdbTimetableReader jet(&prompt);
    const QString opened = OpenCourseFile(doc, a.files[0], &prompt, &jet);
    if (!opened.isEmpty()) {
        Write(stderr, opened);
        return 1;
    }
    SheetRun run{doc, prompt, a, {}};
    const bool failed = kind->run(run);
    // The document is saved even after a failed import, so the target holds whatever the import
    // left. A save error gives status 1; otherwise the status is 1 only when the import failed.
    const QString saved = SaveCourseFileAs(doc, a.files[2], prompt);
    if (!saved.isEmpty()) {
        Write(stderr, saved);
        return 1;
    }
    return failed ? 1 : 0;
}
