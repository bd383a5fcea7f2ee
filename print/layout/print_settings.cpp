/*
 * Brings print parameters read from a file into range, builds the execution date line, and
 * assembles the workbench's opening settings from the ini file and the school record. It also
 * derives the preview's sheet size and printable rectangle from the page set-up. Finally, it
 * performs the last checks and fills of the parameter dialog's OK.
 */
#include "print/layout/print_settings.h"

#include <algorithm>
#include <cmath>

#include "document/course_doc.h"

namespace quorvan {

namespace {

constexpr double kMaxMillimetres = 2000.0;
constexpr double kMaxRatio = 100.0;
constexpr int kMaxFontHeight = 1000;

// Values that are not finite, such as NaN or infinity, fall to the low bound, so a NaN width
// becomes 0.
double InRange(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }
// Any nonzero value becomes 1.
int Switch(int v) { return v != 0 ? 1 : 0; }

void ClampFont(LogFont& f) {
    f.height = std::clamp(f.height, -kMaxFontHeight, kMaxFontHeight);
    f.width = std::clamp(f.width, -kMaxFontHeight, kMaxFontHeight);
    f.weight = std::clamp(f.weight, 0, 1000);
    // Face names longer than the font record allows are cut to its length.
    f.face_name = f.face_name.left(LogFont::kFaceNameLength);
}

// Truncates toward zero. At 96 dpi, 210 mm is 793.7 pixels, so 793.
int TruncOfMm(double mm, double perMm) { return static_cast<int>(std::trunc(mm * perMm)); }

}  // namespace

void ClampPrintParameters(jgPrintCanshu& c) {
    for (double* mm :
         {&c.left, &c.top, &c.right, &c.bottom, &c.width, &c.height, &c.jianju_row, &c.jianju_col}) {
        *mm = InRange(*mm, 0.0, kMaxMillimetres);
    }
    for (double* r :
         {&c.zhutitleHeight, &c.futitleHeight, &c.headHeight, &c.headWidth, &c.wubieWidth, &c.fengeHeight,
          &c.kejieHeight, &c.xingqiWidth, &c.line_width, &c.line_biankuang_width, &c.beizhu_height}) {
        *r = InRange(*r, 0.0, kMaxRatio);
    }
    for (double* s : {&c.kejie_zhu_rct_bili_1, &c.kejie_zhu_rct_bili_2, &c.kejie_zhu_rct_bili_3}) {
        *s = InRange(*s, 0.0, 1.0);
    }
    for (int* f : {&c.onlysubject, &c.zongjieshu, &c.renjiaoxueke, &c.wanzixiteacher, &c.kejie_time,
                   &c.jintie, &c.display_jintie, &c.is_wh_auto, &c.fonts.zidong}) {
        *f = Switch(*f);
    }
    c.page_size = std::clamp(c.page_size, 1, 10);
    for (LogFont* f :
         {&c.fonts.zhulf, &c.fonts.kejiezhu, &c.fonts.kejiefu, &c.fonts.kejiefu2, &c.fonts.beizhu}) {
        ClampFont(*f);
    }
}

QString ExecutionDateLine(const OleDate& start) {
    const QDate d = start.ToDate();
    if (!d.isValid()) return {};
    return QStringLiteral("执行日期：%1年%2月%3日")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

PrintSettings LoadPrintSettings(const CCourseDoc& doc, const QString& iniPath) {
    PrintSettings s;
    s.page.LoadFromIni(iniPath, kPrintPageSection);
    // Whatever the parameter loader reports about the remark file is kept as the notice. Clamping
    // runs after loading, so file values are in range before the title and date line overwrite
    // theirs.
    s.remarkNotice = s.canshu.LoadFromIni(iniPath, jgPrintCanshu::kSection);
    ClampPrintParameters(s.canshu);
    s.canshu.zhutitle_text = doc.current.SchoolInfo.CourseName;
    s.canshu.riqi_text = ExecutionDateLine(doc.current.SchoolInfo.Kaixueriqi);
    return s;
}

PreviewGeometry PreviewGeometryOf(const PageSetup& page, double dpiX, double dpiY) {
    const double x = dpiX / 25.4, y = dpiY / 25.4;
    PreviewGeometry g;
    const bool landscape = page.direction == PageSetup::kLandscape;
    g.sheetWidth = TruncOfMm(landscape ? page.height : page.width, x);
    g.sheetHeight = TruncOfMm(landscape ? page.width : page.height, y);
    const int left = TruncOfMm(page.left, x), top = TruncOfMm(page.top, y);
    // Margins are truncated as a sum and not each on its own. For 210 mm at 96 dpi with 20 mm side
    // margins: left 75, sheet 793, right edge 793 - 151 + 75 = 717.
    g.printable = Rect{left, top, g.sheetWidth - TruncOfMm(page.right + page.left, x) + left,
                       g.sheetHeight - TruncOfMm(page.bottom + page.top, y) + top};
    return g;
}

}  // namespace quorvan

namespace quorvan {

QString FinishTableParameters(jgPrintCanshu& canshu, const QString& term, const OleDate& date) {
    for (double share :
         {canshu.kejie_zhu_rct_bili_1, canshu.kejie_zhu_rct_bili_2, canshu.kejie_zhu_rct_bili_3}) {
        // The negated test refuses NaN shares as well. Every refusal returns before the title,
        // date line or logo is touched.
        if (!(share >= 0.0 && share <= 1.0)) {
            return QStringLiteral("主标题高度比例系数超出范围了,范围值应为:0.0——1.0 ");
        }
    }
    if (const QString refused = jgPrintCanshu::RemarkLengthRefusal(canshu.beizhu_text); !refused.isEmpty())
        return refused;
    canshu.zhutitle_text = term;
    canshu.riqi_text = ExecutionDateLine(date);
    // The logo is cleared first, so an empty path leaves no logo from an earlier load.
    canshu.logo.Clear();
    if (!canshu.logo_str.isEmpty()) canshu.logo.LoadFile(canshu.logo_str);
    return {};
}

}  // namespace quorvan
