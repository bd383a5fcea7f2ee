#include "export/workbench_exports.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "export/class_sheets.h"
#include "platform/opener.h"
#include "platform/scripted_prompt.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/print_settings.h"
#include "print/layout/text_measurer.h"
#include "print_layout/print_fixture.h"

namespace quorvan {
namespace {

using printing::Lesson;

// The small printing school whose first subject's name is too long for any font of its cell: the cell
// writer warns about its font height.
class WorkbenchExportsTest : public ::testing::Test {
  protected:
    WorkbenchExportsTest() {
        qputenv("QUORVAN_HOME", home.path().toUtf8());
        printing::SmallPrintSchool(doc);
        jgSubjectInfo s = doc.current.tables.SubjectInfo.GetById(Q("001"));
        s.quancheng = QString(300, u'语');
        doc.MutableCurrent().tables.SubjectInfo.RemoveById(s.id);
        doc.MutableCurrent().tables.SubjectInfo.Insert(s);
        doc.MutableCurrent().CourseAll.Insert(Lesson("1", "00101", "001", "T01", 1, Timeslice(1, 1, 1)));
        preview = PreviewTimetable(doc, PrintSettings{}, measurer);
        state.doc = &doc;
        state.preview = &preview;
        state.lists = AllTimetableLists(doc);
    }

    QTemporaryDir home;
    CCourseDoc doc;
    FakeTextMeasurer measurer;
    CPrintCourseDoc preview;
    WorkbenchExportState state;
    ScriptedPrompt prompt;
    NullOpener opener;
};

TEST_F(WorkbenchExportsTest, FontWarningsAreShownOnceEachAndTheResultIsHandedOver) {
    state.selected.classes = {Q("00101"), Q("00102")};
    const QString saved = RunWorkbenchExport(kExportClasses, state, QString(), measurer, prompt, opener);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(saved.startsWith(home.path() + Q("/exports/班级课表-")));
    ASSERT_EQ(prompt.Calls().size(), 2u);
    const ScriptedPrompt::Call& warning = prompt.Calls()[0];
    EXPECT_TRUE(warning.text.startsWith(Q("不能设置课节主标题的字体:0.000000\n") + QString(300, u'语')));
    EXPECT_EQ(warning.caption, QString());  // the program's name
    EXPECT_EQ(warning.icon, PromptIcon::kNone);
    EXPECT_EQ(prompt.Calls()[1].text, Q("导出的文件已保存为:\n") + saved);

    // One file per timetable: the class and the teacher show the same cell, warned about once; the
    // folder is handed to the desktop, and since the tests' opener opens nothing the user is told where.
    prompt.Clear();
    const QString folder = home.filePath(Q("files"));
    EXPECT_EQ(RunWorkbenchExport(kExportFiles, state, folder, measurer, prompt, opener), folder);
    EXPECT_EQ(QDir(folder + Q("/班级")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(QDir(folder + Q("/教师")).entryList(QDir::Files).size(), 1);
    ASSERT_EQ(prompt.Calls().size(), 2u);
    EXPECT_TRUE(prompt.Calls()[0].text.startsWith(Q("不能设置课节主标题的字体:")));
    EXPECT_EQ(prompt.Calls()[1].text, Q("导出的文件已保存在:\n") + folder);
}

// A desktop that opens files but no folder (no file manager).
class FilesOnlyOpener : public Opener {
  public:
    bool OpenLink(const QUrl&) override { return false; }
    bool OpenLocalPath(const QString& path) override {
        opened << path;
        return !QFileInfo(path).isDir();
    }
    bool ShowInFolder(const QString&) override { return false; }
    QStringList opened;
};

// The web pages' contents page opens, their folder does not: the user is told where the pages are, as
// every export that the desktop does not open tells.
TEST_F(WorkbenchExportsTest, WebPagesWhoseFolderIsNotOpenedSayWhereTheyWereSaved) {
    print_course_doc pages;
    LayOutClassSheets(pages, doc, measurer, "00101");
    state.pages = &pages;
    FilesOnlyOpener desktop;
    const QString folder = home.filePath(Q("web"));
    EXPECT_EQ(RunWorkbenchExport(kExportHtml, state, folder, measurer, prompt, desktop), folder);
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_TRUE(desktop.opened[0].endsWith(Q("contents.html")));
    EXPECT_EQ(desktop.opened[1], folder);
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_EQ(prompt.Calls()[0].text, Q("导出的文件已保存在:\n") + folder);
}

TEST_F(WorkbenchExportsTest, FailuresAreListedAndUnknownCodesDoNothing) {
    print_course_doc pages;
    LayOutClassSheets(pages, doc, measurer, "00101");
    state.pages = &pages;
    QFile blocker(home.filePath(Q("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = home.filePath(Q("file/web"));
    EXPECT_EQ(RunWorkbenchExport(kExportHtml, state, bad, measurer, prompt, opener), QString());
    ASSERT_EQ(prompt.Calls().size(), 1u);
    // A folder that cannot be made stops the run at once.
    EXPECT_EQ(prompt.Calls()[0].text, ExportFailuresText({FolderFailureLine(bad)}));
    EXPECT_EQ(prompt.Calls()[0].text.section(u'\n', 0, 0), Q("下列文件或文件夹没有写成:"));
    EXPECT_EQ(prompt.Calls()[0].caption, Q("错误"));

    prompt.Clear();
    EXPECT_EQ(RunWorkbenchExport(7294, state, QString(), measurer, prompt, opener), QString());
    EXPECT_EQ(RunWorkbenchExport(kExportHtml, state, QString(), measurer, prompt, opener), QString());
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_TRUE(ExportNeedsFolder(kExportHtml) && ExportNeedsFolder(kExportFiles));
    EXPECT_FALSE(ExportNeedsFolder(kExportClasses) || ExportNeedsFolder(kExportTeacherMaster));
}

}  // namespace
}  // namespace quorvan
