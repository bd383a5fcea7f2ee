// Opening and saving the large sample school as a ".ruz" file: 80 classes in 6 grades with every
// table filled and one ordinary lesson per assigned period. Opening reads the file, tests every record
// and takes the baseline; saving copies the file to the backup, writes the new file atomically and
// takes the baseline. Also the two halves on their own: building the file in memory and reading it.

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "document/course_doc.h"
#include "model/block_io.h"
#include "model/grade_xuanke_table.h"
#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/ruz_file.h"
#include "storage/xml_timetable_file.h"
#include "tests/storage/ruz_files.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// One seed for the sample school and every shuffle and name draw below, so each run builds the
// same bytes.
constexpr uint32_t kRuzSeed = 20240901;

// The large school written to a file of a temporary folder, which is also the data folder (for the
// backup).
struct LargeFile {
    // Lives as long as the static `LargeFile`, that is until the program ends, so the file and its
    // backups stay in place for every benchmark.
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    // Runs once, on the first call to `Large()`, before any timed loop that uses it.
    LargeFile() {
        // Set before any open or save, in the process environment, so every later open and save in
        // the program works in the temporary folder.
        qputenv("QUORVAN_HOME", QFile::encodeName(dir.path()));
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kLarge, kRuzSeed);
        ruztest::AddAssignmentLessons(doc);
        // The saved lessons are made equal to the current ones, as after a save.
        doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
        path = dir.filePath(QStringLiteral("large.ruz"));
        // The file on disk serves the open and save benchmarks; the same document built in memory
        // serves the reads from memory and the byte counter.
        WriteRuzFile(doc, path);
        bytes = BuildRuzFile(doc, nullptr);
    }
};

// A function-local static, so the large file is written once and shared by every benchmark here.
LargeFile& Large() {
    static LargeFile file;
    return file;
}

// Each iteration opens into a new document; an empty result is success, anything else marks the
// run as failed.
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
// Seven repetitions, reporting only their aggregates (mean, median, deviation).
BENCHMARK(BM_OpenLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The document is opened once, outside the timing; each iteration then saves it back over the same
// path.
void BM_SaveLargeRuz(benchmark::State& state) {
    const LargeFile& file = Large();
    CCourseDoc doc;
    if (!OpenCourseFile(doc, file.path).isEmpty()) state.SkipWithError("open failed");
    ScriptedPrompt prompt;
    for (auto _ : state) {
        // Marked modified before each save, as after an edit.
        doc.SetModifiedFlag();
        if (!SaveCourseFile(doc, prompt).isEmpty()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Only the building of the bytes is timed; the open before the loop supplies the document.
void BM_BuildLargeRuz(benchmark::State& state) {
    CCourseDoc doc;
    OpenCourseFile(doc, Large().path);
    for (auto _ : state) benchmark::DoNotOptimize(BuildRuzFile(doc, nullptr));
}
BENCHMARK(BM_BuildLargeRuz)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The reader works on the bytes in memory, so no file access is timed.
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
    // Each lesson cycles through the small school's assignments (lesson i takes assignment i
    // modulo their count) and steps seven cells on from the last; with 30 cells lesson 5 takes
    // cell 35 modulo 30 = 5. With 100,000 lessons many share a cell.
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, kRuzSeed);
    const QList<jgTeacherXuanke>& assignments = doc.current.tables.TeacherXuanke.ByBanji();
    const QList<Timeslice>& cells = doc.current.tables.TimesliceInfo.Items();
    std::vector<jgCourseAll> lessons;
    constexpr int kLessons = 100'000;
    for (int i = 0; i < kLessons; ++i) {
        const jgTeacherXuanke& assignment = assignments[i % assignments.size()];
        jgCourseAll lesson;
        // Six-digit ids in creation order, "000001" for i = 0.
        lesson.id = QString::number(i + 1).rightJustified(6, u'0');
        lesson.banji = assignment.banji;
        lesson.subject = assignment.subject;
        lesson.teacher = assignment.teacher;
        lesson.type = LessonKind::kOrdinary;
        lesson.ts = cells[(i * 7) % cells.size()];
        lessons.push_back(lesson);
    }
    // The shuffle is seeded, so the stored order is random but the same on every run.
    std::shuffle(lessons.begin(), lessons.end(), std::mt19937(kRuzSeed));
    // The whole list is assigned in one call, not inserted lesson by lesson.
    doc.MutableCurrent().CourseAll.Assign(lessons);
    return BuildRuzFile(doc, nullptr);
}

void BM_ReadManyLessonsRuzFromMemory(benchmark::State& state) {
    // Built on the first run and kept, so the crafting is never timed.
    static const QByteArray bytes = ManyLessonsFile();
    for (auto _ : state) {
        CCourseDoc doc;
        if (!ReadRuzFileV15(doc, bytes).isEmpty()) state.SkipWithError("read failed");
        // The count check catches lessons dropped by the read even when it reports no error.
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

// Takes the records by value and moves them into `Assign`, replacing the table's contents in one
// call.
template <class Table, class R>
void FillAtOnce(Table& table, QList<R> records) {
    table.Assign(std::move(records));
}

QByteArray ManyRecordsFile() {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, kRuzSeed);
    DocTables& t = doc.MutableCurrent().tables;
    std::mt19937 rng(kRuzSeed);
    // Ten characters, three drawn per name, allow at most 1,000 distinct names among 100,000
    // records, so names repeat heavily.
    const QString chars = QStringLiteral("张章王汪李黎赵周吴陈");
    auto name = [&] {
        QString text;
        for (int i = 0; i < 3; ++i) text += chars[static_cast<qsizetype>(rng() % chars.size())];
        return text;
    };
    // A prefix and a six-digit number: id(u'S', 42) gives "S000042"; the padding keeps the ids in
    // creation order.
    auto id = [](char16_t prefix, int i) {
        return QChar(prefix) + QString::number(i).rightJustified(6, u'0');
    };
    // Every added class goes into the school's first grade and every added teacher into its first
    // group.
    const QString grade = t.GradeInfo.GetAt(0).id;
    const QString group = t.JiaoyanzuInfo.GetAt(0).id;

    QList<jgSubjectInfo> subjects = t.SubjectInfo.ById();
    QList<jgTeacherInfo> teachers = t.TeacherInfo.ById();
    QList<jgBanjiInfo> classes = t.BanjiInfo.ById();
    QList<jgGradeXuanke> hours = t.GradeXuanke.ByClass();
    QList<jgTeacherXuanke> assignments = t.TeacherXuanke.ByBanji();
    // A shuffled permutation of 0 to 99,999: each added teacher gets exactly one assignment, but
    // the teacher order of the assignments does not follow their class order.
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
        // The teaching-hour record is keyed by the class id in its `grade` field.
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
    // The small school's own records stay in each list ahead of the added ones.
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
        // The limits are minimums, because the small school's records are also held.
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

// Crafted files of one table each: the small school with the block of table `code` replaced by one
// holding 100,000 records stored in shuffled order, so that placing each record as it is read would
// move half of those read before it. `prepare` adds what the records refer to (days, classes,
// teachers) to the school before it is written; `write` writes the records and gives their count;
// `held` counts what the table holds after the read, which must be every record.
struct CraftedTable {
    // Becomes the suffix of the registered benchmark name.
    const char* name;
    // The directory code `WithBlock` looks for; codes 41 to 43 also select the XML benchmarks.
    int32_t code;
    std::function<void(CCourseDoc&)> prepare;
    std::function<int32_t(const CCourseDoc&, BlockWriter&)> write;
    std::function<int(const CCourseDoc&)> held;
};

// The file with the block of table `code` replaced by `block` of `count` records, put at its end.
QByteArray WithBlock(QByteArray file, int32_t code, const QByteArray& block, int32_t count) {
    // The file arrives by value, and the changed copy is returned. The directory's entry count is
    // read little-endian at its fixed offset.
    const int32_t entries = qFromLittleEndian<qint32>(file.constData() + kRuzEntryCountOffset);
    // Every entry with the code is pointed at the new block; when none has it, the file comes back
    // unchanged apart from nothing appended.
    for (int i = 0; i < entries; ++i) {
        if (RuzEntryAt(file, i).code != code) continue;
        const qsizetype at = kRuzDirectoryOffset + qsizetype{i} * kRuzEntrySize;
        // The old block's bytes stay where they were; only the entry now points past them. For a
        // 5,000-byte file and a 300-byte block the entry gets first 5000, last 5299, count and
        // size 300.
        const qint64 first = file.size();
        file.append(block);
        qToLittleEndian<qint64>(first, file.data() + at + 8);
        // The last offset is inclusive: the file's size after the append, minus one.
        qToLittleEndian<qint64>(file.size() - 1, file.data() + at + 16);
        qToLittleEndian<qint32>(count, file.data() + at + 24);
        qToLittleEndian<qint64>(block.size(), file.data() + at + 32);
    }
    return file;
}

// Days numbered after the school's own, `count` of them, with no open cells.
void AddDays(CCourseDoc& doc, int count) {
    DocTables& t = doc.MutableCurrent().tables;
    QList<jgXingqiInfo> days = t.XingqiInfo.ByTian();
    for (int i = 0; i < count; ++i) {
        jgXingqiInfo day;
        // Numbers start at 100, above the school's own days; the order number and both names
        // follow the number.
        day.tian = 100 + i;
        day.xuhao = day.tian;
        day.quancheng = day.Jiancheng = QString::number(day.tian);
        days.append(day);
    }
    // The whole day list, old and new, replaces the table in one call.
    t.XingqiInfo.Assign(days);
}

// Every cell of the days numbered from 100 on.
QList<Timeslice> CellsOfAddedDays(const CCourseDoc& doc, int count) {
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    QList<Timeslice> cells;
    // Walks the added days from 100 upwards, each part's periods in turn, stopping at `count`
    // cells; `AddDays` must have added enough days first, as `DaysFor` provides.
    for (int day = 100; cells.size() < count; ++day) {
        for (int part = 0; part < 4; ++part) {
            for (int period = 1; period <= school.GetPeriodCount(part) && cells.size() < count; ++period)
                cells.append(Timeslice(day, period, part));
        }
    }
    return cells;
}

int DaysFor(const CCourseDoc& doc, int cells) {
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    int perDay = 0;
    for (int part = 0; part < 4; ++part) perDay += school.GetPeriodCount(part);
    // One day more than the whole days needed, so a remainder still has a day: 100,000 cells at 8
    // a day give 12,501 days.
    return cells / perDay + 1;
}

// The same six-digit scheme as the named ids above: Numbered(u'T', 7) gives "T000007".
QString Numbered(char16_t prefix, int i) {
    return QChar(prefix) + QString::number(i).rightJustified(6, u'0');
}

// Classes and teachers enough for `pairs` head-teacher pairs.
constexpr int kPairSide = 320;

// Adds 320 classes to the first grade and 320 teachers to the first group, named by their ids, so
// the 320 × 320 = 102,400 class and teacher pairs can cover 100,000 distinct head-teacher records.
void AddClassesAndTeachers(CCourseDoc& doc) {
    DocTables& t = doc.MutableCurrent().tables;
    QList<jgBanjiInfo> classes = t.BanjiInfo.ById();
    QList<jgTeacherInfo> teachers = t.TeacherInfo.ById();
    for (int i = 0; i < kPairSide; ++i) {
        jgBanjiInfo banji;
        banji.grade = t.GradeInfo.GetAt(0).id;
        banji.id = banji.grade + Numbered(u'C', i);
        banji.quancheng = banji.Jiancheng = banji.id;
        classes.append(banji);
        jgTeacherInfo teacher;
        teacher.id = Numbered(u'T', i);
        teacher.quancheng = teacher.Jiancheng = teacher.id;
        teacher.jiaoyanzu = t.JiaoyanzuInfo.GetAt(0).id;
        teachers.append(teacher);
    }
    t.BanjiInfo.Assign(classes);
    t.TeacherInfo.Assign(teachers);
}

// Two subjects of the school that merged classes may take, each with 1,000 weekly periods in every
// class AddClassesAndTeachers adds: room for the 625 courses of one period each that 100,000 courses
// of two classes give every class.
QStringList CourseSubjects(const CCourseDoc& doc) {
    // Takes the first two subjects in id order whose type is not 4; fewer come back if the school
    // has fewer.
    QStringList subjects;
    for (const jgSubjectInfo& s : doc.current.tables.SubjectInfo.ById()) {
        if (s.type != 4 && subjects.size() < 2) subjects << s.id;
    }
    return subjects;
}

// Each added class gets 1,000 periods in each of the two subjects, after `AddClassesAndTeachers`
// has created the classes.
void AddClassesWithHours(CCourseDoc& doc) {
    AddClassesAndTeachers(doc);
    DocTables& t = doc.MutableCurrent().tables;
    QList<jgGradeXuanke> hours = t.GradeXuanke.ByClass();
    const QString grade = t.GradeInfo.GetAt(0).id;
    for (int i = 0; i < kPairSide; ++i) {
        for (const QString& subject : CourseSubjects(doc)) {
            jgGradeXuanke h;
            h.grade = grade + Numbered(u'C', i);
            h.subject = subject;
            h.num = 1000;
            hours.append(h);
        }
    }
    t.GradeXuanke.Assign(hours);
}

// Course `i` of a crafted course block: two neighbouring added classes, one period.
QString CourseClass(const CCourseDoc& doc, int i) {
    // Wraps at 320 classes, so course 319 joins class C000319 with C000000.
    return doc.current.tables.GradeInfo.GetAt(0).id + Numbered(u'C', i % kPairSide);
}

// The records written in a shuffled order: Qt's lists grow at both ends, so only insertions in the
// middle show the cost of placing each record as it is read.
template <class R, class Write>
int32_t WriteShuffled(QList<R> records, BlockWriter& w, Write write) {
    // A fresh generator with the same seed, so lists of one size always get the same permutation;
    // the caller's list is untouched because it was copied.
    std::shuffle(records.begin(), records.end(), std::mt19937(kRuzSeed));
    for (const R& r : records) write(w, r);
    return static_cast<int32_t>(records.size());
}

// Built once and never freed, so the table pointers handed to the registered benchmarks stay valid
// for the whole run.
const std::vector<CraftedTable>& CraftedTables() {
    static const std::vector<CraftedTable> tables = {
        {"timeslices", 8, [](CCourseDoc& doc) { AddDays(doc, DaysFor(doc, kManyRecords)); },
         [](const CCourseDoc& doc, BlockWriter& w) {
             return WriteShuffled(CellsOfAddedDays(doc, kManyRecords), w,
                                  [](BlockWriter& w, const Timeslice& ts) { w.Ts(ts); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.TimesliceInfo.Count(); }},
        {"period times", 12, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgkejie_info> periods;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgkejie_info period;
                 // Four parts of 25,000 periods each: i = 25,001 gives part 1, period 2.
                 period.wubie = i / (kManyRecords / 4);
                 period.kejie = i % (kManyRecords / 4) + 1;
                 period.title = QString::number(period.kejie);
                 periods.append(period);
             }
             return WriteShuffled(periods, w, [](BlockWriter& w, const jgkejie_info& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.kejie_info.Count(); }},
        {"fee ranges", 15, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgrentoufei_fanwei> ranges;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgrentoufei_fanwei range;
                 range.id = Numbered(u'R', i);
                 // Each range gets a distinct upper bound as well as a distinct id.
                 range.max_renshu = i;
                 ranges.append(range);
             }
             return WriteShuffled(ranges, w, [](BlockWriter& w, const jgrentoufei_fanwei& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.rentoufei_fanwei.Count(); }},
        {"head teachers", 23, &AddClassesAndTeachers,
         [](const CCourseDoc& doc, BlockWriter& w) {
             const QString grade = doc.current.tables.GradeInfo.GetAt(0).id;
             QList<jgBanzhuren> heads;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgBanzhuren head;
                 // Class i / 320 with teacher i % 320, so every pair is distinct: i = 321 gives
                 // C000001 and T000001; the highest class used is C000312.
                 head.banji = grade + Numbered(u'C', i / kPairSide);
                 head.teacher = Numbered(u'T', i % kPairSide);
                 head.jieshu = 1.0;
                 heads.append(head);
             }
             // Written field by field, the head-teacher kind left empty.
             return WriteShuffled(heads, w, [](BlockWriter& w, const jgBanzhuren& r) {
                 w.Text(r.banji);
                 w.Text(r.teacher);
                 w.Text(r.banzhuren_type);
                 w.Double(r.jieshu);
             });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.Banzhuren.Count(); }},
        {"school-wide fixed lessons", 54, [](CCourseDoc& doc) { AddDays(doc, DaysFor(doc, kManyRecords)); },
         [](const CCourseDoc& doc, BlockWriter& w) {
             QList<jgquanxiao_gudingke> lessons;
             // Each lesson sits on one of the added cells, so none shares a cell.
             for (const Timeslice& ts : CellsOfAddedDays(doc, kManyRecords)) {
                 jgquanxiao_gudingke fixed;
                 fixed.ts = ts;
                 fixed.biaoti = QStringLiteral("升旗");
                 lessons.append(fixed);
             }
             return WriteShuffled(lessons, w,
                                  [](BlockWriter& w, const jgquanxiao_gudingke& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.quanxiao_gudingke.Count(); }},
        {"class-pair exclusions", 58, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgbanji_res_huchi> pairs;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgbanji_res_huchi pair;
                 // Each class pair and period is distinct: i = 12,345 gives A000012, B000034 and
                 // period 6. The classes are not the school's own.
                 pair.banji1 = Numbered(u'A', i / 1000);
                 pair.banji2 = Numbered(u'B', i % 1000 / 10);
                 pair.ts = Timeslice(1, i % 10 + 1, 1);
                 pairs.append(pair);
             }
             return WriteShuffled(pairs, w, [](BlockWriter& w, const jgbanji_res_huchi& r) {
                 w.Text(r.banji1);
                 w.Text(r.banji2);
                 w.Ts(r.ts);
             });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.banji_res_huchi.Count(); }},
        {"daily schedule", 40, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgZuoxiShijian> items;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgZuoxiShijian item;
                 // Three parts in turn, with a distinct order number for each item.
                 item.wubie = 1 + i % 3;
                 item.xuhao = i;
                 item.xiangmu = QStringLiteral("早操");
                 items.append(item);
             }
             return WriteShuffled(items, w, [](BlockWriter& w, const jgZuoxiShijian& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.ZuoxiShijian.Count(); }},
        {"invigilations", 45, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgKaochang_Teacher> invigilations;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgKaochang_Teacher r;
                 r.changci = Numbered(u'C', i % 100);
                 r.kaochang = Numbered(u'K', i % 1000);
                 r.xiangmu = Numbered(u'X', i % 300);
                 // Sessions, rooms and items repeat, but each record has its own teacher.
                 r.teacher = Numbered(u'T', i);
                 invigilations.append(r);
             }
             return WriteShuffled(invigilations, w,
                                  [](BlockWriter& w, const jgKaochang_Teacher& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.Kaochang_Teacher.Count(); }},
        {"exam items", 50, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgXiangmuInfo> items;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgXiangmuInfo r;
                 r.id = Numbered(u'X', i);
                 // Names run out of id order: i = 1 gives N007919 and i = 2 gives N015838. Because
                 // the multiplier shares no factor with 100,000, no two names are equal.
                 r.name = Numbered(u'N', (i * 7919) % kManyRecords);
                 r.changci = Numbered(u'C', i % 100);
                 items.append(r);
             }
             return WriteShuffled(items, w, [](BlockWriter& w, const jgXiangmuInfo& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.XiangmuInfo.Count(); }},
        {"activity times of groups", 53, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgjiaoyan_huodong_ts> slots;
             for (int i = 0; i < kManyRecords; ++i)
                 slots.append(
                     jgjiaoyan_huodong_ts{Timeslice(1, i % 10 + 1, 1), Numbered(u'G', i / 10), QString()});
             return WriteShuffled(slots, w, [](BlockWriter& w, const jgjiaoyan_huodong_ts& r) {
                 JiaoyanHuodongTable::WriteRecord(w, r);
             });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.jiaoyan_huodong_ts.Count(); }},
        {"substitutions", 42, [](CCourseDoc&) {},
         [](const CCourseDoc& doc, BlockWriter& w) {
             QList<jgDaike> records;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgDaike r;
                 r.qteacher = Numbered(u'Q', i % 50);
                 r.dteacher = Numbered(u'D', i % 70);
                 // Twenty records share each date value, and their periods cycle from 1 to 8.
                 r.riqi = OleDate{45000.0 + i / 20, OleDate::kValid};
                 r.ts = Timeslice(1, i % 8 + 1, 1);
                 // The first leave kind by id, or an empty id when the school has none.
                 r.xingzhi = doc.current.tables.QingjiaXingzhi.ById().value(0).id;
                 records.append(r);
             }
             return WriteShuffled(records, w, &DaikeSet::WriteRecord);
         },
         [](const CCourseDoc& doc) { return doc.current.tables.Daike.Count(); }},
        // One holiday per class, cell and day.
        {"holidays", 41, [](CCourseDoc&) {},
         [](const CCourseDoc& doc, BlockWriter& w) {
             const DocTables& t = doc.current.tables;
             const QList<Timeslice>& cells = t.TimesliceInfo.Items();
             const int classes = t.BanjiInfo.Count();
             // The class changes with every record, the cell after each round of classes and the
             // date after each round of cells: with 10 classes and 30 cells, i = 305 gives class
             // 5, cell 0 and date 45,001.
             const int perDay = classes * static_cast<int>(cells.size());
             QList<jgFangjia> records;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgFangjia r;
                 r.banji = t.BanjiInfo.ById()[i % classes].id;
                 r.riqi = OleDate{45000.0 + i / perDay, OleDate::kValid};
                 r.ts = cells[i / classes % cells.size()];
                 records.append(r);
             }
             return WriteShuffled(records, w, [](BlockWriter& w, const jgFangjia& r) { r.Write(w); });
         },
         [](const CCourseDoc& doc) { return doc.current.tables.Fangjia.Count(); }},
        {"exam sessions", 43, [](CCourseDoc&) {},
         [](const CCourseDoc&, BlockWriter& w) {
             QList<jgChangciInfo> sessions;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgChangciInfo r;
                 r.id = Numbered(u'C', i);
                 r.name = Numbered(u'N', (i * 7919) % kManyRecords);
                 r.riqi = OleDate{45000.0 + i % 3000, OleDate::kValid};
                 // 3,000 dates in turn, each pass over them starting an hour later, for up to
                 // eight hours; sessions begin and end at the same time.
                 r.sdt = OleDate{r.riqi.value + (i / 3000 % 8) / 24.0, OleDate::kValid};
                 r.edt = r.sdt;
                 sessions.append(r);
             }
             return WriteShuffled(sessions, w, &ChangciCodec::Write);
         },
         [](const CCourseDoc& doc) { return doc.current.tables.ChangciInfo.Count(); }},
        {"alternate-week courses", 57, &AddClassesWithHours,
         [](const CCourseDoc& doc, BlockWriter& w) {
             const QStringList subjects = CourseSubjects(doc);
             QList<jgdanshuangke> courses;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgdanshuangke c;
                 c.id = Numbered(u'D', i);
                 c.num = 1;
                 // Each course joins class i and the next one; side 1 and side 2 each have their
                 // own teacher and one of the two subjects.
                 c.banji = {jgDanshuangKeB{c.id, CourseClass(doc, i)},
                            jgDanshuangKeB{c.id, CourseClass(doc, i + 1)}};
                 for (int side = 1; side <= 2; ++side) {
                     jgDanshuangKeT e;
                     e.ds = side;
                     e.teacher = Numbered(u'T', (i + side) % kPairSide);
                     e.subject = subjects[side - 1];
                     c.kecheng.append(e);
                 }
                 courses.append(c);
             }
             return WriteShuffled(courses, w, [](BlockWriter& w, const jgdanshuangke& c) {
                 WriteDanshuangkeRecord(w, DanshuangkeBlockForm::kCurrent, c);
             });
         },
         [](const CCourseDoc& doc) { return static_cast<int>(doc.current.tables.DanshuangKe.Ids().size()); }},
        {"merged-class courses", 21, &AddClassesWithHours,
         [](const CCourseDoc& doc, BlockWriter& w) {
             const QStringList subjects = CourseSubjects(doc);
             QList<jghebanke> courses;
             for (int i = 0; i < kManyRecords; ++i) {
                 jghebanke c;
                 c.course.id = Numbered(u'H', i);
                 c.course.teacher = Numbered(u'T', i % kPairSide);
                 // The two subjects alternate from course to course, each course taught by one of
                 // the 320 added teachers.
                 c.course.subject = subjects[i % 2];
                 c.course.num = 1;
                 c.course.banjishu = 2;
                 c.banji = {jgHebankeB{c.course.id, CourseClass(doc, i)},
                            jgHebankeB{c.course.id, CourseClass(doc, i + 1)}};
                 courses.append(c);
             }
             return WriteShuffled(courses, w, &WriteHebankeRecord);
         },
         [](const CCourseDoc& doc) {
             return static_cast<int>(doc.current.tables.Hebanke.CoursesById().size());
         }},
        {"combined courses", 22, &AddClassesWithHours,
         [](const CCourseDoc& doc, BlockWriter& w) {
             const QStringList subjects = CourseSubjects(doc);
             QList<jgzuheke> courses;
             for (int i = 0; i < kManyRecords; ++i) {
                 jgzuheke c;
                 c.id = Numbered(u'Z', i);
                 c.num = 1;
                 // Like the alternate-week courses: two neighbouring classes, one member per
                 // subject with its own teacher.
                 c.banji = {jgzuheke_banji{CourseClass(doc, i), c.id},
                            jgzuheke_banji{CourseClass(doc, i + 1), c.id}};
                 for (int m = 0; m < 2; ++m) {
                     jgzuheke_kecheng member;
                     member.teacher = Numbered(u'T', (i + m) % kPairSide);
                     member.subject = subjects[m];
                     c.kecheng.append(member);
                 }
                 courses.append(c);
             }
             return WriteShuffled(courses, w, &WriteZuhekeRecord);
         },
         [](const CCourseDoc& doc) { return static_cast<int>(doc.current.tables.zuheke.Ids().size()); }},
    };
    return tables;
}

// A fresh small school each time. `prepare` runs before the file is built, so what the records
// refer to is in the file; the records are written into their own block and put at its end.
QByteArray CraftedTableFile(const CraftedTable& table) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, kRuzSeed);
    table.prepare(doc);
    BlockWriter w;
    const int32_t count = table.write(doc, w);
    return WithBlock(BuildRuzFile(doc, nullptr), table.code, w.Take(), count);
}

// The file is crafted once per run, before the timed loop; each iteration reads it into a new
// document and checks that every record is held.
void BM_ReadCraftedTableRuzFromMemory(benchmark::State& state, const CraftedTable* table) {
    const QByteArray bytes = CraftedTableFile(*table);
    for (auto _ : state) {
        CCourseDoc doc;
        if (!ReadRuzFileV15(doc, bytes).isEmpty()) state.SkipWithError("read failed");
        if (table->held(doc) < kManyRecords) state.SkipWithError("records lost");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// Runs during static initialisation, before `main`, registering one benchmark per crafted table
// under the shared prefix. `CraftedTables()` builds its list on this first call.
const bool kCraftedTablesRegistered = [] {
    for (const CraftedTable& table : CraftedTables()) {
        benchmark::RegisterBenchmark((std::string("BM_ReadCraftedTableRuzFromMemory/") + table.name).c_str(),
                                     &BM_ReadCraftedTableRuzFromMemory, &table)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

// The crafted files of substitutions, holidays and exam sessions as XML timetables (the substitutions
// by substitute teacher, the holidays in the shuffled order of the block, the sessions by id), read
// from memory.
void BM_ReadCraftedTableXmlFromMemory(benchmark::State& state, const CraftedTable* table) {
    // Setup outside the timing: the crafted file is read and turned into XML text once, and the
    // loop times only the parse.
    CCourseDoc school;
    if (!ReadRuzFileV15(school, CraftedTableFile(*table)).isEmpty()) state.SkipWithError("read failed");
    QString text;
    if (!BuildXmlText(school, text).isEmpty()) state.SkipWithError("write failed");
    for (auto _ : state) {
        CCourseDoc doc;
        if (!ParseXmlText(doc, text).isEmpty()) state.SkipWithError("read failed");
        if (table->held(doc) < kManyRecords) state.SkipWithError("records lost");
    }
    state.counters["chars"] = static_cast<double>(text.size());
}

const bool kCraftedXmlTablesRegistered = [] {
    for (const CraftedTable& table : CraftedTables()) {
        // Codes 41 to 43 are the holidays, substitutions and exam sessions of the list above.
        if (table.code < 41 || table.code > 43) continue;
        benchmark::RegisterBenchmark((std::string("BM_ReadCraftedTableXmlFromMemory/") + table.name).c_str(),
                                     &BM_ReadCraftedTableXmlFromMemory, &table)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
}  // namespace quorvan
