/*
 * Writes a school's timetables as linked HTML pages. HtmlPageNames assigns each class, teacher and
 * room a unique page in its folder ("banji", "teacher", "jiaoshi"). HtmlTimetablePage turns one
 * laid-out element into a markup tree: a title, a style sheet from the theme's colours, a header
 * table, and a grid whose lessons link to the pages of their records. ExportHtmlPages lays out and
 * writes the pages one at a time, then writes "contents.html", leaving out every page not found on
 * disk. Failures are collected as lines rather than stopping the run, unless the folder itself
 * goes away.
 */
#include "export/html_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>

#include "document/course_doc.h"
#include "export/timetable_files.h"
#include "model/appearance_settings.h"
#include "platform/file_names.h"
#include "platform/output_file.h"
#include "print/layout/print_course_doc.h"
#include "storage/markup_writer.h"
#include "storage/xml_elements.h"

namespace quorvan {

namespace {

// Separates linked names within one cell line.
const QString kHtmlDash = QStringLiteral("－");
// Breaks a cell's lines; it is escaped nowhere, so it stays markup.
const QString kHtmlBr = QStringLiteral("<br>");

// 0 for an empty rectangle, which HtmlPresent reads as "not shown".
int HtmlWidth(const Rect& r) { return r.right - r.left; }
int HtmlHeight(const Rect& r) { return r.bottom - r.top; }

// One "%d" part of a style, filled in.
QString HtmlPx(const char* format, int value) { return QString::asprintf(format, value); }

// Red is the low byte, then green, then blue. For example, 0x00336699 gives RGB(153,102,51).
QString HtmlRgb(int32_t colour) {
    return QString::asprintf("RGB(%d,%d,%d)", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Appends a new attribute node to the element.
void HtmlAttr(MarkupNode* element, const QString& name, const QString& value) {
    MarkupNode::AppendAttr(new MarkupAttr(name, value), element);
}

// Adds a child element with the given name and text, and returns it.
MarkupNode* HtmlAdd(MarkupNode* parent, const char* name, const QString& text = QString()) {
    return MarkupNode::AddChild(parent, QString::fromLatin1(name), text);
}

// An unnamed child marked kText is written as bare text. The style sheets in "style" are written
// this way.
void HtmlTextNode(MarkupNode* parent, const QString& text) {
    MarkupNode* node = MarkupNode::AddChild(parent, QString(), text);
    node->kind = MarkupItem::kText;
}

// The face name is escaped because it goes inside a quoted style value.
QString HtmlFace(const LogFont& font) { return HtmlEscape(font.face_name); }

// Makes `e` a font element holding `text`.
void SetHtmlFont(MarkupNode* e, const QString& text, int size, const LogFont& font) {
    // Turns an existing node into a font element. The size is separate from `font` so the corner
    // can use a scaled size.
    e->name = QStringLiteral("font");
    e->text = text;
    HtmlAttr(e, QStringLiteral("style"),
             HtmlPx("font-size:%dpx", size) + QStringLiteral(";font-family:'") + HtmlFace(font) +
                 QStringLiteral("';text-align:center"));
}

// Like SetHtmlFont with the font's own height and a colour. The allowance note passes its label's
// tag as the colour.
void SetHtmlFontColored(MarkupNode* e, const QString& text, const LogFont& font, int32_t colour) {
    e->name = QStringLiteral("font");
    e->text = text;
    HtmlAttr(e, QStringLiteral("style"),
             HtmlPx("font-size:%dpx", font.height) + QStringLiteral(";color:") + HtmlRgb(colour) +
                 QStringLiteral(";font-family:'") + HtmlFace(font) + QStringLiteral("';text-align:center"));
}

// Adds an unnamed child and makes it a font element at the font's own height.
MarkupNode* AddHtmlFont(MarkupNode* parent, const QString& text, const LogFont& font) {
    MarkupNode* e = MarkupNode::AddChild(parent, QString(), QString());
    SetHtmlFont(e, text, font.height, font);
    return e;
}

// The style sheet shared by both kinds of page: the table's lines and text colour, then th and td.
QString HtmlTableStyle(const HtmlColours& c) {
    // The table's lines take the theme's group-line colour, and its text takes the theme's text
    // colour.
    return QStringLiteral(
               "\r\ntable\r\n{border-width:0px;border-collapse:collapse;border-style:solid;"
               "word-break:break-all;empty-cells:show;border-color:") +
           HtmlRgb(c.group_line_color) + QStringLiteral(";color:") + HtmlRgb(c.text_color) +
           QStringLiteral(";}\r\n");
}

// Links in the theme's text colour, visited or not: the browser's own blue and purple are hard to read on
// the theme's dark backgrounds.
QString HtmlLinkStyle(const HtmlColours& c) {
    return QStringLiteral("\r\na:link, a:visited\r\n{color:") + HtmlRgb(c.text_color) +
           QStringLiteral(";}\r\n");
}

// Timetable pages pass no background, so their cells show the page behind them. The contents page
// passes the button and dialog colours.
QString HtmlCellStyle(const char* cell, const HtmlColours& c, const int32_t* background) {
    QString style = QStringLiteral("\r\n %1 \r\n{border-width:0px;border-style:solid;border-color:")
                        .arg(QLatin1String(cell)) +
                    HtmlRgb(c.group_line_color) + u';';
    if (background != nullptr) style += QStringLiteral("background-color:") + HtmlRgb(*background) + u';';
    return style + QStringLiteral("}\r\n");
}

// A table of the given border width over the whole width, without padding or spacing; with `voidFrame`,
// without outer frame.
MarkupNode* HtmlTable(MarkupNode* parent, int border, bool voidFrame) {
    // Every table is centred text over the full width, with no padding or spacing.
    MarkupNode* table = HtmlAdd(parent, "table");
    HtmlAttr(table, QStringLiteral("style"),
             HtmlPx("border-width:%dpx;", border) + QStringLiteral("width:100%;text-align:center;"));
    HtmlAttr(table, QStringLiteral("cellpadding"), QStringLiteral("0"));
    HtmlAttr(table, QStringLiteral("cellspacing"), QStringLiteral("0"));
    if (voidFrame) HtmlAttr(table, QStringLiteral("frame"), QStringLiteral("void"));
    return table;
}

// A row of the header table holding one borderless cell of the rectangle's size; `rowStyle` follows the
// row's height.
MarkupNode* HtmlHeaderRow(MarkupNode* table, const Rect& r, const char* rowStyle) {
    // The row's height comes from `r`, and its one cell takes the width of `r`.
    MarkupNode* tr = HtmlAdd(table, "tr");
    HtmlAttr(tr, QStringLiteral("style"), HtmlPx("height:%dpx;", HtmlHeight(r)) + QLatin1String(rowStyle));
    MarkupNode* td = HtmlAdd(tr, "td");
    HtmlAttr(td, QStringLiteral("style"),
             HtmlPx("width:%dpx;", HtmlWidth(r)) + QStringLiteral("border-style:none;border-width:0px;"));
    return td;
}

// ---- one timetable page ----

// Builds the page of one element: the names of the lessons' records and their pages come from the
// element's document.
class HtmlTimetablePage {
  public:
    // Only references are kept, so the element, the document's current tables and `names` must
    // outlive the page.
    HtmlTimetablePage(const print_course_yuansu& e, const CCourseDoc& doc, const HtmlPageNames& names)
        : e_(e), t_(doc.current.tables), all_(doc.current.CourseAll), names_(names) {}

    MarkupNode* Build(const HtmlColours& colours, const HtmlMark& mark);

  private:
    // The values match HtmlPageNames::Of's kinds, which lets SetLink pass a LinkKind straight to
    // it.
    enum LinkKind { kToClass = 1, kToTeacher = 2, kToRoom = 3 };

    void HeaderTable(MarkupNode* center);
    void Row(MarkupNode* table, const jgprint_course_hang& row, bool (&labelled)[4]);
    void LessonCell(MarkupNode* tr, int day, const jgprint_course_hang& row);
    void AlternateWeek(const COURSEBIAOKEJIE& k, const QList<jgCourseAll>& range, MarkupNode* h1,
                       MarkupNode* h2, MarkupNode* h3);
    void Footer(MarkupNode* center, const HtmlMark& mark);

    // The lessons of the page's owner at one day, period and part, in that owner's index order.
    QList<jgCourseAll> Range(int day, int period, int part) const;
    // Teachers show their full name, while classes and rooms prefer the short name and fall back
    // to the full one.
    QString TeacherName(const QString& id) const { return t_.TeacherInfo.GetById(id).quancheng; }
    QString ClassName(const QString& id) const {
        const jgBanjiInfo b = t_.BanjiInfo.GetById(id);
        return b.Jiancheng.isEmpty() ? b.quancheng : b.Jiancheng;
    }
    QString RoomName(const QString& id) const {
        const jgJiaoshiBanjiInfo r = GetRoomById(t_.JiaoshiBanjiInfo, id);
        return r.Jiancheng.isEmpty() ? r.quancheng : r.Jiancheng;
    }
    // Any kind other than class or teacher is read as a room.
    QString NameOf(LinkKind kind, const QString& id) const {
        return kind == kToClass ? ClassName(id) : kind == kToTeacher ? TeacherName(id) : RoomName(id);
    }
    // Makes `e` a font element whose one child links `text` to the page of the record.
    void SetLink(MarkupNode* e, const QString& text, const LogFont& font, LinkKind kind, const QString& id);
    MarkupNode* AddLink(MarkupNode* parent, const QString& text, const LogFont& font, LinkKind kind,
                        const QString& id) {
        MarkupNode* e = MarkupNode::AddChild(parent, QString(), QString());
        SetLink(e, text, font, kind, id);
        return e;
    }
    // A list of links: the first opens with `opening`, every entry but the last ends with "－", the last
    // with `mark`.
    void AddLinkList(MarkupNode* parent, const QList<QPair<LinkKind, QString>>& entries,
                     const QString& opening, const QString& mark, const LogFont& font);

    // The width of the element's frame: from the corner's left edge to the last weekday's right edge (the
    // frame rectangle itself is laid out again only when the element is placed on a sheet).
    int FrameWidth() const {
        // Without weekdays, the frame ends at the corner's right edge.
        const int right = e_.xingqi.isEmpty() ? e_.head.rct.right : e_.xingqi.last().rct.right;
        return right - e_.head.rct.left;
    }
    // owner_kind 3 is a room page, as Range and LessonCell read it.
    bool ClassPage() const { return e_.owner_kind == 1; }
    bool TeacherPage() const { return e_.owner_kind == 2; }

    const print_course_yuansu& e_;
    const DocTables& t_;
    const CourseAllSet& all_;
    const HtmlPageNames& names_;
};

// A negative height becomes its magnitude, so -16 gives 16px and a style size is never negative.
LogFont HtmlAbsolute(LogFont font) {
    font.height = std::abs(font.height);
    return font;
}

// A part of a cell is shown when it has a text and its rectangle an extent both ways.
bool HtmlPresent(const QString& text, const Rect& r) {
    return !text.isEmpty() && HtmlWidth(r) != 0 && HtmlHeight(r) != 0;
}

// `font.height` is used as given, so callers pass fonts already made absolute.
void HtmlTimetablePage::SetLink(MarkupNode* e, const QString& text, const LogFont& font, LinkKind kind,
                                const QString& id) {
    e->name = QStringLiteral("font");
    HtmlAttr(e, QStringLiteral("style"),
             HtmlPx("font-size:%dpx;", font.height) + QStringLiteral("font-family:'") + HtmlFace(font) +
                 QStringLiteral("';text-align:center;"));
    MarkupNode* a = HtmlAdd(e, "a", text);
    // A lesson without a record id gets no page. Its href is then a single space, so the name is
    // still written as an anchor.
    const QString page = id.isEmpty() ? QString() : names_.Of(kind, id, true);
    // The page path is percent-encoded first and then escaped for the attribute's quotes.
    HtmlAttr(a, QStringLiteral("href"), page.isEmpty() ? QStringLiteral(" ") : HtmlEscape(HtmlLink(page)));
}

void HtmlTimetablePage::AddLinkList(MarkupNode* parent, const QList<QPair<LinkKind, QString>>& entries,
                                    const QString& opening, const QString& mark, const LogFont& font) {
    // For example, entries A, B, C with opening "<br>" and mark "(单)" give "<br>A－", "B－", "C(单)".
    // An empty list writes nothing, not even the mark.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const auto& [kind, id] = entries[i];
        const QString text = (i == 0 ? opening : QString()) + HtmlEscape(NameOf(kind, id)) +
                             (i + 1 < entries.size() ? kHtmlDash : mark);
        AddLink(parent, text, font, kind, id);
    }
}

// The owner's lessons at the timeslice form a run of indices in its order. FindFirst gives a
// negative index when there is none, which stops the loop at once.
QList<jgCourseAll> HtmlTimetablePage::Range(int day, int period, int part) const {
    const Timeslice ts(day, period, part);
    QList<jgCourseAll> lessons;
    const QString& id = e_.owner_id;
    if (e_.owner_kind == 1) {
        const int last = all_.FindLastBanjiAt(id, ts);
        for (int i = all_.FindFirstBanjiAt(id, ts); i >= 0 && i <= last; ++i)
            lessons << all_.GetAtInBanjiOrder(i);
    } else if (e_.owner_kind == 2) {
        const int last = all_.FindLastTeacherAt(id, ts);
        for (int i = all_.FindFirstTeacherAt(id, ts); i >= 0 && i <= last; ++i)
            lessons << all_.GetAtInTeacherOrder(i);
    } else if (e_.owner_kind == 3) {
        const int last = all_.FindLastJiaoshiBanjiAt(id, ts);
        for (int i = all_.FindFirstJiaoshiBanjiAt(id, ts); i >= 0 && i <= last; ++i)
            lessons << all_.GetAtInJiaoshiBanjiOrder(i);
    }
    return lessons;
}

// Builds the tree in this order: html with its title, head with the style sheets, then body and
// center holding the contents link, the header table and the footer. The caller owns the returned
// root.
MarkupNode* HtmlTimetablePage::Build(const HtmlColours& colours, const HtmlMark& mark) {
    auto* html = new MarkupNode(QStringLiteral("html"), QString());
    MarkupNode* title = HtmlAdd(html, "title", HtmlEscape(e_.futitle.text1));
    HtmlAttr(
        title, QStringLiteral("style"),
        HtmlPx("height:%dpx", 0) + QStringLiteral(";border-style:none") + HtmlPx(";border-width:%dpx", 0));
    MarkupNode* style = HtmlAdd(HtmlAdd(html, "head"), "style");
    HtmlAttr(style, QStringLiteral("type"), QStringLiteral("text/css"));
    HtmlTextNode(style, HtmlTableStyle(colours));
    HtmlTextNode(style, HtmlLinkStyle(colours));
    HtmlTextNode(style, HtmlCellStyle("th", colours, nullptr));
    HtmlTextNode(style, HtmlCellStyle("td", colours, nullptr));
    MarkupNode* body = HtmlAdd(html, "body");
    // The text outside the table (the remark, the allowance notes) in the theme's text colour too: the
    // browser's black is unreadable on the theme's dark backgrounds.
    HtmlAttr(body, QStringLiteral("style"),
             QStringLiteral(";background-color:") + HtmlRgb(colours.form_bk_color1) +
                 QStringLiteral(";color:") + HtmlRgb(colours.text_color));
    // The theme's form image is set as the page background.
    HtmlAttr(body, QStringLiteral("background"), HtmlEscape(colours.frame_bk_bmp));
    MarkupNode* center = HtmlAdd(body, "center");
    MarkupNode* h3 = HtmlAdd(center, "h3");
    HtmlAttr(h3, QStringLiteral("style"),
             HtmlPx("height:%dpx;", 30) + QStringLiteral("border-style:none;") +
                 HtmlPx("border-width:%dpx;", FrameWidth()) + HtmlPx("font-size:%dpx;", 24) +
                 QStringLiteral("text-align:center;"));
    // Each page sits one folder below contents.html, which is where HtmlContentsLink points.
    HtmlAttr(HtmlAdd(h3, "a", QStringLiteral("总目录")), QStringLiteral("href"),
             HtmlContentsLink(e_.owner_kind));
    HeaderTable(center);
    Footer(center, mark);
    return html;
}

// An outer borderless table holds two rows: the main title, and a cell with the subtitle pieces
// followed by the timetable grid, drawn with border 4.
void HtmlTimetablePage::HeaderTable(MarkupNode* center) {
    MarkupNode* outer = HtmlTable(center, 0, true);
    const STR_RCT& t = e_.zhutitle;
    AddHtmlFont(HtmlHeaderRow(outer, t.rct, "border-style:none;border-width:0px;text-align:center;"),
                HtmlEscape(t.text), t.font);
    const FUTITLE_RCT& f = e_.futitle;
    MarkupNode* headerCell =
        HtmlHeaderRow(outer, f.rct1, "border-style:none;text-align:left;border-width:0px;");
    const QString indent = QStringLiteral("&nbsp;&nbsp;");
    AddHtmlFont(headerCell, indent + HtmlEscape(f.text1), f.font1);
    // Each optional piece is added only when its flag is set in `canshu`.
    if (e_.canshu.renjiaoxueke) AddHtmlFont(headerCell, indent + HtmlEscape(f.text2), f.font2);
    if (e_.canshu.zongjieshu)
        AddHtmlFont(headerCell, indent + HtmlEscape(f.zongjieshu_text), f.zongjieshu_font);
    AddHtmlFont(headerCell, indent + HtmlEscape(f.date_text), f.date_font);

    MarkupNode* table = HtmlTable(headerCell, 4, false);

    const STR_RCT& corner = e_.head;
    MarkupNode* heading = HtmlAdd(table, "tr");
    HtmlAttr(heading, QStringLiteral("style"),
             HtmlPx("height:%dpx;", HtmlHeight(corner.rct)) + HtmlPx("border-width:%dpx;", 1));
    const auto headCell = [heading](const Rect& r) {
        MarkupNode* th = HtmlAdd(heading, "th");
        HtmlAttr(th, QStringLiteral("style"),
                 HtmlPx("width:%dpx;", HtmlWidth(r)) + HtmlPx("height:%dpx;", HtmlHeight(r)) +
                     HtmlPx("border-width:%dpx;", 1));
        return th;
    };
    MarkupNode* cornerCell = headCell(corner.rct);
    // The corner spans two columns, the part-label column and the row-title column.
    HtmlAttr(cornerCell, QStringLiteral("COLSPAN"), QStringLiteral("2"));
    MarkupNode* cornerFont = MarkupNode::AddChild(cornerCell, QString(), QString());
    // The corner text is 1.5 times its font height, truncated. For example, 14 gives 21 and 15
    // gives 22.
    SetHtmlFont(cornerFont, QStringLiteral("课节&nbsp&nbsp星期"), int(std::trunc(corner.font.height * 1.5)),
                corner.font);
    for (const STR_RCT& day : e_.xingqi) AddHtmlFont(headCell(day.rct), HtmlEscape(day.text), day.font);

    // One flag per part (wubie 0 to 3). Each part's label cell is written only in its first
    // labelled row.
    bool labelled[4] = {false, false, false, false};
    for (const jgprint_course_hang& row : e_.hang.Rows()) Row(table, row, labelled);
}

void HtmlTimetablePage::Row(MarkupNode* table, const jgprint_course_hang& row, bool (&labelled)[4]) {
    const int h = HtmlHeight(row.rct);
    MarkupNode* tr = HtmlAdd(table, "tr");
    HtmlAttr(tr, QStringLiteral("style"),
             HtmlPx("height:%dpx;", h) + HtmlPx("max-height:%dpx;", h) + HtmlPx("min-height:%dpx;", h) +
                 QStringLiteral("text-align:center;"));
    const bool labelKind = row.type == kHangPeriod || row.type == kHangPeriodGap || row.type == kHangCustom;
    // Out-of-range parts get no label cell.
    if (labelKind && row.wubie >= 0 && row.wubie <= 3 && !labelled[row.wubie]) {
        static const char16_t* const kLabels[4] = {u"早<br>晨", u"上<br>午", u"下<br>午", u"晚<br>上"};
        labelled[row.wubie] = true;
        const WUBIE_RCT& part = e_.wubie[row.wubie];
        MarkupNode* td = HtmlAdd(tr, "td");
        HtmlAttr(td, QStringLiteral("style"),
                 HtmlPx("width:%dpx;", HtmlWidth(part.rct)) + HtmlPx("border-width:%dpx;", 1));
        // The label cell spans every row of its part, so later rows of that part leave the column
        // out.
        HtmlAttr(td, QStringLiteral("rowspan"),
                 QString::number(CountPrintCourseHangInWubie(e_.hang, row.wubie)));
        AddHtmlFont(td, QString::fromUtf16(kLabels[row.wubie]), part.font);
    }
    MarkupNode* titleCell = HtmlAdd(tr, "td");
    HtmlAttr(titleCell, QStringLiteral("style"),
             HtmlPx("width:%dpx;", HtmlWidth(row.rct)) + HtmlPx("border-width:%dpx;", 1));
    const int days = int(e_.xingqi.size());
    // With 5 weekdays, a period-gap row's title spans 6 columns (title and days), while a part-gap
    // row spans 7, including the label column. Other rows get no COLSPAN.
    const int span = row.type == kHangPeriodGap ? days + 1 : row.type == kHangWubieGap ? days + 2 : 0;
    if (span > 1) HtmlAttr(titleCell, QStringLiteral("COLSPAN"), QString::number(span));
    AddHtmlFont(titleCell, HtmlEscape(row.title), row.title_font);
    if (HtmlHeight(row.time_rct) > 0 && !row.time_text.isEmpty())
        AddHtmlFont(titleCell, kHtmlBr + HtmlEscape(row.time_text), row.time_font);
    // Only period and custom rows have day cells.
    if (row.type != kHangPeriod && row.type != kHangCustom) return;

    const XingqiInfoTable& weekdays = t_.XingqiInfo;
    // Days are taken in the weekday table's fourth order, and each `tian` is matched against the
    // row's texts.
    for (int i = 0; i < weekdays.Count(); ++i) {
        const int day = weekdays.GetAtInFourthOrder(i).tian;
        if (row.type == kHangPeriod) {
            LessonCell(tr, day, row);
            continue;
        }
        MarkupNode* td = HtmlAdd(tr, "td");
        const STR_INT* entry = nullptr;
        for (const STR_INT& text : row.day_texts) {
            if (text.value == day) {
                entry = &text;
                break;
            }
        }
        // A custom row without text for a day still gets a bordered cell, so the grid keeps its
        // columns.
        if (entry == nullptr) {
            HtmlAttr(td, QStringLiteral("style"), HtmlPx("border-width:%dpx;", 1));
            continue;
        }
        HtmlAttr(td, QStringLiteral("style"),
                 HtmlPx("width:%dpx;", HtmlWidth(entry->text_rct)) + HtmlPx("border-width:%dpx;", 1));
        AddHtmlFont(td, HtmlEscape(entry->text), entry->font);
        if (HtmlHeight(entry->text2_rct) > 0 && !entry->text2.isEmpty())
            AddHtmlFont(td, kHtmlBr + HtmlEscape(entry->text2), entry->font2);
    }
}

void HtmlTimetablePage::LessonCell(MarkupNode* tr, int day, const jgprint_course_hang& row) {
    // The slot's laid-out texts come from GetKejie, and `range` gives the lessons that the links
    // name.
    const COURSEBIAOKEJIE k = e_.GetKejie(day, row.kejie, row.wubie);
    const jgCourseAll& slot = k.course;
    const QList<jgCourseAll> range = Range(day, row.kejie, row.wubie);
    MarkupNode* td = HtmlAdd(tr, "td");
    HtmlAttr(td, QStringLiteral("style"),
             HtmlPx("width:%dpx;", HtmlWidth(k.rct)) + HtmlPx("height:%dpx;", HtmlHeight(k.rct)) +
                 HtmlPx("border-width:%dpx;", 1));
    // Three line holders are filled by the switch below. The allowance note goes into the second
    // holder, and all three are appended to the cell only at the end, in order.
    auto* h1 = new MarkupNode();
    auto* h2 = new MarkupNode();
    auto* h3 = new MarkupNode();
    const CellTextBlock& a = k.block1;
    const bool a1 = HtmlPresent(a.text0, a.rct0), a2 = HtmlPresent(a.text1, a.rct1),
               a3 = HtmlPresent(a.text2, a.rct2);
    const LogFont f1 = HtmlAbsolute(a.font0), f2 = HtmlAbsolute(a.font1), f3 = HtmlAbsolute(a.font2);
    // The second and third lines of an ordinary lesson: the teacher (on a class timetable) or the class,
    // then the room (the teacher on a room timetable).
    const LinkKind second = ClassPage() ? kToTeacher : kToClass;
    const LinkKind third = e_.owner_kind == 3 ? kToTeacher : kToRoom;
    const auto idOf = [](const jgCourseAll& l, LinkKind kind) {
        return kind == kToClass ? l.banji : kind == kToTeacher ? l.teacher : l.JiaoshiBanji;
    };
    const auto linkLine = [&](MarkupNode* h, const QString& text, const LogFont& font, LinkKind kind,
                              const jgCourseAll& l) {
        SetLink(h, kHtmlBr + HtmlEscape(text), font, kind, idOf(l, kind));
    };
    // Each kind chooses which texts show and what they link to. A text shows only when HtmlPresent
    // holds for it.
    switch (k.kind) {
        case 0:
            if (!a1 && !a2 && !a3) {
                HtmlTextNode(h1, QStringLiteral("&nbsp"));
                break;
            }
            // A school-wide fixed lesson: its title and subtitle as the sheet prints them, without links.
            if (a1) SetHtmlFont(h1, HtmlEscape(a.text0), f1.height, f1);
            if (a2) SetHtmlFont(h2, kHtmlBr + HtmlEscape(a.text1), f2.height, f2);
            if (a3) SetHtmlFont(h3, kHtmlBr + HtmlEscape(a.text2), f3.height, f3);
            break;
        case 1:
            if (a1) SetHtmlFont(h1, HtmlEscape(a.text0), f1.height, f1);
            if (a2) linkLine(h2, a.text1, f2, second, slot);
            if (a3) linkLine(h3, a.text2, f3, third, slot);
            break;
        case 2:
            // In this case, the first text is added to the cell directly, ahead of the three
            // holders.
            if (a1) AddHtmlFont(td, HtmlEscape(a.text0), f1);
            if (a2 && ClassPage()) {
                linkLine(h2, a.text1, f2, kToTeacher, slot);
            } else if (a2) {
                // Off a class page, each lesson in the slot gives one class link. The first starts
                // a new line, and the rest follow after a non-breaking space.
                for (qsizetype i = 0; i < range.size(); ++i) {
                    const QString opening = i == 0 ? kHtmlBr : QStringLiteral("&nbsp;");
                    AddLink(h2, opening + HtmlEscape(ClassName(range[i].banji)), f2, kToClass,
                            range[i].banji);
                }
            }
            if (a3) linkLine(h3, a.text2, f3, third, slot);
            break;
        case 3:
            AlternateWeek(k, range, h1, h2, h3);
            break;
        case 4:
            if (a1) SetHtmlFont(h1, HtmlEscape(a.text0), f1.height, f1);
            // Here the third text fills the second line and links as the second line would.
            if (a3) linkLine(h2, a.text2, f3, second, slot);
            break;
        case 5: {
            if (a1) AddHtmlFont(h1, HtmlEscape(a.text0), f1);
            // `read` ends as the last lesson of the range when the names are listed. Otherwise it
            // stays the slot's own lesson, and it picks the third line's teacher or room.
            jgCourseAll read = slot;
            if (a2) {
                for (qsizetype i = 0; i < range.size(); ++i) {
                    const jgCourseAll& l = range[i];
                    read = l;
                    // On class pages the names are joined by the dash; elsewhere they are joined
                    // by a space.
                    const QString opening = i == 0        ? kHtmlBr
                                            : ClassPage() ? kHtmlDash
                                                          : QStringLiteral("&nbsp;");
                    AddLink(h2, opening + HtmlEscape(NameOf(second, idOf(l, second))), f2, second,
                            idOf(l, second));
                }
            }
            if (a3 && ClassPage()) {
                for (qsizetype i = 0; i < range.size(); ++i) {
                    const QString opening = i == 0 ? kHtmlBr : kHtmlDash;
                    AddLink(h3, opening + HtmlEscape(RoomName(range[i].JiaoshiBanji)), f3, kToRoom,
                            range[i].JiaoshiBanji);
                }
            } else if (a3) {
                const LinkKind kind = TeacherPage() ? kToRoom : kToTeacher;
                const QString id = idOf(read, kind);
                AddLink(h3, kHtmlBr + HtmlEscape(NameOf(kind, id)) + QStringLiteral("[组]"), f3, kind, id);
            }
            break;
        }
        default:
            break;
    }
    // The allowance label is shown only when `display_jintie` is set, and it is coloured by the
    // label's tag.
    if (!k.label.text.isEmpty() && e_.canshu.display_jintie) {
        MarkupNode* note = MarkupNode::AddChild(h2, QString(), QString());
        SetHtmlFontColored(note, u'(' + HtmlEscape(k.label.text) + u')', k.label.font, k.label.tag);
    }
    // Holders that stay unnamed and empty are appended too.
    for (MarkupNode* h : {h1, h2, h3}) MarkupNode::AppendChild(h, td);
}

// Block a belongs to ds 1 and block b to ds 2. Each block lists its own week's lessons under a
// "(单)" or "(双)" mark.
void HtmlTimetablePage::AlternateWeek(const COURSEBIAOKEJIE& k, const QList<jgCourseAll>& range,
                                      MarkupNode* h1, MarkupNode* h2, MarkupNode* h3) {
    const CellTextBlock& a = k.block1;
    const CellTextBlock& b = k.block2;
    if (HtmlPresent(a.text0, a.rct0)) AddHtmlFont(h1, HtmlEscape(a.text0), HtmlAbsolute(a.font0));
    if (HtmlPresent(b.text0, b.rct0))
        AddHtmlFont(h1, QStringLiteral("&nbsp;") + HtmlEscape(b.text0), HtmlAbsolute(b.font0));
    for (int ds = 1; ds <= 2; ++ds) {
        const CellTextBlock& block = ds == 1 ? a : b;
        // The second week continues the first week's lines after a space. It starts new lines only
        // when block a has no title.
        const QString opening = ds == 1 || a.text0.isEmpty() ? kHtmlBr : QStringLiteral("&nbsp;");
        QList<jgCourseAll> week;
        for (const jgCourseAll& l : range)
            if (l.ds == ds) week << l;
        const jgCourseAll first = week.isEmpty() ? jgCourseAll{} : week.first();
        QList<QPair<LinkKind, QString>> courseClasses;
        if (!week.isEmpty()) {
            // The classes come from the danshuangke course of the week's first lesson.
            for (const jgDanshuangKeB& c : GetDanshuangkeCourse(t_.DanshuangKe, first.DanshuangID).banji)
                courseClasses.append({kToClass, c.banji});
        }
        QList<QPair<LinkKind, QString>> second, third;
        // A class page lists every lesson's teacher and room. A teacher page lists the course's
        // classes and the first lesson's room. A room page lists each teacher once per subject and
        // teacher pair, then the classes.
        if (ClassPage()) {
            for (const jgCourseAll& l : week) {
                second.append({kToTeacher, l.teacher});
                third.append({kToRoom, l.JiaoshiBanji});
            }
        } else if (TeacherPage()) {
            second = courseClasses;
            if (!week.isEmpty()) third.append({kToRoom, first.JiaoshiBanji});
        } else {
            QSet<QPair<QString, QString>> seen;
            for (const jgCourseAll& l : week) {
                // For example, two lessons with the same subject and teacher give one link.
                if (seen.contains({l.subject, l.teacher})) continue;
                seen.insert({l.subject, l.teacher});
                second.append({kToTeacher, l.teacher});
            }
            third = courseClasses;
        }
        const QString mark = ds == 1 ? QStringLiteral("(单)") : QStringLiteral("(双)");
        if (HtmlPresent(block.text1, block.rct1))
            AddLinkList(h2, second, opening, mark, HtmlAbsolute(block.font1));
        if (HtmlPresent(block.text2, block.rct2))
            AddLinkList(h3, third, opening, QString(), HtmlAbsolute(block.font2));
    }
}

// Remark paragraphs come first, then the right-aligned mark. When both remark texts exist, both
// paragraphs use the smaller of the two font heights; for example, 12 and 10 give 10 for each.
void HtmlTimetablePage::Footer(MarkupNode* center, const HtmlMark& mark) {
    const STR_RCT& b = e_.beizhu;
    const auto paragraph = [center](const QString& text, const Rect& r, const char* align, int size) {
        MarkupNode* p = HtmlAdd(center, "p", text);
        HtmlAttr(p, QStringLiteral("style"),
                 HtmlPx("width:%dpx", HtmlWidth(r)) + QStringLiteral(";border-style:none;text-align:") +
                     QLatin1String(align) + HtmlPx(";border-width:%dpx", 0) +
                     HtmlPx(";font-size:%dpx", size));
    };
    // The first remark is written only when the `jintie` flag is set.
    if (!b.text.isEmpty() && e_.canshu.jintie) {
        const int size =
            !b.text2.isEmpty() && b.font2.height < b.font.height ? b.font2.height : b.font.height;
        paragraph(HtmlEscape(b.text), b.rct_alt, "left", size);
    }
    if (!b.text2.isEmpty()) {
        const int size = !b.text.isEmpty() && b.font.height < b.font2.height ? b.font.height : b.font2.height;
        QStringList lines;
        // Each remark line is escaped separately, so the joining "<br>" stays markup.
        for (const QString& line : RemarkLines(b.text2)) lines << HtmlEscape(line);
        paragraph(lines.join(kHtmlBr), b.rct2, "left", size);
    }
    paragraph(HtmlEscape(mark.text) + QStringLiteral("&nbsp;&nbsp;&nbsp;"), mark.rct, "right",
              2 * mark.font.height);
}

// ---- the contents page ----

MarkupNode* HtmlSelect(MarkupNode* th, const char* name, const QString& first) {
    MarkupNode* select = HtmlAdd(th, "select");
    HtmlAttr(select, QStringLiteral("onChange"),
             QStringLiteral("if(this.value!='')window.open(this.value);this.options[0].selected=true"));
    HtmlAttr(select, QStringLiteral("name"), QString::fromLatin1(name));
    HtmlAttr(select, QStringLiteral("style"), QStringLiteral("width: 150px; height:30px;font-size:20px;"));
    HtmlAdd(select, "option", first);
    return select;
}

// The name is shown escaped, and the value holds the encoded page path.
void HtmlOption(MarkupNode* select, const QString& page, const QString& name) {
    HtmlAttr(HtmlAdd(select, "option", HtmlEscape(name)), QStringLiteral("value"),
             HtmlEscape(HtmlLink(page)));
}

// Adds a list item with the group's name and returns the nested list that takes its members.
MarkupNode* HtmlGroup(MarkupNode* ul, const QString& name) {
    return HtmlAdd(HtmlAdd(ul, "li", HtmlEscape(name)), "ul");
}

void HtmlMember(MarkupNode* ul, const QString& page, const QString& name) {
    HtmlAttr(HtmlAdd(HtmlAdd(ul, "li"), "a", HtmlEscape(name)), QStringLiteral("href"),
             HtmlEscape(HtmlLink(page)));
}

// Unique page names of one folder, in the order the records are given.
QHash<QString, QString> HtmlFolderNames(const char* folder, const QList<QPair<QString, QString>>& records) {
    // A name is the safe name plus the safe id in parentheses, with another "(id)" appended while
    // it is taken. For example, name "Li" with id "0012" gives "teacher/Li(0012).html" when
    // SafeFileName leaves both as they are.
    QHash<QString, QString> names;
    QSet<QString> used;
    for (const auto& [id, name] : records) {
        QString file = SafeFileName(name) + u'(' + SafeFileName(id) + u')';
        while (used.contains(file)) file += u'(' + SafeFileName(id) + u')';
        used.insert(file);
        names.insert(id, QString::fromLatin1(folder) + u'/' + file + QStringLiteral(".html"));
    }
    return names;
}

}  // namespace

// Picks from the theme only the colours and image that the pages use.
HtmlColours HtmlColours::From(const ThemeSettings& theme) {
    HtmlColours c;
    c.group_line_color = theme.group_line_color;
    c.text_color = theme.text.value;
    c.btn_bk_color1 = theme.button.color1;
    c.dlg_bk_color1 = theme.dialog.color1;
    c.form_bk_color1 = theme.form.color1;
    c.form_bk_color2 = theme.form.color2;
    c.frame_bk_bmp = theme.form.imagePath;
    return c;
}

QString HtmlEscape(const QString& text) {
    // The markup escapes of the XML file, and the quotation mark, which ends an attribute's value.
    return xml::EscapeText(text).replace(u'"', QStringLiteral("&quot;"));
}

// ASCII letters, digits and the listed marks stay as they are, and so do letters and digits of
// other scripts. Anything else becomes its UTF-8 bytes as %XX. For example, a space becomes "%20".
QString HtmlLink(const QString& path) {
    QString out;
    out.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const char16_t u = c.unicode();
        const bool plainAscii = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                                (u >= u'0' && u <= u'9') || QStringView(u"-._~!$&'()*+,;=:@/").contains(c);
        // Letters and digits of other scripts stand as they are; a browser encodes them itself.
        if (plainAscii || (u >= 0x80 && c.isLetterOrNumber())) {
            out += c;
            continue;
        }
        // A surrogate pair is encoded as one character, so both halves give a single 4-byte
        // sequence.
        const bool pair = c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate();
        const QByteArray bytes = path.mid(i, pair ? 2 : 1).toUtf8();
        if (pair) ++i;
        for (const char byte : bytes) out += QString::asprintf("%%%02X", static_cast<unsigned char>(byte));
    }
    return out;
}

// Classes and teachers are named in their by-id order, and rooms by index in their id order. That
// order decides which of two clashing records gets the extra suffix.
HtmlPageNames::HtmlPageNames(const CCourseDoc& doc) {
    const DocTables& t = doc.current.tables;
    QList<QPair<QString, QString>> classes, teachers, rooms;
    for (const jgBanjiInfo& b : t.BanjiInfo.ById()) classes.append({b.id, b.quancheng});
    for (const jgTeacherInfo& r : t.TeacherInfo.ById()) teachers.append({r.id, r.quancheng});
    for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i) {
        const jgJiaoshiBanjiInfo r = t.JiaoshiBanjiInfo.GetByIdAt(i);
        rooms.append({r.id, r.quancheng});
    }
    banji_ = HtmlFolderNames("banji", classes);
    teacher_ = HtmlFolderNames("teacher", teachers);
    jiaoshi_ = HtmlFolderNames("jiaoshi", rooms);
}

QString HtmlPageNames::Banji(const QString& id, bool up) const { return Of(1, id, up); }
QString HtmlPageNames::Teacher(const QString& id, bool up) const { return Of(2, id, up); }
QString HtmlPageNames::Jiaoshi(const QString& id, bool up) const { return Of(3, id, up); }

// Kinds outside 1 to 3 give an empty string. An id with no page falls back to the page named for a
// record without name and id.
QString HtmlPageNames::Of(int kind, const QString& id, bool up) const {
    static const char* const kFolders[3] = {"banji", "teacher", "jiaoshi"};
    if (kind < 1 || kind > 3) return QString();
    const QHash<QString, QString>& names = kind == 1 ? banji_ : kind == 2 ? teacher_ : jiaoshi_;
    const auto found = names.constFind(id);
    // The page of a record without name and id.
    const QString page = found != names.constEnd() ? *found
                                                   : QString::fromLatin1(kFolders[kind - 1]) +
                                                         QStringLiteral("/()") + QStringLiteral(".html");
    // Timetable pages ask with `up` so that links from one folder reach pages in a sibling folder.
    return up ? QStringLiteral("../") + page : page;
}

// Timetable pages sit one folder below the contents page, so the link climbs one level.
QString HtmlContentsLink(int kind) {
    return kind >= 1 && kind <= 3 ? QStringLiteral("../contents.html") : QString();
}

MarkupNode* BuildTimetablePage(const print_course_yuansu& element, const HtmlPageNames& names,
                               const HtmlColours& colours, const HtmlMark& mark) {
    // A null result tells ExportHtmlPages to skip the page.
    if (element.doc == nullptr) return nullptr;
    return HtmlTimetablePage(element, *element.doc, names).Build(colours, mark);
}

// Builds three columns of drop-down lists, then a second row of grouped link lists. Any page in
// `leftOut` is missing from both.
MarkupNode* BuildContentsPage(const CCourseDoc& doc, const HtmlPageNames& names, const HtmlColours& colours,
                              const QSet<QString>& leftOut) {
    const DocTables& t = doc.current.tables;
    auto* html = new MarkupNode(QStringLiteral("html"), QString());
    MarkupNode* style = HtmlAdd(HtmlAdd(html, "head"), "style");
    HtmlAttr(style, QStringLiteral("type"), QStringLiteral("text/css"));
    HtmlTextNode(style, HtmlTableStyle(colours));
    HtmlTextNode(style, HtmlLinkStyle(colours));
    HtmlTextNode(style, HtmlCellStyle("th", colours, &colours.btn_bk_color1));
    HtmlTextNode(style, HtmlCellStyle("td", colours, &colours.dlg_bk_color1));
    // Lists and options take the dialog background and the text colour.
    for (const char* element : {"select", "option"}) {
        HtmlTextNode(style, QStringLiteral("\r\n  %1\r\n{background-color:").arg(QLatin1String(element)) +
                                HtmlRgb(colours.dlg_bk_color1) + QStringLiteral(";color:") +
                                HtmlRgb(colours.text_color) + QStringLiteral(";}\r\n"));
    }
    MarkupNode* body = HtmlAdd(html, "body");
    HtmlAttr(body, QStringLiteral("style"),
             QStringLiteral(";background-color:") + HtmlRgb(colours.form_bk_color2));
    HtmlAttr(body, QStringLiteral("background"), HtmlEscape(colours.frame_bk_bmp));
    MarkupNode* outer = HtmlAdd(body, "center");
    const QString heading =
        HtmlEscape(doc.current.SchoolInfo.CourseName) + QStringLiteral("课程表查询总目录");
    HtmlAttr(HtmlAdd(outer, "title", heading), QStringLiteral("style"),
             QStringLiteral("border-style:none;") + HtmlPx("border-width:%dpx;", 1));
    const int32_t b = colours.btn_bk_color1;
    // Each channel of the button colour is raised by 50 for the heading.
    const QString lighter =
        QString::asprintf("RGB(%d,%d,%d)", (b & 0xFF) + 50, ((b >> 8) & 0xFF) + 50, ((b >> 16) & 0xFF) + 50);
    HtmlAttr(HtmlAdd(outer, "h3", kHtmlBr + heading), QStringLiteral("style"),
             HtmlPx("height:%dpx;", 50) + QStringLiteral("border-style:none;text-align:center;") +
                 HtmlPx("border-width:%dpx;", 0) + HtmlPx("font-size:%dpx;", 30) + QStringLiteral("color:") +
                 lighter + u';');
    MarkupNode* table = HtmlTable(HtmlAdd(outer, "center"), 1, true);

    MarkupNode* lists = HtmlAdd(table, "tr");
    HtmlAttr(
        lists, QStringLiteral("style"),
        HtmlPx("height:%dpx;", 50) + QStringLiteral("border-style:solid;") + HtmlPx("border-width:%dpx;", 1));
    // Each header cell holds its heading, then a list whose first option carries the prompt text.
    const auto column = [lists](const QString& heading, const char* name, const QString& first) {
        MarkupNode* th = HtmlAdd(lists, "th");
        HtmlAttr(th, QStringLiteral("style"),
                 HtmlPx("width:%dpx;", 350) + QStringLiteral("border-style:solid;") +
                     HtmlPx("border-width:%dpx;", 1) + QStringLiteral("vertical-align:center;"));
        MarkupNode::AddChild(th, QString(), heading);
        return HtmlSelect(th, name, first);
    };
    MarkupNode* classes = column(QStringLiteral("班级名单<br>"), "banji", QStringLiteral("请选择班级"));
    MarkupNode* teachers = column(QStringLiteral("教师名单<br>"), "teacher", QStringLiteral("请选择教师"));
    MarkupNode* rooms = column(QStringLiteral("教室/场地名单<br>"), "jiaoshi", QStringLiteral("请选择教室"));
    // Teachers are listed in pinyin order, both in the list and within the groups. Rooms are
    // listed in id order.
    QList<jgTeacherInfo> byPinyin;
    for (int i = 0; i < t.TeacherInfo.Count(); ++i) byPinyin << t.TeacherInfo.GetAtInPinyinOrder(i);
    QList<jgJiaoshiBanjiInfo> roomList;
    for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i) roomList << t.JiaoshiBanjiInfo.GetByIdAt(i);
    const auto option = [&leftOut](MarkupNode* select, const QString& page, const QString& name) {
        if (!leftOut.contains(page)) HtmlOption(select, page, name);
    };
    const auto member = [&leftOut](MarkupNode* ul, const QString& page, const QString& name) {
        if (!leftOut.contains(page)) HtmlMember(ul, page, name);
    };
    for (const jgBanjiInfo& c : t.BanjiInfo.ById()) option(classes, names.Banji(c.id), c.quancheng);
    for (const jgTeacherInfo& r : byPinyin) option(teachers, names.Teacher(r.id), r.quancheng);
    for (const jgJiaoshiBanjiInfo& r : roomList) option(rooms, names.Jiaoshi(r.id), r.quancheng);

    MarkupNode* groups = HtmlAdd(table, "tr");
    HtmlAttr(groups, QStringLiteral("style"),
             HtmlPx("height:%dpx;", 500) + QStringLiteral("border-style:solid;") +
                 HtmlPx("border-width:%dpx;", 1) + QStringLiteral("text-align:left;vertical-align:top;"));
    const auto groupColumn = [groups](int width) {
        MarkupNode* td = HtmlAdd(groups, "td");
        HtmlAttr(td, QStringLiteral("style"),
                 HtmlPx("width:%dpx;", width) + QStringLiteral("border-style:solid;") +
                     HtmlPx("border-width:%dpx;", 1));
        return HtmlAdd(td, "ul");
    };
    // Only the first group column gets a fixed width.
    MarkupNode* grades = groupColumn(350);
    for (const jgGradeInfo& g : t.GradeInfo.ById()) {
        MarkupNode* members = HtmlGroup(grades, g.quancheng);
        for (const jgBanjiInfo& c : t.BanjiInfo.ById())
            if (c.grade == g.id) member(members, names.Banji(c.id), c.quancheng);
    }
    MarkupNode* research = groupColumn(0);
    for (const jgJiaoyanInfo& g : t.JiaoyanzuInfo.ById()) {
        MarkupNode* members = HtmlGroup(research, g.quancheng);
        for (const jgTeacherInfo& r : byPinyin)
            if (r.jiaoyanzu == g.id || r.grade == g.id) member(members, names.Teacher(r.id), r.quancheng);
    }
    MarkupNode* kinds = groupColumn(0);
    for (const jgJiaoshiInfo& k : t.JiaoshiInfo.ById()) {
        MarkupNode* members = HtmlGroup(kinds, k.quancheng);
        for (const jgJiaoshiBanjiInfo& r : roomList)
            if (r.jiaoshi == k.id) member(members, names.Jiaoshi(r.id), r.quancheng);
    }
    return html;
}

// Pages are produced in this order: classes, then teachers, then rooms. ExportHtml passes the
// whole list.
QList<HtmlOwner> HtmlContentsOwners(const CCourseDoc& doc) {
    const DocTables& t = doc.current.tables;
    QList<HtmlOwner> owners;
    for (const jgBanjiInfo& b : t.BanjiInfo.ById()) owners.append({TimetableOwner::kClass, b.id});
    for (const jgTeacherInfo& r : t.TeacherInfo.ById()) owners.append({TimetableOwner::kTeacher, r.id});
    for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i)
        owners.append({TimetableOwner::kRoom, t.JiaoshiBanjiInfo.GetByIdAt(i).id});
    return owners;
}

// Returns the page count, the contents path when it was written, and one failure line per problem.
// With no document it returns an empty result.
HtmlExportResult ExportHtmlPages(const print_course_doc& layout, const QList<HtmlOwner>& owners,
                                 const QString& folder, const HtmlColours& colours,
                                 const TextMeasurer& measurer) {
    HtmlExportResult result;
    if (layout.doc == nullptr) return result;
    const CCourseDoc& doc = *layout.doc;
    const HtmlPageNames names(doc);
    const HtmlMark mark;
    // The folder is made once, before the first page: one that goes away during the run stops it
    // instead of being made again. A link that leads nowhere makes the folder it names.
    if (!QDir().mkpath(OutputTargetOf(folder)) || !QFileInfo(folder).isDir()) {
        result.failures << FolderFailureLine(folder);
        return result;
    }
    // Called after failures to tell a lost target folder from a single failed page.
    const auto folderGone = [&folder] { return !QFileInfo(folder).isDir(); };
    // A sub-folder is looked for before each of its pages, so that one moved or removed meanwhile is made
    // again rather than taken as still there.
    QSet<QString> failedFolders;
    for (const HtmlOwner& owner : owners) {
        const QString page = names.Of(static_cast<int>(owner.kind), owner.id);
        const QString path = QDir(folder).filePath(page);
        const QString dir = QFileInfo(path).path();
        // Pages under a sub-folder that could not be made are skipped without further lines.
        if (failedFolders.contains(dir)) continue;
        // One element at a time: the whole school's timetables are never held at once.
        const print_course_yuansu e = layout.LaidOutElement(owner.kind, owner.id, measurer);
        MarkupDocument tree(BuildTimetablePage(e, names, colours, mark));
        // An element with no document gives no tree and no page.
        if (tree.Root() == nullptr) continue;
        // Under a folder that went away nothing is made: the page's refusal says why, and the run stops.
        if (!QFileInfo(dir).isDir() && !folderGone() && !QDir().mkdir(dir)) {
            result.failures << FolderFailureLine(dir);
            // The sub-folder's failure is recorded once. Later pages in it are skipped.
            if (folderGone()) return result;
            failedFolders.insert(dir);
            continue;
        }
        // WriteMarkupFile gives an empty string on success.
        const QString error = WriteMarkupFile(tree, path, doc.Path());
        if (error.isEmpty()) {
            ++result.pages;
            continue;
        }
        result.failures << error;  // it names the page and why
        if (folderGone()) return result;
    }
    // The pages of this run that are not on disk now (never written, or gone with a moved folder) are
    // not listed.
    QSet<QString> leftOut;
    // The scan checks the disk rather than the run's own count, so pages lost after being written
    // are left out too.
    for (const HtmlOwner& owner : owners) {
        const QString page = names.Of(static_cast<int>(owner.kind), owner.id);
        if (!QFileInfo(QDir(folder).filePath(page)).isFile()) leftOut.insert(page);
    }
    // The contents page is written even when some pages failed. It lists only the pages found.
    MarkupDocument tree(BuildContentsPage(doc, names, colours, leftOut));
    const QString contents = QDir(folder).filePath(QStringLiteral("contents.html"));
    const QString error = WriteMarkupFile(tree, contents, doc.Path());
    if (error.isEmpty())
        result.contents = contents;
    else
        result.failures << error;
    return result;
}

HtmlExportResult ExportHtml(const print_course_doc& layout, const QString& folder, const HtmlColours& colours,
                            const TextMeasurer& measurer) {
    // Without a document, the result is empty and no folder is made.
    if (layout.doc == nullptr) return {};
    return ExportHtmlPages(layout, HtmlContentsOwners(*layout.doc), folder, colours, measurer);
}

}  // namespace quorvan
