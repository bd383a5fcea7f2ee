#pragma once
// Drawing of laid-out timetables on a QPainter: the single timetable (fonts and line width scaled by one
// factor, rectangles as stored), a sheet element and one printed row (every coordinate scaled per axis).
// Black solid pens, white-filled rectangles (a later rectangle covers earlier drawing), texts on one
// line clipped to their rectangles unless noted.

class QPainter;

namespace quorvan {

class CPrintCourseDoc;
class print_course_yuansu;
struct jgprint_course_hang;

// The display switches the preview keeps for the single timetable.
struct PreviewFlags {
    int zongjieshu = 1;
    int renjiaoxueke = 1;
    int kejie_time = 1;
};

void DrawCourseDoc(QPainter& painter, const CPrintCourseDoc& doc, double scale, const PreviewFlags& flags);
void DrawYuansu(QPainter& painter, const print_course_yuansu& element, double sx, double sy);
void DrawPrintCourseHang(QPainter& painter, const jgprint_course_hang& row, double sx, double sy);

}  // namespace quorvan
