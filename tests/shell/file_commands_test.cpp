// The timetable file commands through scripted questions and file dialogs: new, open, save and save-as
// with their dialogs, questions, messages, the recorded last timetable and the window title.

#include <QFileInfo>
#include <cerrno>

#include "shell/command_table.h"
#include "shell/file_title.h"
#include "shell/shell_settings.h"
#include "storage/file_error_text.h"
#include "tests/shell/shell_harness.h"
#include "tests/storage/ruz_files.h"

namespace quorvan::shelltest {
namespace {

using FileCommandsTest = ShellTest;

const QString kCloseQuestion =
    Q("当前已经打开了课程表,必须关闭当前操作的课程表才能继续.\r\n是否关闭当前操作的课程表?");

TEST_F(FileCommandsTest, NewAsksForAPlaceAndWritesAnEmptyTimetableThere) {
    CMainFrame& frame = Start({WriteTimetable("old.ruz")});
    prompt_.Queue(PromptAnswer::kYes);  // close the open timetable (unmodified: no save question)
    files_.Queue(Path("new.ruz"));
    frame.RunCommand(kIdNewRuz);

    ASSERT_EQ(files_.requests.size(), 1u);
    const CourseFileRequest& request = files_.requests[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.title, Q("新建课程--请给新课程选择一个位置及名字"));
    EXPECT_EQ(request.okText, Q("新建"));
    EXPECT_EQ(request.folderLabel, Q("新建位置   "));
    EXPECT_EQ(request.filter, Q("课程文件(*.ruz)|*.ruz|"));
    EXPECT_EQ(request.defaultExtension, Q("*.ruz"));

    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{kCloseQuestion});
    EXPECT_TRUE(Doc().IsOpen());
    EXPECT_EQ(Doc().Path(), Path("new.ruz"));
    EXPECT_EQ(Doc().current.tables.BanjiInfo.Count(), 0);
    EXPECT_TRUE(QFileInfo::exists(Path("new.ruz")));
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("new.ruz"));
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--new"));
    // Nothing beyond the chosen file is written: no backup, no second save.
    EXPECT_FALSE(QFileInfo::exists(DataFilePath(Q("自动备份.dat"))));
}

TEST_F(FileCommandsTest, NewAndOpenStopWhenTheOpenTimetableStaysOpen) {
    CMainFrame& frame = Start({WriteTimetable("old.ruz")});
    Doc().SetModifiedFlag();
    for (int command : {kIdNewRuz, kIdOpenRuz}) {
        prompt_.Clear();
        prompt_.Queue(PromptAnswer::kYes);     // close it
        prompt_.Queue(PromptAnswer::kCancel);  // but cancel the save question
        frame.RunCommand(command);
        EXPECT_EQ(prompt_.Texts(), (std::vector<QString>{kCloseQuestion, Q("课程表数据有变动,是否保存?")}));

        prompt_.Queue(PromptAnswer::kNo);  // keep it open
        frame.RunCommand(command);
        EXPECT_EQ(prompt_.Calls().size(), 3u);
        EXPECT_TRUE(files_.requests.empty());
        EXPECT_EQ(Doc().Path(), Path("old.ruz"));
        EXPECT_TRUE(Doc().IsModified());
    }
}

TEST_F(FileCommandsTest, NewOverAnExistingFileAsksAndNoLeavesItUntouched) {
    const QString existing = WriteTimetable("taken.ruz");
    const QByteArray before = Bytes(existing);
    CMainFrame& frame = Start();
    files_.Queue(existing);
    prompt_.Queue(PromptAnswer::kNo);
    frame.RunCommand(kIdNewRuz);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{existing + Q(" 已经存在!\r\n\t是否覆盖?")});
    EXPECT_EQ(Bytes(existing), before);
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), QString());
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFileAndNamesAMissingOne) {
    const QString file = WriteTimetable("a.ruz");
    CMainFrame& frame = Start();
    files_.Queue(Path("missing.ruz"));
    frame.RunCommand(kIdOpenRuz);
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_TRUE(files_.requests[0].open);
    EXPECT_EQ(files_.requests[0].title, Q("打开课程"));
    EXPECT_EQ(files_.requests[0].okText, Q("打开"));
    EXPECT_EQ(files_.requests[0].filter, Q("课程文件(*.qv;*.ruz)|*.qv;*.ruz|所有文件(*.*)|*.*||"));
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Path("missing.ruz") + Q(" 不存在!"));
    EXPECT_EQ(prompt_.Calls()[0].caption, QString());  // the application's name
    EXPECT_FALSE(Doc().IsOpen());

    files_.Queue(file);
    frame.RunCommand(kIdOpenRuz);
    EXPECT_EQ(Doc().Path(), file);
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), file);
    EXPECT_EQ(frame.windowTitle(), MainTitleFor(file));
}

// A picture renamed ".ruz" is no timetable: opening it shows the one message, the window keeps the
// empty state's title, and a save asks for a place instead of writing over the picture.
TEST_F(FileCommandsTest, APictureIsRefusedAndNeverWrittenOver) {
    const QString picture = Path("图片.ruz");
    const QByteArray bytes = ruztest::PictureBytes();
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    CMainFrame& frame = Start();
    const QString emptyTitle = frame.windowTitle();
    files_.Queue(picture);
    frame.RunCommand(kIdOpenRuz);
    EXPECT_EQ(prompt_.Texts(),
              std::vector<QString>{Q("打开课程表没有成功!\r\n") + NotTimetableText(picture)});
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_EQ(frame.windowTitle(), emptyTitle);
    EXPECT_EQ(emptyTitle, Q("Quorvan系统 v1.6.0--未命名的课程"));
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), QString());

    frame.RunCommand(kIdSaveRuz);
    ASSERT_EQ(files_.requests.size(), 2u);
    EXPECT_EQ(files_.requests[1].title, Q("课程表另存为"));
    EXPECT_EQ(Bytes(picture), bytes);
}

// The lessons a file holds at timeslices the school does not have are named once the timetable is open,
// under its title, and are not in it.
TEST_F(FileCommandsTest, OpenNamesTheLessonsItLeavesOut) {
    CCourseDoc source;
    FillSampleSchool(source, SampleSize::kSmall, 7);
    const int leftOut = ruztest::LeaveLessonsAtAMissingTimeslice(source);
    ScriptedPrompt quiet;
    ASSERT_EQ(SaveCourseFileAs(source, Path("cut.ruz"), quiet), QString());
    CMainFrame& frame = Start();
    files_.Queue(Path("cut.ruz"));
    frame.RunCommand(kIdOpenRuz);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_TRUE(
        prompt_.Calls()[0].text.startsWith(Q("下列%1节课与课程表的数据不符,没有读入:\r\n").arg(leftOut)))
        << prompt_.Calls()[0].text.toStdString();
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("提示"));
    EXPECT_EQ(prompt_.Calls()[0].icon, PromptIcon::kWarning);
    EXPECT_TRUE(Doc().IsOpen());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(frame.windowTitle(), MainTitleFor(Path("cut.ruz")));
    EXPECT_EQ(Doc().current.CourseAll.Count(), source.current.CourseAll.Count() - leftOut);
}

TEST_F(FileCommandsTest, SaveWithNothingOpenIsSaveAs) {
    CMainFrame& frame = Start();
    Doc().SetCourseName(Q("新课表"));
    files_.Queue(Path("saved.ruz"));
    frame.RunCommand(kIdSaveRuz);
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].title, Q("课程表另存为"));
    EXPECT_EQ(files_.requests[0].okText, Q("保存"));
    EXPECT_EQ(files_.requests[0].folderLabel, Q("保存位置  "));
    EXPECT_TRUE(Doc().IsOpen());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("saved.ruz"));
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--saved"));
}

// A file that cannot be written is reported with the write-failure text naming it (the same words for
// ".ruz" and ".qv", never the library's English text); a save the writer refuses gets the command's
// text. Nothing changes either way.
TEST_F(FileCommandsTest, FailedSavesShowTheirTextsAndChangeNothing) {
    QDir(dir_.path()).mkdir(Q("sub"));
    const QString file = WriteTimetable("sub/a.ruz");
    CMainFrame& frame = Start({file});
    Doc().SetModifiedFlag();
    ASSERT_TRUE(QDir(Path("sub")).removeRecursively());

    frame.RunCommand(kIdSaveRuz);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{WriteFailedText(file, ENOENT)});
    EXPECT_EQ(prompt_.Texts()[0], Q("写入文件:") + file + Q("失败,\r\n错误代码：2,2,2"));
    EXPECT_TRUE(Doc().IsModified());

    ASSERT_TRUE(QFile(Path("plain")).open(QIODevice::WriteOnly));  // a file where a folder should be
    // Without printed rows, which the XML form would ask about before writing.
    Doc().MutableCurrent().tables.print_course_hang = PrintCourseHangTable();
    // A merged-class course of one class: the XML form refuses it, the container form does not.
    jghebanke lone;
    lone.course.id = Q("HB99");
    lone.banji = {jgHebankeB{Q("HB99"), Doc().current.tables.BanjiInfo.GetAt(0).id}};
    struct Case {
        const char* target;
        QString shown;
    } cases[] = {
        {"nowhere/b.ruz", WriteFailedText(Path("nowhere/b.ruz"), ENOENT)},
        {"nowhere/b.qv", WriteFailedText(Path("nowhere/b.qv"), ENOENT)},
        {"plain/b.qv", WriteFailedText(Path("plain/b.qv"), ENOTDIR)},
        {"refused.qv", Q("课程表保存失败!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        prompt_.Clear();
        ShellSettings::SetLastCourseFilePath(QString());
        if (QString::fromLatin1(c.target) == Q("refused.qv"))
            AddHebankeCourse(Doc().MutableCurrent().tables.Hebanke, lone);
        files_.Queue(Path(c.target));
        frame.RunCommand(kIdSaveAsRuz);
        ASSERT_EQ(prompt_.Calls().size(), 1u);
        EXPECT_EQ(prompt_.Calls()[0].text, c.shown);
        EXPECT_EQ(prompt_.Calls()[0].caption, QString());  // the application's name
        EXPECT_FALSE(c.shown.contains(Q("No such"))) << c.shown.toStdString();
        EXPECT_EQ(Doc().Path(), file);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(ShellSettings::LastCourseFilePath(), file);  // the document's path after a failure
        EXPECT_FALSE(QFileInfo::exists(Path(c.target)));
    }
}

TEST_F(FileCommandsTest, CancelledDialogsDoNothing) {
    CMainFrame& frame = Start();
    Doc().SetModifiedFlag();
    for (int id : {kIdNewRuz, kIdOpenRuz, kIdSaveRuz, kIdSaveAsRuz}) frame.RunCommand(id);
    EXPECT_EQ(files_.requests.size(), 4u);
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_TRUE(Doc().IsModified());
}

// The file dialog's name is the file written: another extension is refused with the system's message,
// and the overwrite question names exactly the file that would be replaced.
TEST_F(FileCommandsTest, SaveAsWritesOnlyTheFileNamedAndAsksAboutThatFile) {
    const QString keep = WriteTimetable("keep.ruz");
    const QByteArray before = Bytes(keep);
    CMainFrame& frame = Start();
    Doc().SetCourseName(Q("新课表"));
    files_.Queue(Path("keep.bak"));
    frame.RunCommand(kIdSaveAsRuz);
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, SaveTargetOf(Path("keep.bak")).error);
    EXPECT_EQ(Bytes(keep), before);
    EXPECT_FALSE(QFileInfo::exists(Path("keep.bak")));
    EXPECT_TRUE(Doc().IsModified());

    prompt_.Clear();
    files_.Queue(Path("keep.RUZ"));
    frame.RunCommand(kIdSaveAsRuz);
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_EQ(Doc().Path(), Path("keep.RUZ"));
    EXPECT_EQ(Bytes(keep), before);

    prompt_.Queue(PromptAnswer::kNo);
    files_.Queue(keep);
    Doc().SetModifiedFlag();
    frame.RunCommand(kIdSaveAsRuz);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{keep + Q(" 已经存在!\r\n\t是否覆盖?")});
    EXPECT_EQ(Bytes(keep), before);
    EXPECT_TRUE(Doc().IsModified());
}

// Another program saved the open file: the save asks, and No keeps the document unsaved without a
// failure message.
TEST_F(FileCommandsTest, SavingOverAFileChangedOnDiskAsksFirst) {
    const QString file = WriteTimetable("a.ruz");
    CMainFrame& frame = Start({file});
    Doc().SetModifiedFlag();
    {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::Append));
        other.write("their change");
    }
    const QByteArray theirs = Bytes(file);
    prompt_.Queue(PromptAnswer::kNo);
    frame.RunCommand(kIdSaveRuz);
    EXPECT_EQ(prompt_.Texts(), std::vector<QString>{Q("文件已被其他程序修改,是否覆盖?")});
    EXPECT_EQ(Bytes(file), theirs);
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
}  // namespace quorvan::shelltest
