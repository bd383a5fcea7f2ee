// Rectangles of both laid-out timetable models: the plain grid of the single timetable and the printed
// rows of a sheet element.
#include <algorithm>
#include <cmath>

#include "document/course_doc.h"
#include "model/code_texts.h"
#include "print/layout/laid_out_timetable.h"
#include "print/layout/print_texts.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

namespace {

// Computes the pixel rectangles of two printed timetable models that share the LaidOutTimetable
// base. BuildArrays fills the day headers, four lists of period headers (one per part of the day)
// and one cell per day, part and period, and SplitFutitle cuts the subtitle band into fields. The
// single timetable runs TakeParameters, then Build, which sets header texts and times and calls
// LayoutGrid to share the box out by weight sums, place headers and cells, and then place the text
// lines inside each cell. The sheet element instead lays out its hang rows with millimetre
// parameters scaled by dpi, writing each changed row back through ModifyPrintCourseHang. SetKejie
// fills cells by day, period and part, so it needs BuildArrays to have run first.
int TruncOf(double x) { return static_cast<int>(std::trunc(x)); }

// Period headers of one part of the day one under the other from y; returns the bottom of the last.
int StackHeaders(QList<STR_RCT>& headers, int count, int left, int right, int y, int h) {
    // The count is clamped to the list size, so a period count larger than the built header list
    // never indexes past its end.
    const int n = std::min<int>(count, static_cast<int>(headers.size()));
    for (int j = 0; j < n; ++j) {
        headers[j].rct = Rect{left, y, right, y + h};
        y += h;
    }
    return y;
}

// Used to clear rectangles that a layout does not use, so stale positions from an earlier pass do
// not survive.
const Rect kEmptyRect{};

}  // namespace

LogFont FangsongLabelFont() {
    // Only the face name differs from the default cell font.
    LogFont f = DefaultCellFont();
    f.face_name = QStringLiteral("仿宋");
    return f;
}

// A noon row needs at least one period before noon (early plus morning) and at least one afternoon
// period; for example 0,4,0 gives false and 1,0,3 gives true.
bool HasNoonRow(int zaodu, int morning, int afternoon) { return zaodu + morning > 0 && afternoon > 0; }

// An activity row needs at least one period before the evening and at least one evening period.
bool HasActivityRow(int zaodu, int morning, int afternoon, int evening) {
    return zaodu + morning + afternoon > 0 && evening > 0;
}

bool LaidOutTimetable::HasNoonRow() const {
    // Counts come from the built header lists, not from the school's own counts.
    return quorvan::HasNoonRow(int(wubie[0].kejie.size()), int(wubie[1].kejie.size()),
                               int(wubie[2].kejie.size()));
}

bool LaidOutTimetable::HasActivityRow() const {
    return quorvan::HasActivityRow(int(wubie[0].kejie.size()), int(wubie[1].kejie.size()),
                                   int(wubie[2].kejie.size()), int(wubie[3].kejie.size()));
}

int LaidOutTimetable::FindKejie(int day, int period, int part) const {
    // The key is day*100 + part*10 + period, so day 3, part 2, period 4 gives 324; it is compared
    // with each cell's Code() in a linear search, the first match wins, and -1 means no cell was
    // found.
    const int code = day * 100 + part * 10 + period;
    for (qsizetype i = 0; i < kejie.size(); ++i) {
        if (kejie[i].Code() == code) return static_cast<int>(i);
    }
    return -1;
}

COURSEBIAOKEJIE LaidOutTimetable::GetKejie(int day, int period, int part) const {
    const int i = FindKejie(day, period, part);
    // A missing cell yields a default-constructed cell rather than an error.
    return i >= 0 ? kejie[i] : COURSEBIAOKEJIE{};
}

void LaidOutTimetable::BuildArrays(const jgSchoolInfo& source) {
    school = source;
    const int days = school.xingqi_info.Count();
    xingqi.clear();
    // One header per day, in the order used below.
    xingqi.resize(days);
    int total = 0;
    for (int p = 0; p < 4; ++p) {
        // A negative period count is treated as zero.
        const int n = std::max(0, school.GetPeriodCount(p));
        wubie[p].kejie.clear();
        wubie[p].kejie.resize(n);
        total += n;
    }
    kejie.clear();
    kejie.reserve(static_cast<qsizetype>(total) * days);
    for (int d = 0; d < days; ++d) {
        // Days are taken in GetAtInFourthOrder order, and both the headers and the cells follow
        // that order.
        const jgXingqiInfo day = school.xingqi_info.GetAtInFourthOrder(d);
        xingqi[d].text = day.quancheng;
        xingqi[d].id = day.tian;
        for (int p = 0; p < 4; ++p) {
            // Periods are numbered from 1, and cells are appended day by day, then part, then
            // period; two days with part counts 0,4,3,2 give 18 cells.
            for (int j = 1; j <= wubie[p].kejie.size(); ++j) {
                COURSEBIAOKEJIE cell;
                cell.day = day.tian;
                cell.period = j;
                cell.wubie = p;
                kejie.append(cell);
            }
        }
    }
    zhutitle.text = school.SchoolName + school.CourseName;
}

void LaidOutTimetable::SplitFutitle() {
    const Rect b = futitle.rct;
    const int w = b.right - b.left;
    // The split uses a = 30% of the width; for w=1000, rct1 spans left+15..left+300, rct2
    // 300..600, zongjieshu 600..750 and the date 750..950, which leaves the last 5% unused.
    const int a = TruncOf(0.3 * w);
    futitle.rct1 = Rect{b.left + TruncOf(0.05 * a), b.top, b.left + a, b.bottom};
    futitle.rct2 = Rect{b.left + a, b.top, b.left + 2 * a, b.bottom};
    futitle.zongjieshu_rct = Rect{b.left + 2 * a, b.top, b.left + 2 * a + TruncOf(0.15 * w), b.bottom};
    const int x = futitle.zongjieshu_rct.right;
    futitle.date_rct = Rect{x, b.top, x + TruncOf(0.2 * w), b.bottom};
}

// ---- the single timetable ----

void CPrintCourseDoc::TakeParameters(const jgPrintCanshu& c) {
    // The whole parameter set is kept as ratios, which LayoutGrid reads for every weight.
    ratios = c;
    // The title in force, as the sheets print it.
    zhutitle.text = school.SchoolName + c.zhutitle_text;
    onlysubject = c.onlysubject;
    zongjieshu = c.zongjieshu;
    renjiaoxueke = c.renjiaoxueke;
    wanzixiteacher = c.wanzixiteacher;
    kejie_time = c.kejie_time;
    jintie = c.jintie;
    display_jintie = c.display_jintie;
    font = c.fonts;
}

void CPrintCourseDoc::Build(const CCourseDoc& doc, int left, int top, int right, int bottom) {
    // This must come first, because the later steps size and index the arrays it builds.
    BuildArrays(doc.current.SchoolInfo);
    // The date line starts at the term start, as on the sheets.
    futitle.date = doc.current.SchoolInfo.Kaixueriqi;
    rct = Rect{left, top, right, bottom};
    const int c0 = school.zaodunum, c1 = school.Mornum, c2 = school.Aftnum, c3 = school.Evenum;
    // Each separator text stays empty when its row does not exist for the school's period counts.
    wujian.text = quorvan::HasNoonRow(c0, c1, c2) ? PrintText(PrintTextId::kNoonRow) : QString();
    kewai.text = quorvan::HasActivityRow(c0, c1, c2, c3) ? PrintText(PrintTextId::kActivityRow) : QString();
    // This writes into the header lists built above and runs before LayoutGrid, because
    // SplitKejieHeads depends on kejie_time.
    SetKejieTimes(doc.GetKejieInfo());
    LayoutGrid(left, top, right, bottom);
}

void CPrintCourseDoc::SetKejieTimes(const KejieInfoTable& times) {
    for (int p = 0; p < 4; ++p) {
        // The count is clamped to both the school count and the built list.
        const int n = std::min<int>(std::max(0, school.GetPeriodCount(p)), wubie[p].kejie.size());
        for (int j = 1; j <= n; ++j) {
            const int at = FindKejieInfo(times, p, j);
            jgkejie_info info;
            // When no time entry matches, start and end are set to the same fixed date before
            // formatting.
            info.dt_start = OleDate::FromDate(2008, 1, 1);
            info.dt_end = info.dt_start;
            if (at >= 0) info = GetKejieInfoAt(at, times);
            STR_RCT& h = wubie[p].kejie[j - 1];
            h.text2 = PrintedTimeSpan(info.dt_start, info.dt_end);
            // The label comes from the table's title first, then the morning reading label when
            // part 0 has exactly one early period, and otherwise the numbered period label.
            if (!info.title.isEmpty()) {
                h.text = info.title;
            } else if (p == 0 && school.zaodunum == 1) {
                h.text = PrintText(PrintTextId::kMorningReadingPeriod);
            } else {
                h.text = PrintText(PrintTextId::kNthPeriod).arg(j);
            }
        }
    }
}

// The box is shared out by weight units; 5 days with xingqiWidth 10 and headWidth 15 give cu=65,
// so a width of 1300 gives cw=20, day columns 200 wide and a head 300 wide.
void CPrintCourseDoc::LayoutGrid(int L, int T, int R, int B) {
    rct = Rect{L, T, R, B};
    const jgPrintCanshu& r = ratios;
    const int D = static_cast<int>(xingqi.size());
    const int c0 = static_cast<int>(wubie[0].kejie.size()), c1 = static_cast<int>(wubie[1].kejie.size());
    const int c2 = static_cast<int>(wubie[2].kejie.size()), c3 = static_cast<int>(wubie[3].kejie.size());
    const int N = c0 + c1 + c2 + c3;
    const double cu = D * r.xingqiWidth + r.headWidth;
    double ru = N * r.kejieHeight + r.headHeight + r.zhutitleHeight + r.futitleHeight;
    if (quorvan::HasNoonRow(c0, c1, c2)) ru += r.fengeHeight;
    if (quorvan::HasActivityRow(c0, c1, c2, c3)) ru += r.fengeHeight;
    // A zero weight sum gives a zero scale, so the rectangles collapse instead of dividing by
    // zero.
    const double cw = cu > 0 ? (R - L) / cu : 0.0;
    const double rh = ru > 0 ? (B - T) / ru : 0.0;

    zhutitle.rct = Rect{L, T, R, T + TruncOf(r.zhutitleHeight * rh)};
    const int y1 = zhutitle.rct.bottom;
    futitle.rct = Rect{L, y1, R, y1 + TruncOf(r.futitleHeight * rh)};
    const int y2 = futitle.rct.bottom;
    head.rct = Rect{L, y2, L + TruncOf(r.headWidth * cw), y2 + TruncOf(r.headHeight * rh)};
    int x = head.rct.right;
    const int days = std::min<int>(D, school.xingqi_info.Count());
    for (int i = 0; i < days; ++i) {
        // Each column width is rounded on its own, so the last column's right edge can drift from
        // R.
        const int w = RoundToInt(r.xingqiWidth * cw);
        xingqi[i].rct = Rect{x, y2, x + w, head.rct.bottom};
        x += w;
    }
    const int lw = RoundToInt(r.wubieWidth * cw);
    const int h = RoundToInt(r.kejieHeight * rh);
    const int f = RoundToInt(r.fengeHeight * rh);
    // E, the right edge of the last day column, is used by the rows that span the whole width.
    const int E = days > 0 ? xingqi[days - 1].rct.right : head.rct.right;
    const int hr = head.rct.right;
    // The counts are clamped to both the school's settings and the built header lists.
    const int n0 = std::min(school.zaodunum, c0), n1 = std::min(school.Mornum, c1);
    const int n2 = std::min(school.Aftnum, c2), n3 = std::min(school.Evenum, c3);

    // These are cleared so that parts absent from this layout keep no rectangle from an earlier
    // call.
    for (WUBIE_RCT& block : wubie) block.rct = kEmptyRect;
    wujian.rct = kewai.rct = kEmptyRect;
    int y = head.rct.bottom;
    // With several early periods, the part label takes a column lw wide and the period headers sit
    // to its right up to hr; a single early period gets one row across both columns, and its
    // header shares that rectangle.
    if (n0 > 1) {
        const int end = StackHeaders(wubie[0].kejie, n0, L + lw, hr, y, h);
        wubie[0].rct = Rect{L, y, L + lw, end};
        y = end;
    } else if (n0 == 1) {
        wubie[0].rct = Rect{L, y, hr, y + h};
        wubie[0].kejie[0].rct = wubie[0].rct;
        y += h;
    }
    if (n1 > 0) {
        const int end = StackHeaders(wubie[1].kejie, n1, L + lw, hr, y, h);
        wubie[1].rct = Rect{L, y, L + lw, end};
        y = end;
    }
    // The clamped counts are used here, so the separator rows match the headers actually stacked;
    // these rows run to E across every day.
    if (quorvan::HasNoonRow(n0, n1, n2)) {
        wujian.rct = Rect{L, y, E, y + f};
        y += f;
    }
    if (n2 > 0) {
        const int end = StackHeaders(wubie[2].kejie, n2, L + lw, hr, y, h);
        wubie[2].rct = Rect{L, y, L + lw, end};
        y = end;
    }
    if (quorvan::HasActivityRow(n0, n1, n2, n3)) {
        kewai.rct = Rect{L, y, E, y + f};
        y += f;
    }
    if (n3 > 0) {
        const int end = StackHeaders(wubie[3].kejie, n3, L + lw, hr, y, h);
        wubie[3].rct = Rect{L, y, L + lw, end};
    }
    for (COURSEBIAOKEJIE& cell : kejie) {
        // The day column is matched by id, and cells with an unknown day, a part outside 0..3 or a
        // period outside the header range are skipped and keep their previous rectangle.
        int di = -1;
        for (int i = 0; i < days && di < 0; ++i) {
            if (xingqi[i].id == cell.day) di = i;
        }
        if (di < 0 || cell.wubie < 0 || cell.wubie > 3) continue;
        const QList<STR_RCT>& headers = wubie[cell.wubie].kejie;
        if (cell.period < 1 || cell.period > headers.size()) continue;
        const Rect& ph = (cell.wubie == 0 && n0 == 1) ? wubie[0].rct : headers[cell.period - 1].rct;
        cell.rct = Rect{xingqi[di].rct.left, ph.top, xingqi[di].rct.right, ph.bottom};
    }
    // This must run after the headers are stacked, because it halves their rectangles; each
    // LayoutGrid call stacks them afresh first.
    SplitKejieHeads();
    CalcLayout();
}

void CPrintCourseDoc::SplitKejieHeads() {
    for (WUBIE_RCT& block : wubie) {
        for (STR_RCT& h : block.kejie) {
            if (kejie_time) {
                // The midpoint rounds toward the bottom; with top 100 and bottom 141 it gives
                // m=121, so the title gets 100..121 and the time 121..141.
                const int m = h.rct.bottom - (h.rct.bottom - h.rct.top) / 2;
                h.rct2 = Rect{h.rct.left, m, h.rct.right, h.rct.bottom};
                h.rct.bottom = m;
            } else {
                h.rct2 = kEmptyRect;
            }
        }
    }
}

namespace {

// Rule D of the single timetable over xa..xb.
void LayoutBlockPlain(CellTextBlock& b, int xa, int xb, int y0, int y1, int h, bool onlySubject,
                      bool eveningTeacher) {
    // A third line is laid out only when text2 is non-empty.
    const bool third = !b.text2.isEmpty();
    b.rct0 = b.rct1 = b.rct2 = kEmptyRect;
    // In subject-only mode, a single line is inset by h/6 at each side (h=60 gives 10..50); with a
    // third line, the subject takes the top 4/6 and text2 takes the rest.
    if (onlySubject) {
        if (!third) {
            const int d = RoundToInt(h / 6.0);
            b.rct0 = Rect{xa, y0 + d, xb, y1 - d};
        } else {
            const int e = RoundToInt(4.0 * h / 6.0);
            b.rct0 = Rect{xa, y0, xb, y0 + e};
            b.rct2 = Rect{xa, y0 + e, xb, y1};
        }
    } else if (eveningTeacher) {
        if (!third) {
            const int d = RoundToInt(1.5 * h / 6.0);
            b.rct1 = Rect{xa, y0 + d, xb, y1 - d};
        } else {
            const int e = RoundToInt(0.5 * h);
            b.rct1 = Rect{xa, y0, xb, y0 + e};
            b.rct2 = Rect{xa, y0 + e, xb, y1};
        }
    } else if (!third) {
        const int d = RoundToInt(2.0 * h / 6.0);
        b.rct0 = Rect{xa, y0, xb, y1 - d};
        b.rct1 = Rect{xa, y1 - d, xb, y1};
    } else {
        const int d = RoundToInt(0.5 * h);
        const int q = RoundToInt(0.25 * h);
        b.rct0 = Rect{xa, y0, xb, y1 - d};
        b.rct1 = Rect{xa, y1 - d, xb, y1 - d + q};
        b.rct2 = Rect{xa, y1 - d + q, xb, y1};
    }
}

// Rule E of a sheet element over xa..xb, with the first line's shares b1, b2, b3.
void LayoutBlockElement(CellTextBlock& b, int xa, int xb, int y0, int y1, int h, bool onlySubject,
                        bool eveningTeacher, const jgPrintCanshu& c) {
    const bool third = !b.text2.isEmpty();
    b.rct0 = b.rct1 = b.rct2 = kEmptyRect;
    if (onlySubject) {
        if (!third) {
            // kejie_zhu_rct_bili_1 is the share kept by a centred line; 0.6 with h=100 gives d=20
            // and a line from 20 to 80.
            const int d = RoundToInt((1.0 - c.kejie_zhu_rct_bili_1) * h * 0.5);
            b.rct0 = Rect{xa, y0 + d, xb, y1 - d};
        } else {
            const int e = RoundToInt(h * c.kejie_zhu_rct_bili_2);
            b.rct0 = Rect{xa, y0, xb, y0 + e};
            b.rct2 = Rect{xa, y0 + e, xb, y1};
        }
    } else if (eveningTeacher) {
        if (!third) {
            const int d = RoundToInt((1.0 - c.kejie_zhu_rct_bili_1) * h * 0.5);
            b.rct1 = Rect{xa, y0 + d, xb, y1 - d};
        } else {
            const int e = RoundToInt(0.5 * h);
            b.rct1 = Rect{xa, y0, xb, y0 + e};
            b.rct2 = Rect{xa, y0 + e, xb, y1};
        }
    } else if (!third) {
        // bili_2 sets the subject's share; with a third line, bili_3 sets the subject's share and
        // the remainder is halved, so h=100 and 0.5 give ya=50 and yb=75.
        const int ya = y0 + RoundToInt(h * c.kejie_zhu_rct_bili_2);
        b.rct0 = Rect{xa, y0, xb, ya};
        b.rct1 = Rect{xa, ya, xb, y1};
    } else {
        const int ya = y0 + RoundToInt(h * c.kejie_zhu_rct_bili_3);
        const int yb = ya + RoundToInt((1.0 - c.kejie_zhu_rct_bili_3) * h * 0.5);
        b.rct0 = Rect{xa, y0, xb, ya};
        b.rct1 = Rect{xa, ya, xb, yb};
        b.rct2 = Rect{xa, yb, xb, y1};
    }
}

// h is the inner height and mh the vertical margin, which the kind 0 and 4 cells reuse.
struct InnerCell {
    int x0, y0, x1, y1, h, mh;
};

InnerCell InnerOf(const Rect& r) {
    // The margins are 2.5% per side; a 200x80 cell gives mw=5 and mh=2, so the inner height is 76.
    const int mw = RoundToInt(0.025 * (r.right - r.left));
    const int mh = RoundToInt(0.025 * (r.bottom - r.top));
    const InnerCell in{r.left + mw, r.top + mh, r.right - mw, r.bottom - mh, 0, mh};
    return InnerCell{in.x0, in.y0, in.x1, in.y1, in.y1 - in.y0, mh};
}

}  // namespace

// The cell kind picks the layout: kinds 1, 2 and 5 use one block across the inner width, kind 3
// splits it into two halves, and kinds 0 and 4 use the full cell rectangle. Any other kind keeps
// its old rectangles.
void CPrintCourseDoc::CalcLayout() {
    SplitFutitle();
    for (COURSEBIAOKEJIE& cell : kejie) {
        const InnerCell in = InnerOf(cell.rct);
        // The evening-teacher layout applies only outside subject-only mode, for part 3, when
        // wanzixiteacher is set.
        const bool evening = !onlysubject && cell.wubie == 3 && wanzixiteacher;
        switch (cell.kind) {
            case 1:
            case 2:
            case 5:
                LayoutBlockPlain(cell.block1, in.x0, in.x1, in.y0, in.y1, in.h, onlysubject, evening);
                break;
            case 3: {
                const int xm = in.x0 + (in.x1 - in.x0) / 2;
                LayoutBlockPlain(cell.block1, in.x0, xm, in.y0, in.y1, in.h, onlysubject, evening);
                LayoutBlockPlain(cell.block2, xm, in.x1, in.y0, in.y1, in.h, onlysubject, evening);
                break;
            }
            case 0:
            case 4: {
                CellTextBlock& b = cell.block1;
                const Rect& r = cell.rct;
                b.rct0 = b.rct1 = b.rct2 = kEmptyRect;
                if (b.text2.isEmpty()) {
                    const int d = RoundToInt(in.h / 6.0);
                    b.rct0 = Rect{r.left, r.top + d, r.right, r.bottom - d};
                } else {
                    // The second line stops mh above the cell bottom, while the first line uses
                    // the full cell top.
                    const int e = RoundToInt(4.0 * in.h / 6.0);
                    b.rct0 = Rect{r.left, r.top, r.right, r.top + e};
                    b.rct2 = Rect{r.left, r.top + e, r.right, r.bottom - in.mh};
                }
                break;
            }
            default:
                break;
        }
    }
}

void CPrintCourseDoc::SetKejie(int day, int period, int part, const CourseCellContent& content, int kind) {
    // Nothing happens when no cell matches, for example before BuildArrays or for a period beyond
    // the built count.
    const int i = FindKejie(day, period, part);
    if (i < 0) return;
    kejie[i].block1 = content.block1;
    kejie[i].block2 = content.block2;
    kejie[i].kind = kind;
}

// ---- the sheet element ----

print_course_yuansu& print_course_yuansu::operator=(const print_course_yuansu& o) {
    // Self-assignment returns at once.
    if (this == &o) return *this;
    // The logo and frame rectangles keep this object's values rather than o's; LayoutRows
    // recomputes both.
    const Rect keepLogo = logo_rct;
    const Rect keepFrame = frame_rct;
    // This copies the shared laid-out part, including the headers and cells.
    static_cast<LaidOutTimetable&>(*this) = o;
    owner_kind = o.owner_kind;
    scale_x = o.scale_x;
    scale_y = o.scale_y;
    pos_x = o.pos_x;
    pos_y = o.pos_y;
    doc = o.doc;
    beizhu = o.beizhu;
    hang = o.hang;
    canshu = o.canshu;
    logo_rct = keepLogo;
    frame_rct = keepFrame;
    return *this;
}

void print_course_yuansu::Build(const CCourseDoc* source, int left, int top, int right, int bottom) {
    // A null source leaves the element unchanged.
    if (source == nullptr) return;
    hang = source->current.tables.print_course_hang;
    // Only the pointer is stored.
    doc = source;
    rct = Rect{left, top, right, bottom};
    owner_kind = 0;
    BuildArrays(source->current.SchoolInfo);
    // Row times are set before layout, because SetHangSplit checks time_text; this first layout
    // uses the whole box, not InnerRect.
    SetHangTimes();
    LayoutRows(left, top, right, bottom);
}

Rect print_course_yuansu::InnerRect() const {
    // The margins are in millimetres and are converted with the current scale.
    return Rect{rct.left + TruncOf(canshu.left * scale_x), rct.top + TruncOf(canshu.top * scale_y),
                rct.right - TruncOf(canshu.right * scale_x), rct.bottom - TruncOf(canshu.bottom * scale_y)};
}

void print_course_yuansu::PlaceRect() {
    const int x = TruncOf(pos_x), y = TruncOf(pos_y);
    rct = Rect{x, y, x + TruncOf(canshu.width * scale_x), y + TruncOf(canshu.height * scale_y)};
}

void print_course_yuansu::Layout(const jgPrintCanshu& parameters, const TextMeasurer& measurer, double dpiX,
                                 double dpiY) {
    // dpi / 25.4 gives pixels per millimetre; 300 dpi gives about 11.81, so a 210 mm width becomes
    // about 2480 pixels.
    scale_x = dpiX / 25.4;
    scale_y = dpiY / 25.4;
    canshu = parameters;
    PlaceRect();
    zhutitle.text = school.SchoolName + canshu.zhutitle_text;
    futitle.date_text = canshu.riqi_text;
    beizhu.text2 = canshu.beizhu_text;
    wujian.text = canshu.wujian_text;
    kewai.text = canshu.kewai_text;
    const Rect in = InnerRect();
    LayoutRows(in.left, in.top, in.right, in.bottom);
    // Fonts are fitted after the rows, so they are measured against the final rectangles.
    FitFonts(measurer);
}

void print_course_yuansu::SetPosition(double x, double y) {
    // The comparison is exact; an unchanged position skips the relayout. A move does not refit
    // fonts.
    if (x == pos_x && y == pos_y) return;
    pos_x = x;
    pos_y = y;
    PlaceRect();
    const Rect in = InnerRect();
    LayoutRows(in.left, in.top, in.right, in.bottom);
}

STR_RCT print_course_yuansu::GetXingqiHead(int day) const {
    for (const STR_RCT& h : xingqi) {
        if (h.id == day) return h;
    }
    // An unknown day id gives an empty header, whose zero rectangle then flows into the rows and
    // cells.
    return STR_RCT{};
}

void print_course_yuansu::LayoutRows(int L, int T, int R, int B) {
    const jgPrintCanshu& c = canshu;
    const int D = static_cast<int>(xingqi.size());
    const double cu = D * c.xingqiWidth + c.headWidth;
    double ru = c.headHeight + c.zhutitleHeight + c.futitleHeight;
    // Each row adds its own height weight, and the remark band adds height only when it has text.
    for (const jgprint_course_hang& row : hang.Rows()) ru += row.hanggao_xishu;
    if (!beizhu.text.isEmpty() || !beizhu.text2.isEmpty()) ru += c.beizhu_height;
    const double cw = cu != 0 ? (R - L) / cu : 0.0;
    const double rh = ru != 0 ? (B - T) / ru : 0.0;

    zhutitle.rct = Rect{L, T, R, T + TruncOf(c.zhutitleHeight * rh)};
    // The logo is a square as tall as the title band, with a side of at least 10 pixels.
    const int s = std::max(10, zhutitle.rct.bottom - zhutitle.rct.top);
    logo_rct = Rect{L, T, L + s, T + s};
    const int y1 = zhutitle.rct.bottom;
    futitle.rct = Rect{L, y1, R, y1 + TruncOf(c.futitleHeight * rh)};
    const int y2 = futitle.rct.bottom;
    head.rct = Rect{L, y2, L + TruncOf(c.headWidth * cw), y2 + TruncOf(c.headHeight * rh)};
    int x = head.rct.right;
    for (int i = 0; i < D; ++i) {
        const int w = RoundToInt(c.xingqiWidth * cw);
        xingqi[i].rct = Rect{x, y2, x + w, head.rct.bottom};
        x += w;
    }
    const int E = D > 0 ? xingqi[D - 1].rct.right : head.rct.right;
    const int lw = RoundToInt(c.wubieWidth * cw);

    int y = head.rct.bottom;
    // The rows are copies, so each changed row must be written back through ModifyPrintCourseHang
    // for the change to take effect.
    const QList<jgprint_course_hang> rows = hang.Rows();
    for (jgprint_course_hang row : rows) {
        const int ya = y;
        const int yb = ya + RoundToInt(row.hanggao_xishu * rh);
        switch (row.type) {
            // Period rows cover only the header column, period gaps run across the days to E, part
            // gaps also cover the label column, and custom rows widen their body to each day text.
            case kHangPeriod:
                row.rct = row.title_rct = Rect{L + lw, ya, head.rct.right, yb};
                break;
            case kHangPeriodGap:
                row.rct = row.title_rct = Rect{L + lw, ya, E, yb};
                break;
            case kHangWubieGap:
                row.rct = row.title_rct = Rect{L, ya, E, yb};
                break;
            case kHangCustom:
                row.rct = row.title_rct = row.rct_body = Rect{L + lw, ya, head.rct.right, yb};
                for (STR_INT& t : row.day_texts) {
                    const STR_RCT h = GetXingqiHead(t.value);
                    // Each day text is placed under the column whose id matches its value.
                    t.rct = t.text_rct = Rect{h.rct.left, ya, h.rct.right, yb};
                    row.rct_body.right = std::max(row.rct_body.right, t.rct.right);
                }
                break;
            default:
                break;
        }
        ModifyPrintCourseHang(hang, row);
        y = yb;
    }
    // The frame runs from the top of the head to the bottom of the last row.
    frame_rct = Rect{L, head.rct.top, E, y};
    // The remark band starts line_width + 2 pixels below the frame.
    const int yb = y + TruncOf(c.line_width) + 2;
    beizhu.rct = Rect{L, yb, E, yb + RoundToInt(c.beizhu_height * rh)};
    for (int p = 0; p < 4; ++p) {
        int top = 0, bottom = 0;
        // The part label column spans whatever rows GetPrintCourseHangWubieSpan reports, starting
        // from 0,0.
        GetPrintCourseHangWubieSpan(hang, p, top, bottom);
        wubie[p].rct = Rect{L, top, L + lw, bottom};
    }
    for (COURSEBIAOKEJIE& cell : kejie) {
        const STR_RCT h = GetXingqiHead(cell.day);
        const jgprint_course_hang row = FindPrintCourseHangPeriod(hang, cell.wubie, cell.period);
        // A cell with no matching period row gets zero top and bottom.
        const bool found = row.type == kHangPeriod;
        cell.rct = Rect{h.rct.left, found ? row.rct.top : 0, h.rct.right, found ? row.rct.bottom : 0};
    }
    SetHangSplit();
    CalcLayout();
}

void print_course_yuansu::SetHangTimes() {
    const QList<jgprint_course_hang> rows = hang.Rows();
    for (jgprint_course_hang row : rows) {
        // Each row's time text comes from its own start and end times.
        row.time_text = PrintedTimeSpan(row.start_time, row.end_time);
        ModifyPrintCourseHang(hang, row);
    }
}

void print_course_yuansu::SetHangSplit() {
    const QList<jgprint_course_hang> rows = hang.Rows();
    for (jgprint_course_hang row : rows) {
        const Rect r = row.rct;
        if (canshu.kejie_time && !row.time_text.isEmpty()) {
            // Period and custom rows give the bottom half to the time and other rows the bottom
            // third; a height of 60 gives 30 or 20.
            const int d = (row.type == kHangPeriod || row.type == kHangCustom) ? (r.bottom - r.top) / 2
                                                                               : (r.bottom - r.top) / 3;
            row.title_rct = Rect{r.left, r.top, r.right, r.bottom - d};
            row.time_rct = Rect{r.left, r.bottom - d, r.right, r.bottom};
        } else {
            row.title_rct = r;
            row.time_rct = kEmptyRect;
        }
        for (STR_INT& t : row.day_texts) {
            const Rect tr = t.rct;
            if (!t.text2.isEmpty()) {
                // With text2, it takes the bottom third; otherwise d=h/5 and the text is lowered,
                // so h=50 gives d=10 and the text spans top+8 to bottom-10.
                const int d = (tr.bottom - tr.top) / 3;
                t.text_rct = Rect{tr.left, tr.top, tr.right, tr.bottom - d};
                t.text2_rct = Rect{tr.left, tr.bottom - d, tr.right, tr.bottom};
            } else {
                const int d = (tr.bottom - tr.top) / 5;
                t.text_rct = Rect{tr.left, tr.top + (tr.bottom - d - tr.top) / 5, tr.right, tr.bottom - d};
                t.text2_rct = kEmptyRect;
            }
        }
        ModifyPrintCourseHang(hang, row);
    }
    const Rect b = beizhu.rct;
    // When jintie is set and there is remark text, that text goes in rct_alt, halved with text2
    // when text2 exists; otherwise the whole band becomes rct2.
    if (!beizhu.text.isEmpty() && canshu.jintie) {
        if (beizhu.text2.isEmpty()) {
            beizhu.rct_alt = b;
        } else {
            const int m = b.bottom - (b.bottom - b.top) / 2;
            beizhu.rct_alt = Rect{b.left, b.top, b.right, m};
            beizhu.rct2 = Rect{b.left, m, b.right, b.bottom};
        }
    } else {
        beizhu.rct2 = b;
    }
}

void print_course_yuansu::CalcLayout() {
    SplitFutitle();
    const bool only = canshu.onlysubject != 0;
    for (COURSEBIAOKEJIE& cell : kejie) {
        const InnerCell in = InnerOf(cell.rct);
        const int xm = in.x0 + (in.x1 - in.x0) / 2;
        // The label sits in the top third of the inner cell's right half.
        cell.label.rct = Rect{xm, in.y0, in.x1, in.y0 + in.h / 3};
        const bool evening = !only && cell.wubie == 3 && canshu.wanzixiteacher;
        switch (cell.kind) {
            case 1:
            case 2:
            case 5:
                LayoutBlockElement(cell.block1, in.x0, in.x1, in.y0, in.y1, in.h, only, evening, canshu);
                break;
            case 3:
                LayoutBlockElement(cell.block1, in.x0, xm, in.y0, in.y1, in.h, only, evening, canshu);
                LayoutBlockElement(cell.block2, xm, in.x1, in.y0, in.y1, in.h, only, evening, canshu);
                break;
            case 0:
            case 4:
                // Kinds 0 and 4 always use the subject-only proportions, without the
                // evening-teacher case.
                LayoutBlockElement(cell.block1, in.x0, in.x1, in.y0, in.y1, in.h, true, false, canshu);
                break;
            default:
                break;
        }
    }
}

void print_course_yuansu::SetKejie(int day, int period, int part, const CourseCellContent& content, int kind,
                                   const jgCourseAll& lesson) {
    // Beyond the blocks and kind, this also copies the label and the lesson record; a missing cell
    // is ignored.
    const int i = FindKejie(day, period, part);
    if (i < 0) return;
    COURSEBIAOKEJIE& cell = kejie[i];
    cell.block1 = content.block1;
    cell.block2 = content.block2;
    cell.kind = kind;
    cell.label = content.label;
    cell.course = lesson;
}

}  // namespace quorvan
