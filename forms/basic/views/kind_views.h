#pragma once
// The windows of the room-kind, room, head-teacher kind, title and research-group forms: names and one number
// over the list, bound to their presenters.

#include <QLineEdit>

#include "controls/zov_list_ctrl.h"
#include "forms/basic/presenters/coefficient_kind_form.h"
#include "forms/basic/presenters/jiaoyan_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/room_kind_form.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

// The full-name and short-name boxes every one of these forms starts with.
class NamedFormView : public BasicFormView {
    Q_OBJECT

  public:
    NamedFormView(CCourseDoc& doc, QWidget* parent);

  protected:
    // Copies the row's name columns (1 and 2) into the boxes.
    void RowSelected(const QString& key) override;
    // Empties the name boxes and puts the focus into the full name, after an add.
    void ClearNames();
    QString FullName() const;
    QString ShortName() const;
    const FormRow* SelectedRow(const QString& key);

    QLineEdit* fullName_ = nullptr;
    QLineEdit* shortName_ = nullptr;
};

// A named form with the "增加", "修改" and "删除" buttons over its own presenter; the form puts the buttons
// where its controls want them and supplies adding and modifying.
template <class Presenter>
class NamedEditView : public NamedFormView {
  public:
    NamedEditView(CCourseDoc& doc, QWidget* parent)
        : NamedFormView(doc, parent), presenter_(doc, TheFormPrompt()) {}

    virtual void OnAdd() = 0;
    virtual void OnModify() = 0;
    void OnDelete() { presenter_.Delete(SelectedKeys()); }

  protected:
    void AddEditButtons() {
        AddButton(1009, QStringLiteral("增加"), &NamedEditView::OnAdd);
        AddButton(1010, QStringLiteral("修改"), &NamedEditView::OnModify);
        AddButton(1011, QStringLiteral("删除"), &NamedEditView::OnDelete);
    }
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    Presenter presenter_;
};

class CJiaoshiInfoView : public NamedEditView<RoomKindFormPresenter> {
    Q_OBJECT

  public:
    explicit CJiaoshiInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd() override;
    void OnModify() override;

  protected:
    void RowSelected(const QString& key) override;

  private:
    QLineEdit* count_ = nullptr;
    int rooms_ = 0;
};

class CJiaoshiBanjiInfoView : public NamedFormView {
    Q_OBJECT

  public:
    explicit CJiaoshiBanjiInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnModify();
    void OnExport();
    void OnImportModify();

  protected:
    void RowSelected(const QString& key) override;

  private:
    BasicFormPresenter& FormPresenter() override { return presenter_; }
    RoomFormPresenter presenter_;
    QLineEdit* capacity_ = nullptr;
    int value_ = 0;
};

// A named kind with an amount per period: head-teacher kinds and professional titles.
template <class Presenter>
class CoefficientKindView : public NamedEditView<Presenter> {
  public:
    CoefficientKindView(CCourseDoc& doc, QWidget* parent) : NamedEditView<Presenter>(doc, parent) {
        this->AddLabel(1006, QStringLiteral("每节课"), 0, 4);
        amount_ = this->AddEdit(1004, 0, 5);
        this->AddLabel(1007, QStringLiteral("元"), 0, 6);
        this->AddEditButtons();
        this->List()->setSelectionMode(QAbstractItemView::SingleSelection);
        this->SetMinimumFormSize(600, 350);
    }

    // An amount that is no number is told ("请输入一个数字。") and nothing is stored.
    void OnAdd() override {
        if (!ReadDoubleBox(amount_->text(), value_, this->GetPrompt())) return;
        if (this->presenter_.Add(this->FullName(), this->ShortName(), value_)) this->ClearNames();
    }
    void OnModify() override {
        if (!ReadDoubleBox(amount_->text(), value_, this->GetPrompt())) return;
        this->presenter_.Modify(this->SelectedKeys(), this->FullName(), this->ShortName(), value_);
    }

  protected:
    void RowSelected(const QString& key) override {
        NamedFormView::RowSelected(key);
        value_ = this->presenter_.AmountOf(key);  // the stored amount, not the row's rounded text
        amount_->setText(QString::number(value_, 'g', 15));
    }

  private:
    QLineEdit* amount_ = nullptr;
    double value_ = 0.0;
};

class BanzhurenTypeView : public CoefficientKindView<BanzhurenTypeFormPresenter> {
    Q_OBJECT

  public:
    explicit BanzhurenTypeView(CCourseDoc& doc, QWidget* parent = nullptr)
        : CoefficientKindView(doc, parent) {}
};

class zhicheng_info_view : public CoefficientKindView<ZhichengFormPresenter> {
    Q_OBJECT

  public:
    explicit zhicheng_info_view(CCourseDoc& doc, QWidget* parent = nullptr)
        : CoefficientKindView(doc, parent) {}
};

class CJiaoyanInfoView : public NamedEditView<JiaoyanFormPresenter> {
    Q_OBJECT

  public:
    explicit CJiaoyanInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd() override;
    void OnModify() override;

  protected:
    void RowSelected(const QString& key) override;
};

}  // namespace quorvan
