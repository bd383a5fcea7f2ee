// The forms of the ribbon in the program's main window maximised on the screens of small laptops (1366 x
// 768 and 1280 x 800 less a desktop panel of 40 pixels, offscreen), over the medium sample school: every
// control a form shows comes into the part of the main window that lies on the screen with the form
// scrolled down at most, never sideways (scrolled sideways, a form hides the lists the user picks from
// while he works with the controls beside them), or lies within what the scroll bars of the list or grid
// holding it reach; no control is cut by the widget it stands on, no label's text by its edge; every
// column of the form's lists lies within the list or the reach of the list's own horizontal scroll bar.

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <string>
#include <utility>

#include "controls/zov_form_view.h"
#include "shell/child_frame.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

// The rectangle of `widget` in the coordinates of its ancestor `top`.
QRect RectIn(const QWidget& widget, const QWidget& top) {
    return QRect(widget.mapTo(&top, QPoint(0, 0)), widget.size());
}

// The scroll area whose viewport holds `widget`, the nearest one below `form`; null when none does.
const QAbstractScrollArea* HoldingScrollArea(const QWidget& widget, const QWidget& form) {
    for (const QWidget* p = widget.parentWidget(); p != nullptr && p != &form; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area != nullptr && area->viewport() == p) return area;
    }
    return nullptr;
}

// The span [from, to) of one axis that a scroll area's content can be moved to show, in the viewport's
// coordinates: the viewport itself, widened by what the bar, when it is shown, scrolls.
std::pair<int, int> ScrollReach(const QScrollBar& bar, int viewportLength) {
    if (!bar.isVisible() || bar.maximum() <= bar.minimum()) return {0, viewportLength};
    return {bar.minimum() - bar.value(), viewportLength + bar.maximum() - bar.value()};
}

// Whether the rectangle, in the coordinates of the scroll area's viewport, can be scrolled into view.
bool WithinScrollReach(const QAbstractScrollArea& area, const QRect& r) {
    const QWidget& viewport = *area.viewport();
    const auto [left, right] = ScrollReach(*area.horizontalScrollBar(), viewport.width());
    const auto [top, bottom] = ScrollReach(*area.verticalScrollBar(), viewport.height());
    return r.left() >= left && r.right() < right && r.top() >= top && r.bottom() < bottom;
}

// The part of the form that its own scroll bars leave, in the form's coordinates.
QRect FormVisiblePart(const CZovFormView& view) {
    QRect visible = view.rect();
    if (view.VerticalScrollBar()->isVisible()) visible.setRight(view.VerticalScrollBar()->x() - 1);
    if (view.HorizontalScrollBar()->isVisible()) visible.setBottom(view.HorizontalScrollBar()->y() - 1);
    return visible;
}

// A span of one axis shows when it lies within the reach, or begins within it when it is longer.
bool SpanShows(int from, int length, int reachFrom, int reachLength) {
    if (from < reachFrom) return false;
    return length <= reachLength ? from + length <= reachFrom + reachLength : from < reachFrom + reachLength;
}

class FormFitTest : public ProgramFormTest,
                    public ::testing::WithParamInterface<std::pair<int, const char*>> {
  protected:
    // Checks every control and column of the form, in a main window whose part on the screen is `reach`
    // (global coordinates).
    static void CheckForm(CZovFormView& view, const QRect& reach) {
        for (QWidget* control : view.findChildren<QWidget*>()) {
            if (control->isWindow() || control->window() != view.window() || !control->isVisibleTo(&view) ||
                control == view.HorizontalScrollBar() || control == view.VerticalScrollBar())
                continue;
            const std::string name =
                std::string(control->metaObject()->className()) + " " + control->objectName().toStdString();
            if (const QAbstractScrollArea* area = HoldingScrollArea(*control, view)) {
                // A piece of a list or grid (a cell, a heading) begins within what the area's bars reach.
                const QRect r = RectIn(*control, *area->viewport());
                EXPECT_TRUE(WithinScrollReach(*area, QRect(r.topLeft(), QSize(1, 1))))
                    << name << " in " << area->objectName().toStdString() << " at " << r.x() << ',' << r.y()
                    << ", viewport " << area->viewport()->width() << 'x' << area->viewport()->height();
                continue;
            }
            // The form scrolls down to it, never sideways: scrolled sideways, a form would hide the lists
            // the user picks from while he works with the controls beside them.
            view.EnsureVisible(control);
            view.HorizontalScrollBar()->setValue(0);
            // Nothing it stands on cuts it: each ancestor up to the form holds it whole.
            for (const QWidget* p = control->parentWidget(); p != &view; p = p->parentWidget()) {
                if (p->objectName() == QLatin1String("layoutArea")) break;
                const QRect in = RectIn(*control, *p);
                EXPECT_TRUE(p->rect().contains(in))
                    << name << " at " << in.x() << ',' << in.y() << ' ' << in.width() << 'x' << in.height()
                    << " cut by " << p->metaObject()->className() << ' ' << p->objectName().toStdString()
                    << ' ' << p->width() << 'x' << p->height();
            }
            // A label shows its whole text: on one line as wide as the text, or wrapped over the lines
            // its width needs.
            if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
                const QRect box = label->contentsRect();
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << " text cut";
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), box.width())
                        << name << " text cut";
            }
            const QRect shown = FormVisiblePart(view).translated(view.mapToGlobal(QPoint(0, 0))) & reach;
            const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(SpanShows(at.x(), at.width(), shown.x(), shown.width()) &&
                        SpanShows(at.y(), at.height(), shown.y(), shown.height()))
                << name << " at " << at.x() << ',' << at.y() << ' ' << at.width() << 'x' << at.height()
                << " beyond " << shown.x() << ',' << shown.y() << ' ' << shown.width() << 'x'
                << shown.height();
        }
        // The columns of every list: within the list's viewport and what its horizontal bar scrolls.
        for (QAbstractItemView* list : view.findChildren<QAbstractItemView*>()) {
            if (qobject_cast<QHeaderView*>(list) != nullptr || !list->isVisibleTo(&view)) continue;
            const QHeaderView* header = nullptr;
            if (const auto* tree = qobject_cast<const QTreeView*>(list); tree && !tree->isHeaderHidden())
                header = tree->header();
            if (const auto* table = qobject_cast<const QTableView*>(list);
                table && !table->horizontalHeader()->isHidden())
                header = table->horizontalHeader();
            if (header == nullptr) continue;
            const auto [left, right] = ScrollReach(*list->horizontalScrollBar(), list->viewport()->width());
            for (int logical = 0; logical < header->count(); ++logical) {
                if (header->isSectionHidden(logical)) continue;
                const int from = header->sectionViewportPosition(logical);
                EXPECT_TRUE(from >= left && from + header->sectionSize(logical) <= right)
                    << list->objectName().toStdString() << " column "
                    << header->model()->headerData(logical, Qt::Horizontal).toString().toStdString();
            }
        }
    }
};

TEST_P(FormFitTest, EveryControlAndColumnCanBeBroughtIntoTheMainWindow) {
    const auto [form, screen] = GetParam();
    CMainFrame* frame = StartMaximisedOn(screen);
    if (frame == nullptr) GTEST_SKIP() << "no screen " << screen;
    const QRect reach = frame->geometry() & frame->windowHandle()->screen()->availableGeometry();
    CChildFrame* child = frame->OpenForm(form);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    auto* view = qobject_cast<CZovFormView*>(child->widget());
    ASSERT_NE(view, nullptr);
    CheckForm(*view, reach);
    Screenshot(frame, QStringLiteral("fit_%1_%2.png").arg(form).arg(QLatin1String(screen)));
}

// Every form of the ribbon but the manual adjustment view, which places its grid and panels itself;
// each at both screens.
const int kForms[] = {
    32771, 32774, 32777, 32780, 32781, 32782, 32784, 32790, 32791, 32792, 32793, 32795, 32796, 32797, 32798,
    32801, 32802, 32807, 32808, 32818, 32819, 32820, 32821, 32822, 32823, 32836, 32843, 32844, 32847, 32848,
    32849, 32855, 32856, 32857, 32858, 32862, 32864, 32865, 32869, 32870, 32871, 32872, 32874, 32875, 32877,
    32880, 32881, 32885, 32886, 32889, 32893, 32895, 32896, 32899, 32900, 32901, 32902, 32904, 32905, 32907,
};

std::vector<std::pair<int, const char*>> FormScreenCases() {
    std::vector<std::pair<int, const char*>> cases;
    for (int form : kForms)
        for (const char* screen : {"1366x768", "1280x800"}) cases.emplace_back(form, screen);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, FormFitTest, ::testing::ValuesIn(FormScreenCases()),
                         [](const ::testing::TestParamInfo<std::pair<int, const char*>>& info) {
                             return std::to_string(info.param.first) + "_" + info.param.second;
                         });

}  // namespace
}  // namespace quorvan::shelltest
