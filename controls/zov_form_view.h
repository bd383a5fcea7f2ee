#pragma once
// Base of every data form shown in a tabbed child window. Paints the form background from the appearance
// settings (the form picture or the two-band gradient of the form colours; the platform's background
// with the system look) and owns one in-house tooltip window: every event of the form and of its child
// widgets is relayed to it, so a form only registers its controls with a text, usually in its set-up:
//     toolTipCtrl().AddTool(button, QStringLiteral("..."), 0, -1);
// Adds no data handling: forms read and edit the document themselves.

#include <QWidget>

#include "controls/zov_tool_tip_ctrl.h"

namespace quorvan {

class CZovFormView : public QWidget {
    Q_OBJECT

  public:
    explicit CZovFormView(QWidget* parent = nullptr);
    ~CZovFormView() override;

    CZovToolTipCtrl& toolTipCtrl() { return toolTip_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Relays the events of this form and its descendants to the tooltip.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    CZovToolTipCtrl toolTip_;
};

}  // namespace quorvan
