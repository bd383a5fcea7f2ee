// The spreadsheet exchange of the class form: importing 2,000 classes from an ".xlsx" file into a school
// of ten grades, and exporting 2,000 classes in the form's layout (text columns, widths, frozen heading,
// borders and shrink-to-fit over the table). The teacher import of a 100,000-row sheet without ids, which
// allocates each id as it goes; and the reader facing a small sheet of a million merged blocks (refused
// at the cap) and one of a hundred thousand (read, and every row's block looked up).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "document/course_doc.h"
#include "exchange/imports/banji_import.h"
#include "exchange/imports/teacher_import.h"
#include "platform/scripted_prompt.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"
#include "sheet/sheet_test_files.h"

namespace quorvan {
namespace {

constexpr int kSheetBenchClasses = 2000;
constexpr int kGrades = 10;

QString Q(const char* text) { return QString::fromUtf8(text); }
QString GradeName(int g) { return Q("年级") + QString::number(g); }

// The class table's layout as the class form exports it.
SheetModel ClassSheet(int rows) {
    SheetModel sheet;
    const char* headings[] = {"班级ID", "班级全称", "简称", "年级", "人数"};
    const double widths[] = {10, 20, 12, 12, 8};
    SheetFormat text;
    text.textFormat = true;
    for (int c = 1; c <= 5; ++c) {
        sheet.SetText(1, c, Q(headings[c - 1]));
        sheet.SetColumnWidth(c, c, widths[c - 1]);
    }
    sheet.FormatColumns(1, 4, text);
    sheet.FreezePanes(2, 2);
    for (int r = 2; r <= rows + 1; ++r) {
        const int n = r - 2;
        sheet.SetText(r, 1, QString());
        sheet.SetText(r, 2, Q("导入班") + QString::number(n));
        sheet.SetText(r, 3, QString::number(n) + Q("班"));
        sheet.SetText(r, 4, GradeName(n % kGrades));
        sheet.SetNumber(r, 5, 40 + n % 10);
    }
    SheetFormat table;
    table.horizontal = SheetHAlign::kCenter;
    table.vertical = SheetVAlign::kTop;
    table.border = SheetBorderWeight::kThin;
    table.borderColor = 0;
    sheet.FormatRange({1, 1, rows + 1, 5}, table);
    return sheet;
}

class NoOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString&) override { return false; }
    bool ShowInFolder(const QString&) override { return false; }
};

// A data folder of its own, a workbook saved in it and the school an import starts from, made once.
struct ImportSetting {
    QTemporaryDir home;
    QString file;
    CCourseDoc school;

    template <typename Fill>
    ImportSetting(const char* name, const SheetModel& sheet, Fill fill) {
        qputenv("QUORVAN_HOME", home.path().toUtf8());
        file = home.filePath(Q(name));
        sheet.SaveXlsx(file, QString());
        fill(school);
        school.CopyWorkingToReference();
    }
};

ImportSetting& ClassImportSetting() {
    static ImportSetting setting("classes.xlsx", ClassSheet(kSheetBenchClasses), [](CCourseDoc& school) {
        for (int g = 0; g < kGrades; ++g) {
            const QString id = QString::number(g).rightJustified(3, u'0');
            school.AddGradeInfo(0, 0, jgGradeInfo{0, id, GradeName(g), GradeName(g)});
        }
    });
    return setting;
}

// Times `import` (true on success) on fresh copies of the setting's school, each first given to `prepare`
// untimed.
template <typename Prepare, typename Import>
void TimeImports(benchmark::State& state, const ImportSetting& setting, Prepare prepare, Import import) {
    ScriptedPrompt prompt;
    NoOpener opener;
    for (auto _ : state) {
        state.PauseTiming();
        CCourseDoc doc;
        doc.CopyFrom(setting.school);
        prepare(doc);
        state.ResumeTiming();
        if (!import(doc, setting.file, prompt, opener)) state.SkipWithError("import failed");
    }
}

void BM_ClassImportFromXlsx(benchmark::State& state) {
    // The class and grade forms mark their lists stale on each hint and refill once afterwards.
    int stale = 0;
    TimeImports(
        state, ClassImportSetting(),
        [&stale](CCourseDoc& doc) {
            doc.AddObserver(
                [&stale](int hint, const void*) { stale += hint == 7 || hint == 9 || hint == 11; });
        },
        [](CCourseDoc& doc, const QString& file, Prompt& prompt, Opener& opener) {
            return ImportBanjiFromExcel(doc, file, prompt, opener) == 1 &&
                   doc.current.tables.BanjiInfo.Count() == kSheetBenchClasses;
        });
    benchmark::DoNotOptimize(stale);
}
BENCHMARK(BM_ClassImportFromXlsx)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClassExportToXlsx(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(Q("export.xlsx"));
    for (auto _ : state) {
        const QString error = ClassSheet(kSheetBenchClasses).SaveXlsx(path, QString());
        if (!error.isEmpty()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_ClassExportToXlsx)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A sheet of 100,000 rows, the reader's cap: the heading and a teacher on each row below it.
constexpr int kBenchTeachers = SheetReader::kMaxRows - 1;

// Teachers without ids, each of the group 语文组.
SheetModel TeacherSheet(int rows) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("教师ID"));
    sheet.SetText(1, 2, Q("教师姓名"));
    sheet.SetText(1, 4, Q("教研组"));
    for (int r = 2; r <= rows + 1; ++r) {
        sheet.SetText(r, 2, Q("教师") + QString::number(r));
        sheet.SetText(r, 4, Q("语文组"));
    }
    return sheet;
}

void BM_TeacherImportWithoutIds(benchmark::State& state) {
    static const ImportSetting setting("teachers.xlsx", TeacherSheet(kBenchTeachers), [](CCourseDoc& school) {
        school.AddJiaoyanInfo({1, Q("000"), Q("语文组"), Q("")}, 0);
    });
    TimeImports(
        state, setting, [](CCourseDoc&) {},
        [](CCourseDoc& doc, const QString& file, Prompt& prompt, Opener& opener) {
            return ImportTeacherFromExcel(doc, file, prompt, opener) == kBenchTeachers;
        });
}
BENCHMARK(BM_TeacherImportWithoutIds)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A sheet of one cell per row in column A (as many rows as the reader takes at most) and `blocks` merged
// blocks "A1:A2", "A3:A4", ...
QByteArray MergedSheet(int blocks) {
    sheet_test::Xlsx book;
    const int rows = std::min(blocks * 2, SheetReader::kMaxRows);
    for (int r = 1; r <= rows; ++r) {
        book.sheetData += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) +
                          "\"><v>1</v></c></row>";
    }
    book.sheetTail = sheet_test::MergedBlocks(blocks);
    return book.Build();
}

void BM_MillionMergedBlocksRefused(benchmark::State& state) {
    static const QByteArray bytes = MergedSheet(1000000);
    for (auto _ : state) {
        SheetReader reader;
        if (reader.Read(bytes, Q("merges.xlsx")).isEmpty()) state.SkipWithError("read");
    }
    state.counters["KB"] = bytes.size() / 1024.0;
}
BENCHMARK(BM_MillionMergedBlocksRefused)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MergedBlocksLookedUpByRow(benchmark::State& state) {
    static const QByteArray bytes = MergedSheet(int(SheetReader::kMaxMerges) / 2);
    for (auto _ : state) {
        SheetReader reader;
        if (!reader.Read(bytes, Q("merges.xlsx")).isEmpty()) state.SkipWithError("read");
        int tall = 0;
        for (int r = 1; r <= reader.RowCount(); ++r) tall += reader.MergeArea(r, 1).bottom > r;
        benchmark::DoNotOptimize(tall);
    }
}
BENCHMARK(BM_MergedBlocksLookedUpByRow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvan
