#pragma once
// The timetables as linked web pages: one page per class, teacher and room in the sub-folders "banji",
// "teacher" and "jiaoshi" of a chosen folder, and "contents.html" at its top listing every class,
// teacher and room in drop-down lists and in link lists grouped by grade, research group and room kind.
// A page repeats the printed layout of its timetable (sizes and fonts from the element laid out as the
// sheets lay it out), shows what the printed sheet shows (school-wide fixed lessons included) and links
// every teacher, class and room named in a cell to that one's page.
//
// Every text taken from data is escaped (& < > "), the markup's own "<br>" and "&nbsp" stay as they are.
// Page names are made from the record's full name and id through the file-name sanitiser, are unique
// within their folder over the whole timetable, use "/" and are percent-encoded in links. Pages are
// UTF-16LE text behind a byte-order mark.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/cell_layout.h"
#include "print/layout/timetable_content.h"

namespace quorvan {

class CCourseDoc;
class MarkupNode;
class Opener;
class print_course_doc;
class print_course_yuansu;
class TextMeasurer;
struct ThemeSettings;

// The appearance colours (0x00BBGGRR) and the background picture the pages take.
struct HtmlColours {
    int32_t group_line_color = 0;
    int32_t text_color = 0;
    int32_t btn_bk_color1 = 0;   // "BtnBKColor1"
    int32_t dlg_bk_color1 = 0;   // "DlgBKColor1"
    int32_t form_bk_color1 = 0;  // "FormBKColor1": the timetable pages' background
    int32_t form_bk_color2 = 0;  // "FormBKColor2": the contents page's background
    QString frame_bk_bmp;

    static HtmlColours From(const ThemeSettings& theme);
};

// The mark a timetable page ends with, aligned right. The printed timetables carry no company mark, so
// the pages show an empty one.
struct HtmlMark {
    QString text;
    Rect rct;
    LogFont font = DefaultCellFont();
};

// & < > " as entity references.
QString HtmlEscape(const QString& text);
// A relative path as a link: characters a URL path cannot carry as they stand are percent-encoded (UTF-8).
QString HtmlLink(const QString& path);

// The page names of one timetable: "banji/…", "teacher/…" and "jiaoshi/…" followed by the full name, "("
// + id + ")" and ".html", each name made safe for a file; a name another record of the same folder took
// first (in id order) gets "(" + id + ")" once more.
class HtmlPageNames {
  public:
    explicit HtmlPageNames(const CCourseDoc& doc);

    // The page of a class, teacher or room relative to the export folder; with `up`, "../" in front (a
    // link from another page). An id the tables do not hold gives the name of a record without name and
    // id.
    QString Banji(const QString& id, bool up = false) const;
    QString Teacher(const QString& id, bool up = false) const;
    QString Jiaoshi(const QString& id, bool up = false) const;
    // By owner kind: 1 class, 2 teacher, 3 room; empty for any other kind.
    QString Of(int kind, const QString& id, bool up = false) const;

  private:
    QHash<QString, QString> banji_, teacher_, jiaoshi_;
};

// "../contents.html" for kinds 1 to 3, else empty.
QString HtmlContentsLink(int kind);

// The page tree of one laid-out timetable element (owned by the caller; free it with
// MarkupNode::FreeTree).
MarkupNode* BuildTimetablePage(const print_course_yuansu& element, const HtmlPageNames& names,
                               const HtmlColours& colours, const HtmlMark& mark);
// The tree of "contents.html"; the pages named in `leftOut` are not listed.
MarkupNode* BuildContentsPage(const CCourseDoc& doc, const HtmlPageNames& names, const HtmlColours& colours,
                              const QSet<QString>& leftOut = {});

struct HtmlExportResult {
    int pages = 0;         // timetable pages written
    QString contents;      // path of "contents.html" when it was written
    QStringList failures;  // one line per page, folder or contents page that could not be written
};

// A timetable a page is written for.
struct HtmlOwner {
    TimetableOwner kind = TimetableOwner::kClass;
    QString id;
};

// Every timetable "contents.html" lists: the classes, the teachers and the rooms, each by id.
QList<HtmlOwner> HtmlContentsOwners(const CCourseDoc& doc);

// Writes the page of each listed timetable, laid out as the page model lays out a timetable it adds
// (its parameters and the document's printed rows), then "contents.html", into `folder` (made first).
// Every page goes through the checked output road, never onto the document's own file. A page or
// sub-folder that cannot be written is listed and the run goes on; when `folder` itself cannot be made
// or goes away during the run, the run stops there, without a contents page. The contents page leaves
// out the pages of `owners` that are not on disk when it is written. A link that leads nowhere
// given as `folder` makes the folder it leads to. Nothing without the model's document.
HtmlExportResult ExportHtmlPages(const print_course_doc& layout, const QList<HtmlOwner>& owners,
                                 const QString& folder, const HtmlColours& colours,
                                 const TextMeasurer& measurer);
// "导出所有课表到网页": the pages of every timetable the contents page lists, and the contents page.
HtmlExportResult ExportHtml(const print_course_doc& layout, const QString& folder, const HtmlColours& colours,
                            const TextMeasurer& measurer);

}  // namespace quorvan
