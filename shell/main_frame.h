#pragma once
// The program's main window: the ribbon built from the command table, the tabbed area of the forms with
// its background, the window title, dropped timetable files, the application looks, and the questions
// asked before the program closes. Commands arrive from the ribbon (or its shortcuts) as command ids.

#include <QMainWindow>
#include <QUrl>
#include <optional>

namespace quorvan {

class CCourseApp;
class CChildFrame;
class CZovRibbonBar;
class MainClientArea;
class TabDocumentMenu;
struct CourseFileRequest;

class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    explicit CMainFrame(CCourseApp& app, QWidget* parent = nullptr);
    // Closes the forms, then deletes the document.
    ~CMainFrame() override;

    CZovRibbonBar* Ribbon() const { return ribbon_; }
    MainClientArea* ClientArea() const { return area_; }
    TabDocumentMenu* DocumentMenu() const { return documentMenu_; }
    int CurrentLook() const { return look_; }

    // Runs a command as its ribbon button does; false when nothing handles the id.
    bool RunCommand(int commandId);

    // The form-opening rule: the open form of the command's title is activated; otherwise a new frame
    // with the command's view is made, titled, shown maximised and given its initial update. Null when
    // the command has no form.
    CChildFrame* OpenForm(int commandId);
    // A new frame of the command's form titled `title`, beside any open one: made, shown maximised and
    // given its initial update. Null when the command has no form or no timetable is open.
    CChildFrame* OpenNewForm(int commandId, const QString& title);
    // Closes every form frame but one titled "隐藏".
    void CloseFormFrames();

    // The timetable file commands.
    void OnNewRuz();
    void OnOpenRuz();
    void OnSaveRuz();
    void OnSaveAsRuz();
    // Makes the program the user's default application for the two timetable types; says nothing.
    void OnSetFileAssociations();
    // Opens the configured start page in the desktop's browser.
    void OnWebView();
    // The windows dialog (command 131): lists the open forms to activate or close them.
    void ShowWindowsDialog();
    // Applies a look (205 to 219) and stores it as the look of the next start.
    void OnApplicationLook(int look);
    // Opens the first of the dropped files; the others are ignored.
    void OpenDroppedFiles(const QList<QUrl>& urls);

    // The title hook: the application title, "--" and the title of the document's path.
    void UpdateFrameTitle();
    void RepaintBackground();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildRibbon();
    void AddShortcut(int commandId, const QKeySequence& keys);
    // Before a new timetable is made or another opened: asks to close the open one and closes it. False
    // when it stays open.
    bool CloseBeforeAnother();
    // The closing questions; true when the program may end.
    bool CanClose();
    // The save-as dialog and, for an existing file, the overwrite question; nothing when the user
    // stopped (the frame is then repainted).
    std::optional<QString> ChooseTarget(const CourseFileRequest& request);
    CourseFileRequest SaveAsRequest() const;
    // The save of 另存为 once the forms are ready: the file dialog, the save under the chosen path.
    void SaveAsChosenFile();
    // Records the document's path as the last timetable, retitles the window and repaints.
    void RecordDocumentPath();
    // Asks every open form whether the save may go on (a form holding edits not yet applied asks about
    // them); false when one stopped it.
    bool FormsReadyToSave();
    // The save of the open timetable that 保存 makes: writes it, reports a failure, and on success
    // remembers the file written. True when it was written.
    bool SaveOpenTimetable();

    CCourseApp& app_;
    CZovRibbonBar* ribbon_ = nullptr;
    MainClientArea* area_ = nullptr;
    TabDocumentMenu* documentMenu_ = nullptr;
    int look_;
};

}  // namespace quorvan
