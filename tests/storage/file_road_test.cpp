// The file road: opening by signature with every failure text, the database road and its fall-through
// to the ".ruz" readers, saving with the backup, saving under a path by extension, failed and
// interrupted writes that leave everything as it was, and closing with its question.

#include "storage/file_road.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <functional>
#include <random>
#include <string>

#include "model/data_file_marker.h"
#include "platform/regular_file.h"
#include "platform/scripted_prompt.h"
#include "storage/file_error_text.h"
#include "storage/jet_timetable_reader.h"
#include "storage/left_out_lessons.h"
#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"
#include "storage/xml_scrambler.h"
#include "storage/xml_timetable_file.h"
#include "tests/storage/ruz_test_util.h"

namespace quorvan {
namespace {

using ruztest::Q;
using xmltest::ReadBytes;
using xmltest::WriteBytes;

const QString kNotReadable = Q(" 读取文件失败:不能读取数据");

class FileRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The backup goes to the data folder: one of this test's own.
        ASSERT_TRUE(QDir(dir_.path()).mkdir(Q("home")));
        qputenv("QUORVAN_HOME", QFile::encodeName(Path("home")));
    }
    QString Path(const char* name) const { return dir_.filePath(Q(name)); }

    // A rich timetable saved under `name` and opened from there.
    void OpenRich(CCourseDoc& doc, const char* name) {
        CCourseDoc source;
        ruztest::FillRichSchool(source);
        ASSERT_TRUE(WriteBytes(Path(name), ruztest::FileOf(source)));
        ASSERT_EQ(OpenCourseFile(doc, Path(name)), QString());
    }

    QTemporaryDir dir_;
    ScriptedPrompt quiet_;
};

TEST_F(FileRoadTest, OpeningAContainerFillsTheDocumentAndOpensIt) {
    CCourseDoc doc;
    OpenRich(doc, "a.ruz");
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Path(), Path("a.ruz"));
    EXPECT_EQ(doc.FileKind(), CCourseDoc::kContainerFile);
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 2);
    EXPECT_TRUE(ruztest::SameFile(ruztest::BaselineFileOf(doc), ReadBytes(Path("a.ruz"))));
}

// A FIFO, a device or a folder would block the read or never end it: each gets the open-failure message.
TEST_F(FileRoadTest, OnlyRegularFilesAreOpened) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.ruz")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Q("/dev/zero"), Path("zero.qv")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(Q("folder.ruz")));
    for (const char* name : {"fifo.ruz", "zero.qv", "folder.ruz"}) {
        SCOPED_TRACE(name);
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, Path(name)), OpenFailedText(Path(name), kNotRegularFileError));
        EXPECT_FALSE(doc.IsOpen());
    }
}

TEST_F(FileRoadTest, OpeningWhileATimetableIsOpenIsRefused) {
    CCourseDoc doc;
    OpenRich(doc, "a.ruz");
    doc.SetModifiedFlag();
    EXPECT_EQ(OpenCourseFile(doc, Path("a.ruz")), Q("当前已经打开了其它课程表,不允许再打开其它课程表"));
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 2);
}

TEST_F(FileRoadTest, FailuresOfOpeningLeaveTheDocumentClearedAndClosed) {
    CCourseDoc rich;
    ruztest::FillRichSchool(rich);
    QByteArray truncated = ruztest::FileOf(rich);
    truncated.chop(1);
    struct Case {
        const char* name;
        QByteArray bytes;  // null: no file
        QString message;
    };
    const Case cases[] = {
        {"missing.ruz", QByteArray(),
         Q("打开文件:") + Path("missing.ruz") +
             Q("失败,\r\n请确认文件是否存在,如果文件存在可能是文件已经损坏!错误代码：2,2,2")},
        {"empty.ruz", QByteArray(""), kNotReadable},
        {"bad-header.ruz", RuzSignatureV15() + QByteArray(20, '\0'), Q("读取文件失败:1")},
        {"no-entries.ruz", RuzSignatureV13() + QByteArray(113, '\0'), Q("文件格式不正确")},
        {"truncated.ruz", truncated, Q("读取总课表错误")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isNull()) {
            ASSERT_TRUE(WriteBytes(Path(c.name), c.bytes));
        }
        CCourseDoc doc;
        doc.MutableCurrent().tables.TeacherInfo.Insert(jgTeacherInfo{});
        EXPECT_EQ(OpenCourseFile(doc, Path(c.name)), c.message);
        EXPECT_FALSE(doc.IsOpen());
        EXPECT_EQ(doc.Path(), QString());
        EXPECT_EQ(doc.saved.CourseAll.Count(), 0);
        // Cleared before the read: what a failing reader leaves is from the file.
        if (c.message != Q("读取总课表错误")) {
            EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 0);
        }
    }
}

TEST_F(FileRoadTest, VersionTwelveFileIsReadWithItsOwnMarks) {
    BlockWriter w;
    w.Text(Q("老学校"));
    w.Text(QString());
    w.Text(Q("旧课表"));
    w.Date(OleDate{40000.0, OleDate::kValid});
    for (int i = 0; i < 5; ++i) w.Int32(i);
    const QByteArray file = ruztest::Container(RuzSignatureV12(), {{5, 1, ruztest::ToLegacyMarks(w.Take())}});
    ASSERT_TRUE(WriteBytes(Path("old.ruz"), file));
    CCourseDoc doc;
    ASSERT_EQ(OpenCourseFile(doc, Path("old.ruz")), QString());
    EXPECT_EQ(doc.current.SchoolInfo.SchoolName, Q("老学校"));
    EXPECT_EQ(doc.current.SchoolInfo.Evenum, 4);

    // The next file is read with the standard marks again.
    CCourseDoc next;
    OpenRich(next, "new.ruz");
    EXPECT_EQ(next.current.SchoolInfo.SchoolName, Q("一中"));
}

// A file that begins with no signature and that neither the database reader nor a ".ruz" reader takes
// (an unknown version, a short file, a file of zero bytes) gets one message naming it and saying what is
// wrong, and no other; the file is not written and the document is left empty and closed.
TEST_F(FileRoadTest, UnknownFileFallsThroughTheContainerReadersAndIsNotWritten) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"odd.ruz", QByteArray("qrvn1.9-ruz") + QByteArray(300, 'x')},
        {"short.ruz", QByteArray("qrvn1.5")},
        {"zeros.ruz", QByteArray(1 << 20, '\0')},
    };
    ScriptedPrompt prompt;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(c.name), c.bytes));
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, Path(c.name)),
                  Q("打开文件:") + Path(c.name) + Q("失败,\r\n这个文件不是课程表文件,或者已经损坏!"));
        EXPECT_FALSE(doc.IsOpen());
        EXPECT_EQ(doc.Path(), QString());
        EXPECT_EQ(doc.current.SchoolInfo.SchoolName, CCourseDoc().current.SchoolInfo.SchoolName);
        EXPECT_EQ(ReadBytes(Path(c.name)), c.bytes);
    }
    EXPECT_TRUE(prompt.Calls().empty());
    CCourseDoc doc;

    // A container whose signature is not recognised is still read by the version 1.5 reader.
    CCourseDoc rich;
    ruztest::FillRichSchool(rich);
    QByteArray renamed = ruztest::FileOf(rich);
    renamed.replace(0, 11, QByteArray("qrvn1.4-ruz"));
    ASSERT_TRUE(WriteBytes(Path("renamed.ruz"), renamed));
    ASSERT_EQ(OpenCourseFile(doc, Path("renamed.ruz")), QString());
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_EQ(doc.FileKind(), CCourseDoc::kContainerFile);
    EXPECT_TRUE(prompt.Calls().empty());
}

// A file from which no table of a timetable is read is no timetable, whatever its name or signature: a
// picture renamed ".ruz", random bytes, a container whose directory names only codes of no table or
// tables without a record, an XML file of the marker alone or of a root without a table. Each gets the
// one message naming it; the document stays empty and closed, and no save writes over the file.
TEST_F(FileRoadTest, FilesFromWhichNoTableIsReadAreRefused) {
    const QByteArray picture = ruztest::PictureBytes();
    std::mt19937 draw(52);
    QByteArray noise(4096, '\0');
    for (char& byte : noise) byte = static_cast<char>(draw());
    qToLittleEndian<qint32>(5, noise.data() + kRuzEntryCountOffset);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(FindRuzTable(RuzEntryAt(noise, i).code), nullptr);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"图片.ruz", picture},
        {"noise.ruz", noise},
        {"unknown-codes.ruz",
         ruztest::Container(RuzSignatureV15(), {{60, 1, "abcd"}, {0, 0, {}}, {-1, 3, "xyz"}})},
        {"no-records.ruz", ruztest::Container(RuzSignatureV15(), {{5, 0, {}}, {6, 0, {}}, {39, 0, {}}})},
        {"no-records-12.ruz", ruztest::Container(RuzSignatureV12(), {{56, 1, "x"}, {5, 0, {}}, {8, 0, {}}})},
        {"marker.qv", QByteArray(kXmlFileMarker, kXmlMarkerSize)},
        {"root.qv", xmltest::ContainerBytes(Q("<qrvn_data visua=\"1.0.8\"/>"))},
        {"other-elements.qv",
         xmltest::ContainerBytes(Q("<qrvn_data><picture><child>1</child></picture></qrvn_data>"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteBytes(Path(c.name), c.bytes));
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, Path(c.name)), NotTimetableText(Path(c.name)));
        EXPECT_EQ(NotTimetableText(Path(c.name)),
                  Q("打开文件:") + Path(c.name) + Q("失败,\r\n这个文件不是课程表文件,或者已经损坏!"));
        EXPECT_FALSE(doc.IsOpen());
        EXPECT_EQ(doc.Path(), QString());
        EXPECT_EQ(doc.current.SchoolInfo.SchoolName, CCourseDoc().current.SchoolInfo.SchoolName);
        EXPECT_EQ(SaveCourseFile(doc, quiet_), Q("当前没有打开任何课程表"));
        EXPECT_EQ(ReadBytes(Path(c.name)), c.bytes);
    }
    EXPECT_TRUE(quiet_.Calls().empty());
    EXPECT_FALSE(QFile::exists(BackupFilePath()));
}

// The smallest timetables the program writes, a new one saved as ".ruz" and as XML, hold the school
// record and open.
TEST_F(FileRoadTest, NewEmptyTimetablesOpen) {
    for (const char* name : {"new.ruz", "new.qv"}) {
        SCOPED_TRACE(name);
        CCourseDoc fresh;
        ASSERT_EQ(SaveCourseFileAs(fresh, Path(name), quiet_), QString());
        CCourseDoc doc;
        EXPECT_EQ(OpenCourseFile(doc, Path(name)), QString());
        EXPECT_TRUE(doc.IsOpen());
        EXPECT_EQ(ruztest::FileOf(doc), ruztest::FileOf(fresh));
    }
    EXPECT_TRUE(quiet_.Calls().empty());
}

// A database reader that answers as told and fills one teacher.
class FakeJetReader : public JetTimetableReader {
  public:
    OpenResult open = OpenResult::kOpened;
    bool upgrade = true;
    bool load = true;
    int closed = 0;
    bool namesFile = false;  // whether the error's description names the file

    OpenResult Open(const QString& path, JetError& error) override {
        error = JetError{Q("引擎"), namesFile ? Q("'") + path + Q("' 坏了") : Q("坏了"), Q("未指定的错误")};
        return open;
    }
    bool UpgradeSchema() override { return upgrade; }
    bool Load(CCourseDoc& doc) override {
        jgTeacherInfo teacher;
        teacher.id = Q("T1");
        doc.MutableCurrent().tables.TeacherInfo.Insert(teacher);
        return load;
    }
    void Close() override { ++closed; }
};

// A file that begins as a database and that neither the database reader nor a ".ruz" reader can read
// gets one message naming it: the database reader's error alone when it names the file, else after the
// words naming the file; no box is shown besides.
TEST_F(FileRoadTest, DatabaseRoadOutcomes) {
    const QString path = Path("old.qv");
    ASSERT_TRUE(WriteBytes(path, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19)));
    struct Case {
        const char* name;
        JetTimetableReader::OpenResult open;
        bool upgrade;
        bool load;
        bool namesFile;
        QString message;
        int teachers;
        int closed;
    };
    using R = JetTimetableReader::OpenResult;
    const Case cases[] = {
        {"loaded", R::kOpened, true, true, false, QString(), 1, 1},
        {"copy failed", R::kCopyFailed, true, true, false, Q("文件操作失败!01"), 0, 0},
        {"upgrade failed", R::kOpened, false, true, false, Q("文件操作失败!03"), 0, 1},
        {"load failed", R::kOpened, true, false, false, Q("读取文件失败04"), 0, 1},
        {"not a database", R::kNoDatabase, true, true, false,
         Q("打开文件:") + path + Q("失败,\r\nADO访问出错:引擎 坏了\n未指定的错误"), 0, 0},
        {"not a database, named", R::kNoDatabase, true, true, true,
         Q("ADO访问出错:引擎 '") + path + Q("' 坏了\n未指定的错误"), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeJetReader jet;
        jet.open = c.open;
        jet.upgrade = c.upgrade;
        jet.load = c.load;
        jet.namesFile = c.namesFile;
        CCourseDoc doc;
        ScriptedPrompt prompt;
        EXPECT_EQ(OpenCourseFile(doc, path, &jet), c.message);
        EXPECT_TRUE(prompt.Calls().empty());
        EXPECT_EQ(doc.IsOpen(), c.message.isEmpty());
        EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), c.teachers);
        EXPECT_EQ(jet.closed, c.closed);
    }
}

// A lesson of class 10101 and subject 01 of the small school, taught by T01.
jgCourseAll ChineseLesson(const char* id, Timeslice ts) {
    jgCourseAll lesson;
    lesson.id = Q(id);
    lesson.banji = Q("10101");
    lesson.subject = Q("01");
    lesson.teacher = Q("T01");
    lesson.type = LessonKind::kOrdinary;
    lesson.ts = ts;
    return lesson;
}

// One lesson that the small school cannot hold for each reason but its timeslice, each at 星期一上午第1节,
// and the line the notice gives it. The course is the merged, alternate-week or combined course its
// kind names.
struct Misfit {
    const char* id;
    const char* banji;
    const char* subject;
    const char* teacher;
    const char* room;
    int32_t type;
    int32_t ds;
    const char* course;
    const char* line;
};
constexpr int32_t kOrdinary = LessonKind::kOrdinary;
const Misfit kMisfits[] = {
    {"00030", "10199", "01", "T01", "", kOrdinary, 0, "", "10199 语文 星期一上午第1节:班级不存在"},
    {"00029", "10101", "09", "T01", "", kOrdinary, 0, "", "高一(1) 09 星期一上午第1节:科目不存在"},
    {"00028", "10101", "01", "T09", "", kOrdinary, 0, "", "高一(1) 语文 星期一上午第1节:教师不存在"},
    {"00027", "10101", "01", "T01", "1199", kOrdinary, 0, "", "高一(1) 语文 星期一上午第1节:场地不存在"},
    {"00026", "10101", "01", "T02", "", LessonKind::kMerged, 0, "H9",
     "高一(1) 语文 星期一上午第1节:找不到所属的合班课"},
    {"00025", "10102", "02", "T01", "", LessonKind::kAlternate, 1, "D9",
     "高一(2) 数学 星期一上午第1节:找不到所属的单双周课"},
    {"00024", "10101", "02", "T01", "", LessonKind::kCombined, 0, "Z9",
     "高一(1) 数学 星期一上午第1节:找不到所属的组合课"},
    {"00023", "10102", "02", "T01", "", LessonKind::kAlternate, 0, "D1",
     "高一(2) 数学 星期一上午第1节:不是单周也不是双周"},
    {"00022", "10101", "03", "T01", "", kOrdinary, 0, "",
     "高一(1) 英语 星期一上午第1节:班级没有设置该科目的课时"},
    {"00021", "10102", "01", "T01", "", kOrdinary, 0, "", "高一(2) 语文 星期一上午第1节:没有该教师的任课"},
    // The lesson 00020 that fits is read before it.
    {"00020", "10101", "01", "T01", "", kOrdinary, 0, "", "高一(1) 语文 星期一上午第1节:编号与另一节课相同"},
};

// Adds to the small school a subject no class has hours of and the misfits (but the one of its
// alternate-week course D1 when a version 1.2 file, which carries no alternate-week course of the
// current form, is to hold it), the lesson 00020 that fits before its repeat; returns the notice's lines
// for them, in the order the notice gives them.
QStringList AddMisfits(CCourseDoc& doc, bool withAlternateCourse) {
    DocData& d = doc.MutableCurrent();
    d.tables.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("03"), Q("英语"), Q("英")});
    d.CourseAll.Insert(ChineseLesson("00020", Timeslice(1, 2, 1)));
    QStringList lines;
    for (const Misfit& m : kMisfits) {
        const bool alternateCourse = m.type == LessonKind::kAlternate && Q(m.course) == Q("D1");
        if (alternateCourse && !withAlternateCourse) continue;
        jgCourseAll lesson = ChineseLesson(m.id, Timeslice(1, 1, 1));
        lesson.banji = Q(m.banji);
        lesson.subject = Q(m.subject);
        lesson.teacher = Q(m.teacher);
        lesson.JiaoshiBanji = Q(m.room);
        lesson.type = m.type;
        lesson.ds = m.ds;
        if (m.type == LessonKind::kMerged) lesson.hebanid = Q(m.course);
        if (m.type == LessonKind::kAlternate) lesson.DanshuangID = Q(m.course);
        if (m.type == LessonKind::kCombined) lesson.other_id = Q(m.course);
        d.CourseAll.Insert(lesson);
        lines << Q(m.line);
    }
    return lines;
}

// The lessons a timetable cannot hold are left out when a file opens and named, each with its reason,
// in every file kind: a small school holding one lesson of each reason (a class, subject, teacher or
// room that does not exist, a merged, alternate-week or combined course that does not exist, an
// alternate-week lesson of neither week, a class without hours of the subject, an ordinary lesson
// without its teacher's assignment, a repeated id) and lessons at timeslices the school does not have:
// an XML file whose morning was cut from four periods to two (its cells of the third and fourth period
// go with it) and whose lessons stand at timeslices written as no cell at all; ".ruz" files of versions
// 1.5 (one with its lessons read before the tables they name) and 1.2, and a database. The document
// holds the other lessons; saved and opened again it holds the same, and the reopening names nothing.
TEST_F(FileRoadTest, LessonsTheTimetableCannotHoldAreLeftOutAndNamed) {
    CCourseDoc fourPeriods;
    xmltest::FillSmallSchool(fourPeriods);
    const QStringList misfits = AddMisfits(fourPeriods, true);
    DocData& d = fourPeriods.MutableCurrent();
    d.tables.TimesliceInfo.Insert(Timeslice(1, 3, 1));
    d.tables.TimesliceInfo.Insert(Timeslice(1, 4, 1));
    d.SchoolInfo.timeslice_info = d.tables.TimesliceInfo;
    d.CourseAll.Insert(ChineseLesson("00004", Timeslice(1, 3, 1)));
    d.CourseAll.Insert(ChineseLesson("00005", Timeslice(1, 4, 1)));
    QString text;
    ASSERT_EQ(BuildXmlText(fourPeriods, text), QString());
    ASSERT_EQ(text.count(Q("<mornum>4</mornum>")), 1);
    text.replace(Q("<mornum>4</mornum>"), Q("<mornum>2</mornum>"));
    const char* const odd[][2] = {
        {"00006", "-2147483649"}, {"00007", "1e308"}, {"00008", "nan"}, {"00009", ""}};
    QString oddLessons;
    for (const auto& [id, ts] : odd) {
        oddLessons += Q("<child><id>%1</id><banji>10101</banji><subject>01</subject><teacher>T01</teacher>"
                        "<type>1</type><ts>%2</ts></child>")
                          .arg(Q(id), Q(ts));
    }
    ASSERT_EQ(text.count(Q("</CourseAll>")), 1);
    text.replace(Q("</CourseAll>"), oddLessons + Q("</CourseAll>"));
    ASSERT_TRUE(WriteBytes(Path("cut.qv"), xmltest::ContainerBytes(text)));

    CCourseDoc cellMissing;
    xmltest::FillSmallSchool(cellMissing);
    AddMisfits(cellMissing, true);
    cellMissing.MutableCurrent().CourseAll.Insert(ChineseLesson("00004", Timeslice(1, 3, 1)));
    const QByteArray cellFile = ruztest::FileOf(cellMissing);
    ASSERT_TRUE(WriteBytes(Path("cell.ruz"), cellFile));
    // The same file with the lessons' directory entry (the writer's last) first.
    QByteArray lessonsFirst = cellFile;
    const qsizetype lessonsEntry = kRuzDirectoryOffset + qsizetype{kRuzWrittenTables - 1} * kRuzEntrySize;
    const QByteArray entry = lessonsFirst.mid(lessonsEntry, kRuzEntrySize);
    lessonsFirst.remove(lessonsEntry, kRuzEntrySize);
    lessonsFirst.insert(kRuzDirectoryOffset, entry);
    ASSERT_TRUE(WriteBytes(Path("first.ruz"), lessonsFirst));
    // Version 1.2 carries no alternate-week course of the current form: without the lessons of one.
    CCourseDoc cellMissing12;
    xmltest::FillSmallSchool(cellMissing12);
    const QStringList misfits12 = AddMisfits(cellMissing12, false);
    cellMissing12.MutableCurrent().CourseAll.Insert(ChineseLesson("00004", Timeslice(1, 3, 1)));
    ASSERT_TRUE(cellMissing12.MutableCurrent().CourseAll.RemoveById(ChineseLesson("00001", Timeslice())));
    ASSERT_TRUE(
        WriteBytes(Path("cell12.ruz"), ruztest::OlderRuzFile(cellMissing12, RuzSignatureV12(), true)));

    // A database holding the school of cell.ruz.
    class SchoolJetReader : public FakeJetReader {
      public:
        explicit SchoolJetReader(const CCourseDoc& school) : school_(school) {}
        bool Load(CCourseDoc& doc) override {
            doc.CopyFrom(school_);
            doc.CopyWorkingToReference();
            return true;
        }

      private:
        const CCourseDoc& school_;
    };
    SchoolJetReader jet(cellMissing);
    ASSERT_TRUE(WriteBytes(Path("old.qv"), JetSignaturePrefix()));

    const QString head = Q("下列%1节课与课程表的数据不符,没有读入:\r\n");
    const QString cellLine = Q("高一(1) 语文 星期一上午第3节:课节不是学校的课节");
    const QString cellNotice = head.arg(misfits.size() + 1) + misfits.join(Q("\r\n")) + Q("\r\n") + cellLine;
    struct Case {
        const char* name;
        JetTimetableReader* jet;
        QString notice;
        int lessons;  // those kept
    };
    const Case cases[] = {
        {"cut.qv", nullptr,
         head.arg(misfits.size() + 6) + misfits.join(Q("\r\n")) +
             Q("\r\n"
               "高一(1) 语文 第0天早读第0节:课节不是学校的课节\r\n"
               "高一(1) 语文 第0天早读第0节:课节不是学校的课节\r\n"
               "高一(1) 语文 第0天早读第1节:课节不是学校的课节\r\n"
               "高一(1) 语文 第-21474836天午别-4第-8节:课节不是学校的课节\r\n"
               "高一(1) 语文 星期一上午第4节:课节不是学校的课节\r\n"
               "高一(1) 语文 星期一上午第3节:课节不是学校的课节"),
         4},
        {"cell.ruz", nullptr, cellNotice, 4},
        {"first.ruz", nullptr, cellNotice, 4},
        {"cell12.ruz", nullptr,
         head.arg(misfits12.size() + 1) + misfits12.join(Q("\r\n")) + Q("\r\n") + cellLine, 3},
        {"old.qv", &jet, cellNotice, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        QString notice;
        ASSERT_EQ(OpenCourseFile(doc, Path(c.name), c.jet, &notice), QString());
        EXPECT_EQ(notice, c.notice);
        EXPECT_EQ(doc.current.CourseAll.Count(), c.lessons);
        EXPECT_EQ(doc.saved.CourseAll.Count(), c.lessons);
        EXPECT_FALSE(doc.IsModified());

        // What a save writes is what was shown, and a reopening gives it back without a word.
        for (const char* copy : {"copy.ruz", "copy.qv"}) {
            ASSERT_EQ(SaveCourseFileAs(doc, Path(copy), quiet_), QString()) << copy;
            CCourseDoc back;
            notice = Q("x");
            ASSERT_EQ(OpenCourseFile(back, Path(copy), nullptr, &notice), QString()) << copy;
            EXPECT_EQ(notice, QString()) << copy;
            EXPECT_EQ(back.current.CourseAll.Count(), c.lessons) << copy;
            EXPECT_TRUE(ruztest::SameFile(ruztest::FileOf(back), ruztest::FileOf(doc))) << copy;
        }
    }
    EXPECT_TRUE(quiet_.Calls().empty());
}

// The notice names twenty lessons, then says there are more.
TEST(LeftOutLessonsTest, TheNoticeNamesTwentyLessons) {
    DocData data;
    QList<LeftOutLesson> lessons;
    for (int i = 0; i < 25; ++i)
        lessons << LeftOutLesson{ChineseLesson("00001", Timeslice(1, i, 1)),
                                 LessonMisfit::kNotSchoolTimeslice};
    const QStringList lines = LeftOutLessonsText(data, lessons).split(Q("\r\n"));
    ASSERT_EQ(lines.size(), 1 + kLeftOutLessonsNamed + 1);
    EXPECT_EQ(lines.first(), Q("下列25节课与课程表的数据不符,没有读入:"));
    EXPECT_EQ(lines[1], Q("10101 01 第1天上午第0节:课节不是学校的课节"));
    EXPECT_EQ(lines[kLeftOutLessonsNamed], Q("10101 01 第1天上午第19节:课节不是学校的课节"));
    EXPECT_EQ(lines.last(), Q("……"));
    EXPECT_EQ(LeftOutLessonsText(data, {}), QString());
}

TEST_F(FileRoadTest, SavingCopiesThePreviousFileToTheBackupFirst) {
    CCourseDoc doc;
    EXPECT_EQ(SaveCourseFile(doc, quiet_), Q("当前没有打开任何课程表"));
    EXPECT_FALSE(QFile::exists(BackupFilePath()));

    OpenRich(doc, "a.ruz");
    const QByteArray original = ReadBytes(Path("a.ruz"));
    doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T02"));
    doc.SetModifiedFlag();
    ASSERT_EQ(SaveCourseFile(doc, quiet_), QString());
    EXPECT_EQ(ReadBytes(BackupFilePath()), original);
    const QByteArray first = ReadBytes(Path("a.ruz"));
    EXPECT_EQ(first, ruztest::FileOf(doc));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(ruztest::SameFile(ruztest::BaselineFileOf(doc), first));
    EXPECT_EQ(BackupFilePath(), Path("home") + Q("/自动备份.dat"));

    doc.MutableCurrent().tables.SubjectInfo.RemoveById(Q("02"));
    ASSERT_EQ(SaveCourseFile(doc, quiet_), QString());
    EXPECT_EQ(ReadBytes(BackupFilePath()), first);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{Q("a.ruz")});
}

// A link under the backup's name is the data folder's own name taken over: the backup replaces it and
// never writes the timetable it leads to, the one being saved included.
TEST_F(FileRoadTest, TheBackupReplacesALinkStandingUnderItsName) {
    ASSERT_TRUE(WriteBytes(Path("other.ruz"), "another timetable"));
    for (const char* target : {"other.ruz", "a.ruz", "nowhere.ruz"}) {
        SCOPED_TRACE(target);
        QFile::remove(BackupFilePath());
        ASSERT_TRUE(QFile::link(Path(target), BackupFilePath()));
        CCourseDoc doc;
        OpenRich(doc, "a.ruz");
        const QByteArray original = ReadBytes(Path("a.ruz"));
        doc.SetModifiedFlag();
        ASSERT_EQ(SaveCourseFile(doc, quiet_), QString());
        EXPECT_FALSE(QFileInfo(BackupFilePath()).isSymLink());
        EXPECT_EQ(ReadBytes(BackupFilePath()), original);
        EXPECT_EQ(ReadBytes(Path("other.ruz")), QByteArray("another timetable"));
        EXPECT_EQ(ReadBytes(Path("a.ruz")), ruztest::FileOf(doc));
        EXPECT_FALSE(QFile::exists(Path("nowhere.ruz")));
    }
}

// A backup that cannot be written (a folder or a read-only file under its name) leaves the backup as it
// was; the timetable is saved all the same, and the user is told once, with the backup's path.
TEST_F(FileRoadTest, AFailedBackupIsToldOnceAndTheSaveStands) {
    struct Case {
        const char* name;
        std::function<void()> block;
        std::function<bool()> blocked;
    };
    const Case cases[] = {
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(BackupFilePath())); },
         [&] { return QFileInfo(BackupFilePath()).isDir(); }},
        {"read-only file",
         [&] {
             ASSERT_TRUE(WriteBytes(BackupFilePath(), "kept"));
             ASSERT_TRUE(QFile::setPermissions(BackupFilePath(), QFile::ReadOwner));
         },
         [&] { return ReadBytes(BackupFilePath()) == "kept"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(BackupFilePath()).removeRecursively();
        QFile::remove(BackupFilePath());
        c.block();
        CCourseDoc doc;
        OpenRich(doc, "a.ruz");
        doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T02"));
        doc.SetModifiedFlag();
        ScriptedPrompt prompt;
        ASSERT_EQ(SaveCourseFile(doc, prompt), QString());
        EXPECT_EQ(ReadBytes(Path("a.ruz")), ruztest::FileOf(doc));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(c.blocked());
        ASSERT_EQ(prompt.Calls().size(), 1u);
        EXPECT_TRUE(prompt.Calls()[0].text.startsWith(BackupNotWrittenText(QString())));
        EXPECT_TRUE(prompt.Calls()[0].text.contains(BackupFilePath()))
            << prompt.Calls()[0].text.toStdString();
        EXPECT_EQ(prompt.Calls()[0].caption, Q("提示"));
        EXPECT_EQ(prompt.Calls()[0].icon, PromptIcon::kWarning);
    }
}

// ".ruz" and XML files are taken up to 64 MiB, a school followed by zeros included; a byte more is
// refused by the file's size with one message naming the file and the limit, the file untouched and the
// document empty and closed.
TEST_F(FileRoadTest, TimetableFilesOverTheCapAreRefusedByTheirSize) {
    CCourseDoc school;
    ruztest::FillRichSchool(school);
    const QByteArray ruz = ruztest::FileOf(school);
    QString text;
    ASSERT_EQ(BuildXmlText(school, text), QString());
    const qsizetype xmlHead = kXmlMarkerSize + 2 * text.size();
    struct Case {
        const char* name;
        std::function<QByteArray(qsizetype size)> file;
    };
    const Case cases[] = {
        {"cap.ruz", [&](qsizetype size) { return ruz + QByteArray(size - ruz.size(), '\0'); }},
        {"cap.qv",
         [&](qsizetype size) { return xmltest::ContainerBytes(text, QByteArray(size - xmlHead, '\0')); }},
    };
    for (const Case& c : cases) {
        for (const qsizetype size :
             {qsizetype{kTimetableMaxFileSize}, qsizetype{kTimetableMaxFileSize + 1}}) {
            SCOPED_TRACE(std::string(c.name) + ' ' + std::to_string(size));
            ASSERT_TRUE(WriteBytes(Path(c.name), c.file(size)));
            CCourseDoc doc;
            const QString result = OpenCourseFile(doc, Path(c.name));
            if (size == kTimetableMaxFileSize) {
                EXPECT_EQ(result, QString());
                EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 2);
                continue;
            }
            EXPECT_EQ(result, Q("打开文件:") + Path(c.name) + Q("失败,\r\n文件大于64MB,不是课程表文件!"));
            EXPECT_FALSE(doc.IsOpen());
            EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 0);
            EXPECT_EQ(QFileInfo(Path(c.name)).size(), size);
        }
    }
    EXPECT_TRUE(quiet_.Calls().empty());
}

TEST_F(FileRoadTest, SavingAnXmlTimetableWritesAContainerBesideIt) {
    CCourseDoc source;
    xmltest::FillSmallSchool(source);
    ASSERT_EQ(WriteXmlFile(source, Path("t.qv")), QString());
    const QByteArray xml = ReadBytes(Path("t.qv"));
    CCourseDoc doc;
    ASSERT_EQ(OpenCourseFile(doc, Path("t.qv")), QString());
    EXPECT_EQ(doc.FileKind(), CCourseDoc::kXmlFile);
    ASSERT_EQ(SaveCourseFile(doc, quiet_), QString());
    EXPECT_EQ(doc.Path(), Path("t.ruz"));
    EXPECT_EQ(ReadBytes(Path("t.qv")), xml);
    // Nothing was replaced: the backup is not touched.
    EXPECT_FALSE(QFile::exists(BackupFilePath()));
    EXPECT_EQ(ReadBytes(Path("t.ruz")), ruztest::FileOf(doc));
    EXPECT_TRUE(quiet_.Calls().empty());
}

// An opened ".qv" saves as the ".ruz" beside it; when that is another, existing file the user is asked
// first, and the backup is a copy of the file replaced, never of the ".qv".
TEST_F(FileRoadTest, SavingAnXmlTimetableAsksBeforeReplacingTheRuzBesideIt) {
    CCourseDoc source;
    xmltest::FillSmallSchool(source);
    ASSERT_EQ(WriteXmlFile(source, Path("t.qv")), QString());
    ASSERT_TRUE(WriteBytes(Path("t.ruz"), "unrelated"));
    for (const PromptAnswer answer : {PromptAnswer::kNo, PromptAnswer::kYes}) {
        CCourseDoc doc;
        ASSERT_EQ(OpenCourseFile(doc, Path("t.qv")), QString());
        doc.SetModifiedFlag();
        ScriptedPrompt prompt;
        prompt.Queue(answer);
        const QString result = SaveCourseFile(doc, prompt);
        ASSERT_EQ(prompt.Texts(), std::vector<QString>{Path("t.ruz") + Q(" 已经存在!\r\n\t是否覆盖?")});
        EXPECT_EQ(prompt.Calls()[0].caption, Q("提示"));
        if (answer == PromptAnswer::kNo) {
            EXPECT_EQ(result, SaveCancelledText());
            EXPECT_EQ(ReadBytes(Path("t.ruz")), QByteArray("unrelated"));
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(doc.Path(), Path("t.qv"));
            EXPECT_FALSE(QFile::exists(BackupFilePath()));
        } else {
            EXPECT_EQ(result, QString());
            EXPECT_EQ(ReadBytes(Path("t.ruz")), ruztest::FileOf(doc));
            EXPECT_EQ(ReadBytes(BackupFilePath()), QByteArray("unrelated"));
            EXPECT_EQ(doc.Path(), Path("t.ruz"));
        }
    }
}

// Another program saved the file after it was opened: the save asks before replacing it.
TEST_F(FileRoadTest, AFileChangedOnDiskIsNotOverwrittenWithoutAQuestion) {
    CCourseDoc doc;
    OpenRich(doc, "a.ruz");
    ASSERT_EQ(SaveCourseFile(doc, quiet_), QString());  // unchanged since opened: no question
    EXPECT_TRUE(quiet_.Calls().empty());
    ASSERT_TRUE(WriteBytes(Path("a.ruz"), "their version, longer than before"));
    doc.SetModifiedFlag();
    ScriptedPrompt prompt;
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_EQ(SaveCourseFile(doc, prompt), SaveCancelledText());
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].text, Q("文件已被其他程序修改,是否覆盖?"));
    EXPECT_EQ(prompt.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(prompt.Calls()[0].buttons, PromptButtons::kYesNo);
    EXPECT_EQ(ReadBytes(Path("a.ruz")), QByteArray("their version, longer than before"));
    EXPECT_TRUE(doc.IsModified());

    // Closing with Yes to saving and No to replacing keeps the timetable open and unsaved.
    prompt.Queue(PromptAnswer::kYes);
    prompt.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(CloseCourseFile(doc, prompt));
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_TRUE(doc.IsModified());

    prompt.Queue(PromptAnswer::kYes);
    ASSERT_EQ(SaveCourseFile(doc, prompt), QString());
    EXPECT_EQ(ReadBytes(BackupFilePath()), QByteArray("their version, longer than before"));
    EXPECT_EQ(ReadBytes(Path("a.ruz")), ruztest::FileOf(doc));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FileRoadTest, SaveAsChoosesTheFormByExtensionWithoutCase) {
    struct Case {
        const char* given;
        const char* written;
        bool xml;
    };
    const Case cases[] = {
        {"x.QV", "x.QV", true}, {"x.ruz", "x.ruz", false}, {"X.RUZ", "X.RUZ", false},
        {"y.qv", "y.qv", true}, {"z.Ruz", "z.Ruz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        CCourseDoc doc;
        xmltest::FillSmallSchool(doc);
        doc.SetModifiedFlag();
        ScriptedPrompt prompt;
        ASSERT_EQ(SaveCourseFileAs(doc, Path(c.given), prompt), QString());
        EXPECT_TRUE(doc.IsOpen());
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.Path(), Path(c.written));
        EXPECT_TRUE(prompt.Calls().empty());
        const QByteArray bytes = ReadBytes(Path(c.written));
        EXPECT_EQ(bytes.startsWith(kXmlFileMarker), c.xml);
        if (!c.xml) {
            EXPECT_EQ(bytes, ruztest::FileOf(doc));
        }
        EXPECT_TRUE(ruztest::SameFile(ruztest::BaselineFileOf(doc), ruztest::FileOf(doc)));
    }
    EXPECT_FALSE(QFile::exists(BackupFilePath()));
}

// A name a save would not write as given is refused with a message, and nothing is written anywhere.
TEST_F(FileRoadTest, SaveAsRefusesTargetsItWouldNotWriteAsNamed) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(Q("d.e")));
    ASSERT_TRUE(WriteBytes(Path("keep.ruz"), "keep"));
    const char* const targets[] = {"keep.bak", "school.result", "d.e", "d.e/",        ".",
                                   "..",       ".ruz",          ".QV", "noextension", "x.ruz.txt"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        CCourseDoc doc;
        xmltest::FillSmallSchool(doc);
        doc.SetModifiedFlag();
        ScriptedPrompt prompt;
        const QString path = dir_.path() + u'/' + Q(target);
        const QString message = SaveCourseFileAs(doc, path, prompt);
        EXPECT_TRUE(message.startsWith(Q("不能保存到") + path)) << message.toStdString();
        EXPECT_EQ(SaveTargetOf(path).error, message);
        EXPECT_EQ(CheckSaveTarget(path), message);
        EXPECT_FALSE(doc.IsOpen());
        EXPECT_TRUE(doc.IsModified());
    }
    EXPECT_EQ(ReadBytes(Path("keep.ruz")), QByteArray("keep"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{Q("keep.ruz")});
    EXPECT_EQ(CheckSaveTarget(Path("missing/a.ruz")).left(5), Q("写入文件:"));
    EXPECT_EQ(CheckSaveTarget(Path("new.qv")), QString());
}

TEST_F(FileRoadTest, SavingAsXmlAsksBeforeDroppingWhatItCannotCarry) {
    CCourseDoc doc;
    ruztest::FillRichSchool(doc);
    doc.SetModifiedFlag();
    ScriptedPrompt prompt(PromptAnswer::kNo);
    EXPECT_EQ(SaveCourseFileAs(doc, Path("z.qv"), prompt), Q("已取消保存"));
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(prompt.Calls()[0].buttons, PromptButtons::kYesNo);
    EXPECT_TRUE(prompt.Calls()[0].text.contains(Q("全校固定课")));
    EXPECT_FALSE(QFile::exists(Path("z.qv")));
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_TRUE(doc.IsModified());

    prompt.Queue(PromptAnswer::kYes);
    ASSERT_EQ(SaveCourseFileAs(doc, Path("z.qv"), prompt), QString());
    EXPECT_TRUE(ReadBytes(Path("z.qv")).startsWith(kXmlFileMarker));
    EXPECT_EQ(doc.Path(), Path("z.qv"));
}

// Lowers the size any file of this process may reach, and ignores the signal the system sends when a
// write would pass it, so that the write fails with its error instead; both are put back at the end.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }

  private:
    rlimit old_{};
    void (*handler_)(int) = nullptr;
};

TEST_F(FileRoadTest, InterruptedSaveLeavesTheOldFileAndTheDocumentAsTheyWere) {
    CCourseDoc doc;
    ScriptedPrompt prompt;
    ASSERT_EQ(SaveCourseFileAs(doc, Path("a.ruz"), prompt), QString());
    const QByteArray old = ReadBytes(Path("a.ruz"));
    ruztest::FillRichSchool(doc);
    doc.SetModifiedFlag();
    ASSERT_GT(ruztest::FileOf(doc).size(), old.size() + 4096);

    QString message;
    {
        FileSizeLimit limit(static_cast<rlim_t>(old.size() + 1024));
        message = SaveCourseFile(doc, quiet_);
    }
    EXPECT_TRUE(message.startsWith(Q("写入文件:") + Path("a.ruz") + Q("失败,\r\n错误代码：13,5,27")))
        << message.toStdString();
    EXPECT_EQ(ReadBytes(Path("a.ruz")), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{Q("a.ruz")});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.saved.tables.TeacherInfo.Count(), 0);
    EXPECT_EQ(doc.Path(), Path("a.ruz"));

    // A target that cannot be created: its folder is a regular file.
    EXPECT_EQ(SaveCourseFileAs(doc, Path("a.ruz/b.ruz"), prompt),
              Q("写入文件:") + Path("a.ruz/b.ruz") + Q("失败,\r\n错误代码：3,1,20"));
    EXPECT_EQ(doc.Path(), Path("a.ruz"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.saved.tables.TeacherInfo.Count(), 0);

    // A text the file cannot hold: nothing is written.
    jgTeacherInfo bad;
    bad.id = Q("T09");
    bad.quancheng = Q("坏") + QChar(0x9C) + QChar(0xE4);
    bad.jiaoyanzu = Q("1");
    doc.MutableCurrent().tables.TeacherInfo.Insert(bad);
    EXPECT_TRUE(SaveCourseFile(doc, quiet_).contains(Q("教师信息")));
    EXPECT_EQ(ReadBytes(Path("a.ruz")), old);
}

TEST_F(FileRoadTest, ClosingAsksAboutChangesAndEmptiesTheDocument) {
    CCourseDoc closed;
    ScriptedPrompt prompt;
    EXPECT_FALSE(CloseCourseFile(closed, prompt));

    struct Case {
        const char* name;
        bool modified;
        PromptAnswer answer;
        bool result;
        int questions;
        bool saved;
    };
    const Case cases[] = {
        {"unmodified", false, PromptAnswer::kYes, true, 0, false},
        {"cancel", true, PromptAnswer::kCancel, false, 1, false},
        {"no", true, PromptAnswer::kNo, true, 1, false},
        {"yes", true, PromptAnswer::kYes, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCourseDoc doc;
        OpenRich(doc, "a.ruz");
        const QByteArray before = ReadBytes(Path("a.ruz"));
        if (c.modified) {
            doc.MutableCurrent().tables.TeacherInfo.RemoveById(Q("T02"));
            doc.SetModifiedFlag();
        }
        doc.SetCourseNameField(Q("课表"));
        ScriptedPrompt answers;
        answers.Queue(c.answer);
        EXPECT_EQ(CloseCourseFile(doc, answers), c.result);
        ASSERT_EQ(static_cast<int>(answers.Calls().size()), c.questions);
        if (c.questions > 0) {
            EXPECT_EQ(answers.Calls()[0].text, Q("课程表数据有变动,是否保存?"));
            EXPECT_EQ(answers.Calls()[0].caption, Q("提示"));
            EXPECT_EQ(answers.Calls()[0].buttons, PromptButtons::kYesNoCancel);
        }
        EXPECT_EQ(doc.IsOpen(), !c.result);
        if (c.result) {
            EXPECT_EQ(doc.Path(), QString());
            EXPECT_EQ(doc.CourseName(), QString());
            EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 0);
            EXPECT_FALSE(doc.IsModified());
        } else {
            EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 1);
            EXPECT_TRUE(doc.IsModified());
        }
        EXPECT_EQ(ReadBytes(Path("a.ruz")) != before, c.saved);
    }
}

TEST_F(FileRoadTest, ClosingKeepsTheTimetableOpenWhenTheSaveFails) {
    CCourseDoc doc;
    OpenRich(doc, "a.ruz");
    // The file's place is taken by a folder: the save cannot put its file there.
    ASSERT_TRUE(QFile::remove(Path("a.ruz")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(Q("a.ruz")));
    doc.SetModifiedFlag();
    ScriptedPrompt prompt;
    prompt.Queue(PromptAnswer::kYes);
    EXPECT_FALSE(CloseCourseFile(doc, prompt));
    ASSERT_EQ(prompt.Calls().size(), 2u);
    EXPECT_TRUE(prompt.Calls()[1].text.startsWith(Q("写入文件:"))) << prompt.Calls()[1].text.toStdString();
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.current.tables.TeacherInfo.Count(), 2);
}

TEST(FileRoadPathTest, ExtensionsAndTargetPaths) {
    struct Case {
        const char* path;
        const char* extension;
        const char* target;
    };
    const Case cases[] = {
        {"/a/b.qv", "qv", "/a/b.ruz"},     {"/a/b.ruz", "ruz", "/a/b.ruz"}, {"/a.d/b", "ruz", "/a.d/b.ruz"},
        {"/a/b.c.QV", "QV", "/a/b.c.ruz"}, {"/a/b.", "", "/a/b.ruz"},       {"/a/b.RUZ", "RUZ", "/a/b.RUZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileExtension(Q(c.path)), Q(c.extension)) << c.path;
        EXPECT_EQ(RuzTargetPath(Q(c.path)), Q(c.target)) << c.path;
    }
}

}  // namespace
}  // namespace quorvan
