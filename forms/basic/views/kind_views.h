#pragma once
// The windows of the room-kind, room, head-teacher kind, title and research-group forms: names and one number
// over the list, bound to their presenters.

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

class CJiaoshiInfoView : public NamedFormView {
    Q_OBJECT

  public:
    explicit CJiaoshiInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnModify();
    void OnDelete();

  protected:
    void RowSelected(const QString& key) override;

  private:
    RoomKindFormPresenter presenter_;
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

// A named kind with an amount per period: head-teacher kinds and professional titles.
class CoefficientKindView : public NamedFormView {
    Q_OBJECT

  public:
    CoefficientKindView(CCourseDoc& doc, const CoefficientKindForm& form, QWidget* parent = nullptr);
    void OnAdd();
    void OnModify();
    void OnDelete();

  protected:
    void RowSelected(const QString& key) override;

  private:
    CoefficientKindFormPresenter presenter_;
    QLineEdit* amount_;
    double value_ = 0.0;
};

class BanzhurenTypeView : public CoefficientKindView {
    Q_OBJECT

  public:
    explicit BanzhurenTypeView(CCourseDoc& doc, QWidget* parent = nullptr)
        : CoefficientKindView(doc, BanzhurenTypeForm(), parent) {}
};

class zhicheng_info_view : public CoefficientKindView {
    Q_OBJECT

  public:
    explicit zhicheng_info_view(CCourseDoc& doc, QWidget* parent = nullptr)
        : CoefficientKindView(doc, ZhichengForm(), parent) {}
};

class CJiaoyanInfoView : public NamedFormView {
    Q_OBJECT

  public:
    explicit CJiaoyanInfoView(CCourseDoc& doc, QWidget* parent = nullptr);
    void OnAdd();
    void OnModify();
    void OnDelete();

  protected:
    void RowSelected(const QString& key) override;

  private:
    JiaoyanFormPresenter presenter_;
};

}  // namespace quorvan
