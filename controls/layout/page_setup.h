#pragma once
// The printed page: paper size and margins in millimetres, the printer's paper code, the orientation and
// whether the size is the user's own. Stored field by field in a section of a settings file (lengths in
// hundredths of a millimetre) and turned into page geometry in any unit by PageGeometryOf.

#include <QString>
#include <span>

namespace quorvan {

struct PageSetup {
    // Paper codes: the printer's own and three of the program's.
    static constexpr int kPaperA3 = 8;
    static constexpr int kPaperA4 = 9;
    static constexpr int kPaperA5 = 11;
    static constexpr int kPaperB5 = 13;
    static constexpr int kPaperA6 = 70;
    static constexpr int kPaperCustom = 256;
    static constexpr int kPaper16k = 257;
    static constexpr int kPaperBig16k = 258;
    static constexpr int kPaperPanorama6 = 259;
    // Orientations; landscape uses the paper with width and height exchanged.
    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;

    double width = 210.0;        // mm, "width"
    double height = 297.0;       // mm, "height"
    double top = 20.0;           // mm, "top"
    double bottom = 20.0;        // mm, "bottom"
    double left = 20.0;          // mm, "left"
    double right = 20.0;         // mm, "right"
    int type = kPaperA4;         // paper code, "type"
    int direction = kLandscape;  // "direction"
    QString name;                // not stored
    int is_size_zidingyi = 0;    // custom size, "is_size_zidingyi"

    // Writes type, width, height, left, right, top, bottom, direction and is_size_zidingyi, in that
    // order, into the section of the settings file at path; lengths as hundredths of a millimetre. False
    // when the file could not be written.
    bool SaveToIni(const QString& section, const QString& path) const;
    // Reads the same keys, each with the value held as its default; a missing file or section leaves
    // the record as it was, up to the hundredth-millimetre rounding of its lengths.
    void LoadFromIni(const QString& path, const QString& section);

    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// One entry of the paper list of the page set-up dialog.
struct PaperSize {
    const char16_t* text;  // list text, name and size
    int code;
    double width;  // mm
    double height;
};

// The paper list in the order the dialog shows it.
std::span<const PaperSize> PaperSizes();
// The entry of a paper code; nullptr for a code not in the list (the custom size among them).
const PaperSize* FindPaperSize(int code);

// A page in some unit: the paper turned by the orientation, and the four margins.
struct PageGeometry {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double pageWidth = 0.0;
    double pageHeight = 0.0;

    double PrintableWidth() const { return pageWidth - left - right; }
    double PrintableHeight() const { return pageHeight - top - bottom; }
};

// The geometry of a page set-up with unitsX / unitsY units per millimetre across and down. The margins
// keep their sides whatever the orientation; in landscape the page width is the paper height (times
// unitsY) and the page height the paper width (times unitsX).
PageGeometry PageGeometryOf(const PageSetup& setup, double unitsX, double unitsY);

}  // namespace quorvan
