#pragma once
// The windows of the item-room, room-class and item-teacher forms over their presenters: the picking
// lists on the left, the pairs on the right.

#include "exams/presenters/kaochang_banji_form.h"
#include "exams/presenters/xiangmu_kaochang_form.h"
#include "exams/presenters/xiangmu_teacher_form.h"
#include "exams/views/exam_view_widgets.h"
#include "forms/basic/views/basic_form_view.h"

class QListWidget;
class QSpinBox;

namespace quorvan {

class CXiangmuKaochangView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CXiangmuKaochangView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();
    void OnImport();
    void OnExport();

  protected:
    void FillBoxes() override;

  private:
    void FillItems();

    XiangmuKaochangFormPresenter presenter_;
    QComboBox* sessions_;
    QListWidget* items_;
    QListWidget* rooms_;
    QSpinBox* number_;
};

class CKaochangBanjiView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CKaochangBanjiView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();
    void OnImport();
    void OnExport();

  protected:
    void FillBoxes() override;

  protected:
    void ListFilled() override;

  private:
    void FillClasses();

    KaochangBanjiFormPresenter presenter_;
    ExamIconView* icons_;
    QListWidget* rooms_;
    QComboBox* grades_;
    QListWidget* classes_;
};

class CXiangmuTeacherView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CXiangmuTeacherView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();
    void OnImportGrid();
    void OnImportLists();
    void OnExportGrid();
    void OnExportLists();

  protected:
    void FillBoxes() override;

  protected:
    void ListFilled() override;

  private:
    void FillItems();
    void FillTeachers();

    XiangmuTeacherFormPresenter presenter_;
    ExamIconView* icons_;
    QComboBox* sessions_;
    QListWidget* items_;
    QComboBox* groups_;
    QListWidget* teachers_;
};

}  // namespace quorvan
