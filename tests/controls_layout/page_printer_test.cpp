/*
 * Checks how ApplyPageSetup sets a QPrinter's paper, orientation and margins from a PageSetup, and
 * how PrinterScale turns a printer's resolution into a scale against the model's dpi. Each printer
 * writes PDF at high resolution, so no printing device is involved.
 */
#include "controls/layout/page_printer.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>

#include "controls_layout/gui_test_app.h"

namespace quorvan {
namespace {

TEST(PagePrinterTest, PaperOrientationAndMarginsFollowThePageSetup) {
    struct Case {
        int type;
        double width, height;
        int direction;
        // The size Qt reports is always portrait, width before height, even for the landscape
        // cases; the turn is checked only through the orientation.
        QSizeF expectedPortraitMm;
        QPageLayout::Orientation orientation;
    };
    const Case cases[] = {
        {PageSetup::kPaperA4, 210, 297, PageSetup::kLandscape, {210, 297}, QPageLayout::Landscape},
        {PageSetup::kPaperA3, 297, 420, PageSetup::kPortrait, {297, 420}, QPageLayout::Portrait},
        // Codes from 256 on go as a custom size in tenths of a millimetre.
        {PageSetup::kPaperCustom, 200, 150.07, PageSetup::kPortrait, {200, 150}, QPageLayout::Portrait},
        {PageSetup::kPaper16k, 184, 260, PageSetup::kLandscape, {184, 260}, QPageLayout::Landscape},
    };
    for (const Case& c : cases) {
        PageSetup setup;
        setup.type = c.type;
        setup.width = c.width;
        setup.height = c.height;
        setup.direction = c.direction;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ApplyPageSetup(setup, printer);
        const QPageLayout layout = printer.pageLayout();
        const QSizeF size = layout.pageSize().size(QPageSize::Millimeter);
        EXPECT_NEAR(size.width(), c.expectedPortraitMm.width(), 0.5) << c.type;
        EXPECT_NEAR(size.height(), c.expectedPortraitMm.height(), 0.5) << c.type;
        EXPECT_EQ(layout.orientation(), c.orientation) << c.type;
        // Every case expects zero margins on the QPageLayout and a printer that is not in
        // full-page mode.
        EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0)) << c.type;
        EXPECT_FALSE(printer.fullPage());
    }
}

TEST(PagePrinterTest, ScaleIsPrinterResolutionOverModelDpi) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    // 600 dpi over a model of 96 dpi gives 600 / 96 = 6.25 on both axes; a model dpi of 0 gives
    // the identity scale rather than a division by zero.
    const QPointF scale = PrinterScale(printer, 96.0);
    EXPECT_DOUBLE_EQ(scale.x(), 6.25);
    EXPECT_DOUBLE_EQ(scale.y(), 6.25);
    EXPECT_EQ(PrinterScale(printer, 0.0), QPointF(1.0, 1.0));
}

}  // namespace
}  // namespace quorvan
