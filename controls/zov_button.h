#pragma once
// The push button of every dialog and form: painted from the button colours, fill style and face
// pictures of the appearance settings, with hover, pressed and disabled looks and optionally rounded
// corners. With the system look switched on it is a plain platform button.

#include <cstdint>
#include <vector>

#include "controls/hover_state_button.h"
#include "controls/theme_paint.h"

namespace quorvan {

class DibImage;
struct ThemeImages;

class CZovButton : public HoverStateButton {
    Q_OBJECT

  public:
    explicit CZovButton(QWidget* parent = nullptr);
    explicit CZovButton(const QString& text, QWidget* parent = nullptr);
    // With single line off the text may wrap within the button.
    void SetSingleLine(bool singleLine);
    bool SingleLine() const { return singleLine_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void UpdateRoundedRegion();

    bool singleLine_ = true;
};

// The look of one state: the text rectangle, the two fill colours and the face picture's state.
struct ButtonFace {
    QRect textRect;
    int32_t a = 0;
    int32_t b = 0;
};
// The disabled fill colour (243, 243, 243).
inline constexpr int32_t kDisabledFill = Rgb(243, 243, 243);
// States: a stored 3 becomes 0; a disabled window is 3.
int EffectiveButtonState(int state, bool enabled);
ButtonFace ButtonFaceFor(int state, const QRect& item, int32_t c1, int32_t c2);
// The face picture of a state (normal, hover, pressed, disabled).
const DibImage& ButtonPicture(int state, const ThemeImages& images);

// The fill of a style: 1 glass and 2 tube are two vertical bands; 3 and any other value the pyramid,
// four triangles with two corners in a and the centre in b.
struct ButtonFill {
    std::vector<GradientBand> bands;
    std::vector<GradientTriangle> triangles;
};
ButtonFill ButtonFillFor(int fillMode, const QRect& item, int32_t a, int32_t b);

// The corner ellipse of the rounded region: max(1, trunc(w * 0.05)) by max(1, trunc(h * 0.05)).
QSize RoundedCornerEllipse(const QSize& client);

}  // namespace quorvan
