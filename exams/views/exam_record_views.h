/*
 * Declares the session, item, room and invigilation-cap views. Each is a BasicFormView that owns
 * its presenter by value, hands it to the base through FormPresenter and keeps pointers to the
 * input widgets it builds. The presenter is the first member, so it exists before the constructor
 * body creates the widgets and wires their handlers.
 */
#pragma once
// The windows of the session, item, room and limit forms over their presenters.

#include "exams/presenters/changci_form.h"
#include "exams/presenters/jiankao_cishu_form.h"
#include "exams/presenters/kaochang_form.h"
#include "exams/presenters/xiangmu_form.h"
#include "forms/basic/views/basic_form_view.h"

class QDateEdit;
class QListWidget;
class QSpinBox;
class QTimeEdit;

namespace quorvan {

class CChangciInfoView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CChangciInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    ChangciFormPresenter presenter_;
    QLineEdit* name_ = nullptr;
    QDateEdit* date_ = nullptr;
    QTimeEdit* start_ = nullptr;
    QTimeEdit* end_ = nullptr;
};

class CXiangmuInfoView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CXiangmuInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();

  protected:
    // Refills the session and subject combos from the presenter, leaving both with no choice.
    void FillBoxes() override;

  private:
    // Copies the chosen session's date and times into the boxes.
    void OnSelectChangci();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    XiangmuFormPresenter presenter_;
    QComboBox* sessions_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* subjects_ = nullptr;
    // Disabled like start_; both are set from the chosen session.
    QDateEdit* date_ = nullptr;
    QTimeEdit* start_ = nullptr;
    // Left enabled so it can differ from the session's end.
    QTimeEdit* end_ = nullptr;
};

class CKaochangInfoView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CKaochangInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnRename();
    void OnDelete();
    void OnImport();
    void OnExport();

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    KaochangFormPresenter presenter_;
    QLineEdit* name_ = nullptr;
};

class CTeacherJiankaoCishuView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CTeacherJiankaoCishuView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();
    void OnImport();
    void OnExport();

  protected:
    // Refills the group combo and the teacher list.
    void FillBoxes() override;

  private:
    void FillTeachers();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    JiankaoCishuFormPresenter presenter_;
    QComboBox* groups_ = nullptr;
    QListWidget* teachers_ = nullptr;
    // Cap for each teacher, 0 to 100 with wrapping.
    QSpinBox* most_ = nullptr;
};

}  // namespace quorvan
