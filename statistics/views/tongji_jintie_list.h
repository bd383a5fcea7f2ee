#pragma once
// The report list of the statistics windows: the list font 宋体 16 pixels, rows drawn in a 20-pixel font,
// every row 30 pixels high whatever the font.

#include "controls/zov_list_ctrl.h"

namespace quorvan {

class tongji_jintie_list : public CZovListCtrl {
    Q_OBJECT

  public:
    explicit tongji_jintie_list(QWidget* parent = nullptr);

    // The width of a column whose rows show the text whole: its width in the rows' font and the five
    // pixels the list keeps on either side of a cell's text.
    int ColumnWidthFor(const QString& text) const;

  protected:
    QFont RowFont() const override;
};

}  // namespace quorvan
