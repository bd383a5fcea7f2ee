#pragma once
// A link label: its text is the link, drawn on a small olive gradient with a hover look, and a click opens
// it through the current Opener (web and mail links only).

#include <QFont>
#include <QWidget>
#include <cstdint>

namespace quorvan {

struct LinkColors {
    int32_t upper = 0;
    int32_t lower = 0;
    int32_t light = 0;
    int32_t text = 0;

    bool operator==(const LinkColors&) const = default;
};
LinkColors LinkColorsFor(bool hovering);

class CZovLinkCtrl : public QWidget {
    Q_OBJECT

  public:
    explicit CZovLinkCtrl(QWidget* parent = nullptr);
    CZovLinkCtrl(const QString& target, QWidget* parent = nullptr);

    void SetTarget(const QString& target);
    const QString& Target() const { return target_; }
    bool IsHovering() const { return hovering_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void SetHovering(bool hovering);

    QString target_;
    QFont font_;
    bool hovering_ = false;
};

}  // namespace quorvan
