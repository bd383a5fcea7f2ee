/*
 * Checks how a laid-out timetable preview becomes workbook content and files. WriteTimetableHeader
 * pads the header parts with measured blanks. TimetableWorkbookSheet writes one owner's block, and
 * SelectedTimetablesSheet stacks the blocks of several owners. ExportTimetableFiles writes one
 * .xlsx per owner into the 班级, 教室 and 教师 folders; it counts the files it writes and collects
 * failure lines while the run goes on. The fixture builds the document, then the preview through
 * Build, CalcLayout and FitFonts, and every sheet builder reads both.
 */
#include "export/timetable_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "export/output_places.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"
#include "sheet/sheet_reader.h"

namespace quorvan {
namespace {

using printing::Lesson;

LogFont HeaderFont(int height, const char* face) {
    LogFont f;
    f.height = height;
    f.weight = 400;
    f.face_name = Q(face);
    return f;
}

TEST(TimetableHeaderTest, PartsArePaddedToTheirWidthsWithMeasuredBlanks) {
    CPrintCourseDoc d;
    // Both switches are set to zero. The expected output shows the teacher part as blanks only and
    // no total part.
    d.renjiaoxueke = 0;
    d.zongjieshu = 0;
    FUTITLE_RCT& h = d.futitle;
    h.text1 = Q("初一(1)班");  // 45 px in the fake measurer at height 10
    h.font1 = HeaderFont(10, "宋体");
    h.rct1 = {0, 0, 100, 20};
    h.text2 = Q("班主任:张三");  // switched off: blanks in the fallback font over its 60 px
    h.rct2 = {100, 0, 160, 20};
    h.zongjieshu_text = Q("总节数:5节");
    h.zongjieshu_rct = {160, 0, 160, 20};
    h.date_text = Q("2024年");  // wider than its rectangle: no blanks
    h.date_font = HeaderFont(10, "楷体");
    h.date_rct = {160, 0, 170, 20};
    SheetModel sheet;
    WriteTimetableHeader(sheet, 2, d, FakeTextMeasurer(), 0.75);
    // The name is 45 px in a 100 px rectangle, which leaves 55 px that the test expects as 11
    // blanks. The switched-off teacher part becomes 8 blanks over its 60 px. The date, wider than
    // its 10 px, gets none.
    EXPECT_EQ(sheet.Value(2, 1).Text(), Q("初一(1)班") + QString(11, u' ') + QString(8, u' ') + Q("2024年"));
    const std::vector<SheetTextRun> runs = sheet.TextRuns(2, 1);
    ASSERT_EQ(runs.size(), 3u);  // the empty total part has no characters
    // 17 is the 6 characters of 初一(1)班 plus its 11 blanks. The next run carries the fallback font
    // used for the switched-off part.
    EXPECT_EQ(runs[0].length, 17);
    EXPECT_EQ(runs[1].font.name, Q("黑体"));
    EXPECT_EQ(runs[1].font.size, 11.25);
    EXPECT_EQ(runs[2].font.name, Q("楷体"));
}

class TimetableFilesTest : public ::testing::Test {
  protected:
    // 00103 shares 00101's full name, so the file export must tell the two apart. The three
    // lessons are all taught by T01. Only the first lesson, for 00101, has room R0101, and 00102's
    // lesson falls on day 2's afternoon.
    TimetableFilesTest() {
        printing::SmallPrintSchool(doc);
        printing::AddClass(doc, "00103", "初一(1)班", "一3");  // the same full name as 00101
        CourseAllSet& all = doc.MutableCurrent().CourseAll;
        all.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1), "R0101"));
        all.Insert(Lesson("2", "00102", "002", "T01", 1, Timeslice(2, 1, 2)));
        all.Insert(Lesson("3", "00103", "002", "T01", 1, Timeslice(2, 2, 1)));
        preview.Build(doc, 0, 0, 290, 840);
        preview.CalcLayout();
        preview.FitFonts(measurer);
    }
    CCourseDoc doc;
    CPrintCourseDoc preview;
    FakeTextMeasurer measurer;
};

// Rows: title, header, weekdays, one morning reading, two morning, noon, afternoon, activity, evening.
TEST_F(TimetableFilesTest, OneTimetableSheetHoldsItsLessonsAndHidesTheRowBelow) {
    const SheetModel sheet =
        TimetableWorkbookSheet(doc, preview, TimetableOwner::kClass, Q("00101"), measurer, 0.75);
    EXPECT_TRUE(sheet.Value(2, 1).Text().contains(Q("初一(1)班")));
    // The lesson at Timeslice(1, 1, 1) lands at row 5, the first morning row, in column 3, the
    // first weekday. Row 8 of column 4 stays empty because that lesson belongs to another class.
    EXPECT_TRUE(sheet.Value(5, 3).Text().startsWith(Q("语文")));
    EXPECT_TRUE(sheet.Value(8, 4).Text().isEmpty());
    EXPECT_TRUE(sheet.RowHidden(11));
    EXPECT_EQ(sheet.Selection(), (SheetRange{2, 4, 2, 4}));
}

TEST_F(TimetableFilesTest, SelectedTimetablesStackWithoutGapsForOwnersWithoutLessons) {
    // 99999 has no lessons and takes no rows, so 00102's block follows directly. Each block is 11
    // rows, its hidden last row included. The second block's header is therefore row 13, its
    // afternoon row 19 holds 数学 in day 2's column 4, and row 22 is hidden.
    const SheetModel sheet = SelectedTimetablesSheet(doc, preview, TimetableOwner::kClass,
                                                     {Q("00101"), Q("99999"), Q("00102")}, measurer, 0.75);
    EXPECT_TRUE(sheet.Value(2, 1).Text().contains(Q("初一(1)班")));
    EXPECT_TRUE(sheet.RowHidden(11));
    EXPECT_TRUE(sheet.Value(13, 1).Text().contains(Q("初一(2)班")));  // block 2: title at row N + 2 = 12
    EXPECT_TRUE(sheet.Value(19, 4).Text().startsWith(Q("数学")));
    EXPECT_TRUE(sheet.RowHidden(22));
    EXPECT_EQ(sheet.MergeArea(13, 2), (SheetRange{13, 1, 13, 4}));

    // T02 teaches nothing. The sheet then has no rows but still gets its column widths.
    const SheetModel none =
        SelectedTimetablesSheet(doc, preview, TimetableOwner::kTeacher, {Q("T02")}, measurer, 0.75);
    EXPECT_EQ(none.LastRow(), 0);
    EXPECT_TRUE(none.ColumnWidth(3).has_value());
}

TEST_F(TimetableFilesTest, EveryTimetableGoesIntoItsOwnFile) {
    QTemporaryDir dir;
    TimetableFileLists lists;
    lists.classes = {Q("00101"), Q("00102"), Q("00103")};
    lists.teachers = {Q("T01"), Q("T02")};
    lists.rooms = {Q("R0101")};
    // Five files are expected: three classes, the room, and one teacher file, 张三.xlsx, for the two
    // listed teachers. 00103's file gets its id in brackets, because its full name is the same as
    // 00101's.
    const TimetableFilesResult result = ExportTimetableFiles(doc, preview, lists, dir.path(), measurer, 0.75);
    EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join(u'\n').toStdString();
    EXPECT_EQ(result.written, 5);
    EXPECT_EQ(QDir(dir.filePath(Q("班级"))).entryList(QDir::Files),
              QStringList({Q("初一(1)班(00103).xlsx"), Q("初一(1)班.xlsx"), Q("初一(2)班.xlsx")}));
    EXPECT_EQ(QDir(dir.filePath(Q("教室"))).entryList(QDir::Files), QStringList({Q("实验室.xlsx")}));
    EXPECT_EQ(QDir(dir.filePath(Q("教师"))).entryList(QDir::Files), QStringList({Q("张三.xlsx")}));
}

TEST_F(TimetableFilesTest, AnUnwritableFolderIsListedAndTheRunGoesOn) {
    QTemporaryDir dir;
    // A plain file named 班级 keeps the class folder from being made. The run reports one 无法创建文件夹
    // failure and still writes the teacher's file.
    QFile blocker(dir.filePath(Q("班级")));  // a file where the class folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TimetableFileLists lists;
    lists.classes = {Q("00101")};
    lists.teachers = {Q("T01")};
    const TimetableFilesResult result = ExportTimetableFiles(doc, preview, lists, dir.path(), measurer, 0.75);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith(Q("无法创建文件夹:")));
    EXPECT_EQ(result.written, 1);
}

// Each workbook goes through the checked output road, whatever stands in its place: a link to the opened
// timetable, a FIFO and a link to another timetable are refused, named with the reason, and left as they
// were; a link that leads nowhere yet makes its file; the run goes on.
TEST_F(TimetableFilesTest, NoWorkbookIsWrittenThroughWhatStandsInItsPlace) {
    QTemporaryDir dir;
    const QString timetable = dir.filePath(Q("S.ruz"));
    const QString other = dir.filePath(Q("other.ruz"));
    PutPlaceFile(timetable, "timetable");
    PutPlaceFile(other, "timetable");
    doc.SetPath(timetable);
    const QString folder = dir.filePath(Q("out"));
    for (const char* sub : {"班级", "教室", "教师"}) ASSERT_TRUE(QDir().mkpath(folder + u'/' + Q(sub)));
    const auto at = [&](const char* file) { return folder + u'/' + Q(file); };
    // ../../S.ruz is resolved from out/班级, so it leads to the opened timetable file.
    PutPlaceLink("../../S.ruz", at("班级/初一(1)班.xlsx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("班级/初一(2)班.xlsx")).constData(), 0600), 0);
    PutPlaceLink(QFile::encodeName(other).constData(), at("教室/实验室.xlsx"));
    // made.xlsx does not exist yet, so this link leads nowhere until the export creates the file
    // through it.
    PutPlaceLink("made.xlsx", at("教师/张三.xlsx"));
    TimetableFileLists lists;
    lists.classes = {Q("00101"), Q("00102"), Q("00103")};
    lists.teachers = {Q("T01")};
    lists.rooms = {Q("R0101")};
    const TimetableFilesResult result = ExportTimetableFiles(doc, preview, lists, folder, measurer, 0.75);
    ExpectPlaceRefusals(result.failures, folder,
                        {{"班级/初一(1)班.xlsx", "这是打开的课程表文件"},
                         {"班级/初一(2)班.xlsx", "这不是一个普通文件"},
                         {"教室/实验室.xlsx", "工作簿文件的扩展名只能是.xlsx(链接到"}});
    // Only 00103's class file and the teacher file are written. The refused places keep their
    // contents, and the FIFO stays a FIFO.
    EXPECT_EQ(result.written, 2);
    // An .xlsx file is a zip archive, so a written one begins with the bytes PK.
    EXPECT_TRUE(PlaceBytes(at("教师/made.xlsx")).startsWith("PK"));
    EXPECT_EQ(PlaceBytes(timetable), QByteArray("timetable"));
    EXPECT_EQ(PlaceBytes(other), QByteArray("timetable"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(at("班级/初一(2)班.xlsx")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
}  // namespace quorvan
