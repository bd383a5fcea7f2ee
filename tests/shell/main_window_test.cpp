// The main window's looks, title and background, the about box, the file associations and the web
// view; and a picture of the main window for a person to look at.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include "controls/opener.h"
#include "controls/zov_form_view.h"
#include "controls/zov_ribbon_bar.h"
#include "controls/zov_shell_button.h"
#include "platform/ini_file.h"
#include "quorvan_test_paths.h"
#include "shell/about_dlg.h"
#include "shell/application_look.h"
#include "shell/command_table.h"
#include "shell/file_associations.h"
#include "shell/main_client_area.h"
#include "shell/shell_settings.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

using MainWindowTest = ShellTest;

class RecordingOpener : public Opener {
  public:
    bool OpenLink(const QUrl& url) override {
        links.push_back(url);
        return true;
    }
    bool OpenLocalPath(const QString& path) override {
        paths.push_back(path);
        return true;
    }
    bool ShowInFolder(const QString& path) override {
        folders.push_back(path);
        return true;
    }
    std::vector<QUrl> links;
    std::vector<QString> paths;
    std::vector<QString> folders;
};

TEST_F(MainWindowTest, TheLookIsWindows7UntilOneIsChosenAndIsKeptForTheNextStart) {
    CMainFrame& first = Start();
    EXPECT_EQ(first.CurrentLook(), 219);
    first.RunCommand(216);
    EXPECT_EQ(ShellSettings::ApplicationLook(), 216);
    EXPECT_EQ(first.Ribbon()->palette().color(QPalette::Window),
              LookStyleOf(216).palette.color(QPalette::Window));

    app_.reset();
    CMainFrame& second = Start();
    EXPECT_EQ(second.CurrentLook(), 216);
    EXPECT_EQ(second.Ribbon()->palette().color(QPalette::Window),
              LookStyleOf(216).palette.color(QPalette::Window));
    second.RunCommand(205);
    EXPECT_EQ(QApplication::style()->name().toLower(), Q("windows"));
    second.RunCommand(219);
    EXPECT_EQ(QApplication::style()->name().toLower(), Q("fusion"));
}

TEST_F(MainWindowTest, TheBackgroundTitlesTheWindowAndPlacesThePathButton) {
    const QString file = WriteTimetable("school.ruz");
    CMainFrame& frame = Start();
    frame.ClientArea()->viewport()->grab();
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--未命名的课程"));
    EXPECT_EQ(frame.ClientArea()->FolderButton()->width(), 0);

    app_->OpenCourseFile(file);
    frame.ClientArea()->viewport()->grab();
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--school"));
    zov_button_shell_path* button = frame.ClientArea()->FolderButton();
    EXPECT_EQ(button->text(), file);
    EXPECT_EQ(button->Target(), file);
    EXPECT_GT(button->width(), 0);
    EXPECT_GT(button->y(), frame.ClientArea()->viewport()->height() / 2);
}

TEST_F(MainWindowTest, TheAboutBoxHasNoButtons) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), Q("关于 Quorvan"));
    EXPECT_TRUE(about.findChildren<QPushButton*>().isEmpty());
    EXPECT_TRUE(about.findChildren<QDialogButtonBox*>().isEmpty());
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(Q("Quorvan系统")));
    EXPECT_TRUE(texts.contains(Q("v1.6.0")));
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(MainWindowTest, FileAssociationsMakeTheProgramTheDefaultAndKeepTheRest) {
    const QString list = UserMimeAppsPath();
    QDir().mkpath(QFileInfo(list).absolutePath());
    ASSERT_TRUE(IniFile::WriteText(list, Q("Default Applications"), Q("text/plain"), Q("editor.desktop;")));
    CMainFrame& frame = Start();
    frame.RunCommand(kIdSetWenjianGuanlian);
    const IniFile written(list);
    EXPECT_EQ(written.ReadText(Q("Default Applications"), Q("application/x-quorvan-ruz")),
              Q("quorvan.desktop;"));
    EXPECT_EQ(written.ReadText(Q("Default Applications"), Q("application/x-quorvan-qv")),
              Q("quorvan.desktop;"));
    EXPECT_EQ(written.ReadText(Q("Default Applications"), Q("text/plain")), Q("editor.desktop;"));
    EXPECT_TRUE(prompt_.Calls().empty());
}

TEST_F(MainWindowTest, TheWebViewOpensOnlyWebAndMailLinks) {
    RecordingOpener opener;
    SetOpener(&opener);
    CMainFrame& frame = Start();
    QSettings settings(ShellSettings::FilePath(), QSettings::IniFormat);
    for (const char* page : {"file:///etc/passwd", "javascript:alert(1)", "", "https://example.org/"}) {
        settings.setValue(Q("WebStartPage"), Q(page));
        settings.sync();
        EXPECT_TRUE(frame.RunCommand(kIdWebView));
    }
    SetOpener(nullptr);
    ASSERT_EQ(opener.links.size(), 1u);
    EXPECT_EQ(opener.links[0], QUrl(Q("https://example.org/")));
    EXPECT_TRUE(opener.paths.empty());
}

TEST_F(MainWindowTest, PicturesOfTheMainWindow) {
    handlers_.RegisterForm(32771,
                           FormBinding{[](CCourseDoc&) { return new CZovFormView; }, nullptr, nullptr});
    handlers_.RegisterForm(32774,
                           FormBinding{[](CCourseDoc&) { return new CZovFormView; }, nullptr, nullptr});
    CMainFrame& frame = Start({WriteTimetable("七年级 2024 秋.ruz", SampleSize::kMedium)});
    frame.resize(1280, 800);
    QCoreApplication::processEvents();
    const QString folder = QDir::cleanPath(Q(QUORVAN_SHARE_DIR) + Q("/../../screenshots"));
    QDir().mkpath(folder);
    EXPECT_TRUE(frame.grab().save(folder + Q("/main_window.png")));
    frame.OpenForm(32771);
    frame.OpenForm(32774);
    frame.RunCommand(216);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(folder + Q("/main_window_forms.png")));
}

}  // namespace
}  // namespace quorvan::shelltest
