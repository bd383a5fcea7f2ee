/*
 * Lays out the substitution notices and sends their pages to a printer or to a PDF file.
 * NoticeMeasure gives a RichTextLayout a measuring function backed by a shared glyph cache.
 * LayOutNotices fills the layout from runs, ApplyNoticeSpacing sets its spacings, and
 * PrintNoticePages draws each page through a painter opened on the printer. PrintNotices prints a
 * layout the caller has already built, while PrintNoticesToPdf builds its own from the runs,
 * spacings and page set-up. Both warn and stop when there is nothing to print.
 */
#include "substitute/views/daike_notice_print.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

#include "controls/layout/page_printer.h"
#include "controls/layout/pdf_text_layer.h"
#include "controls/layout/printout_target.h"
#include "platform/prompt.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

namespace {

// The ini section from which the notice page set-up is loaded and to which it is saved.
const QString kNoticePageSection = QStringLiteral("daiketongzhi_yemian");
const QString kNoticeJob = QStringLiteral("合并打印代课通知");

// The measurer and what it measured, per font (the notices use a handful), shared by the copies of
// the measure function.
struct NoticeGlyphCache {
    FontTextMeasurer measurer;
    // The fonts are found by a linear scan using equality, so LogFont needs only operator== and no
    // hash; each font owns one map from glyph to extent.
    std::vector<std::pair<LogFont, QHash<QString, QSizeF>>> fonts;

    QHash<QString, QSizeF>& Of(const LogFont& font) {
        for (auto& [known, sizes] : fonts) {
            if (known == font) return sizes;
        }
        // A font not seen before gets an empty map. The returned reference lives inside the
        // vector, so by std::vector rules it stays valid only until another font is appended.
        fonts.emplace_back(font, QHash<QString, QSizeF>());
        return fonts.back().second;
    }
};

}  // namespace

RichTextLayout::Measure NoticeMeasure() {
    // The cache is held by a shared_ptr so that every copy of the returned function reads and
    // fills the same store.
    auto cache = std::make_shared<NoticeGlyphCache>();
    return [cache](const LogFont& font, const QString& glyph) -> QSizeF {
        QHash<QString, QSizeF>& sizes = cache->Of(font);
        auto found = sizes.constFind(glyph);
        // The first lookup of a glyph in a font measures it and stores the size; later lookups
        // return the stored size without measuring again.
        if (found == sizes.constEnd()) found = sizes.insert(glyph, cache->measurer.Extent(font, glyph));
        return *found;
    };
}

void LayOutNotices(RichTextLayout& layout, const QList<NoticeRun>& runs) {
    // Clearing first means a second call replaces the earlier notices instead of adding to them.
    layout.Clear();
    // Each run's font value is cast to int to index this array, so the order of entries follows
    // the NoticeFont values.
    const LogFont fonts[4] = {NoticeLogFont(NoticeFont::kTitle), NoticeLogFont(NoticeFont::kWording),
                              NoticeLogFont(NoticeFont::kData), NoticeLogFont(NoticeFont::kLesson)};
    // Laying out after every notice gives the pages that one layout of the whole text gives: the text
    // is laid out once, after its last run.
    for (const NoticeRun& run : runs) layout.AddText(fonts[static_cast<int>(run.font)], run.text, false);
    // With no runs, Layout is never called and the layout stays empty after Clear.
    if (!runs.isEmpty()) layout.Layout();
}

void ApplyNoticeSpacing(RichTextLayout& layout, const jgDaikeNoticeCanshu& canshu) {
    layout.lineSpacing = canshu.LineSpacing();
    layout.charSpacing = canshu.CharSpacing();
}

PageSetup LoadNoticePageSetup(const QString& path) {
    PageSetup setup;
    // Portrait is set before the load, so it remains only when the ini section stores no direction
    // of its own.
    setup.direction = PageSetup::kPortrait;
    setup.LoadFromIni(path, kNoticePageSection);
    return setup;
}

bool SaveNoticePageSetup(const PageSetup& setup, const QString& path) {
    return setup.SaveToIni(kNoticePageSection, path);
}

bool PrintNoticePages(const RichTextLayout& layout, QPrinter& printer) {
    printer.setDocName(kNoticeJob);
    QPainter painter;
    // When the painter cannot begin on the printer, false is returned before any page is drawn.
    if (!painter.begin(&printer)) return false;
    // Converts the layout's model units to the printer's resolution; a 600 dpi printer over a 96
    // dpi model gives a factor of 6.25 on each axis.
    const QPointF scale = PrinterScale(printer, FontTextMeasurer::kModelDpi);
    // Pages are numbered from 1. Each page after the first needs a new sheet, and if newPage
    // refuses, the painter is ended and false is returned.
    for (int page = 1; page <= layout.PageCount(); ++page) {
        if (page > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        layout.DrawPage(page, scale.x(), scale.y(), &painter);
    }
    return EndPrinting(painter, printer);
}

QString NothingToPrintText() { return QStringLiteral("没有要打印的代课通知!"); }

void PrintNotices(const RichTextLayout& layout, const PageSetup& setup, Prompt& prompt, QWidget* parent) {
    // Emptiness is judged by the laid-out characters: the user is warned and no printer is
    // prepared.
    if (layout.Chars().empty()) {
        prompt.Message(NothingToPrintText(), QString(), PromptIcon::kWarning);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // When preparation does not succeed, nothing is printed and nothing is reported here.
    if (!PreparePrinter(printer, setup, parent)) return;
    if (!PrintNoticePages(layout, printer)) ReportPrintFailure(&prompt, nullptr);
}

bool PrintNoticesToPdf(const QList<NoticeRun>& runs, const jgDaikeNoticeCanshu& canshu,
                       const PageSetup& setup, const QString& path, Prompt& prompt,
                       const QString& openedTimetable) {
    // Without runs, no layout is built and no printer is pointed at the path.
    if (runs.isEmpty()) {
        prompt.Message(NothingToPrintText(), QString(), PromptIcon::kWarning);
        return false;
    }
    RichTextLayout layout(NoticeMeasure());
    // The page set-up and spacings are set before LayOutNotices, so its single Layout call works
    // with them.
    layout.SetPageSetup(setup);
    ApplyNoticeSpacing(layout, canshu);
    LayOutNotices(layout, runs);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ApplyPageSetup(setup, printer);
    // The lambda captures the layout and the printer by reference and is run through the output
    // target, which gives back success or a reason to report.
    const PrintOutcome outcome = PrintThroughTarget(
        printer, [&] { return PrintNoticePages(layout, printer); }, openedTimetable);
    if (outcome.ok) return true;
    ReportPrintFailure(&prompt, nullptr, outcome.reason);
    return false;
}

}  // namespace quorvan
