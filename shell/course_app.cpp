#include "shell/course_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QLayout>

#include "controls/course_file_dialog.h"
#include "controls/theme_images.h"
#include "controls/zov_fonts.h"
#include "document/course_doc.h"
#include "model/appearance_settings.h"
#include "model/hanzi_table.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "scheduler/dialog/paike_dlg.h"
#include "shell/about_dlg.h"
#include "shell/appearance/set_course_btn_yangshi_dlg.h"
#include "shell/appearance/set_sys_color_dlg.h"
#include "shell/background_jet_reader.h"
#include "shell/command_table.h"
#include "shell/file_title.h"
#include "shell/main_frame.h"
#include "shell/message_box_prompt.h"
#include "shell/program_locale.h"
#include "shell/shell_settings.h"
#include "shell/shell_texts.h"
#include "shell/users/users_entry.h"
#include "shell/wait_cursor.h"
#include "storage/file_road.h"
#include "storage/jet/jet_file_copy.h"
#include "storage/jet/mdb_timetable_reader.h"

namespace quorvan {

namespace {

CCourseDoc* globalDoc = nullptr;
CCourseApp* globalApp = nullptr;

const QString kStartFile = QStringLiteral("course.ini");
const QString kStartSection = QStringLiteral("qidong");
const QString kStartKey = QStringLiteral("cishu");

// Counts the starts. The file types need no registration at the first start: the desktop entry and the
// shared-mime-info entry installed with the program declare them.
void CountStart() {
    const int starts = ReadStartCounter();
    IniFile::WriteInt(DataFilePath(kStartFile), kStartSection, kStartKey, starts + 1);
}

QFont DeriveMenuFont() {
    QFont font(QString::fromUtf16(kSongFace));
    font.setPixelSize(static_cast<int>(QFontInfo(QApplication::font()).pixelSize() * 1.6));
    return font;
}

// The file named on the command line: the first argument that is no option, made absolute, since the
// path is remembered for the next start, which may begin in another folder.
QString CommandLineFile(const QStringList& arguments) {
    for (const QString& argument : arguments)
        if (!argument.startsWith(u'-')) return QFileInfo(argument).absoluteFilePath();
    return QString();
}

}  // namespace

CCourseDoc* TheDocument() { return globalDoc; }
CCourseApp* TheApp() { return globalApp; }

int ReadStartCounter() { return IniFile(DataFilePath(kStartFile)).ReadInt(kStartSection, kStartKey, 0); }

CCourseApp::CCourseApp(ShellServices services) : services_(std::move(services)) {
    if (services_.prompt == nullptr) {
        ownPrompt_ = std::make_unique<MessageBoxPrompt>();
        services_.prompt = ownPrompt_.get();
    }
    if (services_.files == nullptr) {
        ownFiles_ = std::make_unique<CCourseFileDlg>();
        services_.files = ownFiles_.get();
    }
    if (services_.jet == nullptr) {
        ownJet_ = std::make_unique<MdbTimetableReader>(services_.prompt);
        services_.jet = ownJet_.get();
    }
    prompt_ = services_.prompt;
    files_ = services_.files;
    AddProgramDialogs();
    globalApp = this;
}

CCourseApp::~CCourseApp() {
    delete mainFrame_;  // deletes the document
    delete globalDoc;
    globalDoc = nullptr;
    if (globalApp == this) globalApp = nullptr;
}

QString CCourseApp::ReadOnlyFolder() const {
    return services_.readOnlyFolder.isEmpty() ? ReadOnlyDataFolder() : services_.readOnlyFolder;
}

CCourseDoc* CCourseApp::Doc() const { return globalDoc; }

void CCourseApp::AddProgramDialogs() {
    CommandHandlers& handlers = services_.handlers;
    if (handlers.Dialog(kIdSetZhuti) == nullptr) {
        handlers.RegisterDialog(kIdSetZhuti, [](QWidget* parent) {
            CSetSYSColorDlg dialog(parent);
            dialog.exec();
        });
    }
    if (handlers.Dialog(kIdSetCourseCtrlColor) == nullptr) {
        handlers.RegisterDialog(kIdSetCourseCtrlColor, [](QWidget* parent) {
            set_course_btn_yangshi_dlg dialog(parent);
            dialog.exec();
        });
    }
    if (handlers.Dialog(kIdPaike) == nullptr) {
        handlers.RegisterDialog(kIdPaike, [this](QWidget* parent) {
            if (globalDoc == nullptr) return;
            CPaikeDlg dialog(*globalDoc, *prompt_, parent);
            dialog.SetResultViewer(services_.resultViewer);
            dialog.exec();
        });
    }
    if (handlers.Dialog(kIdUserInfo) == nullptr) {
        handlers.RegisterDialog(kIdUserInfo,
                                [this](QWidget* parent) { RunUserManagement(loggedIn_, *prompt_, parent); });
    }
}

bool CCourseApp::RunLoginDialog() {
    if (services_.login) return services_.login();
    bool storeFailed = false;
    const std::optional<SessionUser> user = RunLogin(*prompt_, nullptr, &storeFailed);
    if (storeFailed) startExitStatus_ = 1;
    if (!user) return false;
    loggedIn_ = *user;
    return true;
}

void CCourseApp::FrameDestroyed() {
    delete globalDoc;
    globalDoc = nullptr;
    mainFrame_ = nullptr;
}

bool CCourseApp::InitInstance(const QStringList& arguments) {
    // Program folder and start counter; the copies a killed database read left behind go.
    CountStart();
    RemoveStaleJetCopies();

    // Settings, the Chinese locale with Qt's own texts, the fonts the texts name.
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvan"));
    QCoreApplication::setApplicationName(shell_text::AppName());
    UseChineseLocale();
    InstallFontSubstitutions();

    // The one document, then the look.
    delete globalDoc;
    globalDoc = new CCourseDoc();
    LoadThemeSettings();
    ApplyThemeImages();

    // The pinyin table before the first window that sorts names: the login's name box does.
    if (!LoadHanziKu(ReadOnlyFolder() + QStringLiteral("/HanziKu.dat"))) {
        prompt_->Show(shell_text::HanziKuFailed(), shell_text::HanziKuFailedCaption(), PromptButtons::kOk,
                      PromptIcon::kError);
        delete globalDoc;
        globalDoc = nullptr;
        return false;
    }

    if (!RunLoginDialog()) return false;

    menuFont_ = DeriveMenuFont();
    mainFrame_ = new CMainFrame(*this);
    if (auto* box = dynamic_cast<MessageBoxPrompt*>(prompt_)) box->SetOwner(mainFrame_);
    if (auto* dialog = dynamic_cast<CCourseFileDlg*>(files_)) dialog->SetParent(mainFrame_);
    const QString commandLineFile = CommandLineFile(arguments);

    // The timetable is opened before the main window shows, so that the window appears once with its
    // title and background: shown first, it would stay unpainted (black) while the file loads.
    const QString path = !commandLineFile.isEmpty() ? commandLineFile : ShellSettings::LastCourseFilePath();
    if (!path.isEmpty()) OpenCourseFile(path);
    // Polished and laid out before it shows, so that its first paint is its only one.
    mainFrame_->ensurePolished();
    if (QLayout* layout = mainFrame_->layout()) layout->activate();
    mainFrame_->show();
    return true;
}

int CCourseApp::ExitInstance(int exitCode) { return exitCode; }

bool CCourseApp::OpenCourseFile(const QString& path) {
    CCourseDoc& doc = *globalDoc;
    if (doc.IsOpen()) {
        if (prompt_->Question(shell_text::CloseOpenTimetableQuestion(), shell_text::Hint()) !=
            PromptAnswer::kYes)
            return false;
        // Cancelling the closing question (or a failed save) keeps the open timetable: nothing opens.
        if (!CloseCourseFile()) return false;
    }
    QString reason;
    QString leftOut;
    {
        WaitCursor wait;
        // The database is read off the UI thread, under a busy box.
        BackgroundJetReader jet(*services_.jet, mainFrame_);
        reason = quorvan::OpenCourseFile(doc, path, &jet, &leftOut);
    }
    if (!reason.isEmpty()) {
        // Nothing is open now: what a failing reader read is dropped, and the title and the storage line
        // show the empty state, not the timetable closed before.
        doc.ClearAllData();
        if (mainFrame_ != nullptr) mainFrame_->RepaintBackground();
        prompt_->Show(shell_text::OpenFailedPrefix() + reason, shell_text::ErrorCaption(), PromptButtons::kOk,
                      PromptIcon::kWarning);
        return false;
    }
    ShellSettings::SetLastCourseFilePath(path);
    if (mainFrame_ != nullptr) {
        mainFrame_->setWindowTitle(MainTitleFor(path));
        mainFrame_->RepaintBackground();
    }
    // The lessons of the file that the timetable cannot hold were left out: named once the timetable is
    // open, so the user knows what a save will not write.
    if (!leftOut.isEmpty())
        prompt_->Show(leftOut, shell_text::Hint(), PromptButtons::kOk, PromptIcon::kWarning);
    return true;
}

bool CCourseApp::CloseCourseFile() {
    if (!globalDoc->IsOpen()) return false;
    if (mainFrame_ != nullptr) mainFrame_->CloseFormFrames();
    return quorvan::CloseCourseFile(*globalDoc, *prompt_);
}

void CCourseApp::OnAppAbout() {
    CAboutDlg about;
    about.exec();
}

}  // namespace quorvan
