// Runs of the engine on the sample schools give, seed for seed, the very lessons and log that were
// recorded from the engine once: a change that only makes the engine faster keeps this table green.
// Each case holds a hash of the lesson dump (every field of every lesson, in id order) and a hash of
// the placed count, the total and the log. Each run's timetable holds every per-day and consecutive-period
// limit besides, so that a rule that lets a lesson through names itself.

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "scheduler/course_paike.h"
#include "timetable_checks.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

struct Sample {
    const char* name;
    SampleSize size;
    bool constraints;
};

constexpr Sample kSamples[] = {
    {"small", SampleSize::kSmall, false},
    {"medium", SampleSize::kMedium, false},
    {"large", SampleSize::kLarge, false},
    {"constrained", SampleSize::kLarge, true},
};

struct Recorded {
    int sample;  // into kSamples
    uint32_t seed;
    const char* lessons;
    const char* log;
};

// clang-format off
constexpr Recorded kRecorded[] = {
#include "recorded_runs.inc"
};
// clang-format on

QString Hash(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
}

QByteArray LessonDump(const CourseAllSet& lessons) {
    QByteArray out;
    for (int i = 0; i < lessons.Count(); ++i) {
        const jgCourseAll l = lessons.GetAtInIdOrder(i);
        const QStringList fields = {l.id,
                                    l.banji,
                                    l.subject,
                                    l.teacher,
                                    QString::number(l.ts.Code()),
                                    QString::number(l.ds),
                                    QString::number(l.type),
                                    QString::number(l.lock),
                                    l.JiaoshiBanji,
                                    l.hebanid,
                                    l.DanshuangID,
                                    l.other_id,
                                    l.jintie,
                                    QString::number(l.copy_flag)};
        out += fields.join(u'|').toUtf8() + '\n';
    }
    return out;
}

class RecordedRun : public ::testing::TestWithParam<Recorded> {};

TEST_P(RecordedRun, GivesTheRecordedLessonsAndLog) {
    const Recorded& recorded = GetParam();
    const Sample& sample = kSamples[recorded.sample];
    CCourseDoc school;
    FillSampleSchool(school, sample.size, 1, sample.constraints);
    CoursePaike engine;
    engine.SetBanjiList(school.current.tables.BanjiInfo);
    engine.LoadFromDocument(school);
    engine.seed = recorded.seed;
    engine.StartRun();
    engine.Run();

    const QString lessons = Hash(LessonDump(engine.doc->current.CourseAll));
    const QString log = Hash(QStringLiteral("%1/%2\n%3")
                                 .arg(engine.run.done.load())
                                 .arg(engine.run.total.load())
                                 .arg(engine.run.Log())
                                 .toUtf8());
    EXPECT_EQ(lessons, QLatin1String(recorded.lessons)) << "lessons";
    EXPECT_EQ(log, QLatin1String(recorded.log)) << "log";
    test::ExpectLimitsHeld(engine.doc->current, engine.liantang_courses);
    if (lessons != QLatin1String(recorded.lessons) || log != QLatin1String(recorded.log)) {
        std::printf("    {%d, %u, \"%s\", \"%s\"},\n", recorded.sample, recorded.seed, qPrintable(lessons),
                    qPrintable(log));
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, RecordedRun, ::testing::ValuesIn(kRecorded),
                         [](const ::testing::TestParamInfo<Recorded>& info) {
                             return std::string(kSamples[info.param.sample].name) + "_seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace quorvan
