// quorvan-cli export and import: the form's own export or import run on the opened timetable, its
// messages through the command line's prompt (on standard error).

#include "app/cli_sheets.h"

#include <cstdio>

#include "controls/opener.h"
#include "document/course_doc.h"
#include "exams/presenters/kaochang_teacher_form.h"
#include "exchange/imports/banji_import.h"
#include "exchange/imports/grade_xuanke_import.h"
#include "exchange/imports/subject_import.h"
#include "exchange/imports/teacher_import.h"
#include "exchange/imports/teacher_xuanke_import.h"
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
#include "platform/paths.h"
#include "platform/stderr_prompt.h"
#include "print/text_measurer.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "substitute/presenters/daike_sheets.h"

namespace {

using namespace quorvan;

void Write(std::FILE* out, const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

struct SheetArgs {
    QString kind;
    bool yes = false;
    bool across = false;
    bool shortNames = false;
    bool noTeacherRows = false;
    QString what;
    QStringList ids;
    QStringList files;
    int layout = 1;            // daike: 1..5
    DaikeTongjiCanshu tongji;  // daike: --xishu, --fangshi
};

// Pulls "--kind X", "--yes", "--across", "--short-names" and "--no-teacher-rows" out wherever they stand;
// false on an unknown option.
bool Parse(const QStringList& args, SheetArgs& out) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--kind") && i + 1 < args.size()) {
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
            if (!ok || out.layout < 1 || out.layout > 5) return false;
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
            out.ids = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return false;
        } else {
            out.files << args[i];
        }
    }
    return true;
}

int SheetUsage() {
    Write(stderr,
          QStringLiteral(
              "用法: quorvan-cli export 文件 --kind "
              "weekdays|subjects|teachers|grades|classes|rooms|allowances|jiankao|danshuangke|zuheke|hebanke|"
              "master-across|master-down|affairs-log|teacher-master|files|selected|hours|hours2|assignments|"
              "assignments-num|assignments-rows|assignments-teachers|workload|unassigned|headteachers|daike "
              "[--across] [--short-names] [--no-teacher-rows] [--what class|teacher|room --id 编号[,编号...]] "
              "[--layout 1..5 --xishu X --fangshi M] 目标.xlsx|目标文件夹 |"
              " import 文件 --kind "
              "subjects|subjects-modify|teachers|teachers-modify|grades|classes|classes-modify|rooms-modify|"
              "allowances|hours|hours2|hours2-modify|assignments|assignments-num|assignments-rows|headteachers|"
              "headteachers-modify|danshuangke|zuheke|hebanke|daike [--across] 表格 目标文件"));
    return 2;
}

// The special course kind a "--kind" names; false for another kind.
bool CourseKindOf(const QString& kind, CourseKindSheet& out) {
    if (kind == QLatin1String("danshuangke")) {
        out = CourseKindSheet::kDanshuangke;
    } else if (kind == QLatin1String("zuheke")) {
        out = CourseKindSheet::kZuheke;
    } else if (kind == QLatin1String("hebanke")) {
        out = CourseKindSheet::kHebanke;
    } else {
        return false;
    }
    return true;
}

std::optional<TimetableOwner> OwnerOf(const QString& what) {
    if (what == QLatin1String("class")) return TimetableOwner::kClass;
    if (what == QLatin1String("teacher")) return TimetableOwner::kTeacher;
    if (what == QLatin1String("room")) return TimetableOwner::kRoom;
    return std::nullopt;
}

// The timetables of the print workbench: every one into its own file under the folder, or the given ids
// one below the other in one workbook, laid out with the saved print settings.
int ExportTimetables(const CCourseDoc& doc, const SheetArgs& a, std::optional<TimetableOwner> owner) {
    const PrintSettings settings = LoadPrintSettings(doc, DataFilePath(QStringLiteral("course.ini")));
    const FontTextMeasurer measurer;
    const double pointsPerPixel = PointsPerPixel(int(FontTextMeasurer::kModelDpi));
    const CPrintCourseDoc preview = PreviewTimetable(doc, settings, measurer);
    if (a.kind == QLatin1String("files")) {
        const TimetableFilesResult result =
            ExportTimetableFiles(doc, preview, AllTimetableLists(doc), a.files[1], measurer, pointsPerPixel);
        for (const QString& failure : result.failures) Write(stderr, failure);
        return result.failures.isEmpty() ? 0 : 1;
    }
    const SheetModel sheet = SelectedTimetablesSheet(doc, preview, *owner, a.ids, measurer, pointsPerPixel);
    const QString error = sheet.SaveXlsx(a.files[1]);
    if (!error.isEmpty()) {
        Write(stderr, SheetErrorText(a.files[1], error));
        return 1;
    }
    return 0;
}

}  // namespace

int ExportCommand(QStringList args) {
    SheetArgs a;
    if (!Parse(args, a) || a.files.size() != 2) return SheetUsage();
    CourseKindSheet courseKind = CourseKindSheet::kDanshuangke;
    const bool courses = CourseKindOf(a.kind, courseKind);
    if (a.across && !courses) return SheetUsage();
    const QStringList masterKinds = {QStringLiteral("master-across"), QStringLiteral("master-down"),
                                     QStringLiteral("affairs-log"), QStringLiteral("teacher-master")};
    const bool master = masterKinds.contains(a.kind);
    if ((a.shortNames || a.noTeacherRows) && !master) return SheetUsage();
    const bool timetables = a.kind == QLatin1String("files") || a.kind == QLatin1String("selected");
    const std::optional<TimetableOwner> owner = OwnerOf(a.what);
    if ((!a.what.isEmpty() || !a.ids.isEmpty()) && a.kind != QLatin1String("selected")) return SheetUsage();
    if (a.kind == QLatin1String("selected") && (!owner || a.ids.isEmpty())) return SheetUsage();
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    MdbTimetableReader jet(&prompt);
    const QString opened = OpenCourseFile(doc, a.files[0], &prompt, &jet);
    if (!opened.isEmpty()) {
        Write(stderr, opened);
        return 1;
    }
    if (timetables) return ExportTimetables(doc, a, owner);
    SheetModel sheet;
    if (courses) {
        sheet = CourseExchange(doc, prompt, courseKind).ExportSheet(a.across);
    } else if (master) {
        const MasterTableOptions options{a.shortNames, !a.noTeacherRows};
        sheet = a.kind == QLatin1String("master-across") ? ClassMasterAcross(doc, options)
                                                         : ClassMasterDown(doc, options);
    } else if (a.kind == QLatin1String("weekdays")) {
        SchoolFormPresenter school(doc, prompt);
        school.InitialUpdate();
        sheet = school.ExportWeekdays();
    } else if (a.kind == QLatin1String("subjects")) {
        sheet = SubjectFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("teachers")) {
        sheet = TeacherFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("grades")) {
        sheet = GradeFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("classes")) {
        sheet = ClassFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("rooms")) {
        sheet = RoomFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("allowances")) {
        sheet = JintieFormPresenter(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("hours") || a.kind == QLatin1String("hours2")) {
        sheet = GradeXuankeForm(doc, prompt).ExportSheet(a.kind == QLatin1String("hours2"));
    } else if (a.kind == QLatin1String("assignments") || a.kind == QLatin1String("assignments-num")) {
        sheet = ExportXuankeGrid(doc, a.kind == QLatin1String("assignments-num"));
    } else if (a.kind == QLatin1String("assignments-rows")) {
        sheet = ExportXuankeRows(doc);
    } else if (a.kind == QLatin1String("assignments-teachers")) {
        sheet = ExportTeacherXuanke(doc);
    } else if (a.kind == QLatin1String("workload")) {
        sheet = ExportGongzuoliang(doc);
    } else if (a.kind == QLatin1String("unassigned")) {
        UnassignedList list(doc, prompt);
        list.Fill(true);
        sheet = list.ExportSheet();
    } else if (a.kind == QLatin1String("headteachers")) {
        sheet = BanzhurenForm(doc, prompt).ExportSheet();
    } else if (a.kind == QLatin1String("daike")) {
        // Every record listed.
        sheet = BuildDaikeSheet(static_cast<DaikeLayout>(a.layout), doc, doc.current.tables.Daike, a.tongji);
    } else if (a.kind == QLatin1String("jiankao")) {
        const KaochangTeacherForm form(doc);
        if (const QString refused = form.ExportRefusal(); !refused.isEmpty()) {
            Write(stderr, refused);
            return 1;
        }
        sheet = form.ExportSheet();
    } else {
        return SheetUsage();
    }
    const QString error = sheet.SaveXlsx(a.files[1]);
    if (!error.isEmpty()) {
        Write(stderr, SheetErrorText(a.files[1], error));
        return 1;
    }
    return 0;
}

int ImportCommand(QStringList args) {
    SheetArgs a;
    if (!Parse(args, a) || a.files.size() != 3) return SheetUsage();
    const QStringList kinds = {QStringLiteral("subjects"),
                               QStringLiteral("subjects-modify"),
                               QStringLiteral("teachers"),
                               QStringLiteral("teachers-modify"),
                               QStringLiteral("grades"),
                               QStringLiteral("classes"),
                               QStringLiteral("classes-modify"),
                               QStringLiteral("rooms-modify"),
                               QStringLiteral("allowances"),
                               QStringLiteral("hours"),
                               QStringLiteral("hours2"),
                               QStringLiteral("hours2-modify"),
                               QStringLiteral("assignments"),
                               QStringLiteral("assignments-num"),
                               QStringLiteral("assignments-rows"),
                               QStringLiteral("headteachers"),
                               QStringLiteral("headteachers-modify"),
                               QStringLiteral("daike")};
    CourseKindSheet courseKind = CourseKindSheet::kDanshuangke;
    const bool courses = CourseKindOf(a.kind, courseKind);
    if (!courses && (!kinds.contains(a.kind) || a.across)) return SheetUsage();
    StderrPrompt prompt(a.yes);
    CCourseDoc doc;
    MdbTimetableReader jet(&prompt);
    const QString opened = OpenCourseFile(doc, a.files[0], &prompt, &jet);
    if (!opened.isEmpty()) {
        Write(stderr, opened);
        return 1;
    }
    const QString& sheet = a.files[1];
    bool failed = false;
    if (courses) {
        NullOpener opener;
        failed = !CourseExchange(doc, prompt, courseKind).Import(sheet, a.across, opener);
    } else if (a.kind == QLatin1String("subjects")) {
        NullOpener opener;
        const int added = ImportSubjectFromExcel(doc, sheet, prompt, opener);
        prompt.Message(QStringLiteral("功导入成功:%1个科目.").arg(added), QString());
        failed = added == 0;
    } else if (a.kind == QLatin1String("subjects-modify")) {
        failed = SubjectFormPresenter(doc, prompt).ImportModify(sheet) < 0;
    } else if (a.kind == QLatin1String("teachers")) {
        NullOpener opener;
        const int added = ImportTeacherFromExcel(doc, sheet, prompt, opener);
        prompt.Message(QStringLiteral("共导入:%1位教师").arg(added), QString());
        failed = added == 0;
    } else if (a.kind == QLatin1String("teachers-modify")) {
        failed = TeacherFormPresenter(doc, prompt).ImportModify(sheet) < 0;
    } else if (a.kind == QLatin1String("grades")) {
        failed = GradeFormPresenter(doc, prompt).Import(sheet) < 0;
    } else if (a.kind == QLatin1String("classes")) {
        NullOpener opener;
        failed = ImportBanjiFromExcel(doc, sheet, prompt, opener) == 0;
    } else if (a.kind == QLatin1String("classes-modify")) {
        failed = ClassFormPresenter(doc, prompt).ImportModify(sheet) < 0;
    } else if (a.kind == QLatin1String("rooms-modify")) {
        failed = RoomFormPresenter(doc, prompt).ImportModify(sheet) < 0;
    } else if (a.kind == QLatin1String("hours")) {
        NullOpener opener;
        const int added = ImportGradeXuankeFromExcel(doc, sheet, prompt, opener);
        prompt.Message(QStringLiteral("共导入成功:%1门课").arg(added), QString());
        failed = added == 0;
    } else if (a.kind == QLatin1String("hours2") || a.kind == QLatin1String("hours2-modify")) {
        failed =
            GradeXuankeForm(doc, prompt).ImportTriples(sheet, a.kind == QLatin1String("hours2-modify")) < 0;
    } else if (a.kind == QLatin1String("assignments")) {
        NullOpener opener;
        int added = 0;
        int held = 0;
        failed = !ImportTeacherXuankeFromExcel(doc, sheet, prompt, opener, added, held);
        prompt.Message(QStringLiteral("导入成功:%1门选课,%2门选课已有。").arg(added).arg(held), QString());
    } else if (a.kind == QLatin1String("assignments-num")) {
        failed = ImportXuankeWithNum(doc, prompt, sheet) < 0;
    } else if (a.kind == QLatin1String("headteachers") || a.kind == QLatin1String("headteachers-modify")) {
        failed = BanzhurenForm(doc, prompt).Import(sheet, a.kind == QLatin1String("headteachers-modify")) < 0;
    } else if (a.kind == QLatin1String("assignments-rows")) {
        failed = ImportXuankeRows(doc, prompt, sheet) < 0;
    } else if (a.kind == QLatin1String("daike")) {
        failed = ImportDaikeSheet(doc, prompt, sheet).added < 0;
    } else {
        failed = JintieFormPresenter(doc, prompt).Import(sheet) < 0;
    }
    const QString saved = SaveCourseFileAs(doc, a.files[2], prompt);
    if (!saved.isEmpty()) {
        Write(stderr, saved);
        return 1;
    }
    return failed ? 1 : 0;
}
