// quorvan-cli invigilate on a sample examination: the dialog's final text, the records saved, seeded
// runs repeating, the options and bad arguments.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "model/value_conversions.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "tools/sample_school/sample_exam.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Fixture that saves one sample school with an examination to exam.ruz in a fresh temporary
// folder, so every test starts from the same input file.
class CliInvigilateTest : public ::testing::Test {
  protected:
    // Both sample fills take fixed seeds, so exam.ruz and the room count come out the same on
    // every run.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        FillSampleExam(doc, SampleExamSize{3, 4, 2}, 3);
        // The room count is read from the document before saving, so the tests can check the
        // command's text against what the sample actually made.
        rooms_ = doc.current.tables.Xiangmu_Kaochang.Count();
        StderrPrompt prompt;
        // An empty string is the success result of a save or an open; any other text is the error.
        ASSERT_EQ(SaveCourseFileAs(doc, Path(QStringLiteral("exam.ruz")), prompt), QString());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // Each run gets a home folder inside the temporary folder, so stored settings never come from
    // the real user's home.
    CliRun Run(const QStringList& args) const { return RunCli(dir_.filePath(QStringLiteral("home")), args); }
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in a function
    // returning void; a failed open is recorded and the empty records are returned.
    QList<jgKaochang_Teacher> Saved(const QString& name) const {
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, Path(name)), QString());
        return doc.current.tables.Kaochang_Teacher.ItemsBySession();
    }

    QTemporaryDir dir_;
    int rooms_ = 0;
};

TEST_F(CliInvigilateTest, SeededRunPrintsTheFinalTextAndSavesTheTable) {
    const QString in = Path(QStringLiteral("exam.ruz"));
    CliRun run = Run({QStringLiteral("invigilate"), in, Path(QStringLiteral("a.ruz")),
                      QStringLiteral("--seed"), QStringLiteral("4")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Both numbers are the room count once the run is done, for example "4 / 4" for four rooms;
    // every line ends in \r\n.
    EXPECT_TRUE(
        run.out.startsWith(QStringLiteral("已完成排监考表/总考场数:%1 / %2\r\n").arg(rooms_).arg(rooms_)))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("排监考表完成!完成度:100%\r\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("总共要安排 %1 间考场..\r\n").arg(rooms_)));
    const QList<jgKaochang_Teacher> first = Saved(QStringLiteral("a.ruz"));
    // Two saved records for each room.
    EXPECT_EQ(first.size(), 2 * rooms_);

    // The options may come before the input and output paths, and --slow, --rule subject and
    // --no-subject are accepted together.
    run = Run({QStringLiteral("invigilate"), QStringLiteral("--seed"), QStringLiteral("4"),
               QStringLiteral("--slow"), QStringLiteral("--rule"), QStringLiteral("subject"),
               QStringLiteral("--no-subject"), in, Path(QStringLiteral("b.ruz"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    run = Run({QStringLiteral("invigilate"), in, Path(QStringLiteral("c.ruz")), QStringLiteral("--seed"),
               QStringLiteral("4")});
    // The same seed gives the same saved records, whatever run came in between.
    EXPECT_EQ(Saved(QStringLiteral("c.ruz")), first);

    // A missing output path and an unknown --rule value are argument errors, exit status 2.
    for (const QStringList& bad :
         {QStringList{QStringLiteral("invigilate"), in},
          QStringList{QStringLiteral("invigilate"), in, Path(QStringLiteral("d.ruz")),
                      QStringLiteral("--rule"), QStringLiteral("rooms")}}) {
        EXPECT_EQ(Run(bad).exitCode, 2);
    }
    // An input file that does not exist is a run failure, exit status 1, not an argument error.
    run =
        Run({QStringLiteral("invigilate"), Path(QStringLiteral("none.ruz")), Path(QStringLiteral("e.ruz"))});
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(CliInvigilateTest, ExportKindJiankaoWritesTheInvigilationWorkbook) {
    const QString arranged = Path(QStringLiteral("a.ruz"));
    // Without --seed, only the exit status is checked.
    ASSERT_EQ(Run({QStringLiteral("invigilate"), Path(QStringLiteral("exam.ruz")), arranged}).exitCode, 0);
    const QString xlsx = Path(QStringLiteral("jiankao.xlsx"));
    CliRun run =
        Run({QStringLiteral("export"), arranged, QStringLiteral("--kind"), QStringLiteral("jiankao"), xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    SheetReader sheet;
    ASSERT_EQ(sheet.Open(xlsx), QString());
    // The first cell holds the first session's heading and a line break.
    EXPECT_TRUE(VariantToText(sheet.Cell(1, 1)).startsWith(QStringLiteral("第1场\n")));
    EXPECT_EQ(VariantToText(sheet.Cell(3, 1)), QStringLiteral("考场"));
    EXPECT_EQ(VariantToText(sheet.Cell(4, 1)), QStringLiteral("第1考场"));

    // A school with no examination data is refused by this export with exit status 1 and the
    // message asking for sessions and items.
    CCourseDoc empty;
    FillSampleSchool(empty, SampleSize::kSmall, 7);
    StderrPrompt prompt;
    ASSERT_EQ(SaveCourseFileAs(empty, Path(QStringLiteral("plain.ruz")), prompt), QString());
    run = Run({QStringLiteral("export"), Path(QStringLiteral("plain.ruz")), QStringLiteral("--kind"),
               QStringLiteral("jiankao"), xlsx});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("请至少要设置好场次 项目等信息!")));
}

}  // namespace
}  // namespace quorvan
