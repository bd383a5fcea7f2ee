// The substitution form over the large sample school with 10,000 substitutions: the list loaded and a
// filter changed, the notices of 1,000 records built and paged, and the grouped list written as a
// workbook.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "model/hanzi_table.h"
#include "quorvan_test_paths.h"
#include "substitute/presenters/daike_list.h"
#include "substitute/presenters/daike_notice.h"
#include "substitute/presenters/daike_sheets.h"
#include "substitute/views/daike_notice_print.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// The large sample with two leave types and 10,000 substitutions spread over the term's first weeks.
CCourseDoc& DaikeSchool() {
    return bench::OnceSchool([](CCourseDoc& d) {
        LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat"));
        FillSampleSchool(d, SampleSize::kLarge, 20240901);
        d.AddQingjiaXingzhi(0, {20.0, QStringLiteral("000"), QStringLiteral("病假"), QString()});
        d.AddQingjiaXingzhi(0, {15.0, QStringLiteral("001"), QStringLiteral("事假"), QString()});
        const QList<jgTeacherInfo>& teachers = d.current.tables.TeacherInfo.ById();
        const OleDate start = d.current.SchoolInfo.Kaixueriqi.DayStart();
        // Each index becomes a record by fixed arithmetic: i = 45 gives teacher 45 mod the count
        // as absent and (45*7+3) = 318 mod the count as substitute, day offset 45/40 = 1,
        // Timeslice(1+45%5 = 1, 1+(45/5)%4 = 2, 1+(45/20)%2 = 1), banjiNum 1, week 1 and leave
        // type "001".
        for (int i = 0; i < 10000; ++i) {
            jgDaike r;
            r.qteacher = teachers[i % teachers.size()].quancheng;
            r.dteacher = teachers[(i * 7 + 3) % teachers.size()].quancheng;
            // Forty records per day, so the 10,000 records span 250 days from the term's start.
            r.riqi = start.AddDays(i / 40);
            r.ts = Timeslice(1 + i % 5, 1 + (i / 5) % 4, 1 + (i / 20) % 2);
            r.banji = QStringLiteral("初一(1)班");
            r.subject = QStringLiteral("语文");
            r.yuanyin = QStringLiteral("外出学习");
            // Every third index (3,334 records) takes leave type "001" and the other 6,666 take
            // "000", so filtering to "000" keeps about two thirds.
            r.xingzhi = i % 3 == 0 ? QStringLiteral("001") : QStringLiteral("000");
            r.banjiNum = 1 + i % 3;
            r.zhouci = 1 + i / 200;
            d.AddDaike(0, r);
        }
    });
}

// A moment ten years after the run, handed to the list as its current time.
QDateTime AfterTerm() { return QDateTime::currentDateTime().addYears(10); }

void BM_DaikeListLoad(benchmark::State& state) {
    CCourseDoc& doc = DaikeSchool();
    for (auto _ : state) {
        DaikeListPresenter list(doc);
        list.InitialUpdate(AfterTerm());
        benchmark::DoNotOptimize(list.Rows().size());
    }
}
BENCHMARK(BM_DaikeListLoad)->Unit(benchmark::kMillisecond);

void BM_DaikeListFilterChange(benchmark::State& state) {
    CCourseDoc& doc = DaikeSchool();
    DaikeListPresenter list(doc);
    list.InitialUpdate(AfterTerm());
    // Toggled every iteration so each timed step really changes the filter: odd iterations narrow
    // to "000" and even ones restore all types.
    bool one = false;
    for (auto _ : state) {
        one = !one;
        if (one) {
            list.SetQingjiaOne(QStringLiteral("000"));
        } else {
            list.SetQingjiaAll();
        }
        benchmark::DoNotOptimize(list.Rows().size());
    }
}
BENCHMARK(BM_DaikeListFilterChange)->Unit(benchmark::kMillisecond);

void BM_DaikeNotices1000(benchmark::State& state) {
    bench::OffscreenApp();  // glyphs are measured by the screen's font metrics
    CCourseDoc& doc = DaikeSchool();
    DaikeSet selected;
    const QList<jgDaike>& all = doc.current.tables.Daike.ByQingjia();
    // The first 1,000 records in the order ByQingjia returns form the selection; indexing needs at
    // least that many, and 10,000 were added.
    for (int i = 0; i < 1000; ++i) selected.Add(all[i]);
    const jgDaikeNoticeCanshu canshu;
    // Layout settings are made once outside the loop, portrait pages and the notice settings'
    // spacing, and each iteration lays the same 1,000 notices out again.
    RichTextLayout layout(NoticeMeasure());
    PageSetup page;
    page.direction = PageSetup::kPortrait;
    layout.SetPageSetup(page);
    layout.lineSpacing = canshu.LineSpacing();
    layout.charSpacing = canshu.CharSpacing();
    for (auto _ : state) {
        LayOutNotices(layout, BuildNoticeRuns(doc, selected, canshu, QDate(2024, 10, 1)));
        benchmark::DoNotOptimize(layout.PageCount());
    }
    // The page count of the last layout is reported beside the time.
    state.counters["pages"] = layout.PageCount();
}
BENCHMARK(BM_DaikeNotices1000)->Unit(benchmark::kMillisecond);

void BM_DaikeLayout1Written(benchmark::State& state) {
    CCourseDoc& doc = DaikeSchool();
    QTemporaryDir dir;
    const DaikeTongjiCanshu tongji{0.5, 1};
    for (auto _ : state) {
        // Each iteration builds the grouped sheet and writes it over the same file in the
        // temporary folder, so building and writing are both timed.
        const SheetModel sheet =
            BuildDaikeSheet(DaikeLayout::kByQingjia, doc, doc.current.tables.Daike, tongji);
        benchmark::DoNotOptimize(sheet.SaveXlsx(dir.filePath(QStringLiteral("daike.xlsx")), QString()));
    }
}
BENCHMARK(BM_DaikeLayout1Written)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvan
