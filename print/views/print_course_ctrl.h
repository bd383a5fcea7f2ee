#pragma once
// The workbench's preview: one sheet of the page model with the page edge and the slot outlines, or,
// in the "显示导出到Excel效果" mode, the single timetable the control owns. One preview pixel per model
// pixel, scrollable, the page at the top-left corner.

#include "controls/zov_scroll_wnd.h"
#include "print/layout/laid_out_drawing.h"
#include "print/layout/laid_out_timetable.h"

namespace quorvan {

class print_course_doc;
class TextMeasurer;

class CPrintCourseCtrl : public ZovScrollWnd {
    Q_OBJECT

  public:
    explicit CPrintCourseCtrl(QWidget* parent = nullptr);

    CPrintCourseDoc course_doc;
    int page_no = 1;
    int show_excel = 0;
    PreviewFlags flags;
    print_course_doc* page_doc = nullptr;

    // Builds the single timetable for the document inside the rectangle and fits its fonts.
    void InitLayout(const CCourseDoc& doc, const Rect& rect, const TextMeasurer& measurer);
    // Takes the parameters' fonts, switches and ratios into the single timetable, lays it out again and
    // fits its fonts.
    void TakeParameters(const jgPrintCanshu& canshu, const TextMeasurer& measurer);

    // Paints the preview onto a painter (also used for screenshots and benchmarks).
    void PaintPage(QPainter& painter);

  protected:
    void Draw(QPainter& painter) override;
};

}  // namespace quorvan
