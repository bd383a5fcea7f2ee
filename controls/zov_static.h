#pragma once
// Labels drawn over the themed backgrounds: CZovStatic is a transparent one-line text in the theme's text
// colour (or a colour of the host's), CZovColorStatic a swatch showing a horizontal gradient between two
// colours (the appearance dialogs preview colours with it); an owner-drawn swatch shows the same gradient
// the other way round, from the end colour to the start colour.

#include <QLabel>
#include <QWidget>
#include <cstdint>

namespace quorvan {

class CZovStatic : public QLabel {
    Q_OBJECT

  public:
    explicit CZovStatic(QWidget* parent = nullptr);
    explicit CZovStatic(const QString& text, QWidget* parent = nullptr);

    // Replaces the text; the background under the old text is repainted.
    void SetText(const QString& text);
    // With the custom colour on, the text uses it instead of the theme's text colour. The custom colour
    // starts as the theme's first text-record colour when the label is made.
    void SetCustomColor(bool use, int32_t color);
    void SetUseCustomColor(bool use);
    bool UsesCustomColor() const { return useCustomColor_; }
    int32_t CustomColor() const { return customColor_; }
    // The colour the text is painted in now.
    int32_t TextColor() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool useCustomColor_ = false;
    int32_t customColor_ = 0;
};

class CZovColorStatic : public QWidget {
    Q_OBJECT

  public:
    explicit CZovColorStatic(QWidget* parent = nullptr);

    void SetColors(int32_t start, int32_t end);
    void SetStartColor(int32_t color);
    void SetEndColor(int32_t color);
    int32_t StartColor() const { return start_; }
    int32_t EndColor() const { return end_; }
    // Owner-drawn swatches paint the gradient with start and end exchanged.
    void SetOwnerDrawn(bool on);
    bool OwnerDrawn() const { return ownerDrawn_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int32_t start_ = 0;
    int32_t end_ = 0;
    bool ownerDrawn_ = false;
};

}  // namespace quorvan
