/*
 * Gives the allowance counts list a 16-pixel font with 30-pixel rows, and a 20-pixel row font used
 * to size its columns.
 */
#include "statistics/views/tongji_jintie_list.h"

#include <QFontMetrics>

namespace quorvan {

namespace {

QFont StatisticsListFont(int pixels) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

tongji_jintie_list::tongji_jintie_list(QWidget* parent) : CZovListCtrl(parent) {
    setFont(StatisticsListFont(16));
    SetFixedRowHeight(30);
}

QFont tongji_jintie_list::RowFont() const { return StatisticsListFont(20); }

int tongji_jintie_list::ColumnWidthFor(const QString& text) const {
    // Measures with the row font and adds 5 pixels on each side, so a text 120 pixels wide needs
    // 130.
    return QFontMetrics(RowFont()).horizontalAdvance(text) + 2 * 5;
}

}  // namespace quorvan
