// Every form of the ribbon laid out in a main window of a small screen, over the medium sample school:
// each control the form shows can be scrolled into view, and no list is squeezed below four rows.

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include "app/quorvan/program_forms.h"
#include "controls/zov_form_view.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

constexpr int kLeastRows = 4;
// The manual adjustment view places its grid and panels itself, beside the shared layout: its panels'
// place in a small window is its own view's matter, so only its lists are checked here.
constexpr int kAdjustmentView = 32812;

// The height of one row of a list, as the list draws it.
int RowHeight(const QAbstractItemView& list) {
    if (const auto* table = qobject_cast<const QTableView*>(&list)) {
        if (table->model() != nullptr && table->model()->rowCount() > 0) return table->rowHeight(0);
        return table->verticalHeader()->defaultSectionSize();
    }
    const int hinted = list.sizeHintForRow(0);
    return hinted > 0 ? hinted : list.fontMetrics().lineSpacing();
}

// The part of the form not covered by its scroll bars.
QRect VisiblePart(const CZovFormView& view) {
    QRect visible = view.rect();
    if (view.VerticalScrollBar()->isVisible()) visible.setRight(view.VerticalScrollBar()->x() - 1);
    if (view.HorizontalScrollBar()->isVisible()) visible.setBottom(view.HorizontalScrollBar()->y() - 1);
    return visible;
}

class RibbonFormsTest : public ProgramFormTest {
  protected:
    // Checks every form at a main window of `size`.
    void CheckEveryForm(QSize size) {
        CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
        frame.resize(size);
        // A form that opened a window of its own at its start would wait here for an answer: such a
        // window is closed and named as a fault.
        QStringList modals;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modals << modal->windowTitle();
                modal->close();
            }
        });
        closer.start(200);
        int forms = 0;
        for (const CommandRow& row : CommandTable()) {
            if (row.action != CommandAction::kForm || handlers_.Form(row.id) == nullptr) continue;
            SCOPED_TRACE(row.FormTitle().toStdString());
            CChildFrame* child = frame.OpenForm(row.id);
            ASSERT_NE(child, nullptr);
            QCoreApplication::processEvents();
            ++forms;
            auto* view = qobject_cast<CZovFormView*>(child->widget());
            ASSERT_NE(view, nullptr);
            if (row.id != kAdjustmentView) CheckControlsReachable(*view);
            CheckListsTall(*view);
            child->close();
            // The closed form is deleted as the program's event loop would delete it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        EXPECT_GT(forms, 40);
        EXPECT_TRUE(modals.isEmpty()) << modals.join(u',').toStdString();
    }

    // Each control named by its id that the form shows lies inside the form and shows once scrolled to.
    static void CheckControlsReachable(CZovFormView& view) {
        for (QWidget* control : view.findChildren<QWidget*>()) {
            bool named = false;
            control->objectName().toInt(&named);
            if (!named || control->isWindow() || !control->isVisibleTo(&view)) continue;
            view.EnsureVisible(control);
            const QRect visible = VisiblePart(view);
            const QRect at(control->mapTo(&view, QPoint(0, 0)), control->size());
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(visible.contains(at.topLeft())) << name;
            if (at.width() <= visible.width()) {
                EXPECT_LE(at.right(), visible.right()) << name;
            }
            if (at.height() <= visible.height()) {
                EXPECT_LE(at.bottom(), visible.bottom()) << name;
            }
        }
    }

    // Every list the form shows has room for four rows below its header.
    static void CheckListsTall(CZovFormView& view) {
        for (QAbstractItemView* list : view.findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(list) != nullptr || list->window() != view.window() ||
                !list->isVisibleTo(&view))
                continue;
            int room = list->height() - 2 * list->frameWidth();
            if (const auto* tree = qobject_cast<const QTreeView*>(list); tree && !tree->isHeaderHidden())
                room -= tree->header()->height();
            if (const auto* table = qobject_cast<const QTableView*>(list);
                table && !table->horizontalHeader()->isHidden())
                room -= table->horizontalHeader()->height();
            if (list->horizontalScrollBar()->isVisible()) room -= list->horizontalScrollBar()->height();
            EXPECT_GE(room, kLeastRows * RowHeight(*list))
                << list->objectName().toStdString() << " " << list->metaObject()->className();
        }
    }
};

TEST_F(RibbonFormsTest, EveryFormScrollsToEachControlAndKeepsItsListsFourRowsHighAt1366x768) {
    CheckEveryForm({1366, 768});
}

TEST_F(RibbonFormsTest, EveryFormScrollsToEachControlAndKeepsItsListsFourRowsHighAt1280x800) {
    CheckEveryForm({1280, 800});
}

}  // namespace
}  // namespace quorvan::shelltest
