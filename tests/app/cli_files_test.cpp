// Timetable files through quorvan-cli: a file that holds no timetable is refused by every command that
// opens one, and the lessons a file holds at timeslices the school does not have are named and stay out.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "document/course_doc.h"
#include "platform/scripted_prompt.h"
#include "storage/file_error_text.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tests/storage/ruz_files.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

class CliFilesTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(Q(name)); }
    CliRun Run(const QStringList& args) const { return RunCli(Path("home"), args); }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The record count `info` prints for the table named `key`; -1 when it prints none.
    static int InfoCount(const QString& out, const QString& key) {
        for (const QString& line : out.split(u'\n')) {
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            if (words.size() == 2 && words[0] == key) return words[1].toInt();
        }
        return -1;
    }

    QTemporaryDir dir_;
};

// A picture renamed ".ruz" is no timetable: info, dump and convert fail with the one message naming it,
// print nothing on standard output and write nothing.
TEST_F(CliFilesTest, APictureIsNoTimetable) {
    const QByteArray picture = ruztest::PictureBytes();
    const QString path = Path("图片.ruz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(picture), picture.size());
    file.close();
    for (const QStringList& args : {QStringList{Q("info"), path}, QStringList{Q("dump"), path},
                                    QStringList{Q("convert"), path, Path("out.ruz")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun run = Run(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, NotTimetableText(path) + u'\n');
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Path("out.ruz")));
    EXPECT_EQ(Bytes(path), picture);
}

// A file whose lessons stand partly at a timeslice the school no longer has: every command that opens
// it names them on standard error and leaves them out, so the converted file holds what info counted,
// and opens without a word.
TEST_F(CliFilesTest, LessonsOutsideTheTimeslicesAreNamedAndStayOut) {
    CCourseDoc doc;
    FillSampleSchool(doc, SampleSize::kSmall, 7);
    const int atGone = ruztest::LeaveLessonsAtAMissingTimeslice(doc);
    const int lessons = doc.current.CourseAll.Count();
    ScriptedPrompt quiet;
    ASSERT_EQ(SaveCourseFileAs(doc, Path("cut.ruz"), quiet), QString());

    const QString notice = Q("提示: 下列%1节课与课程表的数据不符,没有读入:\n").arg(atGone);
    CliRun run = Run({Q("info"), Path("cut.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(notice)) << run.err.toStdString();
    EXPECT_EQ(InfoCount(run.out, Q("CourseAll")), lessons - atGone);

    run = Run({Q("convert"), Path("cut.ruz"), Path("back.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(notice)) << run.err.toStdString();
    run = Run({Q("info"), Path("back.ruz")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(InfoCount(run.out, Q("CourseAll")), lessons - atGone);
}

}  // namespace
}  // namespace quorvan
