// One QApplication for the whole test program, and the helpers of grids_test_util.h.

#include <QApplication>
#include <QImage>

#include "controls/theme_paint.h"
#include "grids_test_util.h"
#include "qt_test_application.h"

namespace quorvan::grids_testing {

// Builds a school with z, m, a and e periods for parts 0 to 3 and weekdays numbered from 1 to
// days; only an open school gets a timeslice for each period that GetPeriodCount reports for each
// part of each day, so a closed one has day names but no cells to fill.
jgSchoolInfo SchoolOf(int z, int m, int a, int e, int days, bool open) {
    jgSchoolInfo s;
    s.zaodunum = z;
    s.Mornum = m;
    s.Aftnum = a;
    s.Evenum = e;
    s.WeekDayNum = days;
    for (int day = 1; day <= days; ++day) {
        s.xingqi_info.Insert(jgXingqiInfo{day, day, QStringLiteral("星期%1").arg(day), QString()});
        if (!open) continue;
        for (int part = 0; part < 4; ++part)
            for (int p = 1; p <= s.GetPeriodCount(part); ++p)
                s.timeslice_info.Insert(Timeslice(day, p, part));
    }
    return s;
}

namespace {

// A negative x stands for no point given and picks the widget's centre, so callers can aim at the
// middle without knowing its size.
QPoint At(QWidget* w, QPoint at) { return at.x() < 0 ? w->rect().center() : at; }

void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const QPoint p = At(w, at);
    // A release reports no buttons held because the button has just been let go; a press or double
    // click reports its own button as held.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

void Press(QWidget* w, Qt::MouseButton button, QPoint at) { Send(w, QEvent::MouseButtonPress, button, at); }
void Release(QWidget* w, Qt::MouseButton button, QPoint at) {
    Send(w, QEvent::MouseButtonRelease, button, at);
}
// Sends the press, release, double click, release sequence a real double click produces, so a
// widget that acts on the first press or release sees them too.
void DoubleClick(QWidget* w, QPoint at) {
    Press(w, Qt::LeftButton, at);
    Release(w, Qt::LeftButton, at);
    Send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    Release(w, Qt::LeftButton, at);
}
void Move(QWidget* w, QPoint at) { Send(w, QEvent::MouseMove, Qt::NoButton, at); }
void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

int32_t Pixel(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

namespace {

// Registered during static initialisation, so the one application exists before any test of the
// program runs.
[[maybe_unused]] ::testing::Environment* const kEnvironment = AddQtTestApplication("quorvan_grids_tests");

}  // namespace

}  // namespace quorvan::grids_testing
