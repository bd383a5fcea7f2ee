// Timetable printing on the scheduled large sample school, offscreen: every class timetable added to the
// sheets, one relayout of them all, all of them laid out again from the document, one preview paint of a
// sheet, all class timetables printed into a PDF file, and the mending of that file's text layer.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "controls/layout/page_printer.h"
#include "controls/layout/pdf_text_layer.h"
#include "controls/zov_fonts.h"
#include "export/timetable_files.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/sheet_printing.h"
#include "print/layout/text_measurer.h"
#include "tests/grids/scheduled_sample.h"

namespace quorvan {
namespace {

// The benchmark program's one application, with the font substitutions of the printed sheets.
QApplication& PrintApp() {
    QApplication& app = bench::OffscreenApp();
    [[maybe_unused]] static const bool substituted = (InstallFontSubstitutions(), true);
    return app;
}

CCourseDoc& PrintSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        grids_testing::FillScheduledSample(d, SampleSize::kLarge, 11);
        d.BuildDefaultPrintRows();
    });
}

// The page model with the default parameters and page set-up, every class added.
void AddEveryClass(print_course_doc& pages, const TextMeasurer& measurer) {
    pages.doc = &PrintSchool();
    pages.SetPageSetup(PageSetup{});
    jgPrintCanshu canshu;
    pages.Relayout(canshu, measurer);
    const BanjiInfoSet& classes = PrintSchool().current.tables.BanjiInfo;
    for (int i = 0; i < classes.Count(); ++i) pages.add_banji(classes.GetAt(i).id, measurer);
}

void BM_PrintAddEveryClass(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    for (auto _ : state) {
        print_course_doc pages;
        AddEveryClass(pages, measurer);
        benchmark::DoNotOptimize(pages.page_count);
    }
    state.counters["timetables"] = PrintSchool().current.tables.BanjiInfo.Count();
}
BENCHMARK(BM_PrintAddEveryClass)->Unit(benchmark::kMillisecond);

void BM_PrintRelayout(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    AddEveryClass(pages, measurer);
    jgPrintCanshu canshu = pages.canshu;
    for (auto _ : state) pages.Relayout(canshu, measurer);
}
BENCHMARK(BM_PrintRelayout)->Unit(benchmark::kMillisecond);

// What the workbench does after a change of lessons or base data: every timetable on the sheets laid
// out again from the document.
void BM_PrintRebuildFromDocument(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    AddEveryClass(pages, measurer);
    for (auto _ : state) pages.RebuildFromDocument(measurer);
    state.counters["timetables"] = static_cast<double>(pages.yuansu.size());
}
BENCHMARK(BM_PrintRebuildFromDocument)->Unit(benchmark::kMillisecond);

void BM_PrintPreviewPaint(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    print_course_doc pages;
    AddEveryClass(pages, measurer);
    QImage image(static_cast<int>(pages.page_width), static_cast<int>(pages.page_height),
                 QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        pages.DrawPage(painter, 1, 1.0, 1.0);
    }
}
BENCHMARK(BM_PrintPreviewPaint)->Unit(benchmark::kMillisecond);

void BM_PrintEveryClassToPdf(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    QTemporaryDir dir;
    for (auto _ : state) {
        print_course_doc pages;
        AddEveryClass(pages, measurer);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("classes.pdf")));
        ApplyPageSetup(pages.page, printer);
        benchmark::DoNotOptimize(PrintSheets(pages, printer, 0));
    }
}
BENCHMARK(BM_PrintEveryClassToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The text layer of that PDF mended (its ToUnicode maps and table rewritten), in memory; the printing
// above includes it.
void BM_MendPdfTextLayer(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    QTemporaryDir dir;
    print_course_doc pages;
    AddEveryClass(pages, measurer);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = dir.filePath(QStringLiteral("classes.pdf"));
    printer.setOutputFileName(path);
    ApplyPageSetup(pages.page, printer);
    // Painted without the mending, as Qt writes it.
    QPainter painter(&printer);
    for (int p = 1; p <= pages.page_count; ++p) {
        if (p > 1) printer.newPage();
        const QPointF scale = PrinterScale(printer, print_course_doc::kModelDpi);
        pages.DrawPage(painter, p, scale.x(), scale.y());
    }
    painter.end();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray pdf = file.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(MendPdfTextLayer(pdf));
    state.counters["bytes"] = double(pdf.size());
}
BENCHMARK(BM_MendPdfTextLayer)->Unit(benchmark::kMillisecond);

// Every class and teacher timetable into its own .xlsx file, as `quorvan-cli export --kind files` does.
void BM_ExportEveryTimetableFile(benchmark::State& state) {
    PrintApp();
    const FontTextMeasurer measurer;
    const CCourseDoc& doc = PrintSchool();
    const CPrintCourseDoc preview = PreviewTimetable(doc, PrintSettings{}, measurer);
    TimetableFileLists lists = AllTimetableLists(doc);
    lists.rooms.clear();
    QTemporaryDir dir;
    for (auto _ : state) {
        const TimetableFilesResult result =
            ExportTimetableFiles(doc, preview, lists, dir.path(), measurer, PointsPerPixel(96));
        if (!result.failures.isEmpty()) state.SkipWithError("a timetable file was not written");
    }
}
BENCHMARK(BM_ExportEveryTimetableFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvan
