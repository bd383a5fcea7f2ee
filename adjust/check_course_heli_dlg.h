#pragma once
// The modeless dialog "不合理的课": runs the soundness check on "检 测" and lists the findings; a
// selected or double-clicked row hands its finding to the adjustment view.

#include <QFrame>

#include "adjust/presenters/soundness.h"
#include "controls/zov_button.h"
#include "controls/zov_dialog.h"
#include "controls/zov_list_ctrl.h"

namespace quorvan {

class CCourseDoc;

class check_course_heli_dlg : public CZovDialog {
    Q_OBJECT

  public:
    explicit check_course_heli_dlg(const CCourseDoc& doc, QWidget* parent = nullptr);

    // Button "检 测": the check into the result set, then the list.
    void OnCheck();
    void FillResultList();
    const BuheliCourseSet& Results() const { return results_; }
    CZovListCtrl* ResultList() const { return list_; }
    CZovButton* CheckButton() const { return check_; }

  Q_SIGNALS:
    // 8084: a row double-clicked; 8085: a row selected.
    void HeliGoto(const quorvan::jgbuheli_course& finding);
    void HeliSelect(const quorvan::jgbuheli_course& finding);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

  private:
    const CCourseDoc& doc_;
    BuheliCourseSet results_;
    CZovButton* check_ = nullptr;
    QFrame* line_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
