#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "controls/theme_images.h"
#include "controls/theme_paint.h"
#include "controls/zov_dialog.h"
#include "controls/zov_form_view.h"
#include "controls/zov_static.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;

class Bases : public testing::ThemedTest {};

TEST_F(Bases, DialogPaintsTheGradientAndFollowsASettingChangeAtTheNextPaint) {
    ThemeSettings& theme = GlobalThemeSettings();
    theme.dialog.color1 = Rgb(100, 50, 0);
    theme.dialog.color2 = Rgb(0, 0, 200);
    CZovDialog dialog;
    dialog.resize(60, 90);
    QImage image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 0), Rgb(160, 80, 0));
    EXPECT_EQ(PixelAt(image, 10, 30), Rgb(100, 50, 0));

    theme.is_xitong = 1;
    image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 30), FromQColor(dialog.palette().color(QPalette::Window)));
    theme.is_xitong = 0;
    image = dialog.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 30), Rgb(100, 50, 0));
}

TEST_F(Bases, LoadedPictureReplacesTheGradientStretched) {
    DibInfoHeader header;
    header.width = 2;
    header.height = 1;
    header.bitCount = 32;
    const char bits[8] = {0, static_cast<char>(255), 0, 0, 0, 0, static_cast<char>(255), 0};  // green, red
    ASSERT_TRUE(GlobalThemeImages().formBackground.SetFromBits(header, bits));
    CZovFormView form;
    form.resize(100, 50);
    const QImage image = form.grab().toImage();
    EXPECT_EQ(PixelAt(image, 10, 45), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(image, 90, 5), Rgb(255, 0, 0));
    // A configured picture that did not load falls back to the gradient.
    GlobalThemeImages().formBackground.Reset();
    GlobalThemeSettings().form.imagePath = QStringLiteral("/nonexistent/bk.bmp");
    EXPECT_EQ(PixelAt(form.grab().toImage(), 10, 0), Lighten(GlobalThemeSettings().form.color1, 0.6));
}

TEST_F(Bases, ChangedStaticTextLeavesNoRemainsOfTheOldText) {
    CZovDialog dialog;
    dialog.resize(300, 60);
    const QImage empty = dialog.grab().toImage();
    auto* label = new CZovStatic(QStringLiteral("一段很长的说明文字一段很长的说明文字"), &dialog);
    label->setGeometry(0, 20, 300, 24);
    const QImage before = dialog.grab().toImage();
    label->SetText(QStringLiteral("短"));
    const QImage after = dialog.grab().toImage();
    int before_changed = 0;
    int remains = 0;
    for (int x = 60; x < 300; ++x) {
        for (int y = 20; y < 44; ++y) {
            if (before.pixel(x, y) != empty.pixel(x, y)) ++before_changed;
            if (after.pixel(x, y) != empty.pixel(x, y)) ++remains;
        }
    }
    EXPECT_GT(before_changed, 0);  // the long text was there
    EXPECT_EQ(remains, 0);
}

// A form like the class-hours form: a row of controls on a layout area 1500 px wide, its last control
// a box stretched to the right edge.
struct WideForm {
    WideForm() {
        form.setMinimumSize(1500, 350);
        auto* rows = new QVBoxLayout(&form);
        auto* row = new QHBoxLayout;
        rows->addLayout(row);
        first = new QLineEdit(&form);
        row->addWidget(first);
        last = new QLineEdit(&form);
        row->addWidget(last, 1);
        rows->addStretch(1);
    }
    int RightEdge() const { return last->mapTo(&form, QPoint(last->width(), 0)).x(); }
    int BottomEdge() const { return last->mapTo(&form, QPoint(0, last->height())).y(); }

    CZovFormView form;
    QLineEdit* first = nullptr;
    QLineEdit* last = nullptr;
};

TEST_F(Bases, FormSmallerThanItsLayoutAreaScrollsToEveryControl) {
    QWidget window;  // the child frame: the form follows its size
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    WideForm wide;
    frame->addWidget(&wide.form);
    window.resize(1366, 768);
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(wide.form.size(), QSize(1366, 768));
    QScrollBar* bar = wide.form.HorizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(wide.form.VerticalScrollBar()->isVisible());
    EXPECT_EQ(wide.form.LayoutArea(), QSize(1500, 768 - bar->height()));
    EXPECT_GT(wide.RightEdge(), 1366);  // cut off before scrolling
    bar->setValue(bar->maximum());
    EXPECT_LE(wide.RightEdge(), 1366);
    EXPECT_GT(wide.RightEdge(), 1366 - 20);
    bar->setValue(0);
    EXPECT_GT(wide.RightEdge(), 1366);

    // Larger than its area again: no bars, the controls reach the view's edge.
    window.resize(1700, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(wide.form.ScrollPosition(), QPoint(0, 0));
    EXPECT_GT(wide.RightEdge(), 1700 - 20);
    EXPECT_LE(wide.RightEdge(), 1700);

    // Lower than its area: the vertical bar appears and takes its width from the visible part.
    window.resize(1366, 300);
    QCoreApplication::processEvents();
    QScrollBar* down = wide.form.VerticalScrollBar();
    ASSERT_TRUE(down->isVisible());
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    down->setValue(down->maximum());
    EXPECT_LE(wide.RightEdge(), 1366 - down->width());
    EXPECT_EQ(wide.form.ScrollPosition(), QPoint(bar->maximum(), down->maximum()));
    EXPECT_EQ(down->maximum(), 350 - (300 - bar->height()));
}

// A narrow form whose help line wraps over several lines: the layout area takes the height the wrapped
// line needs, so the box below it keeps its least height and the form scrolls down to it.
TEST_F(Bases, NarrowFormMakesRoomForItsWrappedLinesAndScrollsDownInstead) {
    QWidget window;
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    CZovFormView form;
    auto* rows = new QVBoxLayout(&form);
    auto* help =
        new CZovStatic(QStringLiteral("如果选中科目后，班级列表里面没有想要的班级出现，可能是这个班的这个"
                                      "科目已经被其它课设置了，如一般课或者合班课等请去删除后再来操作。"),
                       &form);
    help->setWordWrap(true);
    rows->addWidget(help);
    auto* box = new QLineEdit(&form);
    box->setMinimumHeight(150);
    rows->addWidget(box);
    frame->addWidget(&form);
    window.resize(200, 180);
    window.show();
    QCoreApplication::processEvents();

    ASSERT_GE(help->heightForWidth(help->width()), 3 * help->fontMetrics().lineSpacing());
    EXPECT_GE(help->height(), help->heightForWidth(help->width()));
    EXPECT_GE(box->height(), 150);
    EXPECT_GE(box->mapTo(&form, QPoint(0, 0)).y(), help->mapTo(&form, QPoint(0, help->height())).y());
    ASSERT_TRUE(form.VerticalScrollBar()->isVisible());
    EXPECT_FALSE(form.HorizontalScrollBar()->isVisible());
    form.EnsureVisible(box);
    EXPECT_LE(box->mapTo(&form, QPoint(0, box->height())).y(), form.VerticalScrollBar()->height());
}

TEST_F(Bases, TabbingToAHiddenControlScrollsItIntoView) {
    QWidget window;
    auto* frame = new QVBoxLayout(&window);
    WideForm wide;
    frame->addWidget(&wide.form);
    frame->setContentsMargins(0, 0, 0, 0);
    window.resize(800, 400);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(wide.form.HorizontalScrollBar()->isVisible());
    window.activateWindow();
    wide.first->setFocus();
    QTest::keyClick(wide.first, Qt::Key_Tab);
    ASSERT_TRUE(wide.last->hasFocus());
    // Wider than the view: its left edge comes to the view's left edge.
    EXPECT_GT(wide.form.ScrollPosition().x(), 0);
    EXPECT_EQ(wide.last->mapTo(&wide.form, QPoint(0, 0)).x(), 0);
    EXPECT_LE(wide.BottomEdge(), 400);
    QTest::keyClick(wide.last, Qt::Key_Backtab);
    ASSERT_TRUE(wide.first->hasFocus());
    EXPECT_EQ(wide.form.ScrollPosition().x(),
              wide.first->mapTo(wide.first->parentWidget(), QPoint(0, 0)).x());
}

}  // namespace
}  // namespace quorvan
