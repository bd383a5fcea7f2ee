// quorvan-cli grid-click on the small sample school: the records a click stores and the hints it
// announces, and the refusals that write nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Fixture that saves the small sample school to in.ruz, with one class closed at a single
// timeslice. Every test then starts with no out.ruz.
class CliGridClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        // Class 00102 alone is closed on Monday morning, period 1.
        doc.AddBanjiResKepai({Timeslice(1, 1, 1), QStringLiteral("00102")}, 0);
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, In(), prompt), QString());
    }
    QString In() const { return dir_.filePath(QStringLiteral("in.ruz")); }
    QString Out() const { return dir_.filePath(QStringLiteral("out.ruz")); }
    // Each prepend puts its argument in front, so the three calls in reverse give "grid-click in
    // out" followed by the test's own options.
    CliRun Run(QStringList args) const {
        args.prepend(Out());
        args.prepend(In());
        args.prepend(QStringLiteral("grid-click"));
        return RunCli(dir_.filePath(QStringLiteral("home")), args);
    }
    // Opens out.ruz. A failed open is recorded as a non-fatal failure and the document is still
    // returned.
    std::unique_ptr<CCourseDoc> Saved() const {
        auto doc = std::make_unique<CCourseDoc>();
        EXPECT_EQ(OpenCourseFile(*doc, Out()), QString());
        return doc;
    }

    QTemporaryDir dir_;
};

TEST_F(CliGridClickTest, AClickStoresTheGridAndPrintsItsHints) {
    // Both classes selected, the lower shown: Y closed for both, X reopened for 00102.
    CliRun run = Run({QStringLiteral("--form"), QStringLiteral("class"), QStringLiteral("--members"),
                      QStringLiteral("00102,00101"), QStringLiteral("--cell"), QStringLiteral("112")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The command prints the hint numbers the click announces, separated by spaces, on one line.
    EXPECT_EQ(run.out, QStringLiteral("265 266\n"));
    {
        const std::unique_ptr<CCourseDoc> doc = Saved();
        const KepaiList& closed = doc->current.tables.banji_res_kepai;
        // Exactly two records, both at (1,2,1). So the closure of 00102 at (1,1,1) that SetUp
        // stored is not among the saved records.
        EXPECT_EQ(closed.Count(), 2);
        EXPECT_TRUE(closed.Contains(QStringLiteral("00101"), 1, 2, 1));
        EXPECT_TRUE(closed.Contains(QStringLiteral("00102"), 1, 2, 1));
    }

    // With --state 2, the subject form stores tag 2 for subject 001 in class 00101 at the clicked
    // cell.
    run = Run({QStringLiteral("--form"), QStringLiteral("subject"), QStringLiteral("--subjects"),
               QStringLiteral("001"), QStringLiteral("--members"), QStringLiteral("00101"),
               QStringLiteral("--cell"), QStringLiteral("113"), QStringLiteral("--state"),
               QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("57\n"));
    EXPECT_EQ(Saved()->current.tables.SubjectResKepai.GetTag(QStringLiteral("00101"), QStringLiteral("001"),
                                                             1, 3, 1),
              2);

    // The head-teacher form takes no --members, and still prints one hint.
    run = Run({QStringLiteral("--form"), QStringLiteral("head-teacher"), QStringLiteral("--cell"),
               QStringLiteral("111")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("231\n"));
}

// An unknown class, teacher or subject, and a cell the timetable does not have, are each refused
// with exit status 1 and one exact message.
TEST_F(CliGridClickTest, UnknownIdsAndCellsAreRefusedWithoutOutput) {
    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{QStringLiteral("--form"), QStringLiteral("class"), QStringLiteral("--members"),
          QStringLiteral("99999"), QStringLiteral("--cell"), QStringLiteral("111")},
         QStringLiteral("找不到班级: 99999\n")},
        {{QStringLiteral("--form"), QStringLiteral("teacher"), QStringLiteral("--members"),
          QStringLiteral("x"), QStringLiteral("--cell"), QStringLiteral("111")},
         QStringLiteral("找不到教师: x\n")},
        {{QStringLiteral("--form"), QStringLiteral("subject"), QStringLiteral("--subjects"),
          QStringLiteral("777"), QStringLiteral("--cell"), QStringLiteral("111")},
         QStringLiteral("找不到科目: 777\n")},
        {{QStringLiteral("--form"), QStringLiteral("venue"), QStringLiteral("--cell"), QStringLiteral("919")},
         QStringLiteral("课程表中没有这个课节: 919\n")},
    };
    // out.ruz must stay absent after each case, because the fixture starts without it and no
    // refused click may create it.
    for (const Case& c : cases) {
        const CliRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.message);
        EXPECT_FALSE(QFile::exists(Out()));
    }
}

}  // namespace
}  // namespace quorvan
