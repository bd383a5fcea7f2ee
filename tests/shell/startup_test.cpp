// Start-up in its order and its effects: the start counter, the login ending the program before the
// main window exists, the pinyin table, and which timetable is opened; opening a timetable through the
// program with its question, its records and its failure message.

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

#include "controls/program_locale_files.h"
#include "model/appearance_settings.h"
#include "model/hanzi_table.h"
#include "platform/ini_file.h"
#include "quorvan_test_paths.h"
#include "shell/file_title.h"
#include "shell/shell_settings.h"
#include "shell/users/login_dialog.h"
#include "shell/users/presenters/remembered_names.h"
#include "shell/users/users_entry.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {
namespace {

using StartupTest = ShellTest;

TEST_F(StartupTest, TheStartCounterCountsEveryStartFromAMissingFile) {
    EXPECT_EQ(ReadStartCounter(), 0);
    Start();
    EXPECT_EQ(ReadStartCounter(), 1);
    app_.reset();
    Start();
    EXPECT_EQ(ReadStartCounter(), 2);
    EXPECT_EQ(IniFile(DataFilePath(Q("course.ini"))).ReadText(Q("qidong"), Q("cishu")), Q("2"));
}

// Settings live in the data folder's own INI file: a fresh data folder reopens no other folder's file.
TEST_F(StartupTest, SettingsLiveInTheDataFolder) {
    const QString file = WriteTimetable("a.ruz");
    Start({file});
    EXPECT_EQ(ShellSettings::FilePath(), DataFilePath(Q("Quorvan.ini")));
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), file);
    EXPECT_TRUE(QFile::exists(ShellSettings::FilePath()));
    app_.reset();

    qputenv("QUORVAN_HOME", QFile::encodeName(dir_.filePath(Q("other"))));
    Start();
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), QString());
}

// A database read killed midway leaves its private copy: the next start removes old copies only.
TEST_F(StartupTest, StaleDatabaseCopiesAreRemovedAtStart) {
    const auto make = [](const char* name, int ageSeconds) {
        QFile file(DataFilePath(Q(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("copy");
        file.flush();
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    };
    make("jet-old123.mdb", 3600);
    make("jet-new456.mdb", 5);
    make("other.mdb", 3600);
    Start();
    EXPECT_FALSE(QFile::exists(DataFilePath(Q("jet-old123.mdb"))));
    EXPECT_TRUE(QFile::exists(DataFilePath(Q("jet-new456.mdb"))));
    EXPECT_TRUE(QFile::exists(DataFilePath(Q("other.mdb"))));
}

TEST_F(StartupTest, TheLoginRunsAfterTheDocumentAndTheLookAndBeforeTheMainWindow) {
    ASSERT_TRUE(IniFile::WriteInt(DataFilePath(Q("ZodavoRar.ini")), Q("Zhuti"), Q("text_color"), 0x123456));
    bool documentBefore = false;
    bool frameBefore = true;
    int textColorBefore = 0;
    CCourseApp& app = MakeApp([&] {
        documentBefore = TheDocument() != nullptr;
        frameBefore = TheApp()->MainFrame() != nullptr;
        textColorBefore = GlobalThemeSettings().text.value;
        return false;
    });
    EXPECT_FALSE(app.InitInstance({}));
    EXPECT_TRUE(documentBefore);
    EXPECT_FALSE(frameBefore);
    EXPECT_EQ(textColorBefore, 0x123456);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_EQ(ReadStartCounter(), 1);  // counted before the login
    EXPECT_TRUE(prompt_.Calls().empty());
    EXPECT_EQ(app.StartExitStatus(), 0);  // a login not confirmed is no failure
    InitThemeDefaults();
}

// A users store that is no database ends the start with the fixed text, the store's reason and a
// failing exit status.
TEST_F(StartupTest, ADamagedUsersStoreEndsStartUpWithItsReasonAndAFailingStatus) {
    QFile store(DataFilePath(Q("users.db")));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(4096, 'x'));
    store.close();
    CCourseApp& app = MakeApp();
    EXPECT_FALSE(app.InitInstance({}));
    EXPECT_EQ(app.StartExitStatus(), 1);
    EXPECT_EQ(app.MainFrame(), nullptr);
    ASSERT_FALSE(prompt_.Calls().empty());
    EXPECT_EQ(prompt_.Calls()[0].text, Q("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n") +
                                           DataFilePath(Q("users.db")) +
                                           Q("\r\n原因:file is not a database"));
}

TEST_F(StartupTest, AnUnreadablePinyinTableEndsStartUpWithItsMessage) {
    CCourseApp& app = MakeApp(nullptr, Path("no-data"));
    ShellSettings::SetLastCourseFilePath(WriteTimetable("a.ruz"));
    EXPECT_FALSE(app.InitInstance({}));
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_EQ(prompt_.Calls()[0].text, Q("初始化汉字库失败!"));
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("初始化失败"));
    EXPECT_EQ(prompt_.Calls()[0].icon, PromptIcon::kError);
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_EQ(TheDocument(), nullptr);  // went with the main window
}

// The login's name box lists the names of earlier logins in pinyin order: the pinyin table is loaded
// before the login runs. The table starts empty, as in a program just started.
TEST_F(StartupTest, TheLoginNameBoxListsItsNamesInPinyinOrder) {
    UserStore store = ProgramUserStore();
    store.SetPasswordCost(PasswordCost::kMinimum);
    ASSERT_TRUE(store.Save({}, {{Q("张老师"), 1, Q("pw")}}, {}).Ok());
    ASSERT_EQ(
        SaveRememberedNames(RememberedNamesPath(), {Q("张老师"), Q("李干事"), Q("王主任"), Q("陈校长")}),
        QString());
    LoadHanziKu(Path("no-such-table.dat"));
    ASSERT_EQ(HanziRowCount(), 0);
    // Once the login is up, its box is read and the login cancelled.
    QStringList listed;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* login = dynamic_cast<CUserDengluDlg*>(QApplication::activeModalWidget());
        if (login == nullptr || !login->isVisible()) return;
        watch.stop();
        for (int i = 0; i < login->NameBox()->count(); ++i) listed << login->NameBox()->itemText(i);
        login->reject();
    });
    watch.start();
    CCourseApp& app = MakeApp(nullptr);
    EXPECT_FALSE(app.InitInstance({}));
    EXPECT_EQ(listed, (QStringList{Q("陈校长"), Q("李干事"), Q("王主任"), Q("张老师")}));
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(StartupTest, TheTimetableOpenedIsTheCommandLinesElseTheLastOne) {
    const QString last = WriteTimetable("last.ruz");
    const QString named = WriteTimetable("named.ruz");
    struct Case {
        QString recorded;
        QStringList arguments;
        QString opened;  // empty: none
    } cases[] = {
        {last, {named}, named},
        {last, {}, last},
        {QString(), {}, QString()},
        {QString(), {Q("-platform"), named}, named},
    };
    for (const Case& c : cases) {
        app_.reset();
        ShellSettings::SetLastCourseFilePath(c.recorded);
        CMainFrame& frame = Start(c.arguments);
        EXPECT_EQ(Doc().IsOpen(), !c.opened.isEmpty());
        EXPECT_EQ(Doc().Path(), c.opened);
        EXPECT_TRUE(frame.isVisible());
        EXPECT_GT(HanziRowCount(), 0);
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(frame.windowTitle(), MainTitleFor(c.opened));
        }
    }
    EXPECT_TRUE(prompt_.Calls().empty());
}

TEST_F(StartupTest, ALastTimetableThatNoLongerOpensIsReportedAndTheProgramRuns) {
    ShellSettings::SetLastCourseFilePath(Path("gone.ruz"));
    CMainFrame& frame = Start();
    ASSERT_EQ(prompt_.Calls().size(), 1u);
    EXPECT_TRUE(prompt_.Calls()[0].text.startsWith(Q("打开课程表没有成功!\r\n")));
    EXPECT_GT(prompt_.Calls()[0].text.size(), Q("打开课程表没有成功!\r\n").size());
    EXPECT_EQ(prompt_.Calls()[0].caption, Q("错误"));
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), Path("gone.ruz"));
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(StartupTest, OpeningOverAnOpenTimetableAsksFirst) {
    const QString first = WriteTimetable("first.ruz");
    const QString second = WriteTimetable("second.ruz");
    Start({first});
    Doc().SetModifiedFlag();

    prompt_.Queue(PromptAnswer::kNo);
    EXPECT_FALSE(app_->OpenCourseFile(second));
    EXPECT_EQ(prompt_.Texts(),
              std::vector<QString>{
                  Q("当前已经打开了课程表,必须关闭当前操作的课程表才能继续.\r\n是否关闭当前操作的课程表?")});
    EXPECT_EQ(Doc().Path(), first);
    EXPECT_TRUE(Doc().IsModified());

    prompt_.Clear();
    prompt_.Queue(PromptAnswer::kYes);  // close it
    prompt_.Queue(PromptAnswer::kNo);   // without saving
    EXPECT_TRUE(app_->OpenCourseFile(second));
    EXPECT_EQ(prompt_.Calls().size(), 2u);
    EXPECT_EQ(Doc().Path(), second);
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), second);
    EXPECT_EQ(app_->MainFrame()->windowTitle(), Q("Quorvan系统 v1.6.0--second"));
}

// The timetable closed for the failed opening is still the one the next start opens; the title shows
// that nothing is open.
TEST_F(StartupTest, AFailedOpenKeepsTheRecordedPathAndTitlesNothingOpen) {
    const QString good = WriteTimetable("good.ruz");
    CMainFrame& frame = Start({good});
    prompt_.Queue(PromptAnswer::kYes);
    QFile(Path("bad.ruz")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(app_->OpenCourseFile(Path("bad.ruz")));
    EXPECT_EQ(ShellSettings::LastCourseFilePath(), good);
    EXPECT_EQ(frame.windowTitle(), Q("Quorvan系统 v1.6.0--未命名的课程"));
    EXPECT_EQ(prompt_.Calls().back().caption, Q("错误"));
    EXPECT_EQ(prompt_.Calls().back().icon, PromptIcon::kWarning);
}

// The program speaks Chinese whatever the machine's LANG: the default locale, Qt's own texts, and the
// list of a file dialog (a folder's type, a date) in the program's locale, not the machine's.
TEST_F(StartupTest, TheProgramIsChineseWhateverTheMachinesLanguage) {
    const QByteArray lang = qgetenv("LANG");
    for (const char* machine : {"", "en_US.UTF-8", "C"}) {
        SCOPED_TRACE(machine);
        if (*machine == 0)
            qunsetenv("LANG");
        else
            qputenv("LANG", machine);
        QLocale::setDefault(QLocale::c());
        Start();
        EXPECT_EQ(QLocale().language(), QLocale::Chinese);
        EXPECT_EQ(QLocale().territory(), QLocale::China);
        EXPECT_NE(qApp->findChild<QTranslator*>(Q("qtbase_zh_CN")), nullptr);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Back"), Q("后退"));
        EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), Q("文件夹"));
        app_.reset();
    }
    qputenv("LANG", lang);

    const QString folder = Path("files");
    ASSERT_TRUE(QDir().mkpath(folder + Q("/子目录")));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    ShowFilesInProgramLocale(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.setDirectory(folder);
    // The folder is read on the model's own thread: wait (with a deadline) until it is listed.
    const QDeadlineTimer deadline(20000);
    const auto listed = [&] {
        for (const QList<QVariant>& signal : loaded)
            if (signal.value(0).toString() == folder) return true;
        return false;
    };
    while (!listed() && !deadline.hasExpired()) loaded.wait(200);
    ASSERT_TRUE(listed());
    const QAbstractProxyModel* shown = dialog.proxyModel();
    ASSERT_NE(shown, nullptr);
    const QModelIndex row = shown->mapFromSource(files->index(folder + Q("/子目录")));
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(shown->index(row.row(), 2, row.parent()).data().toString(), Q("文件夹"));
    const QDateTime modified = files->lastModified(files->index(folder + Q("/子目录")));
    EXPECT_EQ(shown->index(row.row(), 3, row.parent()).data().toString(),
              QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(800, 480);
    dialog.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(Q(QUORVAN_SCREENSHOT_DIR)));
    EXPECT_TRUE(dialog.grab().save(Q(QUORVAN_SCREENSHOT_DIR "/file_dialog_chinese.png")));
    dialog.hide();
}

}  // namespace
}  // namespace quorvan::shelltest
