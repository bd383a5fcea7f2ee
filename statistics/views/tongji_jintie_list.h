#pragma once
// The report list of the statistics windows: the list font 宋体 16 pixels, rows drawn in a 20-pixel font,
// every row 30 pixels high whatever the font.

#include "controls/zov_list_ctrl.h"

namespace quorvan {

class tongji_jintie_list : public CZovListCtrl {
    Q_OBJECT

  public:
    explicit tongji_jintie_list(QWidget* parent = nullptr);

  protected:
    QFont RowFont() const override;
};

}  // namespace quorvan
