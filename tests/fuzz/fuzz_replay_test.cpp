#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "fuzz/fuzz_entries.h"
#include "model/timeslice.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

struct Target {
    const char* name;
    int (*entry)(const uint8_t*, size_t);
};

constexpr Target kTargets[] = {{"ruz12", &FuzzRuz12},          {"ruz13", &FuzzRuz13},
                               {"ruz15", &FuzzRuz15},          {"xml_text", &FuzzXmlText},
                               {"xml_file", &FuzzXmlFile},     {"jet_stream", &FuzzJetStream},
                               {"sheet_xlsx", &FuzzSheetXlsx}, {"sheet_xls", &FuzzSheetXls},
                               {"sheet_csv", &FuzzSheetCsv},   {"sheet_xlsx_parts", &FuzzSheetXlsxParts},
                               {"old_user", &FuzzOldUser}};

// Feeds every file under tests/fuzz/<kind>/<target> to the target's entry; returns how many there were
// and how many of the seeds ("seed-*", the files the writers made) the reader refused.
struct Replay {
    int files = 0;
    int seeds = 0;
    QStringList refusedSeeds;
};

Replay ReplayFolder(const Target& target, const char* kind) {
    Replay replay;
    const QString folder = QStringLiteral(QUORVAN_SOURCE_DIR "/tests/fuzz/") + QString::fromLatin1(kind) +
                           u'/' + QString::fromLatin1(target.name);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(path.toStdString());
        const int result = target.entry(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                        static_cast<size_t>(bytes.size()));
        ++replay.files;
        if (QFileInfo(path).fileName().startsWith(QStringLiteral("seed-"))) {
            ++replay.seeds;
            if (result != 0) replay.refusedSeeds << path;
        }
    }
    return replay;
}

// Every input the fuzzers kept and every one that once crashed a reader reads or is refused cleanly;
// the seeds, files the writers made, are read.
TEST(FuzzReplayTest, CorpusAndCrashInputsReadOrAreRefusedCleanly) {
    // Every folder of inputs belongs to a target replayed here.
    for (const char* kind : {"corpus", "crashes"}) {
        const QDir folder(QStringLiteral(QUORVAN_SOURCE_DIR "/tests/fuzz/") + QString::fromLatin1(kind));
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const bool replayed = std::any_of(std::begin(kTargets), std::end(kTargets),
                                              [&](const Target& t) { return name == QLatin1String(t.name); });
            EXPECT_TRUE(replayed) << kind << '/' << name.toStdString() << " is not replayed";
        }
    }
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        const Replay corpus = ReplayFolder(target, "corpus");
        EXPECT_GE(corpus.seeds, 2);
        EXPECT_TRUE(corpus.refusedSeeds.isEmpty()) << corpus.refusedSeeds.join(u' ').toStdString();
        ReplayFolder(target, "crashes");
    }
}

// A damaged file's cells may hold any numbers: their codes wrap instead of overflowing (a constant
// expression with an overflow would not compile).
TEST(FuzzReplayTest, CellsOfExtremeNumbersGetAWrappedCode) {
    static_assert(Timeslice(INT32_MAX, 9, INT32_MAX).Code() == -101);
    static_assert(Timeslice(INT32_MIN, INT32_MIN, INT32_MIN).Code() == INT32_MIN);
    static_assert(Timeslice(5, 7, 3).Code() == 537);
    const Timeslice far(-1313754703, 0, 0);
    EXPECT_EQ(far.Code(), static_cast<int32_t>(static_cast<uint32_t>(-1313754703) * 100u));
}

}  // namespace
}  // namespace quorvan
