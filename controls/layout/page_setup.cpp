/*
 * Holds the paper list of the page set-up dialog and moves a PageSetup to and from a settings
 * file. One visitor lists the fields with their keys, so saving and loading share the same keys
 * and order. Lengths pass through IniFile's hundredths conversion. PageGeometryOf scales
 * millimetres to any unit and swaps the paper sides for landscape.
 */
#include "controls/layout/page_setup.h"

#include <array>

#include "platform/ini_file.h"

namespace quorvan {

namespace {

// This is the order the dialog displays. Codes 257 to 259 are the program's own sizes, numbered
// above kPaperCustom.
constexpr std::array<PaperSize, 8> kPaperSizes{{
    {u"全景6寸   114毫米×152毫米", PageSetup::kPaperPanorama6, 114.0, 152.0},
    {u"16k   184毫米×260毫米", PageSetup::kPaper16k, 184.0, 260.0},
    {u"大16k   210毫米×285毫米", PageSetup::kPaperBig16k, 210.0, 285.0},
    {u"A3   297毫米×420毫米", PageSetup::kPaperA3, 297.0, 420.0},
    {u"A4   210毫米×297毫米", PageSetup::kPaperA4, 210.0, 297.0},
    {u"A5   148毫米×210毫米", PageSetup::kPaperA5, 148.0, 210.0},
    {u"A6照片   105毫米×148毫米", PageSetup::kPaperA6, 105.0, 148.0},
    {u"B5   182毫米×257毫米", PageSetup::kPaperB5, 182.0, 257.0},
}};

// The fields of the record with their keys, in the order the file is written.
template <class Setup, class IntFn, class LengthFn>
void VisitPageSetup(Setup& s, IntFn onInt, LengthFn onLength) {
    onInt(u"type", s.type);
    onLength(u"width", s.width);
    onLength(u"height", s.height);
    onLength(u"left", s.left);
    onLength(u"right", s.right);
    onLength(u"top", s.top);
    onLength(u"bottom", s.bottom);
    onInt(u"direction", s.direction);
    onInt(u"is_size_zidingyi", s.is_size_zidingyi);
}

}  // namespace

bool PageSetup::SaveToIni(const QString& section, const QString& path) const {
    IniFile ini(path);
    // Here *this is const, so Setup is deduced as const PageSetup and the callbacks receive the
    // fields by value.
    VisitPageSetup(
        *this, [&](const char16_t* key, int value) { ini.SetInt(section, QString::fromUtf16(key), value); },
        [&](const char16_t* key, double value) {
            // Lengths are stored as hundredths of a millimetre; for example, 20.0 mm becomes 2000.
            ini.SetHundredths(section, QString::fromUtf16(key), value);
        });
    // Nothing reaches the disk until Save, and its result is what this returns.
    return ini.Save();
}

void PageSetup::LoadFromIni(const QString& path, const QString& section) {
    const IniFile ini(path);
    VisitPageSetup(
        *this,
        [&](const char16_t* key, int& value) {
            // The field's current value is the default, so a missing key leaves it as it was.
            value = ini.ReadInt(section, QString::fromUtf16(key), value);
        },
        [&](const char16_t* key, double& value) {
            // The current length, converted to hundredths, is the default, so even a missing key
            // sends the length through the hundredths round trip.
            const int stored = ini.ReadInt(section, QString::fromUtf16(key), IniFile::ToHundredths(value));
            value = IniFile::FromHundredths(stored);
        });
}

std::span<const PaperSize> PaperSizes() { return kPaperSizes; }

const PaperSize* FindPaperSize(int code) {
    // This is a linear search where the first match wins. 256 and any code that is not listed give
    // nullptr.
    for (const PaperSize& paper : kPaperSizes) {
        if (paper.code == code) return &paper;
    }
    return nullptr;
}

PageGeometry PageGeometryOf(const PageSetup& setup, double unitsX, double unitsY) {
    PageGeometry g;
    g.left = setup.left * unitsX;
    g.right = setup.right * unitsX;
    g.top = setup.top * unitsY;
    g.bottom = setup.bottom * unitsY;
    // Only kLandscape swaps the sides, and any other value keeps the width across. For example, A4
    // in landscape at 1 unit/mm gives pageWidth 297 and pageHeight 210.
    if (setup.direction == PageSetup::kLandscape) {
        g.pageWidth = setup.height * unitsY;
        g.pageHeight = setup.width * unitsX;
    } else {
        g.pageWidth = setup.width * unitsX;
        g.pageHeight = setup.height * unitsY;
    }
    return g;
}

}  // namespace quorvan
