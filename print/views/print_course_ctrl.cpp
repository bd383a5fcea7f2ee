/*
 * Previews the page: the control owns its own single timetable (course_doc), built inside a
 * rectangle and laid out again whenever parameters arrive. It paints either that timetable, when
 * show_excel is set, or page page_no of the attached page model. A dashed page edge is drawn over
 * either one. Dotted slot outlines are added only in page mode.
 */
#include "print/views/print_course_ctrl.h"

#include <QPainter>
#include <cmath>

#include "print/layout/print_course_doc.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

CPrintCourseCtrl::CPrintCourseCtrl(QWidget* parent) : ZovScrollWnd(parent) {}

void CPrintCourseCtrl::InitLayout(const CCourseDoc& doc, const Rect& rect, const TextMeasurer& measurer) {
    course_doc.Build(doc, rect.left, rect.top, rect.right, rect.bottom);
    course_doc.FitFonts(measurer);
}

void CPrintCourseCtrl::TakeParameters(const jgPrintCanshu& canshu, const TextMeasurer& measurer) {
    course_doc.TakeParameters(canshu);
    flags = PreviewFlags{canshu.zongjieshu, canshu.renjiaoxueke, canshu.kejie_time};
    // The grid is laid out again in the rectangle course_doc already holds, and the fonts are
    // fitted only after that, so InitLayout has to run first.
    const Rect r = course_doc.rct;
    course_doc.LayoutGrid(r.left, r.top, r.right, r.bottom);
    course_doc.FitFonts(measurer);
    viewport()->update();
}

void CPrintCourseCtrl::PaintPage(QPainter& painter) {
    // Nothing is painted until a page model is attached, even in the single-timetable mode.
    if (page_doc == nullptr) return;
    // The page size is truncated, so 793.7 becomes 793.
    const int w = static_cast<int>(std::trunc(page_doc->page_width));
    const int h = static_cast<int>(std::trunc(page_doc->page_height));
    painter.fillRect(QRect(0, 0, w, h), Qt::white);
    if (show_excel) {
        DrawCourseDoc(painter, course_doc, 1.0, flags);
    } else {
        page_doc->DrawPage(painter, page_no, 1.0, 1.0);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The edge is inset one pixel and drawn w-3 wide, which keeps its right and bottom sides
    // inside the white page.
    painter.drawRect(QRect(1, 1, w - 3, h - 3));
    if (!show_excel) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        const int sw = static_cast<int>(std::trunc(page_doc->yuansu_width));
        const int sh = static_cast<int>(std::trunc(page_doc->yuansu_height));
        // The loop stops at the grid's cell count or at the number of stored slots, whichever is
        // smaller. Each outline is one pixel smaller than its slot.
        for (int i = 0; i < page_doc->rows * page_doc->cols && i < page_doc->slots.size(); ++i) {
            const QPointF s = page_doc->slots[i];
            painter.drawRect(QRect(static_cast<int>(s.x()), static_cast<int>(s.y()), sw - 1, sh - 1));
        }
    }
}

void CPrintCourseCtrl::Draw(QPainter& painter) { PaintPage(painter); }

}  // namespace quorvan
