#pragma once
// The three list dialogs the teacher course assignment form owns: tool windows shown without taking
// the focus, whose close box and Esc only tell the form (closed()), which hides them. The unassigned
// class subjects dialog also hands a double-clicked class subject to the form (picked()).

#include "controls/zov_dialog.h"
#include "forms/assignment/presenters/assignment_lists.h"

namespace quorvan {

class CCourseDoc;
class CZovCheckBox;
class CZovListCtrl;
class CZovStatic;
class Prompt;

class AssignmentListDialog : public CZovDialog {
    Q_OBJECT

  public:
    AssignmentListDialog(const QString& caption, QWidget* owner);

    // Esc: tells the form instead of closing.
    void reject() override;

  Q_SIGNALS:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// "还未分配完的课程".
class banji_subject_weixuan_dlg : public AssignmentListDialog {
    Q_OBJECT

  public:
    banji_subject_weixuan_dlg(const CCourseDoc& doc, Prompt& prompt, QWidget* owner);

    void FillList(bool recompute);
    UnassignedList& Presenter() { return list_; }
    CZovListCtrl* List() const { return rows_; }
    void OnExport();

  Q_SIGNALS:
    void picked(const jgGradeXuanke& open);

  private:
    void ShowRows();

    UnassignedList list_;
    Prompt& prompt_;
    CZovListCtrl* rows_ = nullptr;
    CZovStatic* totals_ = nullptr;
};

// "总任课".
class CDisplayAllKecheng : public AssignmentListDialog {
    Q_OBJECT

  public:
    CDisplayAllKecheng(const CCourseDoc& doc, QWidget* owner);

    void FillGrid();
    void FillCells();
    void SelectBanji(const QString& fullName);
    CZovListCtrl* List() const { return grid_; }

  private:
    const CCourseDoc& doc_;
    CZovListCtrl* grid_ = nullptr;
};

// "教师工作量".
class CDisplayGongzuoliangDlg : public AssignmentListDialog {
    Q_OBJECT

  public:
    CDisplayGongzuoliangDlg(const CCourseDoc& doc, QWidget* owner);

    void FillList();
    void SelectTeacher(const QString& fullName);
    CZovListCtrl* List() const { return list_; }

  private:
    void ShowRows();

    WorkloadList loads_;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
