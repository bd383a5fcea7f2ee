/*
 * Tests SaveAndOpenExport, which writes a sheet as an .xlsx file under the exports folder of the
 * home named by QUORVAN_HOME, hands the path to an Opener, and reports through a prompt. The file
 * name is built from the title, a dash and the time of the export, with "(2)", "(3)" added for
 * repeats in the same second. RecordingOpener answers OpenLocalPath with a fixed result.
 * LateOpener answers OpenSavedPath and keeps its callback so that a test can report a failure
 * after the call has returned. ScriptedPrompt keeps each box's text, caption and icon so the tests
 * can check what the user was told.
 */
#include "sheet/sheet_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/scripted_prompt.h"
#include "sheet_test_files.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Keeps each path given to OpenLocalPath and returns the answer fixed at construction; OpenLink
// and ShowInFolder return false.
class RecordingOpener : public Opener {
  public:
    explicit RecordingOpener(bool opens) : opens_(opens) {}
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString& path) override {
        opened << path;
        return opens_;
    }
    bool ShowInFolder(const QString&) override { return false; }
    QStringList opened;

  private:
    bool opens_;
};

class SheetExportTest : public ::testing::Test {
  protected:
    // Each test gets a fresh home, so exports land in home_/exports and are removed with it; the
    // fixed time when_ makes every stamp 20240901-080503.
    void SetUp() override { qputenv("QUORVAN_HOME", home_.path().toUtf8()); }
    QTemporaryDir home_;
    const QDateTime when_{QDate(2024, 9, 1), QTime(8, 5, 3)};
};

TEST_F(SheetExportTest, SavesUnderExportsAndOpensIt) {
    SheetModel sheet;
    sheet.SetText(1, 1, Q("班级ID"));
    ScriptedPrompt prompt;
    RecordingOpener opener(true);
    // Example: the title "班级/信息" at 2024-09-01 08:05:03 becomes
    // exports/班级_信息-20240901-080503.xlsx, with the slash turned into an underscore.
    const QString path = SaveAndOpenExport(sheet, Q("班级/信息"), prompt, opener, when_);
    EXPECT_EQ(path, home_.path() + Q("/exports/班级_信息-20240901-080503.xlsx"));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(opener.opened, QStringList({path}));
    // A file that opens needs no word to the user, so the prompt stays unused.
    EXPECT_TRUE(prompt.Calls().empty());
}

TEST_F(SheetExportTest, TellsThePathWhenNothingOpensIt) {
    ScriptedPrompt prompt;
    RecordingOpener opener(false);
    const QString path = SaveAndOpenExport(SheetModel(), Q("年级信息"), prompt, opener, when_);
    EXPECT_TRUE(QFileInfo(path).isFile());
    // Only the prompt's text is checked here; the test below also checks the icon.
    EXPECT_EQ(prompt.Texts(), std::vector<QString>({Q("导出的文件已保存为:\n") + path}));
}

// An opener that starts, then reports (when the test says so) whether the application took the file.
class LateOpener : public Opener {
  public:
    explicit LateOpener(bool starts) : starts_(starts) {}
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString&) override { return starts_; }
    bool ShowInFolder(const QString&) override { return false; }
    // The tests check `opened` here, so the export goes through this method rather than
    // OpenLocalPath; failedLater is kept for Fail.
    bool OpenSavedPath(const QString& path, std::function<void()> failedLater) override {
        opened << path;
        failed_ = std::move(failedLater);
        return starts_;
    }
    void Fail() {
        if (failed_) failed_();
    }
    QStringList opened;

  private:
    bool starts_;
    std::function<void()> failed_;
};

// The place of an export is told whenever it is not opened: at once through the command's prompt when the
// opener cannot start, later through the program's prompt when it starts and then fails; an opening that
// succeeds tells nothing.
TEST_F(SheetExportTest, ThePathIsToldWhenTheOpenerCannotStartOrStartsThenFails) {
    // Per case: whether the opener starts, whether it fails afterwards, and how many boxes each
    // prompt should show.
    struct Case {
        const char* name;
        bool starts;
        bool failsLater;
        int toldAtOnce;
        int toldLater;
    } const cases[] = {{"opened", true, false, 0, 0},
                       {"cannot start", false, false, 1, 0},
                       {"starts then fails", true, true, 0, 1}};
    for (const Case& c : cases) {
        ScriptedPrompt prompt;
        ScriptedPrompt late;
        // Installs the program-wide prompt for reports that arrive after the call has returned; it
        // is reset to null before `late` goes out of scope at the end of the iteration.
        SetLatePrompt(&late);
        LateOpener opener(c.starts);
        const QString path = SaveAndOpenExport(SheetModel(), Q("教师信息"), prompt, opener, when_);
        EXPECT_EQ(opener.opened, QStringList({path})) << c.name;
        EXPECT_EQ(prompt.Calls().size(), static_cast<size_t>(c.toldAtOnce)) << c.name;
        // Even in the failing case nothing reaches the late prompt until Fail fires.
        EXPECT_TRUE(late.Calls().empty()) << c.name;
        if (c.failsLater) opener.Fail();
        SetLatePrompt(nullptr);
        EXPECT_EQ(late.Calls().size(), static_cast<size_t>(c.toldLater)) << c.name;
        for (const ScriptedPrompt* told : {&prompt, &late}) {
            for (const auto& call : told->Calls()) {
                EXPECT_EQ(call.text, Q("导出的文件已保存为:\n") + path) << c.name;
                EXPECT_EQ(call.icon, PromptIcon::kInformation) << c.name;
            }
        }
    }
}

TEST_F(SheetExportTest, AFailedSaveShowsTheErrorBoxAndOpensNothing) {
    // A plain file named "exports" makes the folder impossible to create, so the save itself
    // fails.
    QFile blocker(home_.filePath(Q("exports")));  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScriptedPrompt prompt;
    RecordingOpener opener(true);
    // A failed save returns an empty path and never calls the opener.
    EXPECT_EQ(SaveAndOpenExport(SheetModel(), Q("年级信息"), prompt, opener, when_), QString());
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].caption, Q("错误提示"));
    // The box's text, then why on a line of its own, naming the path.
    const QString path = home_.filePath(Q("exports/年级信息-20240901-080503.xlsx"));
    EXPECT_EQ(prompt.Calls()[0].text,
              Q("ADO访问出错:年级信息-20240901-080503.xlsx 导出失败\n不能写入") + path + Q(":文件夹不存在"));
    EXPECT_EQ(prompt.Calls()[0].icon, PromptIcon::kWarning);
}

TEST_F(SheetExportTest, TwoExportsOfOneTitleInOneSecondAreTwoFiles) {
    ScriptedPrompt prompt;
    RecordingOpener opener(true);
    QStringList written;
    // The same title with the same time three times over: the first file keeps the plain name, the
    // second gets "(2)" and the third "(3)" before the extension.
    for (int i = 0; i < 3; ++i) {
        SheetModel sheet;
        sheet.SetNumber(1, 1, i);
        written << SaveAndOpenExport(sheet, Q("教师选课表"), prompt, opener, when_);
    }
    const QString stem = home_.path() + Q("/exports/教师选课表-20240901-080503");
    EXPECT_EQ(written, QStringList({stem + Q(".xlsx"), stem + Q("(2).xlsx"), stem + Q("(3).xlsx")}));
    for (const QString& path : written) EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    // Hidden files are counted too, so a temporary left beside the exports would make the count
    // exceed three.
    EXPECT_EQ(QDir(home_.filePath(Q("exports"))).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

}  // namespace
}  // namespace quorvan
