#include "statistics/views/tongji_jintie_list.h"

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

}  // namespace quorvan
