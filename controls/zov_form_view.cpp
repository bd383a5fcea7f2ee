#include "controls/zov_form_view.h"

#include <QApplication>
#include <QPainter>

#include "controls/theme_images.h"
#include "controls/zov_dialog.h"
#include "model/appearance_settings.h"

namespace quorvan {

CZovFormView::CZovFormView(QWidget* parent) : QWidget(parent), toolTip_(this) {
    // With the system look the platform's window colour shows; the themed paint covers it otherwise.
    setAutoFillBackground(true);
}

CZovFormView::~CZovFormView() { StopEventRelay(); }

bool CZovFormView::event(QEvent* event) {
    // Events of every widget pass the application's filter while the form shows; those of this form and
    // its descendants are relayed to the tooltip.
    if (event->type() == QEvent::Show && !relaying_) {
        qApp->installEventFilter(this);
        relaying_ = true;
    } else if (event->type() == QEvent::Hide) {
        StopEventRelay();
    }
    return QWidget::event(event);
}

void CZovFormView::StopEventRelay() {
    if (!relaying_) return;
    qApp->removeEventFilter(this);
    relaying_ = false;
}

void CZovFormView::paintEvent(QPaintEvent* event) {
    const ThemeSettings& theme = GlobalThemeSettings();
    if (theme.is_xitong != 0) {
        QWidget::paintEvent(event);
        return;
    }
    // The widget is painted off-screen by the backing store: white first, then the background.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintThemedClient(painter, rect(), GlobalThemeImages().formBackground, theme.form.color1,
                      theme.form.color2);
}

bool CZovFormView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
            if (watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (widget == this || isAncestorOf(widget)) toolTip_.RelayEvent(watched, event);
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace quorvan
