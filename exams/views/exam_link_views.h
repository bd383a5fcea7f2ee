/*
 * Declares the item-room, room-class and item-teacher views. Each derives from BasicFormView, owns
 * its presenter by value and returns it from FormPresenter, which gives the base form the
 * presenter behind its pair list. The widget pointers start null and are set in the constructor,
 * with each widget parented to the view.
 */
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
    // Returns a reference, so the base form always works on this view's single presenter.
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    // Built in the constructor's initializer list, before the body creates any widget whose
    // handler calls it.
    XiangmuKaochangFormPresenter presenter_;
    QComboBox* sessions_ = nullptr;
    QListWidget* items_ = nullptr;
    QListWidget* rooms_ = nullptr;
    // Count sent with each Add, 0 to 100.
    QSpinBox* number_ = nullptr;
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
    // Redraws the icon view from the pair list's rows.
    void ListFilled() override;

  private:
    void FillClasses();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    KaochangBanjiFormPresenter presenter_;
    // Shown in place of the pair list when the presenter asks for icons.
    ExamIconView* icons_ = nullptr;
    QListWidget* rooms_ = nullptr;
    QComboBox* grades_ = nullptr;
    QListWidget* classes_ = nullptr;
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
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    XiangmuTeacherFormPresenter presenter_;
    // Same role as in the room-class view, drawn with the teacher icon.
    ExamIconView* icons_ = nullptr;
    QComboBox* sessions_ = nullptr;
    QListWidget* items_ = nullptr;
    QComboBox* groups_ = nullptr;
    QListWidget* teachers_ = nullptr;
};

}  // namespace quorvan
