#pragma once
// The print workbench "打印课程表": lists of classes, teachers and rooms with their filters, buttons that
// add the chosen timetables to the sheets, the preview of one sheet or of one timetable alone, the sheet
// controls, and the print and settings panels. Its decisions live in print_workbench_core.h.

#include <QPointer>
#include <functional>
#include <memory>

#include "controls/zov_form_view.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/print_workbench_core.h"
#include "print/layout/text_measurer.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorvan {

class CCourseDoc;
class CPrintCourseCtrl;
class CZovListBox;
class MessageBoxPrompt;
class PrintCoursePanel;
class Prompt;

class CPrintCourseView : public CZovFormView {
    Q_OBJECT

  public:
    // prompt: where questions and messages go (a message box over the view when null).
    explicit CPrintCourseView(CCourseDoc& doc, Prompt* prompt = nullptr, QWidget* parent = nullptr);
    ~CPrintCourseView() override;

    // Loads the settings from the data folder's "course.ini", lays the preview and the page model out,
    // fills the lists, reports a missing default printer and builds the default printed rows.
    void InitialUpdate();

    // The restriction the change comparison sets before filling the lists again.
    ListRestriction restriction;
    void FillBanjiList();
    void FillTeacherList(const QString& filterText);
    void FillJiaoshiList();

    // Print the current sheet (0) or all sheets (1) on the default printer.
    void PrintPages(int which);

    // Where the export panel's folder exports ask for their folder: a folder dialog unless replaced
    // (tests); an empty answer cancels.
    void SetFolderChooser(std::function<QString()> chooser) { folderChooser_ = std::move(chooser); }
    PrintCoursePanel& ExportPanel() { return *exportPanel_; }

    print_course_doc& PageModel() { return page_model_; }
    CPrintCourseCtrl& Preview() { return *preview_; }
    int CurrentSheet() const;
    void ShowSheet(int sheet);
    void UpdateSheetControls();
    jgPrintCanshu canshu;
    PageSetup page;

  private:
    void BuildControls();
    void FillCombos();
    void AddSelected(int kind);
    void ShowAlone(int kind);
    void OnPanelCommand(int panel, int subCode);
    // The export panel's commands (print_course_export.cpp).
    void OnExportCommand(int subCode);
    QString ChooseExportFolder();
    void OnPageSetup();
    void OnTableParameters();
    void ToggleExcel(bool on);
    void OnDocumentUpdate(int hint);
    // The timetables on the sheets (and the one shown alone) laid out again from the document, once for
    // the hints of one turn of the event loop; RebuildTimetables does a pending rebuild at once.
    void ScheduleRebuild();
    void RebuildTimetables();
    QStringList SelectedIds(QListWidget* list) const;
    // Where the three panels first open, worked out as the first of them opens: over the preview apart
    // from each other, clear of the column of buttons and lists, over the fewest sheet controls.
    void PlacePanels();

    CCourseDoc& doc_;
    std::unique_ptr<MessageBoxPrompt> ownPrompt_;
    Prompt* prompt_ = nullptr;
    FontTextMeasurer measurer_;
    print_course_doc page_model_;
    int observer_ = 0;
    int current_kind_ = 0;
    bool rebuildPending_ = false;

    CZovListBox* classList_ = nullptr;
    CZovListBox* teacherList_ = nullptr;
    CZovListBox* roomList_ = nullptr;
    QComboBox* gradeCombo_ = nullptr;
    QComboBox* groupCombo_ = nullptr;
    QComboBox* subjectCombo_ = nullptr;
    QComboBox* teacherGradeCombo_ = nullptr;
    QComboBox* categoryCombo_ = nullptr;
    QPushButton* removeCurrent_ = nullptr;
    QPushButton* removeAll_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QPushButton* go_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* count_ = nullptr;
    QCheckBox* excel_ = nullptr;
    CPrintCourseCtrl* preview_ = nullptr;
    PrintCoursePanel* printPanel_ = nullptr;
    PrintCoursePanel* setPanel_ = nullptr;
    PrintCoursePanel* exportPanel_ = nullptr;
    QWidget* commands_ = nullptr;  // the column of buttons and lists
    bool panelsPlaced_ = false;
    std::function<QString()> folderChooser_;
};

}  // namespace quorvan
