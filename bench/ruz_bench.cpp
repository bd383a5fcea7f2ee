// Opening and saving the large sample school as a ".ruz" file: 80 classes in 6 grades with every
// table filled and one ordinary lesson per assigned period. Opening reads the file, tests every record
// and takes the baseline; saving copies the file to the backup, writes the new file atomically and
// takes the baseline. Also the two halves on their own: building the file in memory and reading it.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <vector>

#include "document/course_doc.h"
#include "forms/assignment/grade_xuanke_table.h"
#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/ruz_file.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

constexpr uint32_t kRuzSeed = 20240901;

// One ordinary lesson per period of every teacher assignment, spread over the school's cells in turn.
void AddAssignmentLessons(CCourseDoc& doc) {
    const QList<Timeslice>& cells = doc.current.tables.TimesliceInfo.Items();
    int next = 1;
    for (const jgTeacherXuanke& assignment : doc.current.tables.TeacherXuanke.ByBanji()) {
        for (int i = 0; i < assignment.num; ++i, ++next) {
            jgCourseAll lesson;
            lesson.id = QString::number(next).rightJustified(5, u'0');
            lesson.banji = assignment.banji;
            lesson.subject = assignment.subject;
            lesson.teacher = assignment.teacher;
            lesson.type = LessonKind::kOrdinary;
            lesson.ts = cells[next % cells.size()];
            doc.MutableCurrent().CourseAll.Insert(lesson);
        }
    }
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
}

// The large school written to a file of a temporary folder, which is also the data folder (for the
// backup).
struct LargeFile {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    LargeFile() {
        qputenv("QUORVAN_HOME", QFile::encodeName(dir.path()));
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kLarge, kRuzSeed);
        AddAssignmentLessons(doc);
        path = dir.filePath(QStringLiteral("large.ruz"));
        WriteRuzFile(doc, path);
        bytes = BuildRuzFile(doc, nullptr);
    }
};

LargeFile& Large() {
    static LargeFile file;
    return file;
}

void BM_OpenLargeRuz(benchmark::State& state) {
    const LargeFile& file = Large();
    for (auto _ : state) {
        CCourseDoc doc;
        const QString result = OpenCourseFile(doc, file.path);
        if (!result.isEmpty()) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.current.CourseAll.Count());
    }
    state.counters["bytes"] = static_cast<double>(file.bytes.size());
}
BENCHMARK(BM_OpenLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SaveLargeRuz(benchmark::State& state) {
    const LargeFile& file = Large();
    CCourseDoc doc;
    if (!OpenCourseFile(doc, file.path).isEmpty()) state.SkipWithError("open failed");
    ScriptedPrompt prompt;
    for (auto _ : state) {
        doc.SetModifiedFlag();
        if (!SaveCourseFile(doc, prompt).isEmpty()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_BuildLargeRuz(benchmark::State& state) {
    CCourseDoc doc;
    OpenCourseFile(doc, Large().path);
    for (auto _ : state) benchmark::DoNotOptimize(BuildRuzFile(doc, nullptr));
}
BENCHMARK(BM_BuildLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_ReadLargeRuzFromMemory(benchmark::State& state) {
    const LargeFile& file = Large();
    for (auto _ : state) {
        CCourseDoc doc;
        benchmark::DoNotOptimize(ReadRuzFileV15(doc, file.bytes));
    }
}
BENCHMARK(BM_ReadLargeRuzFromMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// A crafted file: the small school with 100,000 ordinary lessons stored in shuffled order, so that
// placing each lesson as it is read would move half of every order for each one.
QByteArray ManyLessonsFile() {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, kRuzSeed);
    const QList<jgTeacherXuanke>& assignments = doc.current.tables.TeacherXuanke.ByBanji();
    const QList<Timeslice>& cells = doc.current.tables.TimesliceInfo.Items();
    std::vector<jgCourseAll> lessons;
    constexpr int kLessons = 100'000;
    for (int i = 0; i < kLessons; ++i) {
        const jgTeacherXuanke& assignment = assignments[i % assignments.size()];
        jgCourseAll lesson;
        lesson.id = QString::number(i + 1).rightJustified(6, u'0');
        lesson.banji = assignment.banji;
        lesson.subject = assignment.subject;
        lesson.teacher = assignment.teacher;
        lesson.type = LessonKind::kOrdinary;
        lesson.ts = cells[(i * 7) % cells.size()];
        lessons.push_back(lesson);
    }
    std::shuffle(lessons.begin(), lessons.end(), std::mt19937(kRuzSeed));
    doc.MutableCurrent().CourseAll.Assign(lessons);
    return BuildRuzFile(doc, nullptr);
}

void BM_ReadManyLessonsRuzFromMemory(benchmark::State& state) {
    static const QByteArray bytes = ManyLessonsFile();
    for (auto _ : state) {
        CCourseDoc doc;
        if (!ReadRuzFileV15(doc, bytes).isEmpty()) state.SkipWithError("read failed");
        if (doc.current.CourseAll.Count() != 100'000) state.SkipWithError("lessons lost");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadManyLessonsRuzFromMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A crafted file: the small school with 100,000 more subjects, teachers, classes, class teaching hours
// and teacher assignments. Each table is stored in its own order (ids), but the names are drawn from a
// few characters, so that the name and pinyin orders (and the teacher order of the assignments) are
// shuffled against it: placing each record as it is read would move half of those orders for each one.
constexpr int kManyRecords = 100'000;

template <class Table, class R>
void FillAtOnce(Table& table, QList<R> records) {
    table.Assign(std::move(records));
}

QByteArray ManyRecordsFile() {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, kRuzSeed);
    DocTables& t = doc.MutableCurrent().tables;
    std::mt19937 rng(kRuzSeed);
    const QString chars = QStringLiteral("张章王汪李黎赵周吴陈");
    auto name = [&] {
        QString text;
        for (int i = 0; i < 3; ++i) text += chars[static_cast<qsizetype>(rng() % chars.size())];
        return text;
    };
    auto id = [](char16_t prefix, int i) {
        return QChar(prefix) + QString::number(i).rightJustified(6, u'0');
    };
    const QString grade = t.GradeInfo.GetAt(0).id;
    const QString group = t.JiaoyanzuInfo.GetAt(0).id;

    QList<jgSubjectInfo> subjects = t.SubjectInfo.ById();
    QList<jgTeacherInfo> teachers = t.TeacherInfo.ById();
    QList<jgBanjiInfo> classes = t.BanjiInfo.ById();
    QList<jgGradeXuanke> hours = t.GradeXuanke.ByClass();
    QList<jgTeacherXuanke> assignments = t.TeacherXuanke.ByBanji();
    std::vector<int> teacherOf(kManyRecords);
    for (int i = 0; i < kManyRecords; ++i) teacherOf[i] = i;
    std::shuffle(teacherOf.begin(), teacherOf.end(), rng);
    for (int i = 0; i < kManyRecords; ++i) {
        jgSubjectInfo subject;
        subject.type = 1;
        subject.id = id(u'S', i);
        subject.quancheng = subject.Jiancheng = name();
        subjects.append(subject);
        jgTeacherInfo teacher;
        teacher.id = id(u'T', i);
        teacher.quancheng = teacher.Jiancheng = name();
        teacher.jiaoyanzu = group;
        teachers.append(teacher);
        jgBanjiInfo banji;
        banji.id = grade + id(u'C', i);
        banji.quancheng = banji.Jiancheng = name();
        banji.grade = grade;
        classes.append(banji);
        jgGradeXuanke hour;
        hour.grade = banji.id;
        hour.subject = subject.id;
        hour.num = 1;
        hours.append(hour);
        jgTeacherXuanke assignment;
        assignment.teacher = id(u'T', teacherOf[i]);
        assignment.banji = banji.id;
        assignment.subject = subject.id;
        assignment.num = 1;
        assignments.append(assignment);
    }
    FillAtOnce(t.SubjectInfo, subjects);
    FillAtOnce(t.TeacherInfo, teachers);
    FillAtOnce(t.BanjiInfo, classes);
    FillAtOnce(t.GradeXuanke, hours);
    FillAtOnce(t.TeacherXuanke, assignments);
    return BuildRuzFile(doc, nullptr);
}

void BM_ReadManyRecordsRuzFromMemory(benchmark::State& state) {
    static const QByteArray bytes = ManyRecordsFile();
    for (auto _ : state) {
        CCourseDoc doc;
        if (!ReadRuzFileV15(doc, bytes).isEmpty()) state.SkipWithError("read failed");
        const DocTables& t = doc.current.tables;
        if (t.SubjectInfo.Count() < kManyRecords || t.TeacherInfo.Count() < kManyRecords ||
            t.BanjiInfo.Count() < kManyRecords || t.TeacherXuanke.Count() < kManyRecords) {
            state.SkipWithError("records lost");
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadManyRecordsRuzFromMemory)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quorvan
