// The main window's looks, title and background, the about box, the file associations and the web
// view; and a picture of the main window for a person to look at.

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include "controls/zov_form_view.h"
#include "controls/zov_ribbon_bar.h"
#include "controls/zov_shell_button.h"
#include "platform/ini_file.h"
#include "platform/opener.h"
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

// The look starts as 219 and changes only when a look command runs. The choice is stored in
// ShellSettings, so a second program started after the first is gone comes up with it and paints
// the ribbon from LookStyleOf of that look.
TEST_F(MainWindowTest, TheLookIsWindows7UntilOneIsChosenAndIsKeptForTheNextStart) {
    CMainFrame& first = Start();
    EXPECT_EQ(first.CurrentLook(), 219);
    // Running command 216 does two things, both checked below: it stores the look and it repaints
    // the ribbon.
    first.RunCommand(216);
    EXPECT_EQ(ShellSettings::ApplicationLook(), 216);
    EXPECT_EQ(first.Ribbon()->palette().color(QPalette::Window),
              LookStyleOf(216).palette.color(QPalette::Window));

    // Resetting app_ ends the first program, so the next Start reads the look that was stored
    // rather than reusing live state.
    app_.reset();
    CMainFrame& second = Start();
    EXPECT_EQ(second.CurrentLook(), 216);
    EXPECT_EQ(second.Ribbon()->palette().color(QPalette::Window),
              LookStyleOf(216).palette.color(QPalette::Window));
    // Commands 205 and 219 also switch the application-wide Qt style. The names are lowercased so
    // that the comparison does not depend on how the style spells its name.
    second.RunCommand(205);
    EXPECT_EQ(QApplication::style()->name().toLower(), Q("windows"));
    second.RunCommand(219);
    EXPECT_EQ(QApplication::style()->name().toLower(), Q("fusion"));
}

// The main window comes back as the program last closed it: maximised stays maximised, a normal window
// comes back normal at its size; the placement lives in the data folder's settings.
TEST_F(MainWindowTest, TheMainWindowKeepsItsLastPlacementForTheNextStart) {
    // Nothing is stored before the first start, so that start must come up unmaximised.
    EXPECT_TRUE(ShellSettings::MainWindowGeometry().isEmpty());
    CMainFrame& first = Start();
    EXPECT_FALSE(first.windowState() & Qt::WindowMaximized);
    first.showMaximized();
    // Processing events lets the maximise take effect before close saves the placement.
    QCoreApplication::processEvents();
    ASSERT_TRUE(first.close());
    // A successful close is what writes the placement: it appears both through ShellSettings and
    // as the MainWindow/Geometry key in the settings file.
    EXPECT_FALSE(ShellSettings::MainWindowGeometry().isEmpty());
    EXPECT_TRUE(
        QSettings(ShellSettings::FilePath(), QSettings::IniFormat).contains(Q("MainWindow/Geometry")));
    app_.reset();

    CMainFrame& second = Start();
    EXPECT_TRUE(second.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(second.isVisible());
    second.showNormal();
    // Resizing after showNormal makes 900 by 600 the normal geometry that the next close stores
    // and the third start must restore exactly.
    second.resize(900, 600);
    QCoreApplication::processEvents();
    ASSERT_TRUE(second.close());
    app_.reset();

    CMainFrame& third = Start();
    EXPECT_FALSE(third.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(third.size(), QSize(900, 600));
}

TEST_F(MainWindowTest, TheBackgroundTitlesTheWindowAndPlacesThePathButton) {
    const QString file = WriteTimetable("school.ruz");
    CMainFrame& frame = Start();
    // Grabbing the viewport paints the background before the title and the path button are
    // checked.
    frame.ClientArea()->viewport()->grab();
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--未命名的课程"));
    // With no timetable open the path button has width zero, so it takes no room.
    EXPECT_EQ(frame.ClientArea()->FolderButton()->width(), 0);

    app_->OpenCourseFile(file);
    frame.ClientArea()->viewport()->grab();
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--school"));
    zov_button_shell_path* button = frame.ClientArea()->FolderButton();
    EXPECT_EQ(button->text(), file);
    EXPECT_EQ(button->Target(), file);
    EXPECT_GT(button->width(), 0);
    // The button sits in the lower half of the viewport.
    EXPECT_GT(button->y(), frame.ClientArea()->viewport()->height() / 2);
}

// A file that fails to open after the open timetable was closed leaves nothing open: the title, the
// storage line and the timetable's name show the empty state, after one message naming the file. The
// file is not written.
TEST_F(MainWindowTest, AFailedOpenShowsTheEmptyStateAfterOneMessage) {
    const QString file = WriteTimetable("school.ruz");
    const QString damaged = Path("damaged.ruz");
    // The damaged file is 1 << 20 = 1048576 zero bytes. It is kept in zeros so the file can be
    // compared byte for byte afterwards.
    const QByteArray zeros(1 << 20, '\0');
    {
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(zeros), zeros.size());
    }
    CMainFrame& frame = Start({file});
    ASSERT_TRUE(Doc().IsOpen());
    ASSERT_FALSE(Doc().current.SchoolInfo.CourseName.isEmpty());
    // The queued Yes answers the first prompt, which asks to close the open timetable. The second
    // prompt is the failure message, hence two calls and index 1.
    prompt_.Queue(PromptAnswer::kYes);  // close the open timetable
    EXPECT_FALSE(app_->OpenCourseFile(damaged));
    ASSERT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(prompt_.Calls()[1].text, Q("打开课程表没有成功!\r\n打开文件:") + damaged +
                                           Q("失败,\r\n这个文件不是课程表文件,或者已经损坏!"));
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_TRUE(Doc().current.SchoolInfo.CourseName.isEmpty());
    frame.ClientArea()->viewport()->grab();
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--未命名的课程"));
    EXPECT_EQ(frame.ClientArea()->FolderButton()->text(), QString());
    EXPECT_EQ(frame.ClientArea()->FolderButton()->width(), 0);
    // Reading the file back and comparing it with zeros shows the failed open wrote nothing to it.
    QFile in(damaged);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(in.readAll() == zeros);
}

// The storage path shows whole wherever the window leaves room for it, and is cut short only when the
// window is narrower than the path; the button never runs past the window.
TEST_F(MainWindowTest, TheStoragePathShowsWholeWhenThereIsRoomAndStaysInsideTheWindow) {
    const QString file = WriteTimetable("七年级 2024 秋季学期 总课程表.ruz", SampleSize::kMedium);
    CMainFrame& frame = Start({file});
    const QString folder = QDir::cleanPath(Q(QUORVAN_SHARE_DIR) + Q("/../../screenshots"));
    QDir().mkpath(folder);
    // At 1366 and 1280 the path must fit whole; at 700 the window is narrower than the path, so it
    // may be cut.
    for (const QSize size : {QSize(1366, 768), QSize(1280, 800), QSize(700, 500)}) {
        frame.resize(size);
        QCoreApplication::processEvents();
        const QWidget* viewport = frame.ClientArea()->viewport();
        const zov_button_shell_path* button = frame.ClientArea()->FolderButton();
        // The button's right edge must stay at least 10 pixels inside the viewport at every size.
        EXPECT_LE(button->geometry().right(), viewport->width() - 10) << size.width();
        // Room is measured as the text's advance plus 10 of padding. For example, with the button
        // at x 300 and a 500-pixel path, whole display needs a viewport at least 300 + 510 + 10 =
        // 820 wide.
        const double needed = QFontMetricsF(button->font()).horizontalAdvance(file) + 10;
        const bool room = button->x() + needed <= viewport->width() - 10;
        // Eliding to the button's width less its padding gives the text as it would show. It
        // equals the whole path exactly when there is room.
        const QString shown = button->fontMetrics().elidedText(file, Qt::ElideRight, button->width() - 10);
        EXPECT_EQ(shown == file, room) << size.width() << " " << shown.toStdString();
        EXPECT_TRUE(room || size.width() < 1280) << size.width();  // the path is far shorter than that
        EXPECT_TRUE(frame.grab().save(folder + QString::asprintf("/main_window_path_%d.png", size.width())));
    }
}

// With no buttons at all, Escape is the way the box closes, and that is checked last.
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

// An existing text/plain default must survive while the program becomes the default for both of
// its own types.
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
    // No prompt is shown while writing the associations.
    EXPECT_TRUE(prompt_.Calls().empty());
}

// Of the four start pages, only the https one may reach the opener. The file, javascript and empty
// pages are refused, yet RunCommand still reports each command as handled.
TEST_F(MainWindowTest, TheWebViewOpensOnlyWebAndMailLinks) {
    RecordingOpener opener;
    SetOpener(&opener);
    CMainFrame& frame = Start();
    QSettings settings(ShellSettings::FilePath(), QSettings::IniFormat);
    for (const char* page : {"file:///etc/passwd", "javascript:alert(1)", "", "https://example.org/"}) {
        // Syncing before each command makes the new start page visible to the program reading the
        // same settings file.
        settings.setValue(Q("WebStartPage"), Q(page));
        settings.sync();
        EXPECT_TRUE(frame.RunCommand(kIdWebView));
    }
    // The opener is cleared before the local RecordingOpener is destroyed at the end of the test.
    SetOpener(nullptr);
    ASSERT_EQ(opener.links.size(), 1u);
    EXPECT_EQ(opener.links[0], QUrl(Q("https://example.org/")));
    EXPECT_TRUE(opener.paths.empty());
}

TEST_F(MainWindowTest, PicturesOfTheMainWindow) {
    // Both forms are bound to a plain CZovFormView, so OpenForm can build them for the second
    // picture.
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
    // Look 216 is applied before the picture with open forms.
    frame.RunCommand(216);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(folder + Q("/main_window_forms.png")));
}

// Every command of the table offered, as in the program: the ribbon at its fullest.
class FullRibbonTest : public ShellTest {
  protected:
    // Every form command of the table gets an empty CZovFormView and every dialog command a dialog
    // that does nothing. This way each command's button is offered, as in the full program.
    void SetUp() override {
        ShellTest::SetUp();
        for (const CommandRow& row : CommandTable()) {
            if (row.action == CommandAction::kForm)
                handlers_.RegisterForm(
                    row.id, FormBinding{[](CCourseDoc&) { return new CZovFormView; }, nullptr, nullptr});
            else if (row.action == CommandAction::kDialog)
                handlers_.RegisterDialog(row.id, [](QWidget*) {});
        }
    }
};

TEST_F(FullRibbonTest, EveryCaptionIsWholeAndNoButtonOverlapsAnotherAtTheDefaultSize) {
    CMainFrame& frame = Start();
    const QString folder = QDir::cleanPath(Q(QUORVAN_SHARE_DIR) + Q("/../../screenshots"));
    QDir().mkpath(folder);
    auto* ribbon = frame.findChild<CZovRibbonBar*>();
    ASSERT_NE(ribbon, nullptr);
    for (const QSize size : {QSize(1280, 800), QSize(1366, 768), QSize(1600, 900)}) {
        frame.resize(size);
        frame.show();
        for (int category = 0; category < ribbon->CategoryCount(); ++category) {
            SCOPED_TRACE(ribbon->CategoryName(category).toStdString() + " at " +
                         std::to_string(size.width()));
            ribbon->SetActiveCategory(category);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();  // the ribbon's new height reaches the window
            QList<QRect> taken;
            for (const CommandRow& row : CommandTable()) {
                QAbstractButton* button = ribbon->CommandButton(row.id);
                // Buttons missing from the ribbon or hidden in this category are skipped.
                if (button == nullptr || !button->isVisible()) continue;
                // Mapping into ribbon coordinates lets buttons from different panels be compared
                // in one space.
                const QRect at(button->mapTo(ribbon, QPoint(0, 0)), button->size());
                // Whole: as wide and high as its caption needs, and inside the ribbon.
                EXPECT_GE(button->width(), button->sizeHint().width()) << row.id;
                EXPECT_GE(button->height(), button->sizeHint().height()) << row.id;
                EXPECT_TRUE(ribbon->rect().contains(at)) << row.id;
                // taken starts empty for each category. Each visible button must not intersect any
                // button checked before it in that category.
                for (const QRect& other : taken) EXPECT_FALSE(at.intersects(other)) << row.id;
                taken.append(at);
                // Its panel's title lies below it.
                for (const QLabel* title : button->parentWidget()->findChildren<QLabel*>()) {
                    const QRect label(title->mapTo(ribbon, QPoint(0, 0)), title->size());
                    EXPECT_FALSE(at.intersects(label)) << row.id;
                }
            }
            // Every category shows at least one button.
            EXPECT_FALSE(taken.isEmpty());
            // Pictures are saved only for the first category and the constraint settings category,
            // at each size.
            if (category == 0 || ribbon->CategoryName(category) == Q("约束限制设置")) {
                EXPECT_TRUE(
                    frame.grab().save(folder + Q("/ribbon_%1_%2.png").arg(category).arg(size.width())));
            }
        }
    }
}

}  // namespace
}  // namespace quorvan::shelltest
