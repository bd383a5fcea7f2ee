#pragma once
// A form opened in the running program: the medium sample school started, the form's controls found by
// their ids, buttons clicked, list items picked by their keys, and screenshots of the window.

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include "quorvan_test_paths.h"
#include "tests/shell/shell_harness.h"

namespace quorvan::shelltest {

class FormViewTest : public ShellTest {
  protected:
    // The medium sample school opened in a main window of the given size.
    CMainFrame& StartMedium(int width = 1700, int height = 900) {
        CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
        frame.resize(width, height);
        return frame;
    }
    // Saves the widget's window as `fileName` in the screenshot folder.
    static void Screenshot(QWidget* widget, const QString& fileName) {
        const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
        ASSERT_TRUE(QDir().mkpath(dir));
        EXPECT_TRUE(widget->window()->grab().save(dir + QLatin1Char('/') + fileName));
    }
    static void Screenshot(QWidget* widget, const char* fileName) { Screenshot(widget, Q(fileName)); }
    template <class W>
    static W* Child(QWidget* view, int id) {
        return view->findChild<W*>(QString::number(id));
    }
    static void Click(QWidget* view, int id) { Child<QAbstractButton>(view, id)->click(); }
    // Makes the item with the key the list's current one; false when the list lacks it.
    static bool PickKey(QListWidget* list, const QString& key) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() != key) continue;
            list->setCurrentRow(row);
            return true;
        }
        return false;
    }
    static bool PickKey(QWidget* view, int id, const QString& key) {
        return PickKey(Child<QListWidget>(view, id), key);
    }
};

}  // namespace quorvan::shelltest
