// The timetable readers' memory and their refusal of files over the cap: the peak memory the XML reader
// takes to open the large sample school (its resident-set high-water mark above what the process held
// before, against the file's size), and the time to refuse a ".ruz" or XML file of 1 GiB by its size.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "bench/bench_fixture.h"
#include "document/course_doc.h"
#include "storage/file_error_text.h"
#include "storage/file_road.h"
#include "storage/ruz_file.h"
#include "storage/xml_scrambler.h"
#include "storage/xml_timetable_file.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long StatusKiB(const char* key) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, key, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// Sets the high-water mark of the resident set to the resident set now; false when the system cannot.
bool ResetPeakResidentSet() {
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return false;
    const bool done = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return done;
}

// The large sample school with its constraints and its assignments laid out as lessons, saved once as an
// XML timetable.
const QString& LargeXmlFile() {
    static QTemporaryDir* dir = new QTemporaryDir;
    static const QString path = [] {
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kLarge, 20240901, true);
        bench::LayOutAssignments(doc, false);
        const QString file = dir->filePath(QStringLiteral("large.qv"));
        if (!WriteXmlFile(doc, file).isEmpty()) return QString();
        return file;
    }();
    return path;
}

// The memory the XML reader takes at its peak while it opens the large sample, above what the process
// held before (free heap given back first), in MiB and as a multiple of the file's size.
void BM_XmlReaderPeakMemory(benchmark::State& state) {
    const QString& path = LargeXmlFile();
    if (path.isEmpty()) {
        state.SkipWithError("the sample could not be written");
        return;
    }
    const double fileMiB = static_cast<double>(QFile(path).size()) / (1 << 20);
    double peakMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long before = StatusKiB("VmRSS");
        if (!ResetPeakResidentSet() || before < 0) {
            state.SkipWithError("the resident set's high-water mark cannot be reset");
            return;
        }
        state.ResumeTiming();
        {
            CCourseDoc doc;
            if (!ReadXmlFile(doc, path).isEmpty()) state.SkipWithError("read failed");
            peakMiB = static_cast<double>(StatusKiB("VmHWM") - before) / 1024;
        }
    }
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["peak_per_file"] = peakMiB / fileMiB;
}
BENCHMARK(BM_XmlReaderPeakMemory)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A file of 1 GiB (sparse: its signature, then nothing written) refused by its size: the time from the
// open command to the message.
void BM_RefuseOverCapFile(benchmark::State& state, bool xml) {
    QTemporaryDir dir;
    const QString path = dir.filePath(xml ? QStringLiteral("huge.qv") : QStringLiteral("huge.ruz"));
    {
        QFile file(path);
        const QByteArray head = xml ? QByteArray(kXmlFileMarker, kXmlMarkerSize) : RuzSignatureV15();
        if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() ||
            !file.resize(qint64{1} << 30)) {
            state.SkipWithError("the file could not be made");
            return;
        }
    }
    for (auto _ : state) {
        CCourseDoc doc;
        if (OpenCourseFile(doc, path) != TooLargeText(path)) state.SkipWithError("not refused");
    }
}
BENCHMARK_CAPTURE(BM_RefuseOverCapFile, ruz, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RefuseOverCapFile, xml, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvan
