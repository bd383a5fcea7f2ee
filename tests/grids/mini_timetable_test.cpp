// Mini timetables and their manager: menus by kind, commands, marks, the kind that blanks a table, the
// remembered sizes, opening, bringing back and refreshing floating tables, and the panel's tables.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "grids/cell_paint.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/grid_headers.h"
#include "grids/guanli_xiaokebiao.h"
#include "grids_test_util.h"
#include "platform/ini_file.h"
#include "quorvan_test_paths.h"
#include "tests/grids/drawn_text.h"

namespace quorvan {
namespace {

using namespace grids_testing;
using testing::DrawnText;
using testing::ShowsGlyphsOfAtLeast;
using testing::TextsDrawnBy;

void GiveShortClassName(Fixture& f, const char* id, const char* shortName) {
    jgBanjiInfo b = f.T().BanjiInfo.GetById(Q(id));
    b.Jiancheng = Q(shortName);
    f.T().BanjiInfo.Remove(b.id);
    f.T().BanjiInfo.Add(b);
}

// The least height of a mini table's period labels: the system font's, within 0.6 of a 20-pixel row.
int LabelHeight() { return std::min(QFontInfo(QApplication::font()).pixelSize(), 12); }

// Every test keeps "course.ini" in a data folder of its own.
class MiniTimetableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        saved_ = qgetenv("QUORVAN_HOME");
        qputenv("QUORVAN_HOME", home_.path().toUtf8());
        Put(f.doc, {WithRoom(Ordinary("L1", "00101", "S01", "T01", Mor(1, 1)), "K0101")});
        host.resize(800, 600);
    }
    void TearDown() override { qputenv("QUORVAN_HOME", saved_); }

    static jgCourseAll WithRoom(jgCourseAll l, const char* room) {
        l.JiaoshiBanji = Q(room);
        return l;
    }
    int Ini(const char16_t* key) { return ReadCourseIni(key, -1); }
    // The panel shown at its default size with its two tables, for the owner's floating tables.
    void ShowPanel(CGuanliXiaokebiao& owner, CGuanliMinBiaoCtrl& panel) {
        owner.document = &f.doc;
        owner.parent = &host;
        panel.resize(420, 800);
        panel.show();
        panel.Init(&f.doc, &owner);
    }

    QTemporaryDir home_;
    QByteArray saved_;
    Fixture f;
    QWidget host;
};

TEST_F(MiniTimetableTest, MenusByKindAndTheirCommands) {
    const struct Case {
        int kind;
        QStringList items;
    } cases[] = {{1, {QStringLiteral("查看教师课表"), QStringLiteral("查看教室班级课表")}},
                 {2, {QStringLiteral("查看班级课表"), QStringLiteral("查看教室班级课表")}},
                 {3, {QStringLiteral("查看教师课表"), QStringLiteral("查看班级课表")}}};
    CDisplayMinBiaoCtrl table;
    for (const Case& c : cases) {
        QStringList items;
        for (QAction* a : table.MenuOf(c.kind)->actions()) items << a->text();
        EXPECT_EQ(items, c.items) << c.kind;
    }
    EXPECT_EQ(table.MenuOf(0), nullptr);

    CGuanliXiaokebiao manager;
    manager.document = &f.doc;
    manager.parent = &host;
    table.manager = &manager;
    table.resize(400, 350);
    table.show();
    table.Build(f.doc.current.SchoolInfo);
    table.SetKind(1);
    GengxinMinBiaoBanji(&f.doc, &table, Q("00101"));
    CDisplayCourseButton* cell = table.Cell(table.FindButton(1, 1, 1));
    Press(table.Cell(table.FindButton(1, 2, 1)), Qt::RightButton);  // an empty cell: no menu
    EXPECT_EQ(table.ClickedCell(), nullptr);
    Press(cell, Qt::RightButton);
    EXPECT_EQ(table.ClickedCell(), cell);
    table.MenuOf(1)->hide();
    table.OnCommand(kOpenRoomCommand);
    EXPECT_EQ(table.ClickedCell(), nullptr);
    ASSERT_EQ(manager.Rooms().size(), 1);
    EXPECT_EQ(manager.Rooms()[0].id, Q("K0101"));
    EXPECT_EQ(manager.Rooms()[0].table->windowTitle(), QStringLiteral("实验室1 的课表"));
}

TEST_F(MiniTimetableTest, MarksAndKindZero) {
    CDisplayMinBiaoCtrl table;
    table.resize(200, 300);
    table.show();
    table.Build(f.doc.current.SchoolInfo);
    // 40 × 5 pixels of days beside the label column, which holds the period labels' text: a 200-pixel
    // table scrolls.
    CRestrictedStatic* label = table.PeriodLabels(1).first();
    EXPECT_EQ(table.ContentSize().width(), 200 + 12 + LabelWidthFor(label->Text(), LabelHeight()));
    EXPECT_GT(table.ContentSize().width(), 224);
    table.SetKind(2);
    GengxinMinBiaoTeacher(&f.doc, &table, Q("T01"));
    TimesliceSet marks;
    marks.Insert(Mor(1, 1));
    marks.Insert(Timeslice(9, 9, 1));
    table.MarkTimeslices(marks);
    int marked = 0;
    for (int i = 0; i < table.CellCount(); ++i) marked += table.Cell(i)->mark == 2;
    EXPECT_EQ(marked, 1);
    table.MarkTimeslices(TimesliceSet());
    EXPECT_EQ(table.Cell(table.FindButton(1, 1, 1))->mark, 0);
    table.SetKind(0);
    EXPECT_FALSE(table.isEnabled());
    EXPECT_EQ(table.Cell(table.FindButton(1, 1, 1))->Kind(), 0);
    table.SetKind(1);
    EXPECT_TRUE(table.isEnabled());
    EXPECT_EQ(table.Cell(table.FindButton(1, 1, 1))->GetCourse().type, 0);
}

TEST_F(MiniTimetableTest, SizesAreRememberedOnlyOnceBuilt) {
    CDisplayMinBiaoCtrl table;
    table.resize(300, 200);
    table.show();
    QTest::qWait(400);
    EXPECT_EQ(Ini(kMiniWidthKey), -1);
    table.Build(f.doc.current.SchoolInfo);
    table.resize(333, 222);
    // Written when the resize has ended (a moment after the last size change).
    for (int waited = 0; waited < 60000 && Ini(kMiniWidthKey) < 0; waited += 50) QTest::qWait(50);
    EXPECT_EQ(Ini(kMiniWidthKey), table.frameGeometry().width());
    EXPECT_EQ(Ini(kMiniHeightKey), table.frameGeometry().height());
    CGuanliXiaokebiao manager;
    EXPECT_EQ(manager.TableSize(), table.frameGeometry().size());
}

TEST_F(MiniTimetableTest, ManagerOpensBringsBackAndRefreshes) {
    CGuanliXiaokebiao manager;
    manager.document = &f.doc;
    manager.parent = &host;
    manager.OpenTeacherBiao(Q("T01"));
    manager.OpenTeacherBiao(Q("T01"));
    manager.OpenTeacherBiao(Q("T99"));  // not a teacher: nothing opens
    manager.OpenTeacherBiao(QString());
    ASSERT_EQ(manager.Teachers().size(), 1);
    EXPECT_EQ(manager.CascadePosition(), QPoint(40, 60));
    CDisplayMinBiaoCtrl* table = manager.Teachers()[0].table;
    EXPECT_EQ(table->windowTitle(), QStringLiteral("张老师 的课表"));
    EXPECT_EQ(table->Cell(table->FindButton(1, 1, 1))->GetCell().block1.text0, QStringLiteral("语文"));

    manager.OpenBanjiBiao(Q("99999"));  // an unknown class opens with an empty name
    ASSERT_EQ(manager.Classes().size(), 1);
    EXPECT_EQ(manager.Classes()[0].name, QString());
    EXPECT_EQ(manager.CascadePosition(), QPoint(70, 110));

    table->close();
    manager.OpenTeacherBiao(Q("T02"));
    manager.OpenTeacherBiao(Q("T03"));
    manager.Teachers()[1].table->close();
    manager.UpdateAllBiao();
    ASSERT_EQ(manager.Teachers().size(), 1);
    EXPECT_EQ(manager.Teachers()[0].id, Q("T03"));

    manager.ShowTeacherBiao(Q("T01"));
    EXPECT_EQ(manager.Teachers()[0].id, Q("T01"));
    EXPECT_EQ(manager.Teachers()[0].table->windowTitle(), QStringLiteral("张老师 老师的课程表"));
    manager.CloseAll();
    EXPECT_TRUE(manager.Teachers().isEmpty());
    manager.ShowTeacherBiao(Q("T02"));  // with no teacher table one is opened
    EXPECT_EQ(manager.Teachers().size(), 1);
}

TEST_F(MiniTimetableTest, PanelShowsAndBlanksItsTables) {
    CGuanliXiaokebiao owner;
    CGuanliMinBiaoCtrl panel;
    ShowPanel(owner, panel);
    ASSERT_EQ(panel.Tables().size(), 2);
    EXPECT_EQ(panel.Tables()[0].table->windowTitle(), QStringLiteral("小课表1:"));
    EXPECT_FALSE(panel.Tables()[0].table->isEnabled());
    TimesliceSet marks;
    marks.Insert(Mor(1, 1));
    panel.ShowMinBiao(0, Q("T01"), 2, &marks);
    CDisplayMinBiaoCtrl* first = panel.Tables()[0].table;
    EXPECT_EQ(first->windowTitle(), QStringLiteral("小课表1: 张老师 老师的课表"));
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->Cell(first->FindButton(1, 1, 1))->mark, 2);
    EXPECT_EQ(first->manager, &owner);
    panel.ShowMinBiao(0, QString(), 1);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("小课表1:"));
    EXPECT_EQ(panel.Tables()[0].kind, 2);
    EXPECT_EQ(first->Cell(first->FindButton(1, 1, 1))->GetCell().block1.text0, QString());
    panel.ShowMinBiao(5, Q("T01"), 2);  // no such table
    first->close();
    EXPECT_TRUE(first->WindowExists());  // the panel's tables cannot be closed
}

// A period label ("第1节") reads at the system font's size, no taller than 0.6 of the least row, whatever
// size the table is given; its text fits the label and the last row stays in view.
TEST_F(MiniTimetableTest, PeriodLabelsReadAtTheSystemFontsSizeAndTheLastRowFitsAfterAResize) {
    CDisplayMinBiaoCtrl table;
    table.resize(400, 350);
    table.show();
    table.Build(f.doc.current.SchoolInfo);
    const int least = LabelHeight();
    ASSERT_GE(least, 9);
    for (const QSize size :
         {QSize(400, 350), QSize(260, 230), QSize(520, 480), QSize(333, 377), QSize(190, 140)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        table.resize(size);
        for (int part = 0; part < 4; ++part) {
            for (CRestrictedStatic* label : table.PeriodLabels(part)) {
                const std::optional<QFont> font = label->LineFont();
                ASSERT_TRUE(font.has_value());
                EXPECT_GE(QFontInfo(*font).pixelSize(), least);
                EXPECT_LE(QFontMetrics(*font).horizontalAdvance(label->Text()), label->width());
            }
        }
        // The last row inside the content, which the bars scroll into the viewport.
        QWidget* last = table.CellWidget(table.CellCount() - 1);
        EXPECT_LE(last->geometry().bottom() + 1, table.ContentSize().height());
        EXPECT_LE(last->geometry().right() + 1, table.ContentSize().width());
        if (!table.verticalScrollBar()->isVisible()) {
            EXPECT_EQ(last->geometry().bottom(), table.viewport()->rect().bottom());
        }
        if (!table.horizontalScrollBar()->isVisible()) {
            EXPECT_EQ(last->geometry().right(), table.viewport()->rect().right());
        }
    }
    const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    table.resize(400, 350);
    EXPECT_TRUE(table.grab().save(dir + QStringLiteral("/mini_timetable_labels.png")));
}

// A teacher's floating table at its default size, over a school of six days and thirteen periods (the
// large sample's), shows a lesson's subject and class: two lines fit its cells at the least size.
TEST_F(MiniTimetableTest, ATeachersTableAtItsDefaultSizeShowsSubjectAndClass) {
    f.doc.MutableCurrent().SchoolInfo = SchoolOf(1, 5, 4, 3, 6);
    GiveShortClassName(f, "00101", "初二3");
    CDisplayMinBiaoCtrl table;
    table.resize(400, 350);
    table.show();
    table.Build(f.doc.current.SchoolInfo);
    table.SetKind(2);
    GengxinMinBiaoTeacher(&f.doc, &table, Q("T01"));
    CDisplayCourseButton* cell = nullptr;
    for (int i = 0; i < table.CellCount(); ++i)
        if (table.Cell(i)->GetTimeslice() == Mor(1, 1)) cell = table.Cell(i);
    ASSERT_NE(cell, nullptr);
    const std::vector<DrawnText> texts = TextsDrawnBy(*cell);
    QStringList shown;
    for (const DrawnText& text : texts) {
        shown << text.text;
        EXPECT_TRUE(ShowsGlyphsOfAtLeast(text, kLeastTextPixels)) << text.text.toStdString();
    }
    EXPECT_EQ(shown, (QStringList{Q("语文"), Q("初二3")}))
        << "in a cell of " << cell->width() << 'x' << cell->height();
}

TEST_F(MiniTimetableTest, PanelTablesHaveATitleBarAndABorderThatSizesThem) {
    CGuanliXiaokebiao owner;
    CGuanliMinBiaoCtrl panel;
    ShowPanel(owner, panel);
    panel.ShowMinBiao(0, Q("T01"), 2);
    CDisplayMinBiaoCtrl* first = panel.Tables()[0].table;
    QWidget* frame = first->parentWidget();
    QWidget* second = panel.Tables()[1].table->parentWidget();
    ASSERT_NE(frame, second);
    // The title bar above the table, the border around both.
    EXPECT_GT(first->y(), frame->fontMetrics().height());
    EXPECT_GT(first->x(), 0);
    EXPECT_GT(frame->width(), first->width());
    EXPECT_GT(frame->height(), first->y() + first->height());
    const QImage shown = frame->grab().toImage();
    const QColor band = frame->palette().color(QPalette::Highlight);
    EXPECT_EQ(shown.pixelColor(6, 6), band);  // the caption band's left end
    const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(panel.grab().save(dir + QStringLiteral("/mini_timetable_panel.png")));

    // Dragging the lower right corner sizes the table; the second table moves along.
    const QSize before = first->size();
    const int secondTop = second->y();
    const QPoint corner(frame->width() - 1, frame->height() - 1);
    Press(frame, Qt::LeftButton, corner);
    Move(frame, corner + QPoint(40, 30));
    Release(frame, Qt::LeftButton, corner + QPoint(40, 30));
    EXPECT_EQ(first->size(), before + QSize(40, 30));
    EXPECT_EQ(second->y(), secondTop + 30);
}

}  // namespace
}  // namespace quorvan
