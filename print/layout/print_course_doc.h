#pragma once
// The page model of the print workbench: the timetables put on sheets, in the order they were added,
// placed rows x columns on the sheets of a page set-up. Geometry is in model units (pixels of the model
// dpi); a printer is served by drawing at the ratio of its resolution to the model's.

#include <QList>
#include <QPointF>
#include <QString>

#include "controls/layout/page_setup.h"
#include "model/jg_print_canshu.h"
#include "print/layout/laid_out_timetable.h"
#include "print/layout/teacher_hours.h"
#include "print/layout/timetable_content.h"

class QPainter;

namespace quorvan {

class CCourseDoc;
class TextMeasurer;

struct SheetPosition {
    int sheet = 0;
    int row = 0;
    int column = 0;
    friend bool operator==(const SheetPosition&, const SheetPosition&) = default;
};

class print_course_doc {
  public:
    static constexpr double kModelDpi = 96.0;

    // The model dpi on both axes, the default page set-up, default parameters, no document.
    explicit print_course_doc(double dpiX = kModelDpi, double dpiY = kModelDpi);

    double scale_x = kModelDpi / 25.4;
    double scale_y = kModelDpi / 25.4;
    PageSetup page;
    double margin_left = 0, margin_right = 0, margin_top = 0, margin_bottom = 0;
    double page_width = 0, page_height = 0;
    double yuansu_width = 0, yuansu_height = 0;
    double row_gap = 0, col_gap = 0;
    int per_page = 0;
    int page_count = 0;
    int rows = 0, cols = 0;
    QList<QPointF> slots;
    QList<print_course_yuansu> yuansu;
    jgPrintCanshu canshu;
    TeacherHoursTally tally;
    const CCourseDoc* doc = nullptr;

    void SetPageSetup(const PageSetup& setup);
    void SetSpacing(double rowMm, double colMm);
    void CalcSlotsPerPage();
    void CalcSlotPositions();
    void RecalcPages();
    // The size in millimetres of one of n timetables on a sheet; both 0 when nothing fits.
    QSizeF AutoFitSize(int n);
    // Takes the parameters (sizes of an automatic layout written back into them) and lays every
    // timetable out again with the measurer.
    void Relayout(jgPrintCanshu& parameters, const TextMeasurer& measurer);
    int Append(const print_course_yuansu& element);
    void RemoveAt(int index);
    void RemoveAll();
    int Contains(const QString& id, int ownerKind) const;
    int FindIndex(const QString& id, int ownerKind) const;
    SheetPosition GetPosition(int index) const;
    // Draws sheet p (1..page_count) at the scales; nothing for another sheet number.
    void DrawPage(QPainter& painter, int p, double sx, double sy);

    // The timetable of a class, teacher or room laid out as the sheets lay it out (the parameters, the
    // document's printed rows, the teacher hours); a default element without a document.
    print_course_yuansu LaidOutElement(TimetableOwner owner, const QString& id,
                                       const TextMeasurer& measurer) const;
    // The timetables of a class, teacher or room, laid out with the parameters and appended.
    void add_banji(const QString& id, const TextMeasurer& measurer);
    void add_teacher(const QString& id, const TextMeasurer& measurer);
    void add_jiaoshi(const QString& id, const TextMeasurer& measurer);
    // Lays every timetable on the sheets out again from the document, keeping their order; the
    // timetables of classes, teachers and rooms the document no longer holds are dropped.
    void RebuildFromDocument(const TextMeasurer& measurer);

  private:
    void AddOwner(TimetableOwner owner, const QString& id, const TextMeasurer& measurer);
    void CountPages();
    double dpi_x_;
    double dpi_y_;
};

}  // namespace quorvan
