#pragma once
// A panel of the adjustment view that sits folded to a strip and unfolds while the pointer is over
// it: it grows by a step per tick up to its full size, watches the pointer every 100 ms, and folds
// step by step once the pointer has left (or on Esc, which never closes it).

#include <QTimer>

#include "controls/zov_dialog.h"

namespace quorvan {

class FoldingPanel : public CZovDialog {
    Q_OBJECT

  public:
    FoldingPanel(QSize full, QSize folded, QSize step, QWidget* parent = nullptr);

    QSize FullSize() const { return full_; }
    QSize FoldedSize() const { return folded_; }
    bool IsOpen() const { return open_; }
    // Starts unfolding (the pointer entered); starts folding.
    void Unfold();
    void Fold();
    bool IsUnfolding() const { return unfoldTimer_.isActive(); }
    bool IsFolding() const { return foldTimer_.isActive(); }
    // Puts the folded strip at `anchor` (the parent's coordinates). The panel unfolds to the right and
    // down from there, moving left as far as it must so that it ends by `rightLimit`, and comes back as
    // it folds.
    void Place(QPoint anchor, int rightLimit);
    // Where it stands unfolded, and folded, in the parent's coordinates.
    QRect UnfoldedGeometry() const { return GeometryAt(full_); }
    QRect FoldedGeometry() const { return GeometryAt(folded_); }

  Q_SIGNALS:
    // It starts unfolding: it is about to stand at UnfoldedGeometry.
    void Unfolding();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;
    // Whether the pointer is inside the panel (the screen's cursor; tests replace it).
    virtual bool PointerInside() const;
    // For a panel that measures its controls once they exist.
    void SetFullSize(QSize full) { full_ = full; }

  private:
    // Where it stands at that size.
    QRect GeometryAt(QSize size) const;
    void UnfoldStep();
    void FoldStep();
    void Watch();

    QSize full_;
    QSize folded_;
    QSize step_;
    bool open_ = false;
    bool placed_ = false;
    QPoint anchor_;
    int rightLimit_ = 0;
    QTimer unfoldTimer_;
    QTimer foldTimer_;
    QTimer watchTimer_;
};

}  // namespace quorvan
