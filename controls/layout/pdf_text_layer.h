#pragma once
// The text layer of the PDF files the program prints. Qt's PDF writer maps a glyph that a font shares
// between a unified ideograph and a Kangxi or CJK supplement radical to the lower code point, the
// radical: the text of a printed "星期一" is then extracted, searched and copied as "星期⼀". Mending a
// written file rewrites the ToUnicode character maps of its fonts so that every radical of U+2E80..U+2FDF
// reads as its equivalent unified ideograph, and the cross-reference table after them.

#include <QByteArray>
#include <QString>

class QPainter;
class QPrinter;

namespace quorvan {

// The unified ideograph equivalent to a radical of U+2E80..U+2FDF (U+2F00 gives U+4E00); any other code
// point comes back as it is.
char32_t RadicalIdeograph(char32_t c);

// The PDF with its ToUnicode maps mended. A file whose cross-reference table, character maps or streams
// are not of the plain form a PDF writer like Qt's writes, or which needs no change, comes back as it is.
QByteArray MendPdfTextLayer(const QByteArray& pdf);

// Mends the PDF file in place (replaced whole through a temporary file). False when it could not be read
// or written; a file that needs no change is not written.
bool MendPdfTextLayerFile(const QString& path);

// Ends painting on the printer; when the printer writes a PDF file, mends that file's text layer. False
// when the painter could not end or the file could not be mended.
bool EndPrinting(QPainter& painter, QPrinter& printer);

}  // namespace quorvan
