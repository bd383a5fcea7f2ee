/*
 * Main window of the program. It holds the tabbed form area and the ribbon built from the command
 * table, and it turns each ribbon click and keyboard shortcut into RunCommand, which dispatches on
 * the row's action. Timetable commands share one path: CloseBeforeAnother asks about closing an
 * open timetable, ChooseTarget gets and confirms a target file, the save runs under the wait
 * cursor, and RecordDocumentPath remembers the path, retitles the window and refreshes the
 * background. CanClose guards closing, and only an accepted close stores the placement. The
 * destructor deletes the forms first, then tells the application, which deletes the document.
 */
#include "shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTabBar>

#include "controls/course_file_dialog.h"
#include "controls/zov_ribbon_bar.h"
#include "document/course_doc.h"
#include "platform/opener.h"
#include "platform/prompt.h"
#include "shell/about_dlg.h"
#include "shell/application_look.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "shell/course_app.h"
#include "shell/file_associations.h"
#include "shell/file_title.h"
#include "shell/main_client_area.h"
#include "shell/pending_form_edits.h"
#include "shell/shell_settings.h"
#include "shell/shell_texts.h"
#include "shell/tab_document_menu.h"
#include "shell/wait_cursor.h"
#include "shell/windows_dialog.h"
#include "storage/file_error_text.h"
#include "storage/file_road.h"

namespace quorvan {

namespace {

// A message under the application's name with only an OK button.
void Tell(Prompt& prompt, const QString& text) {
    prompt.Show(text, QString(), PromptButtons::kOk, PromptIcon::kNone);
}

// A save that failed: a file that could not be written is reported with its own text, which names the
// file; any other failure with the command's text. A save the user cancelled says nothing.
void TellSaveFailure(Prompt& prompt, const QString& result, const QString& commandText) {
    // An empty result is a successful save. Only the exact cancelled text stays silent.
    if (result.isEmpty() || result == SaveCancelledText()) return;
    Tell(prompt, IsWriteFailedText(result) ? result : commandText);
}

// Copies the row's id and display texts into a ribbon button; a click comes back through
// commandActivated as that id.
RibbonButton ButtonOf(const CommandRow& row) {
    RibbonButton button;
    button.commandId = row.id;
    button.text = row.Text();
    button.description = row.Description();
    button.toolTipTitle = row.TooltipTitle();
    button.keyTip = row.KeyTip();
    return button;
}

RibbonButton LookMenuButton(const CommandRow& row) {
    RibbonButton button = ButtonOf(row);
    // Each look becomes a menu item with its own id. RunCommand recognises these ids through
    // IsLookId before it looks in the command table.
    for (const LookRow& look : LookMenuRows()) {
        RibbonButton item;
        item.commandId = look.id;
        item.text = QString::fromUtf16(look.text);
        button.menu.append(item);
    }
    return button;
}

}  // namespace

CMainFrame::CMainFrame(CCourseApp& app, QWidget* parent)
    : QMainWindow(parent), app_(app), look_(ShellSettings::ApplicationLook()) {
    setProperty("Quorvan-Ostrane", 1);
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);

    area_ = new MainClientArea(this);
    // The area follows the application's document from the start, so its title and path button
    // track it.
    area_->SetDocument(app_.Doc());
    area_->setViewMode(QMdiArea::TabbedView);
    area_->setTabPosition(QTabWidget::North);
    area_->setTabShape(QTabWidget::Rounded);
    area_->setTabsClosable(true);
    area_->setTabsMovable(true);
    area_->setDocumentMode(true);
    // Tabs keep the width of their text instead of stretching across the bar.
    if (QTabBar* tabs = area_->findChild<QTabBar*>()) tabs->setExpanding(false);
    // The document menu of the tab bar reaches the windows dialog through this callback.
    documentMenu_ = new TabDocumentMenu(*area_, [this] { ShowWindowsDialog(); });
    setCentralWidget(area_);
    // Each activated form retitles the main window from the document's path.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { UpdateFrameTitle(); });

    ribbon_ = new CZovRibbonBar(this);
    ribbon_->setFont(app_.MenuFont());
    // The ribbon is built before the look is applied, because OnApplicationLook checks the look
    // items that BuildRibbon added.
    BuildRibbon();
    setMenuWidget(ribbon_);
    connect(ribbon_, &CZovRibbonBar::commandActivated, this, [this](int id) { RunCommand(id); });
    // Showing or hiding the ribbon changes the area's room, so the path button is placed again.
    connect(ribbon_, &CZovRibbonBar::minimizedChanged, this, [this](bool) { RepaintBackground(); });
    OnApplicationLook(look_);

    // Shortcuts go through RunCommand just like ribbon clicks, so they pass the same checks.
    AddShortcut(kIdNewRuz, QKeySequence(Qt::CTRL | Qt::Key_N));
    AddShortcut(kIdOpenRuz, QKeySequence(Qt::CTRL | Qt::Key_O));
    AddShortcut(kIdSaveRuz, QKeySequence(Qt::CTRL | Qt::Key_S));

    // Default size: four fifths of the primary screen's free area in each direction, so 1920x1040
    // gives 1536x832. A stored geometry replaces it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 4 / 5);
    // The window comes back as it was when the program last closed (maximised, say), before it is first
    // shown: it is shown once, in its final state, rather than shown and then maximised.
    if (const QByteArray geometry = ShellSettings::MainWindowGeometry(); !geometry.isEmpty())
        restoreGeometry(geometry);
    // Restored after the geometry, both as closeEvent stored them.
    if (const QByteArray state = ShellSettings::MainWindowState(); !state.isEmpty()) restoreState(state);
    UpdateFrameTitle();
}

CMainFrame::~CMainFrame() {
    // Every form goes before the document it observes: the open ones, and those closed whose deferred
    // deletion has not run yet (no longer listed by the area, still its children).
    for (QMdiSubWindow* frame : area_->findChildren<QMdiSubWindow*>()) delete frame;
    // The area drops its observer before FrameDestroyed deletes the document it observes.
    area_->SetDocument(nullptr);
    app_.FrameDestroyed();
}

void CMainFrame::BuildRibbon() {
    const CommandHandlers& handlers = app_.Handlers();
    ribbon_->SetApplicationButton(QString::fromUtf16(kMainCategory), ProgramIcon(),
                                  QString::fromUtf16(kMainKeyTip));
    // -1 means no category or panel yet, so the first ribbon row opens both.
    int category = -1;
    int panel = -1;
    QString categoryName;
    QString panelName;
    for (const CommandRow& row : CommandTable()) {
        if (!row.InRibbon() || !handlers.IsOffered(row)) continue;
        // Rows of the main category go to the application menu, with Exit in its bottom row, and
        // they open no category.
        if (row.Category() == QString::fromUtf16(kMainCategory)) {
            if (row.action == CommandAction::kExit)
                ribbon_->AddMainBottomButton(ButtonOf(row));
            else
                ribbon_->AddMainButton(ButtonOf(row));
            continue;
        }
        // A new category begins whenever the name differs from the previous row's. Each category's
        // rows must therefore be adjacent in the table; a name that comes back later makes a
        // second category.
        if (category < 0 || row.Category() != categoryName) {
            categoryName = row.Category();
            category = ribbon_->AddCategory(categoryName);
            // Each new category starts its panels afresh, even when the panel name repeats.
            panel = -1;
        }
        if (panel < 0 || row.Panel() != panelName) {
            panelName = row.Panel();
            panel = ribbon_->AddPanel(category, panelName);
        }
        ribbon_->AddButton(category, panel,
                           row.action == CommandAction::kLookMenu ? LookMenuButton(row) : ButtonOf(row));
    }
    // The first category added is shown. When there are no categories, nothing is activated.
    if (ribbon_->CategoryCount() > 0) ribbon_->SetActiveCategory(0);
}

void CMainFrame::AddShortcut(int commandId, const QKeySequence& keys) {
    // The window owns the action, and with this context the shortcut fires only while the window
    // is active.
    auto* action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, commandId] { RunCommand(commandId); });
    addAction(action);
}

bool CMainFrame::RunCommand(int commandId) {
    // Look ids and the windows dialog id have no rows in the command table, so they are handled
    // before the lookup.
    if (IsLookId(commandId)) {
        OnApplicationLook(commandId);
        return true;
    }
    if (commandId == kIdWindowsDialog) {
        ShowWindowsDialog();
        return true;
    }
    const CommandRow* row = FindCommand(commandId);
    // An unknown id returns false, as does a form or dialog without a handler.
    if (row == nullptr) return false;
    switch (row->action) {
        case CommandAction::kNewTimetable:
            OnNewRuz();
            return true;
        case CommandAction::kOpenTimetable:
            OnOpenRuz();
            return true;
        case CommandAction::kSaveTimetable:
            OnSaveRuz();
            return true;
        case CommandAction::kSaveTimetableAs:
            OnSaveAsRuz();
            return true;
        case CommandAction::kExit:
            close();
            return true;
        case CommandAction::kAbout:
            app_.OnAppAbout();
            return true;
        case CommandAction::kFileAssociations:
            OnSetFileAssociations();
            return true;
        case CommandAction::kWebView:
            OnWebView();
            return true;
        case CommandAction::kForm:
            // Succeeds when an existing form was activated or a new one was made.
            return OpenForm(commandId) != nullptr;
        case CommandAction::kDialog:
            if (const DialogRunner* run = app_.Handlers().Dialog(commandId)) {
                (*run)(this);
                // The dialog may have changed the look or the document, so the area refreshes
                // afterwards.
                RepaintBackground();
                return true;
            }
            return false;
        case CommandAction::kLookMenu:
            // The look menu row runs nothing itself; its items arrive as look ids.
            return false;
    }
    return false;
}

CChildFrame* CMainFrame::OpenForm(int commandId) {
    const CommandRow* row = FindCommand(commandId);
    // Nothing opens without a form binding or a document.
    if (row == nullptr || app_.Handlers().Form(commandId) == nullptr || app_.Doc() == nullptr) return nullptr;
    const QString title = row->FormTitle();
    for (QMdiSubWindow* window : area_->subWindowList()) {
        // An open form is found by the row's form title and brought forward instead of being
        // opened twice.
        if (window->windowTitle() != title) continue;
        ActivateChildWindow(*area_, window);
        return qobject_cast<CChildFrame*>(window);
    }
    return OpenNewForm(commandId, title);
}

CChildFrame* CMainFrame::OpenNewForm(int commandId, const QString& title) {
    const FormBinding* binding = app_.Handlers().Form(commandId);
    if (binding == nullptr || app_.Doc() == nullptr) return nullptr;
    // A binding may supply its own frame; otherwise a plain CChildFrame is used.
    CChildFrame* frame = binding->createFrame ? binding->createFrame() : new CChildFrame();
    if (frame == nullptr) return nullptr;
    QWidget* view = binding->createView(*app_.Doc());
    if (view == nullptr) {
        // The frame has not been added to the area yet, so it is deleted here when no view can be
        // made.
        delete frame;
        return nullptr;
    }
    frame->setWidget(view);
    frame->setWindowTitle(title);
    area_->addSubWindow(frame);
    // Forms open maximised in the tabbed area.
    frame->setWindowState(Qt::WindowMaximized);
    frame->show();
    // initialUpdate runs after show, once the view sits in its shown frame.
    if (binding->initialUpdate) binding->initialUpdate(view);
    return frame;
}

void CMainFrame::CloseFormFrames() {
    for (QMdiSubWindow* window : area_->subWindowList())
        if (window->windowTitle() != shell_text::HiddenFrameTitle()) window->close();
}

void CMainFrame::UpdateFrameTitle() {
    const CCourseDoc* doc = app_.Doc();
    // With no document the path is empty, and MainTitleFor then ends the title with "--".
    setWindowTitle(MainTitleFor(doc != nullptr ? doc->Path() : QString()));
}

void CMainFrame::RepaintBackground() { area_->DocumentChanged(); }

void CMainFrame::RecordDocumentPath() {
    // The path is read back from the document, since a save may have written a different file than
    // the one chosen or opened.
    const QString path = app_.Doc()->Path();
    ShellSettings::SetLastCourseFilePath(path);
    setWindowTitle(MainTitleFor(path));
    RepaintBackground();
}

CourseFileRequest CMainFrame::SaveAsRequest() const {
    CourseFileRequest request =
        CourseFileRequest::ForMode(false, QStringLiteral("*.ruz"), QString(), shell_text::RuzFilter());
    request.title = shell_text::SaveAsTitle();
    request.okText = shell_text::SaveButton();
    request.folderLabel = shell_text::SaveFolderLabel();
    return request;
}

std::optional<QString> CMainFrame::ChooseTarget(const CourseFileRequest& request) {
    std::optional<QString> path = app_.Files().Choose(request);
    if (path) {
        // The question is about the file the save will write, which the save computes the same way.
        const SaveTarget target = SaveTargetOf(*path);
        // An error from computing the target is shown, and nothing is chosen.
        if (!target.error.isEmpty()) {
            Tell(app_.GetPrompt(), target.error);
            path.reset();
        } else if (QFileInfo::exists(target.path) &&
                   app_.GetPrompt().Question(shell_text::OverwriteQuestion(target.path),
                                             shell_text::Hint()) != PromptAnswer::kYes) {
            // Overwriting an existing target needs a Yes; any other answer drops the choice.
            path.reset();
        } else {
            // The returned path is the computed target, which may differ from what the dialog
            // returned.
            path = target.path;
        }
    }
    // Any outcome without a path repaints the area that the dialog covered.
    if (!path) RepaintBackground();
    return path;
}

bool CMainFrame::CloseBeforeAnother() {
    // With nothing open there is nothing to close, and the command goes on.
    if (!app_.Doc()->IsOpen()) return true;
    if (app_.GetPrompt().Question(shell_text::CloseOpenTimetableQuestion(), shell_text::Hint()) !=
        PromptAnswer::kYes)
        return false;
    // A timetable that stayed open (Cancel, or its save failed) stops the command.
    return app_.CloseCourseFile();
}

void CMainFrame::OnNewRuz() {
    // The new timetable file is made by saving the document under the chosen path.
    if (!CloseBeforeAnother()) return;
    CourseFileRequest request =
        CourseFileRequest::ForMode(false, QStringLiteral("*.ruz"), QString(), shell_text::RuzFilter());
    request.title = shell_text::NewTitle();
    request.okText = shell_text::NewButton();
    request.folderLabel = shell_text::NewFolderLabel();
    const std::optional<QString> path = ChooseTarget(request);
    if (!path) return;
    CCourseDoc& doc = *app_.Doc();
    Prompt& prompt = app_.GetPrompt();
    QString result;
    {
        WaitCursor wait;
        result = SaveCourseFileAs(doc, *path, prompt);
    }
    if (!result.isEmpty()) {
        // A failed save leaves the path unrecorded and the title unchanged.
        TellSaveFailure(prompt, result, shell_text::NewFailed());
        RepaintBackground();
        return;
    }
    RecordDocumentPath();
}

void CMainFrame::OnOpenRuz() {
    if (!CloseBeforeAnother()) return;
    CourseFileRequest request =
        CourseFileRequest::ForMode(true, QStringLiteral("*.ruz"), QString(), shell_text::OpenFilter());
    request.title = shell_text::OpenTitle();
    const std::optional<QString> path = app_.Files().Choose(request);
    // A chosen path that does not exist is reported. A cancelled dialog only repaints.
    if (path && QFileInfo::exists(*path)) {
        // The application's open asks no second close question here, because CloseBeforeAnother
        // has already closed the timetable.
        app_.OpenCourseFile(*path);
        return;
    }
    if (path) Tell(app_.GetPrompt(), shell_text::MissingFile(*path));
    RepaintBackground();
}

void CMainFrame::OnSaveRuz() {
    // Forms holding pending edits are asked first, and any refusal stops the save.
    if (!FormsReadyToSave()) return;
    // A document with no open file is saved under a name chosen in the dialog instead.
    if (!app_.Doc()->IsOpen()) {
        SaveAsChosenFile();
        return;
    }
    SaveOpenTimetable();
}

bool CMainFrame::FormsReadyToSave() {
    // A form may close the others while it applies its edits: each is asked only while it is still open.
    const QList<QMdiSubWindow*> windows = area_->subWindowList();
    // Guarded pointers become null when a form is deleted while another form applies its edits.
    QList<QPointer<QMdiSubWindow>> frames(windows.begin(), windows.end());
    for (const QPointer<QMdiSubWindow>& frame : frames) {
        // A form that is still alive but no longer listed by the area has been closed, so it is
        // skipped too.
        if (frame.isNull() || !area_->subWindowList().contains(frame.data())) continue;
        auto* form = dynamic_cast<PendingFormEdits*>(frame->widget());
        // Forms that are not PendingFormEdits have nothing to confirm.
        if (form != nullptr && !form->ReadyToSave()) return false;
    }
    return true;
}

bool CMainFrame::SaveOpenTimetable() {
    QString result;
    {
        WaitCursor wait;
        result = SaveCourseFile(*app_.Doc(), app_.GetPrompt());
    }
    if (!result.isEmpty()) {
        TellSaveFailure(app_.GetPrompt(), result, shell_text::SaveFailed());
        // The path is recorded only after a successful save.
        return false;
    }
    RecordDocumentPath();
    return true;
}

void CMainFrame::OnSaveAsRuz() {
    if (FormsReadyToSave()) SaveAsChosenFile();
}

void CMainFrame::SaveAsChosenFile() {
    const std::optional<QString> path = ChooseTarget(SaveAsRequest());
    if (!path) return;
    QString result;
    {
        WaitCursor wait;
        result = SaveCourseFileAs(*app_.Doc(), *path, app_.GetPrompt());
    }
    // RecordDocumentPath runs whatever the result, using the path the document holds afterwards.
    TellSaveFailure(app_.GetPrompt(), result, shell_text::SaveAsFailed());
    RecordDocumentPath();
}

// The write's result is ignored, so the user sees no message.
void CMainFrame::OnSetFileAssociations() { SetFileAssociations(UserMimeAppsPath()); }

void CMainFrame::OnWebView() {
    const QString page = ShellSettings::WebStartPage();
    // With no page configured, the command does nothing.
    if (!page.isEmpty()) OpenLinkText(page);
}

void CMainFrame::ShowWindowsDialog() {
    WindowsDialog dialog(*area_, this);
    dialog.exec();
}

void CMainFrame::OnApplicationLook(int look) {
    WaitCursor wait;
    look_ = look;
    const LookStyle style = LookStyleOf(look);
    // The style is replaced only when its name differs (compared without case), because setting a
    // style restyles every widget.
    if (QApplication::style()->name().compare(style.styleName, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(style.styleName);
    ribbon_->setPalette(style.palette);
    if (QTabBar* tabs = area_->findChild<QTabBar*>()) tabs->setPalette(style.palette);
    // Of the ids kFirstLook to kLastLook, only the chosen look's item is checked.
    for (int id = kFirstLook; id <= kLastLook; ++id) ribbon_->SetCommandChecked(id, id == look_);
    update();
    // Stored so that the constructor reads it back at the next start.
    ShellSettings::SetApplicationLook(look_);
}

void CMainFrame::OpenDroppedFiles(const QList<QUrl>& urls) {
    // Only the first URL is opened, and only when it is a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    app_.OpenCourseFile(urls.first().toLocalFile());
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag carrying URLs is accepted here; URLs that are not local files are dropped in
    // OpenDroppedFiles.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    OpenDroppedFiles(event->mimeData()->urls());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A refused close keeps the window open and stores no placement.
    if (!CanClose()) {
        event->ignore();
        return;
    }
    // Stored only on an accepted close, for the constructor to restore.
    ShellSettings::SetMainWindowPlacement(saveGeometry(), saveState());
    event->accept();
}

bool CMainFrame::CanClose() {
    CCourseDoc& doc = *app_.Doc();
    Prompt& prompt = app_.GetPrompt();
    if (doc.IsOpen()) {
        // With a timetable open, the quit question names it and must be answered with OK.
        if (prompt.Show(shell_text::QuitQuestion(OpenTimetableName(doc.CourseName(), doc.Path())),
                        shell_text::Hint(), PromptButtons::kOkCancel,
                        PromptIcon::kQuestion) != PromptAnswer::kOk)
            return false;
        // Edits a form holds unconfirmed are asked about as 保存 asks, also when the timetable is otherwise
        // unchanged: applied, they are changes the save question then offers to save.
        if (!FormsReadyToSave()) return false;
        // No changes even after the forms applied theirs, so the window quits without asking.
        if (!doc.IsModified()) return true;
        switch (prompt.Question(shell_text::SaveChangesQuestion(), shell_text::Hint(),
                                PromptButtons::kYesNoCancel)) {
            case PromptAnswer::kYes: {
                // The save of 保存; a failed or refused save keeps the program, and the unsaved data,
                // open. The program then ends with no title to show which file holds the data: a save
                // that wrote another file than the one opened (a ".ruz" beside an XML timetable) says so.
                const QString opened = doc.Path();
                if (!SaveOpenTimetable()) return false;
                if (doc.Path() != opened) Tell(prompt, shell_text::SavedAs(doc.Path()));
                return true;
            }
            case PromptAnswer::kNo:
                return true;
            default:
                return false;
        }
    }
    // With no open file, the same form and change checks run, but a Yes saves through the Save As
    // dialog, since there is no file to save to.
    if (!FormsReadyToSave()) return false;
    if (!doc.IsModified()) return true;
    switch (
        prompt.Question(shell_text::SaveChangesQuestion(), shell_text::Hint(), PromptButtons::kYesNoCancel)) {
        case PromptAnswer::kYes:
            break;
        case PromptAnswer::kNo:
            return true;
        default:
            return false;
    }
    // Cancelling the file dialog (or refusing to replace a file) cancels the closing: the data stays.
    const std::optional<QString> path = ChooseTarget(SaveAsRequest());
    if (!path) return false;
    QString result;
    {
        WaitCursor wait;
        result = SaveCourseFileAs(doc, *path, prompt);
    }
    // A cancelled save and a success stay silent; every other failure is reported.
    if (!result.isEmpty() && result != SaveCancelledText()) Tell(prompt, shell_text::SaveAsFailed());
    RecordDocumentPath();
    // Only a successful save lets the window close, though the path is recorded either way.
    return result.isEmpty();
}

}  // namespace quorvan
