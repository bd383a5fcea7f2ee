// The questions before the program closes, for each state of the document, and the rulings: a failed
// save keeps the program open; dropped files open only the first.

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <cerrno>

#include "shell/command_table.h"
#include "shell/shell_settings.h"
#include "storage/file_error_text.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

const QString kSaveQuestion = Q("课程表数据有变动,是否保存?");

class ClosingTest : public ShellTest {
  protected:
    // Closes the main window as the exit command does; true when it closed.
    bool Exit(CMainFrame& frame) {
        frame.RunCommand(kIdAppExit);
        return !frame.isVisible();
    }
};

TEST_F(ClosingTest, TheQuestionsFollowTheDocumentsState) {
    struct Case {
        const char* name;
        bool open;
        bool modified;
        std::vector<PromptAnswer> answers;
        std::vector<QString> questions;
        bool closes;
        bool saved;
    };
    const QString quit = Q("您当前正在操作课程表:课表一\r\n是否真的要关闭本软件?");
    const Case cases[] = {
        {"open, unmodified", true, false, {PromptAnswer::kOk}, {quit}, true, false},
        {"open, cancelled", true, true, {PromptAnswer::kCancel}, {quit}, false, false},
        {"open, modified, saved",
         true,
         true,
         {PromptAnswer::kOk, PromptAnswer::kYes},
         {quit, kSaveQuestion},
         true,
         true},
        {"open, modified, not saved",
         true,
         true,
         {PromptAnswer::kOk, PromptAnswer::kNo},
         {quit, kSaveQuestion},
         true,
         false},
        {"open, modified, cancelled",
         true,
         true,
         {PromptAnswer::kOk, PromptAnswer::kCancel},
         {quit, kSaveQuestion},
         false,
         false},
        {"no file, unmodified", false, false, {}, {}, true, false},
        {"no file, modified, not saved", false, true, {PromptAnswer::kNo}, {kSaveQuestion}, true, false},
        {"no file, modified, cancelled", false, true, {PromptAnswer::kCancel}, {kSaveQuestion}, false, false},
    };
    const QString file = WriteTimetable("a.ruz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        prompt_ = ScriptedPrompt();
        ShellSettings::SetLastCourseFilePath(QString());
        CMainFrame& frame = Start(c.open ? QStringList{file} : QStringList{});
        Doc().SetCourseNameField(Q("课表一"));
        Doc().SetModifiedFlag(c.modified);
        for (PromptAnswer answer : c.answers) prompt_.Queue(answer);
        EXPECT_EQ(Exit(frame), c.closes);
        EXPECT_EQ(prompt_.Texts(), c.questions);
        EXPECT_EQ(prompt_.Pending(), 0);
        EXPECT_TRUE(files_.requests.empty());
        EXPECT_EQ(Doc().IsModified(), c.modified && !c.saved);
    }
}

// A ".ruz" file opened carries no course name: the question names the file.
TEST_F(ClosingTest, TheQuestionNamesTheOpenedFile) {
    CMainFrame& frame = Start({WriteTimetable("初一课表.ruz")});
    ASSERT_TRUE(Doc().CourseName().isEmpty());
    prompt_.Queue(PromptAnswer::kCancel);
    EXPECT_FALSE(Exit(frame));
    EXPECT_EQ(prompt_.Texts(),
              std::vector<QString>{Q("您当前正在操作课程表:初一课表\r\n是否真的要关闭本软件?")});
}

// The save at quit of a timetable opened from an XML file is the save of 保存: it writes the ".ruz" beside
// it and remembers it, so the next start opens what was saved; the user is told where it went.
TEST_F(ClosingTest, TheSaveAtQuitRemembersTheFileItWroteAndSaysWhere) {
    CCourseDoc xml;
    FillSampleSchool(xml, SampleSize::kSmall, 7);
    ScriptedPrompt yes(PromptAnswer::kYes);
    ASSERT_EQ(SaveCourseFileAs(xml, Path("x.qv"), yes), QString());
    CMainFrame& frame = Start({Path("x.qv")});
    Doc().SetCourseName(Q("改过的课表"));
    ASSERT_TRUE(Doc().IsModified());
    prompt_.Queue(PromptAnswer::kOk);
    prompt_.Queue(PromptAnswer::kYes);
    EXPECT_TRUE(Exit(frame));
    EXPECT_EQ(prompt_.Texts().back(), Q("课程表已保存为:\n") + Path("x.ruz"));
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("x.ruz"));

    app_.reset();
    Start();
    EXPECT_EQ(Doc().Path(), Path("x.ruz"));
    EXPECT_EQ(Doc().current.SchoolInfo.CourseName, Q("改过的课表"));
}

TEST_F(ClosingTest, AFailedSaveKeepsTheProgramOpen) {
    QDir(dir_.path()).mkdir(Q("sub"));
    CMainFrame& frame = Start({WriteTimetable("sub/a.ruz")});
    Doc().SetModifiedFlag();
    ASSERT_TRUE(QDir(Path("sub")).removeRecursively());
    prompt_.Queue(PromptAnswer::kOk);
    prompt_.Queue(PromptAnswer::kYes);
    EXPECT_FALSE(Exit(frame));
    // Reported as 保存 reports it: the file that could not be written, and why.
    EXPECT_EQ(prompt_.Texts().back(), WriteFailedText(Path("sub/a.ruz"), ENOENT));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ClosingTest, UnsavedDataWithoutAFileIsOfferedTheSaveAsDialog) {
    CMainFrame& frame = Start();
    Doc().SetCourseName(Q("新课表"));

    // Yes to saving, then Cancel in the file dialog: the program and the unsaved data stay.
    prompt_.Queue(PromptAnswer::kYes);
    EXPECT_FALSE(Exit(frame));
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].title, Q("课程表另存为"));
    EXPECT_TRUE(Doc().IsModified());

    // Yes to saving, then No to replacing an existing file: the same.
    const QString existing = WriteTimetable("existing.ruz");
    const QByteArray before = Bytes(existing);
    prompt_.Queue(PromptAnswer::kYes);
    prompt_.Queue(PromptAnswer::kNo);
    files_.Queue(existing);
    EXPECT_FALSE(Exit(frame));
    EXPECT_EQ(prompt_.Texts().back(), existing + Q(" 已经存在!\r\n\t是否覆盖?"));
    EXPECT_EQ(Bytes(existing), before);
    EXPECT_TRUE(Doc().IsModified());

    // A failed save-as keeps the program open.
    prompt_.Queue(PromptAnswer::kYes);
    files_.Queue(Path("nowhere/x.ruz"));
    EXPECT_FALSE(Exit(frame));
    EXPECT_EQ(prompt_.Texts().back(), Q("课程表保存失败!"));

    // A save-as that works closes, and its file is the last timetable.
    prompt_.Queue(PromptAnswer::kYes);
    files_.Queue(Path("kept.ruz"));
    EXPECT_TRUE(Exit(frame));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("kept.ruz"));
}

// Opening another file while the open one has changes: cancelling the save question stops there.
TEST_F(ClosingTest, OpeningAnotherFileStopsWhenTheClosingIsCancelled) {
    const QString first = WriteTimetable("first.ruz");
    const QString second = WriteTimetable("second.ruz");
    Start({first});
    Doc().SetModifiedFlag();
    prompt_.Queue(PromptAnswer::kYes);     // close the open timetable
    prompt_.Queue(PromptAnswer::kCancel);  // but cancel its save question
    EXPECT_FALSE(app_->OpenCourseFile(second));
    EXPECT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(Doc().Path(), first);
    EXPECT_TRUE(Doc().IsOpen());
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ClosingTest, DroppedFilesOpenOnlyTheFirst) {
    const QString first = WriteTimetable("first.ruz");
    const QString second = WriteTimetable("second.ruz");
    CMainFrame& frame = Start();
    frame.OpenDroppedFiles(
        {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(Path("third.ruz"))});
    EXPECT_EQ(Doc().Path(), first);
    EXPECT_TRUE(prompt_.Calls().empty());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(second)});
    prompt_.Queue(PromptAnswer::kYes);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(Doc().Path(), second);
}

}  // namespace
}  // namespace quorvan::shelltest
