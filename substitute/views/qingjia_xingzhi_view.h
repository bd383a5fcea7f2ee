#pragma once
// The leave-type form "请假性质" and the leave-type selection dialog "选择请假性质".

#include <QTreeWidget>

#include "controls/zov_dialog.h"
#include "forms/basic/views/kind_views.h"
#include "substitute/presenters/qingjia_xingzhi_form.h"

namespace quorvan {

class CQingjiaXingzhiInfoView : public CoefficientKindView<QingjiaXingzhiFormPresenter> {
    Q_OBJECT

  public:
    explicit CQingjiaXingzhiInfoView(CCourseDoc& doc, QWidget* parent = nullptr)
        : CoefficientKindView(doc, parent) {}
};

// Ticks any number of leave types; the set holds the ticked ones before and after OK.
class CSelectQingjiaXingzhiDlg : public CZovDialog {
    Q_OBJECT

  public:
    CSelectQingjiaXingzhiDlg(const CCourseDoc& doc, const QingjiaXingzhiSet& ticked,
                             QWidget* parent = nullptr);

    const QingjiaXingzhiSet& Ticked() const { return ticked_; }
    QTreeWidget* List() const { return list_; }
    void OnSelectOK();

  private:
    const CCourseDoc& doc_;
    QingjiaXingzhiSet ticked_;
    QTreeWidget* list_ = nullptr;
};

}  // namespace quorvan
