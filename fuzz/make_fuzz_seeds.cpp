// make-fuzz-seeds FOLDER: writes the seed inputs of the fuzz targets, small valid files of every kind
// the readers take, into FOLDER/<target>/seed-*. Each seed is a document written through the writers:
// the small sample school and a tiny school made here. The older ".ruz" versions are laid out as their
// writers laid them: the lessons without their last integer, and for version 1.2 the texts between
// "<*" and "*>".

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <cstdio>
#include <vector>

#include "document/course_doc.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_test_files.h"
#include "storage/ruz_file.h"
#include "storage/xml_timetable_file.h"
#include "tests/storage/ruz_files.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Every literal in this file is UTF-8 source text, Chinese included, and this turns one into a
// QString.
QString Q(const char* text) { return QString::fromUtf8(text); }

// One grade of one class, two subjects, a teacher, an assignment and one lesson.
void FillTinySchool(CCourseDoc& doc) {
    // Cleared first so the tables hold only the rows added below. The rows refer to each other by
    // the codes they share: class "10101", subject "01", teacher "T01" and grade "101".
    doc.ClearAllData();
    DocData& d = doc.MutableCurrent();
    DocTables& t = d.tables;
    d.SchoolInfo.SchoolName = Q("一中");
    d.SchoolInfo.SchoolJiancheng = Q("一");
    d.SchoolInfo.CourseName = Q("秋季");
    d.SchoolInfo.WeekDayNum = 5;
    d.SchoolInfo.Mornum = 2;
    d.SchoolInfo.Aftnum = 1;
    t.XingqiInfo.Insert(jgXingqiInfo{1, 1, Q("星期一"), Q("一")});
    // Assigned after the insert, so the school info's weekday field takes the table with its one
    // row. The timeslices below are set in the same order.
    d.SchoolInfo.xingqi_info = t.XingqiInfo;
    t.TimesliceInfo.Insert(Timeslice(1, 1, 1));
    t.TimesliceInfo.Insert(Timeslice(1, 2, 1));
    d.SchoolInfo.timeslice_info = t.TimesliceInfo;
    t.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("01"), Q("语文"), Q("语")});
    t.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("02"), Q("数学"), Q("数")});
    t.GradeInfo.Add(jgGradeInfo{1, Q("101"), Q("高一"), Q("高一")});
    t.BanjiInfo.Add(jgBanjiInfo{Q("10101"), Q("高一(1)"), Q("1班"), Q(""), 45, Q("101")});
    t.TeacherInfo.Insert(jgTeacherInfo{0.0, Q("T01"), Q("张三"), Q("张"), Q(""), Q(""), Q(""), Q(""), Q("")});
    t.GradeXuanke.Insert(jgGradeXuanke{0.0, 2, Q("10101"), Q("01"), Q("")});
    t.TeacherXuanke.Insert(jgTeacherXuanke{2, Q("T01"), Q("10101"), Q("01"), Q(""), Q("")});
    jgCourseAll lesson;
    lesson.id = Q("00001");
    lesson.banji = Q("10101");
    lesson.subject = Q("01");
    lesson.teacher = Q("T01");
    // The lesson sits in Timeslice(1, 1, 1), the first of the two timeslices inserted above.
    lesson.ts = Timeslice(1, 1, 1);
    lesson.type = LessonKind::kOrdinary;
    d.CourseAll.Insert(lesson);
    doc.CopyWorkingToReference();
}

// Truncate makes a rerun replace an older seed of the same name. A failed open or a short write
// prints the path and returns false.
bool Save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Makes the folders first; mkpath also succeeds on a folder that already exists. Both built texts
// are then checked before anything is saved, so a document that either writer refuses writes no
// file at all.
bool WriteSeeds(const QString& folder, const QString& name, const CCourseDoc& doc) {
    const QDir root(folder);
    for (const char* target : {"ruz12", "ruz13", "ruz15", "xml_text", "xml_file"}) {
        root.mkpath(QString::fromLatin1(target));
    }
    QString error;
    // BuildRuzFile reports through error, and BuildXmlText returns its refusal. Both are empty on
    // success, and the check below prints them run together.
    const QByteArray v15 = BuildRuzFile(doc, &error);
    QString text;
    const QString refusal = BuildXmlText(doc, text);
    if (!error.isEmpty() || !refusal.isEmpty()) {
        std::fprintf(stderr, "%s: %s%s\n", qPrintable(name), qPrintable(error), qPrintable(refusal));
        return false;
    }
    // For the name "tiny" the files are ruz15/seed-tiny.ruz, ruz13/seed-tiny.ruz,
    // ruz12/seed-tiny.ruz, xml_text/seed-tiny.xml and xml_file/seed-tiny.qv.
    const QString seed = QStringLiteral("/seed-") + name;
    // The && chain writes in this order and stops at the first failure, leaving the later files
    // unwritten. WriteXmlFile writes its own file and returns an error text, which is empty on
    // success.
    return Save(root.filePath(QStringLiteral("ruz15") + seed + QStringLiteral(".ruz")), v15) &&
           Save(root.filePath(QStringLiteral("ruz13") + seed + QStringLiteral(".ruz")),
                ruztest::OlderRuzFile(doc, RuzSignatureV13(), false)) &&
           Save(root.filePath(QStringLiteral("ruz12") + seed + QStringLiteral(".ruz")),
                ruztest::OlderRuzFile(doc, RuzSignatureV12(), true)) &&
           Save(root.filePath(QStringLiteral("xml_text") + seed + QStringLiteral(".xml")), text.toUtf8()) &&
           WriteXmlFile(doc, root.filePath(QStringLiteral("xml_file") + seed + QStringLiteral(".qv")))
               .isEmpty();
}

// The spreadsheet seeds: a class export written by the sheet writer, hand-made workbooks with shared and
// inline strings, runs, dates and the 1904 date system, ".xls" workbooks and ".csv" files in UTF-8 and
// GB18030.
bool WriteSheetSeeds(const QString& folder) {
    // The four sheet target folders are made before any file is saved into them.
    const QDir root(folder);
    for (const char* target : {"sheet_xlsx", "sheet_xlsx_parts", "sheet_xls", "sheet_csv"}) {
        root.mkpath(QString::fromLatin1(target));
    }
    SheetModel sheet;
    const char* headings[] = {"班级ID", "班级全称", "简称", "年级", "人数"};
    // Row 1 holds the five headings in columns 1 to 5. Row 2 holds one class, and its last cell is
    // set as a number, not as text.
    for (int c = 0; c < 5; ++c) sheet.SetText(1, c + 1, Q(headings[c]));
    sheet.SetText(2, 1, Q("00101"));
    sheet.SetText(2, 2, Q("高一(1)班"));
    sheet.SetText(2, 3, Q("1班"));
    sheet.SetText(2, 4, Q("高一"));
    sheet.SetNumber(2, 5, 45);
    SheetFormat text;
    text.textFormat = true;
    // Columns 1 to 4 take the text format, and column 5, which holds the number, keeps the
    // default.
    sheet.FormatColumns(1, 4, text);
    sheet.Merge({3, 1, 3, 5});
    sheet.FreezePanes(2, 2);
    // SaveXlsx returns an error text. Unlike Save, it prints nothing when it fails, and this
    // function then stops before writing any other seed.
    if (!sheet.SaveXlsx(root.filePath(QStringLiteral("sheet_xlsx/seed-export.xlsx")), QString()).isEmpty())
        return false;

    sheet_test::Xlsx book;
    // The handmade workbook turns on the 1904 date system, so its date cells are read against that
    // system's epoch.
    book.workbookPr = "date1904=\"1\"";
    // Shared string 0 is one plain text. String 1 is two rich-text runs, the second holding the
    // escaped carriage return _x000D_, followed by a phonetic run that the reader meets beside
    // them.
    book.sharedStrings = Q("<si><t>班级ID</t></si><si><r><t>高一</t></r><r><t>(1)_x000D_班</t></r>"
                           "<rPh><t>x</t></rPh></si>")
                             .toUtf8();
    // Cell style 0 uses the general format, style 1 the built-in date format 14, and style 2 the
    // custom format 170 declared here. Cells choose among them by their s index.
    book.styles =
        "<numFmts><numFmt numFmtId=\"170\" formatCode=\"yyyy/m/d\"/></numFmts>"
        "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/></cellXfs>";
    // Row 3 gives explicit references to shared strings 0 and 1. The next row has no r attributes,
    // so its row and columns follow from position. It holds an inline string, a number in style 1,
    // a number in style 2, a boolean and an error value.
    book.sheetData =
        "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c><c r=\"C3\" t=\"s\"><v>1</v></c></row>"
        "<row><c t=\"inlineStr\"><is><t>内联</t></is></c><c s=\"1\"><v>45536</v></c>"
        "<c s=\"2\"><v>1.5</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#N/A</v></c></row>";
    const QByteArray handmade = book.Build();
    // The input of the parts target: the parts' texts between "\x01" marks.
    const auto joined = [](const sheet_test::Xlsx& workbook) {
        QByteArrayList texts;
        for (const sheet_test::Part& part : workbook.Parts()) texts << part.bytes;
        return texts.join('\x01');
    };
    // parts holds the handmade workbook's parts, and plainParts those of a workbook whose only set
    // field is one numeric cell.
    const QByteArray parts = joined(book);
    sheet_test::Xlsx plain;
    plain.sheetData = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray plainParts = joined(plain);

    using sheet_test::XlsCell;
    // Each cell is a brace list of sheet_test::XlsCell fields. Only the last cell passes a sixth
    // field; the others leave it at its default.
    const std::vector<XlsCell> cells = {{0, 0, XlsCell::kText, 0, Q("班级全称")},
                                        {1, 0, XlsCell::kText, 0, Q("高一(1)班")},
                                        {1, 1, XlsCell::kNumber, 45, QString()},
                                        {2, 1, XlsCell::kNumber, 45536, QString(), 1}};
    // The second record quotes a field that holds a comma, doubled quotes and a CRLF, and the text
    // ends with a bare LF, so both line ends and quoting are exercised.
    const QString csv = Q("班级ID,班级全称\r\n00101,\"高一(1),\"\"实验\"\"\r\n班\"\n");
    // Running the string through this encoder gives the same text as GB18030 bytes for the second
    // CSV seed.
    QStringEncoder gb18030("GB18030");
    // book.Build(0) is the same workbook built with argument 0 and is saved as the stored seed.
    // The two .xls seeds differ only in XlsOf's second argument, which is true for the 1904 seed.
    return Save(root.filePath(QStringLiteral("sheet_xlsx/seed-handmade.xlsx")), handmade) &&
           Save(root.filePath(QStringLiteral("sheet_xlsx/seed-stored.xlsx")), book.Build(0)) &&
           Save(root.filePath(QStringLiteral("sheet_xlsx_parts/seed-handmade")), parts) &&
           Save(root.filePath(QStringLiteral("sheet_xlsx_parts/seed-plain")), plainParts) &&
           Save(root.filePath(QStringLiteral("sheet_xls/seed-classes.xls")), sheet_test::XlsOf(cells)) &&
           Save(root.filePath(QStringLiteral("sheet_xls/seed-1904.xls")), sheet_test::XlsOf(cells, true)) &&
           Save(root.filePath(QStringLiteral("sheet_csv/seed-utf8.csv")), "\xEF\xBB\xBF" + csv.toUtf8()) &&
           Save(root.filePath(QStringLiteral("sheet_csv/seed-gb18030.csv")), gb18030(csv));
}

}  // namespace
}  // namespace quorvan

// Exits with 2 for a wrong argument count, 1 when any seed fails to build or save, and 0 when all
// seeds were written.
int main(int argc, char** argv) {
    using namespace quorvan;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds FOLDER\n");
        return 2;
    }
    // fromLocal8Bit reads the folder argument in the platform's local encoding.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    CCourseDoc tiny;
    FillTinySchool(tiny);
    CCourseDoc sample;
    FillSampleSchool(sample, SampleSize::kSmall, 1);
    // Both documents go through the same targets under their own names, so each target folder gets
    // a seed-tiny and a seed-sample-small file. The && stops at the first set that fails.
    const bool written = WriteSeeds(folder, QStringLiteral("tiny"), tiny) &&
                         WriteSeeds(folder, QStringLiteral("sample-small"), sample) &&
                         WriteSheetSeeds(folder);
    return written ? 0 : 1;
}
