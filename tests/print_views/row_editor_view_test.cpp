/*
 * Tests the print row editor of print_course_hang_view end to end: the fixture builds default
 * print rows from a 5-day school with 4 morning and 3 afternoon lessons. Each step selects rows,
 * runs an editor action and checks both the list and the stored table. A dialog runner installed
 * beforehand fills and accepts the row dialog in place of a user. The ScriptedPrompt keeps every
 * message shown, so refusals are checked through its last text.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "platform/scripted_prompt.h"
#include "print/views/print_course_hang_view.h"
#include "quorvan_test_paths.h"
#include "test_text.h"

namespace quorvan {
namespace {

// The directory is created first because saving the grabbed pixmap into a missing folder fails.
void RowShot(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(QUORVAN_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QUORVAN_SCREENSHOT_DIR "/") + QString::fromLatin1(name));
}

class RowEditorViewTest : public ::testing::Test {
  protected:
    // The lesson counts must be set before BuildDefaultPrintRows: 4 morning rows, one midday
    // separator at index 4 and 3 afternoon rows give the 8 rows the test expects.
    RowEditorViewTest() {
        jgSchoolInfo& s = doc.MutableCurrent().SchoolInfo;
        s.WeekDayNum = 5;
        s.Mornum = 4;
        s.Aftnum = 3;
        doc.BuildDefaultPrintRows();
        view.InitialUpdate();
        view.resize(1100, 500);
    }
    // Clears first, then selects each listed row whole, so earlier selections never carry over.
    void Choose(std::initializer_list<int> rows) {
        view.List()->clearSelection();
        for (int r : rows) {
            view.List()->selectionModel()->select(view.List()->model()->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    CCourseDoc doc;
    ScriptedPrompt prompt;
    // Declared after doc and prompt so both exist when the view is constructed with them.
    print_course_hang_view view{doc, &prompt};
};

TEST_F(RowEditorViewTest, EditsGoThroughTheDialogAndTheDocument) {
    ASSERT_EQ(view.List()->rowCount(), 8);
    EXPECT_EQ(view.List()->item(4, 4)->text(), Q("午别间隔(午别与午别之间)"));

    // Insert after row 2 a custom row with per-day texts for days 2 then 1.
    view.SetDialogRunner([](course_hang_dlg& dialog) {
        dialog.findChild<QComboBox*>(Q("kind"))->setCurrentIndex(3);
        dialog.findChild<QLineEdit*>(Q("title"))->setText(Q("大课间"));
        dialog.findChild<QComboBox*>(Q("day"))->setCurrentIndex(1);
        dialog.findChild<QLineEdit*>(Q("day_title"))->setText(Q("跑操"));
        // Day 2 is added before day 1, yet the table lists 第1天 first, so day texts end up ordered
        // by day.
        dialog.AddDayText();
        dialog.findChild<QComboBox*>(Q("day"))->setCurrentIndex(0);
        dialog.findChild<QLineEdit*>(Q("day_title"))->setText(Q("广播操"));
        dialog.AddDayText();
        auto* days = dialog.findChild<QTableWidget*>(Q("days"));
        EXPECT_EQ(days->item(0, 0)->text(), Q("第1天"));
        EXPECT_EQ(days->item(1, 0)->text(), Q("第2天"));
        dialog.resize(520, 420);
        RowShot(dialog, "print_row_dialog.png");
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    Choose({2});
    view.findChild<QCheckBox*>(Q("after"))->setChecked(true);
    view.InsertRow();
    // With "after" checked and row 2 selected, the new row lands at index 3 and the count goes
    // from 8 to 9.
    ASSERT_EQ(view.List()->rowCount(), 9);
    const jgprint_course_hang added = GetPrintCourseHangAt(doc.current.tables.print_course_hang, 3);
    EXPECT_EQ(added.title, Q("大课间"));
    EXPECT_EQ(added.type, kHangCustom);
    ASSERT_EQ(added.day_texts.size(), 2);
    EXPECT_EQ(added.day_texts[0].text, Q("广播操"));

    // A refused dialog changes nothing.
    view.SetDialogRunner([](course_hang_dlg& dialog) {
        // A lesson number of 0 is refused with a prompt, and row 0 keeps its stored value of 1.
        dialog.findChild<QLineEdit*>(Q("kejie"))->setText(Q("0"));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    });
    Choose({0});
    view.ModifyRow();
    EXPECT_EQ(prompt.Texts().back(), Q("当类别为节次时,节次必须大于0"));
    EXPECT_EQ(GetPrintCourseHangAt(doc.current.tables.print_course_hang, 0).kejie, 1);

    // Non-integer minutes are rejected before any row moves.
    view.findChild<QLineEdit*>(Q("minutes"))->setText(Q("abc"));
    view.MoveTimes(1);
    EXPECT_EQ(prompt.Texts().back(), Q("请输入一个整数。"));
    Choose({0, 1});
    view.findChild<QLineEdit*>(Q("minutes"))->setText(Q("30"));
    view.MoveTimes(1);
    EXPECT_EQ(view.List()->item(0, 5)->text(), Q("00:30"));  // the list follows hint 279

    // Removing two of the 9 rows leaves 7.
    Choose({3, 5});
    view.DeleteRows();
    EXPECT_EQ(view.List()->rowCount(), 7);
    view.show();
    RowShot(view, "print_row_editor.png");
}

}  // namespace
}  // namespace quorvan
