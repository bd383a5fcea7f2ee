#pragma once
// Base of every data form shown in a tabbed child window. Paints the form background from the appearance
// settings (the form picture or the two-band gradient of the form colours; the platform's background
// with the system look) and owns one in-house tooltip window: while the form is shown every event of the
// form and of its child widgets is relayed to it, so a form only registers its controls with a text,
// usually in its set-up:
//     toolTipCtrl().AddTool(button, QStringLiteral("..."), 0, -1);
// The relay is an application-wide event filter: it is installed when the form is shown, so a subclass's
// eventFilter never runs before the subclass is complete, and removed when it is hidden or destroyed.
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
    // Installs the relay on show and removes it on hide.
    bool event(QEvent* event) override;
    // Removes the relay. A subclass whose eventFilter uses its own members calls it in its destructor,
    // before those members go.
    void StopEventRelay();

  private:
    CZovToolTipCtrl toolTip_;
    bool relaying_ = false;
};

}  // namespace quorvan
