/*
 * Tests list row height, zebra colours and the list box margin as pure functions, then exercises
 * the list control and list box widgets. The widget cases cover row texts and keys across inserts,
 * deletes and bulk replacement, and row height following the font. They also cover selection
 * painting, header height scaling and the list box's horizontal extent. The ListWidgets fixture,
 * resetting the theme through ThemedTest, fills a list with three rows in two columns, each keyed
 * by its row number.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "controls/theme_paint.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls_test_util.h"

namespace quorvan {
namespace {

using testing::PixelAt;
using testing::ThemedTest;

// The padding is not fixed: a 12-pixel font gains 6 pixels and a 20-pixel font gains 10. Zebra
// colours alternate by row parity, 245 grey for even rows and 230 for odd ones.
TEST(ListRows, HeightFromTheFontAndZebraColours) {
    EXPECT_EQ(ListRowHeight(12), 18);
    EXPECT_EQ(ListRowHeight(20), 30);  // 20 + 2 * (1 + 4)
    EXPECT_EQ(ListRowColor(0), Rgb(245, 245, 245));
    EXPECT_EQ(ListRowColor(1), Rgb(230, 230, 230));
    EXPECT_EQ(ListRowColor(2), Rgb(245, 245, 245));
}

// The margin is 5 unless the bar is shown over at least two items, when the bar width 16 is added
// to give 21. A shown bar over one item still gives 5.
TEST(ListBoxMargin, IncludesTheVerticalBarOnlyWhenItShowsOverSeveralItems) {
    EXPECT_EQ(ListBoxMargin(0, false, 16), 5);
    EXPECT_EQ(ListBoxMargin(1, true, 16), 5);
    EXPECT_EQ(ListBoxMargin(2, false, 16), 5);
    EXPECT_EQ(ListBoxMargin(2, true, 16), 21);
}

class ListWidgets : public ThemedTest {
  protected:
    // A list of three rows and two columns, keys "001".."003".
    void Fill(CZovListCtrl& list) {
        list.InsertColumn(0, QStringLiteral("编号"), 60);
        list.InsertColumn(1, QStringLiteral("班级"), 120);
        const char16_t* names[] = {u"一年级1班", u"一年级2班", u"二年级1班"};
        for (int row = 0; row < 3; ++row) {
            // InsertItem returns the row it used, and the text and key calls address that row.
            // Keys run "001" to "003" through arg(row + 1).
            const int at = list.InsertItem(row, QStringLiteral("00%1").arg(row + 1));
            list.SetItemText(at, 1, QString::fromUtf16(names[row]));
            list.SetItemData(at, QStringLiteral("00%1").arg(row + 1));
        }
    }
};

TEST_F(ListWidgets, RowsHoldTextsAndKeys) {
    CZovListCtrl list;
    Fill(list);
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(list.GetItemText(1, 1), QStringLiteral("一年级2班"));
    EXPECT_EQ(list.GetItemData(2), QStringLiteral("003"));
    // The new column 1 starts empty in every row, and the old column 1 texts move to column 2.
    list.InsertColumn(1, QStringLiteral("年级"), 50);  // a column in the middle shifts the texts right
    EXPECT_EQ(list.GetItemText(1, 1), QString());
    EXPECT_EQ(list.GetItemText(1, 2), QStringLiteral("一年级2班"));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemData(0), QStringLiteral("002"));
    // Out-of-range rows fail softly: delete and set return false, and a read returns an empty
    // string.
    EXPECT_FALSE(list.DeleteItem(5));
    EXPECT_FALSE(list.SetItemText(7, 0, QStringLiteral("x")));
    EXPECT_EQ(list.GetItemText(7, 0), QString());
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);

    // All rows at once: the same texts and keys as one by one; cells beyond the columns are dropped.
    list.ReplaceAllItems(
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("x")},
         {QStringLiteral("d")}},
        {QStringLiteral("k1"), QStringLiteral("k2")});
    // The first row brings four cells for three columns, so "x" is dropped. The second row brings
    // one cell, so its other columns read empty. Keys pair with rows by position.
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 2), QStringLiteral("c"));
    EXPECT_EQ(list.GetItemText(0, 3), QString());
    EXPECT_EQ(list.GetItemText(1, 1), QString());
    EXPECT_EQ(list.GetItemData(1), QStringLiteral("k2"));
}

TEST_F(ListWidgets, RowHeightFollowsTheFont) {
    CZovListCtrl list;
    QFont font = list.font();
    font.setPixelSize(20);
    list.setFont(font);
    const QFontMetrics metrics(font);
    // RowHeight feeds the font's height plus leading to ListRowHeight. Once shown, the view's real
    // row rectangle has that same height.
    EXPECT_EQ(list.RowHeight(), ListRowHeight(metrics.height() + metrics.leading()));
    Fill(list);
    list.resize(300, 200);
    list.show();
    EXPECT_EQ(list.visualItemRect(list.topLevelItem(1)).height(), list.RowHeight());
}

TEST_F(ListWidgets, ClickSelectsARowAndPaintsItHighlighted) {
    CZovListCtrl list;
    Fill(list);
    list.resize(300, 200);
    list.show();
    const QRect second = list.visualItemRect(list.topLevelItem(1));
    // The click lands at the centre of the second row's rectangle, in viewport coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.CurrentRow(), 1);
    EXPECT_EQ(list.SelectedRows(), QList<int>{1});
    list.clearFocus();
    const QImage image = list.viewport()->grab().toImage();
    const QRect first = list.visualItemRect(list.topLevelItem(0));
    const QRect third = list.visualItemRect(list.topLevelItem(2));
    // Column edges carry grid lines: sample in the middle of the cells, away from the texts.
    EXPECT_EQ(PixelAt(image, 55, first.center().y()), Rgb(245, 245, 245));
    EXPECT_EQ(PixelAt(image, 55, third.center().y()), Rgb(245, 245, 245));
    // Rows 0 and 2 show the even zebra colour, while the selected row 1 shows the palette's
    // Highlight colour. After the selection is cleared, row 1 shows its odd zebra colour of 230.
    EXPECT_EQ(PixelAt(image, 55, second.center().y()), FromQColor(list.palette().color(QPalette::Highlight)));
    list.clearSelection();
    const QImage unselected = list.viewport()->grab().toImage();
    EXPECT_EQ(PixelAt(unselected, 55, second.center().y()), Rgb(230, 230, 230));
}

TEST_F(ListWidgets, HeaderHeightScalesByItsFactor) {
    CZovListCtrl list;
    Fill(list);
    // Doubling the factor doubles the header's size hint. Once shown, the viewport sits just below
    // the header and the frame.
    const int single = list.HeaderCtrl()->sizeHint().height();
    list.HeaderCtrl()->SetHeightFactor(2);
    EXPECT_EQ(list.HeaderCtrl()->sizeHint().height(), 2 * single);
    list.resize(300, 200);
    list.show();
    EXPECT_EQ(list.viewport()->y(), list.HeaderCtrl()->height() + list.frameWidth());
    EXPECT_EQ(list.HeaderCtrl()->height(), 2 * single);
}

// The extent is the text's advance plus 5. Adding a shorter text keeps the wider value. Calling
// UpdateHorizontalExtent with no argument recomputes from the remaining items, so it narrows after
// the long one is removed. ResetContent clears both the items and the extent.
TEST_F(ListWidgets, ListBoxExtentGrowsNeverNarrowsAndResetsToZero) {
    CZovListBox box;
    box.resize(100, 200);
    const QFontMetrics metrics(box.font());
    const QString longText = QStringLiteral("一个很长很长很长很长的项目名称");
    box.addItem(longText);
    box.UpdateHorizontalExtent(longText);
    const int wide = box.HorizontalExtent();
    EXPECT_EQ(wide, metrics.horizontalAdvance(longText) + 5);
    box.addItem(QStringLiteral("短"));
    box.UpdateHorizontalExtent(QStringLiteral("短"));
    EXPECT_EQ(box.HorizontalExtent(), wide);
    // takeItem gives up the item, so the test deletes it.
    delete box.takeItem(0);
    box.UpdateHorizontalExtent();
    EXPECT_EQ(box.HorizontalExtent(), metrics.horizontalAdvance(QStringLiteral("短")) + 5);
    box.ResetContent();
    EXPECT_EQ(box.HorizontalExtent(), 0);
    EXPECT_EQ(box.count(), 0);
}

}  // namespace
}  // namespace quorvan
