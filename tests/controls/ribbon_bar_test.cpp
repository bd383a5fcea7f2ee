/*
 * Tests the ribbon bar in two layers. The first layer checks pure text helpers that drop mnemonic
 * marks and break captions into lines. The second is a fixture that builds a window holding a
 * ribbon above a line edit, then checks the ribbon's structure, its command signals, key-tip
 * keyboard navigation and mouse handling. Every command route ends in commandActivated, whose
 * first argument is the command id, and the tests read that through a QSignalSpy. Each test gets a
 * freshly built fixture, so no state carries over between them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include "controls/zov_ribbon_bar.h"

namespace quorvan {
namespace {

// A single & before a letter is removed and the letter kept, so "(&O)" becomes "(O)". A doubled &&
// collapses to one literal &. Text without marks, spaces included, comes back unchanged.
TEST(RibbonTexts, MnemonicMarksAreDropped) {
    EXPECT_EQ(StripMnemonic(QStringLiteral("打开课程表(&O)...")), QStringLiteral("打开课程表(O)..."));
    EXPECT_EQ(StripMnemonic(QStringLiteral("合 班 课")), QStringLiteral("合 班 课"));
    EXPECT_EQ(StripMnemonic(QStringLiteral("A&&B")), QStringLiteral("A&B"));
}

// Each case gives a caption, the number of lines it may use and the expected text with \n breaks.
// An eight-character caption stays whole on one line, splits 4+4 on two lines and 3+3+2 on three.
// A four-character caption stays whole even when two lines are allowed. Captions containing '/' or
// '(' break at those marks in the rows shown.
TEST(RibbonTexts, LongCaptionsBreakIntoBalancedLines) {
    struct Case {
        const char16_t* caption;
        int lines;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"科目信息", 2, u"科目信息"},  // four characters stay whole
        {u"科目课节是否可排", 1, u"科目课节是否可排"},
        {u"科目课节是否可排", 2, u"科目课节\n是否可排"},
        {u"教研组信息", 2, u"教研组\n信息"},
        {u"教室/场地(类别)", 2, u"教室/场地\n(类别)"},
        {u"学期/星期/课节", 2, u"学期/\n星期/课节"},
        {u"科目课节是否可排", 3, u"科目课\n节是否\n可排"},
        {u"班主任固定课节有课", 3, u"班主任\n固定课\n节有课"},
    };
    // The streamed message names the caption and line count, so a failing row can be identified.
    for (const Case& c : cases) {
        EXPECT_EQ(RibbonCaptionLines(QString::fromUtf16(c.caption), c.lines), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.caption).toStdString() << " on " << c.lines;
    }
}

// Fills only the id, text and key tip. The key tip defaults to empty, so a button built without
// one gets no tip.
RibbonButton Button(int id, const char16_t* text, const char16_t* keyTip = u"") {
    RibbonButton button;
    button.commandId = id;
    button.text = QString::fromUtf16(text);
    button.keyTip = QString::fromUtf16(keyTip);
    return button;
}

// A window with a ribbon shaped like the program's: the file menu, two categories, a menu button.
class Ribbon : public ::testing::Test {
  protected:
    // The bottom entry is added between the two main entries on purpose: a later test checks it
    // still ends up last. The ids returned by AddCategory and AddPanel are the handles for later
    // calls. The theme button has command id 0 and a two-entry menu. The last panel is added with
    // an empty name. The window is shown so focus and key events reach the widgets.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        ribbon = new CZovRibbonBar;
        edit = new QLineEdit;
        layout->addWidget(ribbon);
        layout->addWidget(edit);
        ribbon->SetApplicationButton(QStringLiteral("文件"), QIcon(), QStringLiteral("F"));
        ribbon->AddMainButton(Button(33890, u"新建课程表(&N)"));
        ribbon->AddMainBottomButton(Button(57665, u"退出(&X)"));
        ribbon->AddMainButton(Button(33891, u"打开课程表(&O)...", u"G"));
        basic = ribbon->AddCategory(QStringLiteral("基本信息管理"), QStringLiteral("B"));
        const int subjects = ribbon->AddPanel(basic, QStringLiteral("科目"));
        RibbonButton subject = Button(32771, u"科目信息", u"K");
        subject.description = QStringLiteral("科目的名称与类别");
        ribbon->AddButton(basic, subjects, subject);
        const int classes = ribbon->AddPanel(basic, QStringLiteral("班级相关"));
        ribbon->AddButton(basic, classes, Button(32774, u"年级信息"));
        ribbon->AddButton(basic, classes, Button(32777, u"班级信息", u"C"));
        other = ribbon->AddCategory(QStringLiteral("其它"), QStringLiteral("Q"));
        const int theme = ribbon->AddPanel(other, QStringLiteral("主题"));
        RibbonButton looks = Button(0, u"设置主题", u"S");
        looks.menu = {Button(207, u"xp"), Button(219, u"Windows 7(&D)")};
        ribbon->AddButton(other, theme, looks);
        ribbon->AddButton(other, ribbon->AddPanel(other, QString()), Button(57664, u"关于本软件"));
        window.resize(700, 240);
        window.show();
    }

    // The window owns the layout, the ribbon and the edit through Qt parenting, so the two raw
    // pointers below are freed along with it.
    QWidget window;
    CZovRibbonBar* ribbon;
    QLineEdit* edit;
    // These hold the indexes AddCategory returned, and stay -1 until SetUp runs.
    int basic = -1;
    int other = -1;
};

// Category index 1 is the second one added. An unknown category (9) makes AddPanel return -1, and
// an unknown panel (7) makes AddButton return false. CommandButton looks a button up by command
// id, and its tooltip carries the description.
TEST_F(Ribbon, HoldsCategoriesPanelsAndButtonsInOrder) {
    EXPECT_EQ(ribbon->CategoryCount(), 2);
    EXPECT_EQ(ribbon->CategoryName(1), QStringLiteral("其它"));
    EXPECT_EQ(ribbon->PanelCount(basic), 2);
    EXPECT_EQ(ribbon->PanelName(basic, 1), QStringLiteral("班级相关"));
    EXPECT_EQ(ribbon->PanelName(other, 1), QString());
    EXPECT_EQ(ribbon->ButtonCount(basic, 1), 2);
    EXPECT_EQ(ribbon->AddPanel(9, QStringLiteral("x")), -1);
    EXPECT_FALSE(ribbon->AddButton(basic, 7, Button(1, u"x")));
    QAbstractButton* subject = ribbon->CommandButton(32771);
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->text(), QStringLiteral("科目信息"));
    EXPECT_TRUE(subject->toolTip().contains(QStringLiteral("科目的名称与类别")));
    // The bottom button stays last in the application menu.
    const QList<QAction*> actions = ribbon->ApplicationMenu()->actions();
    // Four actions: the two main entries in insertion order, a separator, then the bottom entry.
    // Each entry's command id is stored in the action's data.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->data().toInt(), 33890);
    EXPECT_EQ(actions[1]->data().toInt(), 33891);
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->data().toInt(), 57665);
}

// Three routes each emit commandActivated: clicking a panel button, triggering an application-menu
// action, and triggering an entry of a menu button. The theme menu is taken as the last QMenu
// child after switching to its category, and action 1 is its second entry.
TEST_F(Ribbon, ButtonsMenuItemsAndMainEntriesReportTheirCommand) {
    QSignalSpy activated(ribbon, &CZovRibbonBar::commandActivated);
    ribbon->CommandButton(32777)->click();
    ribbon->ApplicationMenu()->actions()[3]->trigger();
    ribbon->SetActiveCategory(other);
    QMenu* looks = ribbon->findChildren<QMenu*>().last();
    looks->actions()[1]->trigger();
    ASSERT_EQ(activated.count(), 3);
    EXPECT_EQ(activated[0][0].toInt(), 32777);
    EXPECT_EQ(activated[1][0].toInt(), 57665);
    EXPECT_EQ(activated[2][0].toInt(), 219);

    // A disabled command and an unknown id both make ActivateCommand return false and emit
    // nothing. An enabled main entry succeeds, bringing the count to four.
    ribbon->SetCommandEnabled(32777, false);
    EXPECT_FALSE(ribbon->IsCommandEnabled(32777));
    EXPECT_FALSE(ribbon->ActivateCommand(32777));
    EXPECT_FALSE(ribbon->ActivateCommand(99999));
    EXPECT_TRUE(ribbon->ActivateCommand(33891));
    EXPECT_EQ(activated.count(), 4);
}

// Alt enters level 1. Typing a category tip (Q) opens that category and moves to level 2, and
// Escape goes back one level. From level 1, B then C reaches a button that runs its command and
// returns to level 0. The keys are aimed at the edit, but the ribbon consumes them.
TEST_F(Ribbon, AltShowsKeyTipsAndTypedTipsOpenCategoriesAndRunCommands) {
    QSignalSpy activated(ribbon, &CZovRibbonBar::commandActivated);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Alt);
    EXPECT_EQ(ribbon->KeyTipLevel(), 1);
    QTest::keyClick(edit, Qt::Key_Q);
    EXPECT_EQ(ribbon->KeyTipLevel(), 2);
    EXPECT_EQ(ribbon->ActiveCategory(), other);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(ribbon->KeyTipLevel(), 1);
    QTest::keyClick(edit, Qt::Key_B);
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_EQ(ribbon->KeyTipLevel(), 0);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 32777);
    EXPECT_TRUE(edit->text().isEmpty());  // the typed tips never reached the field

    // ShowKeyTips enters level 1 directly. An unknown tip returns false. Lowercase "f" matches the
    // application button's "F" and leads to level 3, where the main entry's tip G runs its command
    // and ends key-tip mode.
    ribbon->ShowKeyTips();
    EXPECT_FALSE(ribbon->TypeKeyTip(QStringLiteral("Z")));
    EXPECT_TRUE(ribbon->TypeKeyTip(QStringLiteral("f")));
    EXPECT_EQ(ribbon->KeyTipLevel(), 3);
    EXPECT_TRUE(ribbon->TypeKeyTip(QStringLiteral("G")));
    EXPECT_EQ(activated.count(), 2);
    EXPECT_EQ(activated[1][0].toInt(), 33891);
    EXPECT_EQ(ribbon->KeyTipLevel(), 0);
    // Without key-tip mode letters go to the focused field.
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

// The context-menu event is accepted but opens no popup. Each double-click on the first tab
// toggles the minimized state and emits minimizedChanged, giving two emissions in total.
TEST_F(Ribbon, RightClickShowsNoMenuAndDoubleClickMinimises) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 60), ribbon->mapToGlobal(QPoint(200, 60)));
    QApplication::sendEvent(ribbon, &event);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QSignalSpy minimized(ribbon, &CZovRibbonBar::minimizedChanged);
    // findChild returns the first QTabBar under the ribbon, which is the one double-clicked below.
    QTabBar* tabs = ribbon->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_TRUE(ribbon->IsMinimized());
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_FALSE(ribbon->IsMinimized());
    EXPECT_EQ(minimized.count(), 2);
}

}  // namespace
}  // namespace quorvan
