// quorvan-cli on a timetable with substitutions: the export layouts and the import of the kind daike,
// and the notices as text and as a PDF.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/cli_runner.h"
#include "pdf_text_util.h"
#include "document/course_doc.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// The fixture adds a leave kind with code 900 and three substitutions for the first teacher to a
// small sample school, then saves it.
class CliDaikeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        CCourseDoc doc;
        FillSampleSchool(doc, SampleSize::kSmall, 7);
        doc.AddQingjiaXingzhi(0, {20.0, S("900"), S("病假"), S("")});
        const QList<jgTeacherInfo>& teachers = doc.current.tables.TeacherInfo.ById();
        // There is one substitution per day from 2024-09-02 to 09-04, each in a different
        // timeslice. The substitute alternates between the second and third teachers and is never
        // the absent one.
        for (int i = 0; i < 3; ++i) {
            jgDaike r;
            r.qteacher = teachers[0].quancheng;
            r.dteacher = teachers[1 + i % 2].quancheng;
            r.riqi = OleDate::FromDate(2024, 9, 2 + i);
            r.ts = Timeslice(1 + i, 1, 1);
            r.banji = S("一班");
            r.subject = S("语文");
            r.yuanyin = S("生病");
            r.xingzhi = S("900");
            r.banjiNum = 1;
            r.zhouci = 1;
            doc.AddDaike(0, r);
        }
        StderrPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, Path("school.ruz"), prompt), QString());
    }
    QString Path(const char* name) const { return dir_.filePath(S(name)); }
    CliRun Run(const QStringList& args) const { return RunCli(Path("home"), args); }

    QTemporaryDir dir_;
};

TEST_F(CliDaikeTest, TheImportableLayoutComesBackAsPresent) {
    // All five layouts must export successfully; layout 3 is exported again below for the import.
    for (int layout = 1; layout <= 5; ++layout) {
        const CliRun run = Run({S("export"), Path("school.ruz"), S("--kind"), S("daike"), S("--layout"),
                                QString::number(layout), S("--xishu"), S("0.5"), Path("d.xlsx")});
        ASSERT_EQ(run.exitCode, 0) << layout << run.err.toStdString();
    }
    ASSERT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("daike"), S("--layout"), S("3"), Path("d.xlsx")})
            .exitCode,
        0);
    SheetReader sheet;
    ASSERT_EQ(sheet.Open(Path("d.xlsx")), QString());
    // The sheet has a header row and one row per substitution, giving 4 rows, and the header in
    // column 4 is checked by its text.
    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.Cell(1, 4).Text(), S("课节"));
    // Importing the same three substitutions adds none and reports all 3 as already present. It
    // still exits with 0.
    const CliRun run =
        Run({S("import"), Path("school.ruz"), S("--kind"), S("daike"), Path("d.xlsx"), Path("o.ruz")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(S("共导入成功0门代课"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(S("有3门代课已有"))) << run.err.toStdString();
    // A layout of 6 is out of range and gives the usage exit code 2.
    EXPECT_EQ(
        Run({S("export"), Path("school.ruz"), S("--kind"), S("daike"), S("--layout"), S("6"), Path("d.xlsx")})
            .exitCode,
        2);
    // NaN, inf and 1e309, which overflows a double to infinity, are each refused with exit code 2
    // and a message quoting the value, and no file is written.
    for (const char* notFinite : {"NaN", "inf", "1e309"}) {
        const CliRun refused = Run({S("export"), Path("school.ruz"), S("--kind"), S("daike"), S("--layout"),
                                    S("4"), S("--xishu"), S(notFinite), Path("n.xlsx")});
        EXPECT_EQ(refused.exitCode, 2) << notFinite;
        EXPECT_TRUE(refused.err.contains(S("选项 --xishu 的值不是有效的数字:") + S(notFinite)))
            << refused.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("n.xlsx")));
    }
}

TEST_F(CliDaikeTest, RowsWithImpossibleValuesAreRefusedByNameAndFailTheCommand) {
    // Row 1 is the header. Row 2 is a valid substitution. In row 3 the substitute is the absent
    // teacher. Row 4 uses the largest int as a code the school does not have.
    SheetModel sheet;
    const auto row = [&](int r, const char* substitute, double code) {
        sheet.SetText(r, 1, S(substitute));
        sheet.SetText(r, 2, S("请假人"));
        sheet.SetText(r, 3, S("一班"));
        sheet.SetNumber(r, 4, code);
        sheet.SetDate(r, 7, OleDate::FromDate(2024, 9, 20));
        sheet.SetText(r, 8, S("病假"));
    };
    sheet.SetText(1, 1, S("代课教师"));
    row(2, "代课人", 111);
    row(3, "请假人", 111);
    row(4, "代课人", 2147483647);
    ASSERT_EQ(sheet.SaveXlsx(Path("bad.xlsx"), QString()), QString());
    const CliRun run =
        Run({S("import"), Path("school.ruz"), S("--kind"), S("daike"), Path("bad.xlsx"), Path("o.ruz")});
    // Any refused row makes the command exit 1, even though one row was imported. The report names
    // each refused row by its sheet row number.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains(S("共导入成功1门代课\n有0门代课已有\n有2行数据有错误,未导入:\n第3行:"
                           "代课教师不能是请假教师本人!\n第4行:课节2147483647不是本校的课节")))
        << run.err.toStdString();
}

TEST_F(CliDaikeTest, TheNoticesPrintAsTextAndIntoAPdf) {
    const CliRun run =
        Run({S("notice"), Path("school.ruz"), S("--print-date"), S("2024-09-10"), S("--pdf"), Path("n.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One notice per substitution gives three. The text ends with the print date written out and
    // uses CRLF line ends.
    EXPECT_EQ(run.out.count(S("代课通知")), 3);
    EXPECT_TRUE(run.out.endsWith(S("2024年9月10日")));
    EXPECT_TRUE(run.out.contains(S("\r\n共计:1节。\r\n")));
    QFile pdf(Path("n.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The same notices must also be readable as text from the PDF, and HasRadicals must find
    // nothing in that text.
    const QString text = PdfText(Path("n.pdf"));
    EXPECT_TRUE(text.contains(S("代课通知")));
    EXPECT_TRUE(text.contains(S("2024年9月10日"))) << text.toStdString();
    EXPECT_FALSE(HasRadicals(text));
    // A print date not in year-month-day form is a usage error with exit code 2.
    EXPECT_EQ(Run({S("notice"), Path("school.ruz"), S("--print-date"), S("10/9/2024")}).exitCode, 2);
}

}  // namespace
}  // namespace quorvan
