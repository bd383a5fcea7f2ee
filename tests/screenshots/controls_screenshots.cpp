// Not a check: paints a form made of every control into <build>/screenshots/controls.png (and the same
// form in the system look into controls-system.png) for review by eye.

#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "controls/theme_paint.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_dialog.h"
#include "controls/zov_fonts.h"
#include "controls/zov_form_view.h"
#include "controls/zov_group_box.h"
#include "controls/zov_link_ctrl.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_ribbon_bar.h"
#include "controls/zov_scroll_wnd.h"
#include "controls/zov_shell_button.h"
#include "controls/zov_spin_ctrl.h"
#include "controls/zov_static.h"
#include "controls/zov_tool_tip_ctrl.h"
#include "controls/zov_tree_ctrl.h"
#include "quorvan_test_paths.h"
#include "tests/controls/controls_test_util.h"

namespace quorvan {
namespace {

// A small timetable-like grid drawn on the scrolling base.
class SampleGrid : public ZovScrollWnd {
  public:
    // The scroll size of 600 by 400 equals what Draw paints: 6 columns of 100 pixels and 10 rows
    // of 40 pixels.
    SampleGrid() { SetScrollSizes(600, 400); }

  protected:
    // Each cell is placed at (col * 100, row * 40). For example, row 2, column 3 starts at (300,
    // 80).
    void Draw(QPainter& painter) override {
        painter.setFont(SongFont(10));
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 6; ++col) {
                const QRect cell(col * 100, row * 40, 100, 40);
                // The fill is inset by one pixel on every side so the gray outline drawn next
                // stays visible. (row + col) % 2 alternates the two colors in a checkerboard: row
                // 0, column 1 gives 1, so it gets 0xF0E0D0, while row 0, column 0 gets 0xFFF8F0.
                painter.fillRect(cell.adjusted(1, 1, -1, -1),
                                 ToQColor((row + col) % 2 ? 0xF0E0D0 : 0xFFF8F0));
                painter.setPen(Qt::gray);
                painter.drawRect(cell);
                painter.setPen(Qt::black);
                // The labels use row + 1 and col + 1, so the numbering shown starts at 1 while the
                // loops count from 0.
                painter.drawText(cell, Qt::AlignCenter,
                                 QStringLiteral("第%1节 星期%2").arg(row + 1).arg(col + 1));
            }
        }
    }
};

// Only commandId, text and description are set here; every other field keeps its RibbonButton
// default. MakeRibbon changes large and icon only for the small buttons.
RibbonButton Entry(int id, const QString& text, const QString& description = QString()) {
    RibbonButton button;
    button.commandId = id;
    button.text = text;
    button.description = description;
    return button;
}

// The ribbon is created on the heap with no parent, and the caller takes it over; MakeForm puts it
// into a layout. Only the first category gets panels and buttons, and the other three are left
// empty.
CZovRibbonBar* MakeRibbon() {
    auto* ribbon = new CZovRibbonBar;
    ribbon->SetApplicationButton(QStringLiteral("文件"), QIcon(), QStringLiteral("F"));
    ribbon->AddMainButton(Entry(33890, QStringLiteral("新建课程表(&N)")));
    const int basic = ribbon->AddCategory(QStringLiteral("基本信息管理"));
    ribbon->AddCategory(QStringLiteral("选课/课业分配"));
    ribbon->AddCategory(QStringLiteral("约束限制设置"));
    ribbon->AddCategory(QStringLiteral("其它"));
    // AddPanel returns an index that each following AddButton needs together with the category
    // index. The variable panel is reused for each new panel, so buttons always go into the panel
    // added last.
    int panel = ribbon->AddPanel(basic, QStringLiteral("上课时段"));
    ribbon->AddButton(basic, panel, Entry(32782, QStringLiteral("学期/星期/课节")));
    panel = ribbon->AddPanel(basic, QStringLiteral("科目"));
    ribbon->AddButton(basic, panel, Entry(32771, QStringLiteral("科目信息")));
    panel = ribbon->AddPanel(basic, QStringLiteral("班级相关"));
    ribbon->AddButton(basic, panel, Entry(32774, QStringLiteral("年级信息")));
    ribbon->AddButton(basic, panel, Entry(32777, QStringLiteral("班级信息")));
    panel = ribbon->AddPanel(basic, QStringLiteral("教师相关"));
    // Both teacher buttons are built from this one RibbonButton. Before the second AddButton only
    // commandId and text change, so it keeps large set to false and the same icon.
    RibbonButton small = Entry(32781, QStringLiteral("教研组信息"));
    small.large = false;
    // The small buttons get a solid 16x16 colored pixmap as their icon.
    QPixmap icon(16, 16);
    icon.fill(QColor(70, 130, 200));
    small.icon = QIcon(icon);
    ribbon->AddButton(basic, panel, small);
    small.commandId = 32780;
    small.text = QStringLiteral("教师信息");
    ribbon->AddButton(basic, panel, small);
    return ribbon;
}

// The form with every control, inside a window topped by the ribbon.
QWidget* MakeForm() {
    // The margins and spacing are zero, so the ribbon sits flush on top. The form is added with
    // stretch factor 1, so all extra height goes to the form, not the ribbon.
    auto* window = new QWidget;
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(MakeRibbon());
    auto* form = new CZovFormView;
    outer->addWidget(form, 1);
    // The grid has two columns. Row 0 holds the two group boxes, row 1 the list control and the
    // list box/tree pair, and row 2 the sample grid spanning both columns.
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(14);

    auto* buttons = new CZovGroupBox(QStringLiteral("按钮"));
    auto* b = new QGridLayout(buttons);
    b->setContentsMargins(10, 26, 10, 10);
    b->addWidget(new CZovButton(QStringLiteral("确定")), 0, 0);
    // Controls come in pairs that show both states side by side: an enabled and a disabled button,
    // a checked and an unchecked check box, and a checked and an unchecked radio.
    auto* disabled = new CZovButton(QStringLiteral("禁用"));
    disabled->setEnabled(false);
    b->addWidget(disabled, 0, 1);
    auto* checked = new CZovCheckBox(QStringLiteral("锁定课程"));
    checked->setChecked(true);
    b->addWidget(checked, 1, 0);
    b->addWidget(new CZovCheckBox(QStringLiteral("显示教师")), 1, 1);
    auto* single = new CZovRadio(QStringLiteral("单周"));
    single->setChecked(true);
    b->addWidget(single, 2, 0);
    b->addWidget(new CZovRadio(QStringLiteral("双周")), 2, 1);
    auto* shell = new CZovShellButton(QStringLiteral("联系我们"));
    shell->setMinimumHeight(28);
    b->addWidget(shell, 3, 0);
    auto* path = new zov_button_shell_path(QStringLiteral("打开所在文件夹"));
    path->setMinimumHeight(22);
    b->addWidget(path, 3, 1);
    grid->addWidget(buttons, 0, 0);

    auto* texts = new CZovGroupBox(QStringLiteral("文字与颜色"));
    auto* t = new QVBoxLayout(texts);
    t->setContentsMargins(10, 26, 10, 10);
    t->addWidget(new CZovStatic(QStringLiteral("当前课程表: 2024学年第一学期")));
    auto* help = new CZovStatic(QStringLiteral("帮助文字使用自己的颜色"));
    // The static is given the theme's helpe_text_color through SetCustomColor with true, unlike
    // the first static, which keeps its default.
    help->SetCustomColor(true, GlobalThemeSettings().helpe_text_color);
    t->addWidget(help);
    auto* swatch = new CZovColorStatic;
    // The swatch shows two theme colors together: the form's color1 and the button's color1.
    swatch->SetColors(GlobalThemeSettings().form.color1, GlobalThemeSettings().button.color1);
    swatch->setMinimumHeight(22);
    t->addWidget(swatch);
    auto* line = new CZovLineCtrl;
    line->setMinimumHeight(4);
    t->addWidget(line);
    t->addWidget(new CZovLinkCtrl(QStringLiteral("https://example.org/quorvan")));
    auto* spinRow = new QHBoxLayout;
    spinRow->addWidget(new CZovStatic(QStringLiteral("系数:")));
    auto* spin = new CZovSpinCtrl;
    // The range is 0 to 5 in steps of 0.25. The buddy text 1.50 lies inside it and exactly on a
    // step (6 × 0.25).
    spin->SetRange(0.0, 5.0);
    spin->SetStep(0.25);
    spin->SetBuddyText(QStringLiteral("1.50"));
    // With stretch 1, the spin control takes all the width left after the label.
    spinRow->addWidget(spin, 1);
    t->addLayout(spinRow);
    grid->addWidget(texts, 0, 1);

    auto* list = new CZovListCtrl;
    list->InsertColumn(0, QStringLiteral("编号"), 60);
    list->InsertColumn(1, QStringLiteral("班级名称"), 140);
    list->InsertColumn(2, QStringLiteral("班主任"), 90);
    // Five rows of three UTF-16 strings. The loop bound of 5 below must match this count, or the
    // loop reads past the table.
    const char16_t* rows[][3] = {{u"001", u"一年级(1)班", u"王老师"},
                                 {u"002", u"一年级(2)班", u"李老师"},
                                 {u"003", u"二年级(1)班", u"张老师"},
                                 {u"004", u"二年级(2)班", u"赵老师"},
                                 {u"005", u"三年级(1)班", u"刘老师"}};
    // InsertItem creates the row with column 0's text, and SetItemText fills columns 1 and 2. The
    // id string is also stored as the row's item data.
    for (int row = 0; row < 5; ++row) {
        list->InsertItem(row, QString::fromUtf16(rows[row][0]));
        list->SetItemText(row, 1, QString::fromUtf16(rows[row][1]));
        list->SetItemText(row, 2, QString::fromUtf16(rows[row][2]));
        list->SetItemData(row, QString::fromUtf16(rows[row][0]));
    }
    // Row 2 (the third row) is selected so the capture shows the selection look.
    list->SelectRow(2);
    list->setMinimumHeight(170);
    grid->addWidget(list, 1, 0);

    auto* side = new QHBoxLayout;
    auto* box = new CZovListBox;
    // Each text is also passed to UpdateHorizontalExtent. With the width capped at 130 by the line
    // below, the long fourth entry does not fit in the box.
    for (const char16_t* text : {u"语文", u"数学", u"英语", u"物理(实验课在实验室上)", u"化学", u"体育"}) {
        box->addItem(QString::fromUtf16(text));
        box->UpdateHorizontalExtent(QString::fromUtf16(text));
    }
    box->setMaximumWidth(130);
    side->addWidget(box);
    auto* tree = new zov_tree_ctrl;
    tree->setHeaderHidden(true);
    // Items given the tree as parent become top-level items, and items given grade as parent
    // become its children. expandAll makes the two children visible.
    auto* grade = new QTreeWidgetItem(tree, {QStringLiteral("一年级")});
    new QTreeWidgetItem(grade, {QStringLiteral("一年级(1)班")});
    new QTreeWidgetItem(grade, {QStringLiteral("一年级(2)班")});
    new QTreeWidgetItem(tree, {QStringLiteral("二年级")});
    tree->expandAll();
    side->addWidget(tree);
    grid->addLayout(side, 1, 1);

    auto* sample = new SampleGrid;
    sample->setMinimumHeight(170);
    // The sample grid takes row 2 and spans one row and two columns.
    grid->addWidget(sample, 2, 0, 1, 2);
    // The tooltip is registered on the list through the form's own tooltip control.
    form->toolTipCtrl().AddTool(list, QStringLiteral("双击修改班级"));
    return window;
}

// A fresh form is built on every call, so the second capture is made after is_xitong changes. The
// unique_ptr deletes the window and every child when Capture returns.
QImage Capture(const QString& tipText) {
    std::unique_ptr<QWidget> window(MakeForm());
    window->resize(860, 760);
    // The window is shown and sized before grab so that the layouts have placed every control.
    window->show();
    QImage image = window->grab().toImage();
    // The balloon tooltip is a window of its own: paint it over the capture near the list.
    CZovToolTipCtrl tip(window.get());
    tip.SetText(tipText, false);
    tip.ShowTipAt(20, 20);
    // OnShowTimer is called directly here rather than through an event loop.
    tip.OnShowTimer();
    const QImage balloon = tip.grab().toImage();
    QPainter painter(&image);
    const QPoint at(420, 600);
    // The balloon is painted at (420, 600). If the tip has a mask, only that region is painted;
    // otherwise the whole grabbed rectangle is. Both are shifted by the same offset.
    painter.setClipRegion(tip.mask().isEmpty() ? QRegion(balloon.rect()).translated(at)
                                               : tip.mask().translated(at));
    // 230/255 is about 0.9, so the form shows faintly through the balloon.
    painter.setOpacity(230.0 / 255.0);
    painter.drawImage(at, balloon);
    return image;
}

TEST(Screenshot, EveryControlOnAThemedForm) {
    const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
    // mkpath also creates any missing parent folders. ASSERT stops the test if the folder cannot
    // be made.
    ASSERT_TRUE(QDir().mkpath(dir));
    InitThemeDefaults();
    const QString tip = QStringLiteral("星期一 上午 第2节\r\n\r\n数学 (王老师)");
    EXPECT_TRUE(Capture(tip).save(dir + QStringLiteral("/controls.png")));
    GlobalThemeSettings().is_xitong = 1;
    EXPECT_TRUE(Capture(tip).save(dir + QStringLiteral("/controls-system.png")));
    // The defaults are restored so that later tests in the same process do not run with is_xitong
    // set to 1.
    InitThemeDefaults();
}

}  // namespace
}  // namespace quorvan
