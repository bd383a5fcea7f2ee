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
    ChangciFormPresenter presenter_;
    QLineEdit* name_;
    QDateEdit* date_;
    QTimeEdit* start_;
    QTimeEdit* end_;
};

class CXiangmuInfoView : public BasicFormView {
    Q_OBJECT
  public:
    explicit CXiangmuInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnDelete();

  protected:
    void FillBoxes() override;

  private:
    void OnSelectChangci();

    XiangmuFormPresenter presenter_;
    QComboBox* sessions_;
    QLineEdit* name_;
    QComboBox* subjects_;
    QDateEdit* date_;
    QTimeEdit* start_;
    QTimeEdit* end_;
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
    KaochangFormPresenter presenter_;
    QLineEdit* name_;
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
    void FillBoxes() override;

  private:
    void FillTeachers();

    JiankaoCishuFormPresenter presenter_;
    QComboBox* groups_;
    QListWidget* teachers_;
    QSpinBox* most_;
};

}  // namespace quorvan
