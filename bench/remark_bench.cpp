// The print remark on the scheduled large sample school, offscreen: every class timetable printed into a
// PDF file and every web page exported, with a remark of 0 to 2000 characters (the longest remark), as
// lines of 49 characters and as one line. The time should grow in proportion to the remark's length.

#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "controls/layout/page_printer.h"
#include "controls/zov_fonts.h"
#include "export/html_export.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/sheet_printing.h"
#include "print/layout/text_measurer.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

CCourseDoc& RemarkSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        bench::OffscreenApp();
        InstallFontSubstitutions();
        grids_testing::FillScheduledSample(d, SampleSize::kLarge, 11);
        d.BuildDefaultPrintRows();
    });
}

// A remark of `length` characters (a line break counting as one): lines of 49 characters with a break
// after each when `lines`, else one line.
QString BenchRemark(int length, bool lines) {
    static const QString kWords = QStringLiteral("本课程表自开学第一周起执行调课须经教务处同意");
    QString remark;
    for (int count = 0; count < length; ++count) {
        if (lines && count % 50 == 49)
            remark += QStringLiteral("\r\n");
        else
            remark += kWords[count % kWords.size()];
    }
    return remark;
}

// The sheets as the workbench lays them out with the remark set.
void RemarkSheets(print_course_doc& pages, const TextMeasurer& measurer, const QString& remark) {
    pages.doc = &RemarkSchool();
    pages.SetPageSetup(PageSetup{});
    jgPrintCanshu canshu;
    canshu.beizhu_text = remark;
    pages.Relayout(canshu, measurer);
}

void BM_RemarkPrintEveryClassToPdf(benchmark::State& state) {
    const CCourseDoc& doc = RemarkSchool();
    const FontTextMeasurer measurer;
    const QString remark = BenchRemark(int(state.range(0)), state.range(1) != 0);
    QTemporaryDir dir;
    for (auto _ : state) {
        print_course_doc pages;
        RemarkSheets(pages, measurer, remark);
        const BanjiInfoSet& classes = doc.current.tables.BanjiInfo;
        for (int i = 0; i < classes.Count(); ++i) pages.add_banji(classes.GetAt(i).id, measurer);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("classes.pdf")));
        ApplyPageSetup(pages.page, printer);
        benchmark::DoNotOptimize(PrintSheets(pages, printer, 0));
    }
    state.counters["timetables"] = doc.current.tables.BanjiInfo.Count();
}
BENCHMARK(BM_RemarkPrintEveryClassToPdf)
    ->ArgsProduct({{0, 500, 1000, 2000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "导出所有课表到网页" with the remark: every class, teacher and room page and the contents page.
void BM_RemarkHtmlAllPages(benchmark::State& state) {
    RemarkSchool();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    RemarkSheets(pages, measurer, BenchRemark(int(state.range(0)), state.range(1) != 0));
    QTemporaryDir dir;
    const HtmlColours colours;
    int written = 0;
    for (auto _ : state) written = ExportHtml(pages, dir.path(), colours, measurer).pages;
    state.counters["pages"] = written;
}
BENCHMARK(BM_RemarkHtmlAllPages)
    ->ArgsProduct({{0, 500, 1000, 2000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace quorvan
