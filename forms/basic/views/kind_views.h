#pragma once
// The windows of the room-kind, room, head-teacher kind and research-group forms: names and one number
// over the list, bound to their presenters.

#include "forms/basic/presenters/banzhuren_type_form.h"
#include "forms/basic/presenters/jiaoyan_form.h"
#include "forms/basic/presenters/room_form.h"
#include "forms/basic/presenters/room_kind_form.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

// The full-name and short-name boxes every one of these forms starts with.
class NamedFormView : public BasicFormView {
    Q_OBJECT

  public:
    NamedFormView(CCourseDoc& doc, BasicFormPresenter& presenter, QWidget* parent);

  protected:
    // Copies the row's name columns (1 and 2) into the boxes.
    void RowSelected(const QString& key) override;
    // Empties the name boxes and puts the focus into the full name, after an add.
    void ClearNames();
    QString FullName() const;
    QString ShortName() const;
    const FormRow* SelectedRow(const QString& key) const;

    QLineEdit* fullName_;
    QLineEdit* shortName_;

  private:
    BasicFormPresenter& named_;
};

// A named form with the "增加", "修改" and "删除" buttons over its own presenter; the form puts the buttons
// where its controls want them and supplies adding and modifying.
template <class Presenter>
class NamedEditView : public NamedFormView {
  public:
    NamedEditView(CCourseDoc& doc, QWidget* parent)
        : NamedFormView(doc, presenter_, parent), presenter_(doc, TheFormPrompt()) {}

    virtual void OnAdd() = 0;
    virtual void OnModify() = 0;
    void OnDelete() { presenter_.Delete(SelectedKeys()); }

  protected:
    void AddEditButtons() {
        AddButton(1009, QStringLiteral("增加"), &NamedEditView::OnAdd);
        AddButton(1010, QStringLiteral("修改"), &NamedEditView::OnModify);
        AddButton(1011, QStringLiteral("删除"), &NamedEditView::OnDelete);
    }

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
    QLineEdit* count_;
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
    RoomFormPresenter presenter_;
    QLineEdit* capacity_;
    int value_ = 0;
};

class BanzhurenTypeView : public NamedEditView<BanzhurenTypeFormPresenter> {
    Q_OBJECT

  public:
    explicit BanzhurenTypeView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd() override;
    void OnModify() override;

  protected:
    void RowSelected(const QString& key) override;

  private:
    QLineEdit* amount_;
    double value_ = 0.0;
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
