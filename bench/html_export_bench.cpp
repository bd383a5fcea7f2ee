// The web pages of the scheduled large sample school, offscreen: the contents page of every class,
// teacher and room built and written, the page of every class timetable laid out on the sheets built
// and written, and the whole export of every page.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "controls/zov_fonts.h"
#include "export/html_export.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/text_measurer.h"
#include "storage/markup_writer.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

CCourseDoc& HtmlSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        bench::OffscreenApp();
        InstallFontSubstitutions();
        grids_testing::FillScheduledSample(d, SampleSize::kLarge, 11);
        d.BuildDefaultPrintRows();
    });
}

// The sheets as the workbench opens them: the default page set-up and parameters, nothing added.
void WorkbenchSheets(print_course_doc& pages, const CCourseDoc& doc, const TextMeasurer& measurer) {
    pages.doc = &doc;
    pages.SetPageSetup(PageSetup{});
    jgPrintCanshu canshu;
    pages.Relayout(canshu, measurer);
}

void BM_HtmlContentsPage(benchmark::State& state) {
    const CCourseDoc& doc = HtmlSchool();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contents.html"));
    const HtmlColours colours;
    for (auto _ : state) {
        const HtmlPageNames names(doc);
        MarkupDocument tree(BuildContentsPage(doc, names, colours));
        benchmark::DoNotOptimize(WriteMarkupFile(tree, path, QString()));
    }
    const DocTables& t = doc.current.tables;
    state.counters["records"] = t.BanjiInfo.Count() + t.TeacherInfo.Count() + t.JiaoshiBanjiInfo.Count();
}
BENCHMARK(BM_HtmlContentsPage)->Unit(benchmark::kMillisecond);

// Every class added to the sheets as the workbench adds it (outside the timing), then every page built
// and written into its folder.
void BM_HtmlEveryClassPage(benchmark::State& state) {
    CCourseDoc& doc = HtmlSchool();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    WorkbenchSheets(pages, doc, measurer);
    const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
    for (int i = 0; i < classes.Count(); ++i) pages.add_banji(classes.GetAt(i).id, measurer);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("banji")));
    const HtmlColours colours;
    const HtmlMark mark;
    for (auto _ : state) {
        const HtmlPageNames names(doc);
        for (const print_course_yuansu& e : pages.yuansu) {
            MarkupDocument tree(BuildTimetablePage(e, names, colours, mark));
            benchmark::DoNotOptimize(
                WriteMarkupFile(tree, dir.filePath(names.Of(e.owner_kind, e.owner_id)), QString()));
        }
    }
    state.counters["pages"] = double(pages.yuansu.size());
}
BENCHMARK(BM_HtmlEveryClassPage)->Unit(benchmark::kMillisecond);

// "导出所有课表到网页": the page of every class, teacher and room, each laid out as the sheets lay it
// out, and the contents page, written into a folder.
void BM_HtmlAllPages(benchmark::State& state) {
    CCourseDoc& doc = HtmlSchool();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    WorkbenchSheets(pages, doc, measurer);
    QTemporaryDir dir;
    const HtmlColours colours;
    int written = 0;
    for (auto _ : state) written = ExportHtml(pages, dir.path(), colours, measurer).pages;
    state.counters["pages"] = written;
}
BENCHMARK(BM_HtmlAllPages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
