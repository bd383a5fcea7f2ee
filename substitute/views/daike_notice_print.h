#pragma once
// The notices on paper: their runs laid out in the four notice fonts with glyphs measured at 96 dpi, the
// notice page set-up in "course.ini" (section "daiketongzhi_yemian", portrait unless stored otherwise),
// and their pages printed (the default printer, else through the print dialog) or into a PDF.

#include <QList>

#include "controls/layout/page_setup.h"
#include "controls/layout/rich_text_layout.h"
#include "substitute/presenters/daike_notice.h"

class QPrinter;
class QWidget;

namespace quorvan {

class Prompt;

// Glyph extents of a 96 dpi device, each glyph of a font measured once.
RichTextLayout::Measure NoticeMeasure();

// Empties the layout, appends every run in its font and lays the text out.
void LayOutNotices(RichTextLayout& layout, const QList<NoticeRun>& runs);
// The spacings of the parameters, in layout units.
void ApplyNoticeSpacing(RichTextLayout& layout, const jgDaikeNoticeCanshu& canshu);

PageSetup LoadNoticePageSetup(const QString& path);
bool SaveNoticePageSetup(const PageSetup& setup, const QString& path);

// Prints every page in order on a printer made ready, as the job "合并打印代课通知", scaled by the
// printer's resolution over 96. False when the printout could not start.
bool PrintNoticePages(const RichTextLayout& layout, QPrinter& printer);
// What is told, and nothing printed or written, when there is no notice: "没有要打印的代课通知!".
QString NothingToPrintText();

// "打印通知": the default printer with the page set-up applied, or, without one, a print dialog preset
// with it (which offers printing to a PDF file); a printout that cannot start is told ("打印失败").
void PrintNotices(const RichTextLayout& layout, const PageSetup& setup, Prompt& prompt, QWidget* parent);
// The notices' pages into a PDF file through the same print path and the checked output road (never
// `openedTimetable`); false (after telling "打印失败" and the reason) on failure, and without writing
// anything when there is no notice (NothingToPrintText told).
bool PrintNoticesToPdf(const QList<NoticeRun>& runs, const jgDaikeNoticeCanshu& canshu,
                       const PageSetup& setup, const QString& path, Prompt& prompt,
                       const QString& openedTimetable = QString());

}  // namespace quorvan
