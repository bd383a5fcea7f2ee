#pragma once
// The printed daily schedule ("作息时间表"): a title, the date line, a header row and one block of rows
// per part of the day, with the noon-break row before the afternoon and the activity row before the
// evening. The sheet is laid out once in screen pixels for the page set-up and drawn at any scale: 1 in
// the preview, the printer's resolution over the screen's when printed. Texts are fitted into 60 % of
// their cells.

#include <QList>
#include <QRect>
#include <QString>

#include "controls/layout/page_setup.h"
#include "model/zuoxi_shijian_table.h"

class QPainter;
class QPrinter;
class QWidget;

namespace quorvan {

class CCourseDoc;

struct ZuoxiSheetFont {
    QString face;
    int height = 16;  // pixels
    bool bold = false;
};

struct ZuoxiSheetCell {
    QString text;
    QRect rect;
    ZuoxiSheetFont font;
};

struct ZuoxiSheetItem {
    QString text;
    QRect rect;  // its cell in the item column
    OleDate start;
    OleDate end;
};

struct ZuoxiSheetBlock {
    QRect rect;  // the part-of-day column of its rows
    QList<ZuoxiSheetItem> items;
};

// The frame the table fills, in screen pixels: the printable width and height (exchanged in landscape)
// from the left and top margins.
QRect ZuoxiSheetFrame(const PageSetup& page, double dpiX, double dpiY);

class ZuoxiShijianSheet {
  public:
    enum Cell {
        kHalfHeader,
        kItemHeader,
        kMinutesHeader,
        kTimeHeader,
        kTitle,
        kDate,
        kNoonRow,
        kActivityRow
    };

    // The noon-break and activity texts from the print settings in "course.ini".
    ZuoxiShijianSheet();

    void ApplyPageSetup(const PageSetup& page, double dpiX, double dpiY);
    const PageSetup& Page() const { return page_; }
    // The header texts, the title and today's date line.
    void SetHeaders();
    void SetEffectiveDate(const QDate& date);
    // The blocks from the document's current daily schedule, laid out again.
    void Refill(const CCourseDoc& doc);
    void Layout(const QRect& frame);
    void Draw(QPainter& painter, double sx, double sy) const;

    const QRect& Frame() const { return frame_; }
    const ZuoxiSheetCell& CellAt(Cell cell) const { return cells_[cell]; }
    const ZuoxiSheetBlock& Block(int half) const { return blocks_[half - 1]; }
    // The item column's and the time column's right edges.
    int TimeColumnLeft() const { return timeLeft_; }
    int MinutesColumnLeft() const { return minutesLeft_; }
    int MinutesColumnRight() const { return minutesRight_; }

  private:
    void DrawItems(QPainter& painter, const ZuoxiSheetBlock& block, double sx, double sy) const;

    PageSetup page_;
    QRect frame_;
    ZuoxiSheetCell cells_[8];
    ZuoxiSheetBlock blocks_[3];
    int timeLeft_ = 0;
    int minutesLeft_ = 0;
    int minutesRight_ = 0;
};

// Prints the sheet on one page of a prepared printer, document "作息时间表": the screen layout scaled by
// the printer's vertical resolution over the screen's. False when the page could not be started.
bool PrintZuoxiSheet(const ZuoxiShijianSheet& sheet, QPrinter& printer, double screenDpiY);

// Draws one text fitted into a rectangle of the painter (already scaled): the font's height scaled by
// `sy`, lowered to 60 % of the rectangle's height and width when the text would take more.
void DrawFittedText(QPainter& painter, const QRect& rect, const QString& text, const ZuoxiSheetFont& font,
                    double sy, int flags);

}  // namespace quorvan
