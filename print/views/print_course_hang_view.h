#pragma once
// "课表行信息设置": the printed rows of the open timetable in a list, with insert (before or after the
// chosen row), change, delete and moving the chosen rows' times; one row is edited in the dialog
// "增加课表行" / "修改课表行". Decisions in print_row_editor.h.

#include <QList>
#include <memory>

#include "controls/zov_dialog.h"
#include "controls/zov_form_view.h"
#include "model/print_course_hang.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

namespace quorvan {

class CCourseDoc;
class MessageBoxPrompt;
class Prompt;

class course_hang_dlg : public CZovDialog {
    Q_OBJECT

  public:
    static constexpr int kAdd = 1;
    static constexpr int kModify = 2;

    course_hang_dlg(int mode, const CCourseDoc& doc, const jgprint_course_hang& row, Prompt& prompt,
                    QWidget* parent = nullptr);
    const jgprint_course_hang& Row() const { return row_; }

    void accept() override;
    // "增加" and "删除" of the per-day texts (public for tests).
    void AddDayText();
    void DeleteDayTexts();

  private:
    void FillDayList();
    jgprint_course_hang row_;
    LogFont dayFont_ = PrintCourseHangFont(16);
    Prompt& prompt_;
    QComboBox* kind_ = nullptr;
    QComboBox* wubie_ = nullptr;
    QLineEdit* kejie_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* xishu_ = nullptr;
    QTimeEdit* start_ = nullptr;
    QTimeEdit* end_ = nullptr;
    QComboBox* day_ = nullptr;
    QLineEdit* dayTitle_ = nullptr;
    QTableWidget* days_ = nullptr;
};

class print_course_hang_view : public CZovFormView {
    Q_OBJECT

  public:
    // prompt: where messages go (a message box over the view when null); runDialog: runs the row dialog
    // (modal exec when null), for tests.
    using DialogRunner = std::function<bool(course_hang_dlg& dialog)>;
    explicit print_course_hang_view(CCourseDoc& doc, Prompt* prompt = nullptr, QWidget* parent = nullptr);
    ~print_course_hang_view() override;

    void InitialUpdate();
    void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    void FillList();
    void InsertRow();
    void ModifyRow();
    void DeleteRows();
    void MoveTimes(int sign);
    QList<int> ChosenIds() const;
    QTableWidget* List() const { return list_; }

  private:
    bool Run(course_hang_dlg& dialog);
    CCourseDoc& doc_;
    std::unique_ptr<MessageBoxPrompt> ownPrompt_;
    Prompt* prompt_ = nullptr;
    DialogRunner runDialog_;
    int observer_ = 0;
    QTableWidget* list_ = nullptr;
    QCheckBox* after_ = nullptr;
    QLineEdit* minutes_ = nullptr;
};

}  // namespace quorvan
