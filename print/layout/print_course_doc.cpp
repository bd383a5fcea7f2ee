/*
 * Keeps the list of timetable elements and the geometry of the sheets they are printed on, in
 * model-unit pixels. Millimetre settings become pixels through scale_x and scale_y. Each change to
 * page set-up, spacing or element size ends in RecalcPages, which divides the printable area into
 * a rows x cols grid of slot origins and recounts the sheets. Elements are built by LaidOutElement
 * with the parameters held in canshu, so Relayout must run before new parameters reach elements
 * added later. DrawPage moves each element of a sheet to its slot and then draws it.
 */
#include "print/layout/print_course_doc.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/course_doc.h"
#include "print/layout/laid_out_drawing.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

// Scales are pixels per millimetre; at 96 dpi, 96/25.4 ≈ 3.78. The teacher-hours tally gets its
// parameters from its file once, here, and every teacher element later starts from a copy of it.
print_course_doc::print_course_doc(double dpiX, double dpiY)
    : scale_x(dpiX / 25.4), scale_y(dpiY / 25.4), dpi_x_(dpiX), dpi_y_(dpiY) {
    ReadKeshiTongjiCanshu(KeshiTongjiCanshuPath(), tally.canshu);
}

void print_course_doc::SetPageSetup(const PageSetup& setup) {
    page = setup;
    margin_left = page.left * scale_x;
    margin_right = page.right * scale_x;
    margin_top = page.top * scale_y;
    margin_bottom = page.bottom * scale_y;
    // In landscape the page's millimetre height becomes the pixel width, so a 210 x 297 mm page is
    // laid out 297 mm wide.
    if (page.direction == PageSetup::kLandscape) {
        page_width = page.height * scale_x;
        page_height = page.width * scale_y;
    } else {
        page_width = page.width * scale_x;
        page_height = page.height * scale_y;
    }
    RecalcPages();
}

void print_course_doc::SetSpacing(double rowMm, double colMm) {
    // Negative spacings are taken as zero so slots never overlap.
    row_gap = std::max(0.0, rowMm * scale_y);
    col_gap = std::max(0.0, colMm * scale_x);
    RecalcPages();
}

void print_course_doc::CalcSlotsPerPage() {
    rows = cols = per_page = 0;
    if (yuansu_width > 0 && yuansu_height > 0) {
        // Worked example: usable width 180, gap 10 and element width 85 give (180 + 20) / 95 =
        // 2.1, so 2 columns. Rows are computed the same way.
        cols = static_cast<int>(
            std::trunc((page_width - margin_left - margin_right + 2 * col_gap) / (yuansu_width + col_gap)));
        rows = static_cast<int>(
            std::trunc((page_height - margin_top - margin_bottom + 2 * row_gap) / (yuansu_height + row_gap)));
        // If either axis fits no element, both counts are zeroed, so per_page is 0 and there are
        // no sheets.
        if (cols < 1 || rows < 1) rows = cols = 0;
        per_page = rows * cols;
    }
    // The slot list is sized to per_page before CalcSlotPositions writes index r * cols + c, which
    // is always below rows * cols.
    slots.resize(per_page);
    CalcSlotPositions();
}

void print_course_doc::CalcSlotPositions() {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            slots[r * cols + c] = QPointF(margin_left + c * (yuansu_width + col_gap),
                                          margin_top + r * (yuansu_height + row_gap));
        }
    }
}

void print_course_doc::CountPages() {
    // Ceiling division, so 7 elements at 4 per sheet give (7 + 3) / 4 = 2 sheets. Without any
    // slots the count is 0.
    page_count = per_page > 0 ? static_cast<int>((yuansu.size() + per_page - 1) / per_page) : 0;
}

void print_course_doc::RecalcPages() {
    CalcSlotsPerPage();
    CountPages();
    CalcSlotPositions();
}

// The grid is chosen from m, the number of whole usable widths that fit in the usable height (at
// least 1). Portrait: c = trunc(sqrt(n / m)) and r = ceil(n / c), so n = 3 gives 1 column of 3.
// Landscape: r is chosen that way and c is derived from it, so n = 4 gives 2 x 2.
QSizeF print_course_doc::AutoFitSize(int n) {
    const double W = page_width - margin_left - margin_right;
    const double H = page_height - margin_top - margin_bottom;
    if (W <= 0 || H <= 0 || n <= 0) return QSizeF(0, 0);
    const int m = std::max(1, static_cast<int>(std::trunc(H / W)));
    int r = 0, c = 0;
    if (H > W) {
        c = std::max(1, static_cast<int>(std::trunc(std::sqrt(static_cast<double>(n) / m))));
        r = (n + c - 1) / c;
    } else {
        r = std::max(1, static_cast<int>(std::trunc(std::sqrt(static_cast<double>(n) / m))));
        c = (n + r - 1) / r;
    }
    // Whatever space is left after the r - 1 and c - 1 gaps is split evenly. The result is stored
    // as the element size in pixels and returned in millimetres.
    const double height = (H - (r - 1) * row_gap) / r;
    const double width = (W - (c - 1) * col_gap) / c;
    const QSizeF mm(width / scale_x, height / scale_y);
    yuansu_height = mm.height() * scale_y;
    yuansu_width = mm.width() * scale_x;
    RecalcPages();
    return mm;
}

void print_course_doc::Relayout(jgPrintCanshu& parameters, const TextMeasurer& measurer) {
    // The clamp is written back into the caller's parameters as well, even when sizing is not
    // automatic.
    parameters.page_size = std::clamp(parameters.page_size, 1, 10);
    canshu = parameters;
    SetSpacing(canshu.jianju_row, canshu.jianju_col);
    if (canshu.is_wh_auto) {
        const QSizeF mm = AutoFitSize(canshu.page_size);
        canshu.width = mm.width();
        canshu.height = mm.height();
        parameters = canshu;
    } else {
        yuansu_width = canshu.width * scale_x;
        yuansu_height = canshu.height * scale_y;
        RecalcPages();
    }
    // Every element is laid out again with the new parameters. The element size and slot grid are
    // then set once more from canshu, so they match the sizes the elements were laid out with.
    for (print_course_yuansu& e : yuansu) e.Layout(canshu, measurer, dpi_x_, dpi_y_);
    yuansu_width = canshu.width * scale_x;
    yuansu_height = canshu.height * scale_y;
    CalcSlotsPerPage();
    CountPages();
    CalcSlotPositions();
}

// Only the sheet count depends on the number of elements. Slot geometry stays as it is. Returns
// the index of the new element.
int print_course_doc::Append(const print_course_yuansu& element) {
    yuansu.append(element);
    CountPages();
    return static_cast<int>(yuansu.size()) - 1;
}

void print_course_doc::RemoveAt(int index) {
    if (index < 0 || index >= yuansu.size()) return;
    yuansu.removeAt(index);
    CountPages();
}

void print_course_doc::RemoveAll() {
    yuansu.clear();
    // Emptying the list leaves zero sheets without recounting.
    page_count = 0;
}

int print_course_doc::Contains(const QString& id, int ownerKind) const {
    return FindIndex(id, ownerKind) >= 0 ? 1 : 0;
}

// The search runs from the end, so when an owner was added twice the later element is the one
// found.
int print_course_doc::FindIndex(const QString& id, int ownerKind) const {
    for (qsizetype i = yuansu.size() - 1; i >= 0; --i) {
        if (yuansu[i].owner_kind == ownerKind && yuansu[i].owner_id == id) return static_cast<int>(i);
    }
    return -1;
}

// Position is 1-based. With per_page 4 and cols 2, index 5 lies on sheet 2 at row 1, column 2.
// Invalid input gives all zeros.
SheetPosition print_course_doc::GetPosition(int i) const {
    if (i < 0 || i >= yuansu.size() || per_page <= 0 || rows <= 0 || cols <= 0) return {};
    const int s = i % per_page;
    return SheetPosition{i / per_page + 1, s / cols + 1, s % cols + 1};
}

void print_course_doc::DrawPage(QPainter& painter, int p, double sx, double sy) {
    if (rows < 1 || cols < 1 || p < 1 || p > page_count) return;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            // The element index is the sheet's first index plus the slot number. Slots past the
            // last element of the final sheet are skipped.
            const qsizetype e = static_cast<qsizetype>(p - 1) * per_page + (r - 1) * cols + (c - 1);
            const int slot = (r - 1) * cols + (c - 1);
            if (e >= yuansu.size() || slot >= slots.size()) continue;
            // The position is stored on the element itself, so drawing a sheet changes the
            // elements' pos_x and pos_y.
            yuansu[e].SetPosition(slots[slot].x(), slots[slot].y());
            DrawYuansu(painter, yuansu[e], sx, sy);
        }
    }
}

void print_course_doc::AddOwner(TimetableOwner owner, const QString& id, const TextMeasurer& measurer) {
    if (doc == nullptr) return;
    Append(LaidOutElement(owner, id, measurer));
}

print_course_yuansu print_course_doc::LaidOutElement(TimetableOwner owner, const QString& id,
                                                     const TextMeasurer& measurer) const {
    print_course_yuansu e;
    if (doc == nullptr) return e;
    // The zero rectangle only sets up the element's arrays. The final geometry comes from Layout
    // at the end, after all texts are known.
    e.Build(doc, 0, 0, 0, 0);
    const bool element = true;
    const TimetableContent content = ComposeTimetable(
        *doc, owner, id, element,
        [&e](const Timeslice& ts, const CourseCellContent& cell, int kind, const jgCourseAll& lesson) {
            // ComposeTimetable hands each filled timeslice to this callback, which stores the
            // cell's blocks, kind and lesson in the element.
            e.SetKejie(ts.day, ts.period, ts.part, cell, kind, lesson);
        });
    e.futitle.text1 = content.text1;
    e.futitle.text2 = content.text2;
    e.futitle.zongjieshu = content.lessonCount + content.fixedCount;
    e.owner_id = id;
    if (owner == TimetableOwner::kTeacher) {
        // A copy is counted, so the model's tally stays uncounted between elements. For teachers
        // the total is the tally's hours plus fixed periods, and the remark is filled only when
        // the allowance switch is on.
        TeacherHoursTally hours = tally;
        hours.Count(*doc, id);
        if (canshu.jintie) e.beizhu.text = hours.SummaryText(*doc);
        e.futitle.zongjieshu = hours.Total() + content.fixedCount;
    }
    e.owner_kind = static_cast<int>(owner);
    e.Layout(canshu, measurer, dpi_x_, dpi_y_);
    return e;
}

void print_course_doc::RebuildFromDocument(const TextMeasurer& measurer) {
    if (doc == nullptr) return;
    const DocTables& t = doc->current.tables;
    QList<print_course_yuansu> rebuilt;
    rebuilt.reserve(yuansu.size());
    for (const print_course_yuansu& e : std::as_const(yuansu)) {
        const auto owner = static_cast<TimetableOwner>(e.owner_kind);
        // An owner kind other than class, teacher or room counts as not held, so its element is
        // dropped.
        const bool held = owner == TimetableOwner::kClass     ? t.BanjiInfo.FindById(e.owner_id) >= 0
                          : owner == TimetableOwner::kTeacher ? t.TeacherInfo.FindById(e.owner_id) >= 0
                          : owner == TimetableOwner::kRoom    ? t.JiaoshiBanjiInfo.FindById(e.owner_id) >= 0
                                                              : false;
        // Kept elements are rebuilt in their old order from current document data, not copied.
        if (held) rebuilt.append(LaidOutElement(owner, e.owner_id, measurer));
    }
    yuansu = std::move(rebuilt);
    CountPages();
}

void print_course_doc::add_banji(const QString& id, const TextMeasurer& m) {
    AddOwner(TimetableOwner::kClass, id, m);
}
void print_course_doc::add_teacher(const QString& id, const TextMeasurer& m) {
    AddOwner(TimetableOwner::kTeacher, id, m);
}
void print_course_doc::add_jiaoshi(const QString& id, const TextMeasurer& m) {
    AddOwner(TimetableOwner::kRoom, id, m);
}

}  // namespace quorvan
