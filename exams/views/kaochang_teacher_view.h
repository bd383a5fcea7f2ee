#pragma once
// The invigilation table form "编排查看监考表": the session box and item list on the left, the
// invigilation list on the right, "编排监考表" opening the arrangement dialog and "导出" saving the
// printable workbook.

#include "controls/zov_form_view.h"
#include "exams/presenters/kaochang_teacher_form.h"

class QComboBox;
class QListWidget;

namespace quorvan {

class CZovListCtrl;

class CKaochangTeacherView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CKaochangTeacherView(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CKaochangTeacherView() override;

    void InitialUpdate();
    CZovListCtrl* List() const { return list_; }
    QComboBox* Sessions() const { return sessions_; }
    QListWidget* Items() const { return items_; }

    void OnArrange();
    void OnExport();

  private:
    void FillSessions();
    void FillItems();
    void FillList();
    void OnHint(int hint);

    CCourseDoc& doc_;
    KaochangTeacherForm form_;
    int observer_ = 0;
    QComboBox* sessions_ = nullptr;
    QListWidget* items_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
