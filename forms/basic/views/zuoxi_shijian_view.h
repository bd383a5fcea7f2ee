#pragma once
// The daily schedule form's window ("作息时间"): part of day, item name and times, the effective date,
// page set-up and printing, insert (in front of the selected item when ticked), modify, delete, the
// shift of a part of the day, the list of its items, and the preview of the printed sheet beside it.

#include <QScrollArea>

#include "controls/zov_form_view.h"
#include "forms/basic/presenters/zuoxi_form.h"
#include "forms/basic/views/zuoxi_sheet.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QDateTimeEdit;

namespace quorvan {

class CCourseDoc;
class CZovCheckBox;
class CZovListCtrl;
class Prompt;

// The preview: the sheet drawn at scale 1 on a page-sized canvas that scrolls.
class CZuoxishijianYuelanView : public QScrollArea {
    Q_OBJECT

  public:
    explicit CZuoxishijianYuelanView(QWidget* parent = nullptr);
    void SetSheet(const ZuoxiShijianSheet* sheet);
    void SetExtent(const QSize& extent);
    void Repaint();

  private:
    QWidget* canvas_ = nullptr;
};

class CZuoxiShijianView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CZuoxiShijianView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    ~CZuoxiShijianView() override;

    void InitialUpdate();
    const ZuoxiShijianSheet& Sheet() const { return sheet_; }
    CZuoxishijianYuelanView* Preview() const { return preview_; }

    void OnInsert();
    void OnModify();
    void OnDelete();
    void OnShift(bool later);
    void OnPageSetup();
    void OnPrint();
    void OnEffectiveDate(const QDate& date);

  private:
    void OnHint(int hint);
    void FillList();
    void RowSelected();
    int Half() const;
    QString SelectedKey() const;
    static OleDate PickerTime(const QDateTimeEdit* picker);
    QSize PageExtent(bool padded) const;

    CCourseDoc& doc_;
    Prompt& prompt_;
    ZuoxiForm form_;
    ZuoxiShijianSheet sheet_;
    PageSetup page_;
    int observer_ = 0;
    QComboBox* halves_ = nullptr;
    QLineEdit* name_ = nullptr;
    QDateTimeEdit* start_ = nullptr;
    QDateTimeEdit* end_ = nullptr;
    QDateEdit* effective_ = nullptr;
    CZovCheckBox* before_ = nullptr;
    QLineEdit* shift_ = nullptr;
    CZovListCtrl* list_ = nullptr;
    CZuoxishijianYuelanView* preview_ = nullptr;
    int shiftValue_ = 0;
};

}  // namespace quorvan
