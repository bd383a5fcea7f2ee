/*
 * Writes laid-out timetables into sheet models and exports one .xlsx file per class, room and
 * teacher. PreviewTimetable lays out an empty timetable from the print settings, and
 * FilledTimetable copies that layout and fills it with one owner's lessons. The preview gives a
 * sheet its frame, and the filled copy gives the header line and the lesson cells.
 * TimetableWorkbookSheet writes one timetable per sheet and SelectedTimetablesSheet stacks several
 * in one sheet. ExportTimetableFiles runs the first over each listed owner with lessons and
 * collects the written count, warnings and failures.
 */
#include "export/timetable_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>

#include "document/course_doc.h"
#include "platform/file_names.h"
#include "print/layout/print_course_doc.h"
#include "print/layout/text_measurer.h"

namespace quorvan {

namespace {

// The font of header parts that are switched off or empty: "黑体", 15 pixels, normal, GB2312.
LogFont HeaderFallbackFont() {
    LogFont f;
    f.height = 15;
    f.weight = 400;
    f.char_set = LogFont::kCharsetGb2312;
    f.face_name = QStringLiteral("黑体");
    return f;
}

// The shown text and font, the rectangle the part must fill, and the font its width is measured
// in, which can differ from the shown font.
struct HeaderPart {
    QString text;
    LogFont font;
    Rect rect;
    LogFont measureFont;
};

// The part followed by as many blanks as fill the rest of its rectangle.
QString PaddedHeaderPart(const HeaderPart& part, const TextMeasurer& measurer) {
    // A blank counts as a quarter of the width of "MMMM" in the measuring font. A 200-pixel
    // rectangle holding a 120-pixel text, with "MMMM" 40 pixels wide, leaves 80 pixels for 8
    // blanks. A text wider than its rectangle, or a zero-width measure, gets no blanks.
    const int width = part.rect.right - part.rect.left;
    const int free =
        part.text.isEmpty() ? width : width - measurer.Extent(part.measureFont, part.text).width();
    const double blank = measurer.Extent(part.measureFont, QStringLiteral("MMMM")).width() / 4.0;
    int blanks = 0;
    if (free > 0 && blank > 0) blanks = int(std::trunc(free / blank));
    return part.text + QString(blanks, u' ');
}

QString OwnerFullName(const CCourseDoc& doc, TimetableOwner owner, const QString& id) {
    const DocTables& t = doc.current.tables;
    switch (owner) {
        case TimetableOwner::kClass:
            return t.BanjiInfo.GetById(id).quancheng;
        case TimetableOwner::kTeacher:
            return t.TeacherInfo.GetById(id).quancheng;
        case TimetableOwner::kRoom:
            return GetRoomById(t.JiaoshiBanjiInfo, id).quancheng;
    }
    return {};
}

}  // namespace

// The four parts go into one cell at column 1 of `row`, each padded to its rectangle. Each part's
// run of characters then gets its own font.
void WriteTimetableHeader(SheetModel& sheet, int row, const CPrintCourseDoc& filled,
                          const TextMeasurer& measurer, double pointsPerPixel) {
    const FUTITLE_RCT& h = filled.futitle;
    const LogFont fallback = HeaderFallbackFont();
    // renjiaoxueke and zongjieshu switch the second and total parts on. An empty first part is
    // measured in font2 though written in font1.
    const bool second = filled.renjiaoxueke != 0;
    const bool total = filled.zongjieshu != 0;
    const QString secondText = second ? h.text2 : QString();
    const QString totalText = total ? h.zongjieshu_text : QString();
    const LogFont secondFont = secondText.isEmpty() ? fallback : h.font2;
    const LogFont totalFont = totalText.isEmpty() ? fallback : h.zongjieshu_font;
    const HeaderPart parts[4] = {
        {h.text1, h.font1, h.rct1, h.text1.isEmpty() ? h.font2 : h.font1},
        {secondText, secondFont, h.rct2, secondFont},
        {totalText, totalFont, h.zongjieshu_rct, totalFont},
        {h.date_text, h.date_font, h.date_rct, h.date_font},
    };
    QString text;
    QList<QPair<int, int>> runs;
    for (const HeaderPart& part : parts) {
        const QString padded = PaddedHeaderPart(part, measurer);
        // Runs are 1-based character starts with lengths: padded lengths 10, 5, 0 and 8 give
        // (1,10), (11,5), (16,0) and (16,8).
        runs.append({int(text.size()) + 1, int(padded.size())});
        text += padded;
    }
    sheet.SetText(row, 1, text);
    for (int k = 0; k < 4; ++k)
        sheet.FormatCharacters(row, 1, runs[k].first, runs[k].second,
                               SheetFontOf(parts[k].font, pointsPerPixel));
}

QStringList WriteTimetableLessons(SheetModel& sheet, const CPrintCourseDoc& filled, int top,
                                  double pointsPerPixel) {
    // Period i of a part lands on row partFirst[part] + i and day d in column 3 + d; GetKejie
    // takes the period counted from 1.
    const TimetableBlockRows rows = BlockRows(filled, top);
    QStringList warnings;
    for (int part = 0; part < 4; ++part) {
        for (int i = 0; i < rows.partCount[part]; ++i) {
            for (int d = 0; d < filled.xingqi.size(); ++d) {
                const COURSEBIAOKEJIE cell = filled.GetKejie(filled.xingqi[d].id, i + 1, part);
                warnings << WriteLessonCell(sheet, rows.partFirst[part] + i, 3 + d, cell, pointsPerPixel);
            }
        }
    }
    return warnings;
}

CPrintCourseDoc PreviewTimetable(const CCourseDoc& doc, const PrintSettings& settings,
                                 const TextMeasurer& measurer) {
    // Built at the model's resolution on the page's printable rectangle. The grid is laid out in
    // the rectangle the preview holds after its parameters are taken, and the fonts are fitted
    // last.
    const double dpi = print_course_doc::kModelDpi;
    const PreviewGeometry g = PreviewGeometryOf(settings.page, dpi, dpi);
    CPrintCourseDoc preview;
    preview.Build(doc, g.printable.left, g.printable.top, g.printable.right, g.printable.bottom);
    preview.TakeParameters(settings.canshu);
    const Rect r = preview.rct;
    preview.LayoutGrid(r.left, r.top, r.right, r.bottom);
    preview.FitFonts(measurer);
    return preview;
}

// An owner has lessons when the course set finds a last lesson for it; any other owner kind has
// none.
bool HasLessons(const CCourseDoc& doc, TimetableOwner owner, const QString& id) {
    const CourseAllSet& all = doc.current.CourseAll;
    switch (owner) {
        case TimetableOwner::kClass:
            return all.FindLastBanji(id) >= 0;
        case TimetableOwner::kTeacher:
            return all.FindLastTeacher(id) >= 0;
        case TimetableOwner::kRoom:
            return all.FindLastJiaoshiBanji(id) >= 0;
    }
    return false;
}

CPrintCourseDoc FilledTimetable(const CCourseDoc& doc, const CPrintCourseDoc& preview, TimetableOwner owner,
                                const QString& id, const TextMeasurer& measurer) {
    // The fill works on a copy, so one preview serves every owner. Any owner that is not a class
    // or teacher is filled as a room, and the layout and fonts are redone after filling.
    CPrintCourseDoc filled = preview;
    if (owner == TimetableOwner::kClass)
        PrintCourseB(doc, id, filled);
    else if (owner == TimetableOwner::kTeacher)
        PrintCourseT(doc, id, filled);
    else
        PrintCourseJ(doc, id, filled);
    filled.CalcLayout();
    filled.FitFonts(measurer);
    return filled;
}

SheetModel TimetableWorkbookSheet(const CCourseDoc& doc, const CPrintCourseDoc& preview, TimetableOwner owner,
                                  const QString& id, const TextMeasurer& measurer, double pointsPerPixel,
                                  QStringList* warnings) {
    SheetModel sheet;
    // The frame comes from the preview, so an owner without lessons still gets the empty frame,
    // with no header and no cells.
    WriteTimetableFrame(sheet, preview, 1, pointsPerPixel);
    sheet.Select({2, 4, 2, 4});
    const TimetableBlockRows rows = BlockRows(preview, 1);
    if (HasLessons(doc, owner, id)) {
        const CPrintCourseDoc filled = FilledTimetable(doc, preview, owner, id, measurer);
        WriteTimetableHeader(sheet, 2, filled, measurer, pointsPerPixel);
        const QStringList written = WriteTimetableLessons(sheet, filled, 1, pointsPerPixel);
        if (warnings != nullptr) *warnings << written;
    }
    // The row just below the block, taken from the preview's block rows, is hidden.
    sheet.HideRows(rows.lastRow + 1, rows.lastRow + 1);
    return sheet;
}

SheetModel SelectedTimetablesSheet(const CCourseDoc& doc, const CPrintCourseDoc& preview,
                                   TimetableOwner owner, const QStringList& ids, const TextMeasurer& measurer,
                                   double pointsPerPixel, QStringList* warnings) {
    SheetModel sheet;
    sheet.Select({2, 4, 2, 4});
    QList<CPrintCourseDoc> timetables;
    // Owners without lessons are dropped before any layout, so they take no rows.
    for (const QString& id : ids)
        if (HasLessons(doc, owner, id)) timetables << FilledTimetable(doc, preview, owner, id, measurer);
    int top = 1;
    for (const CPrintCourseDoc& filled : timetables) {
        const TimetableBlockRows rows = BlockRows(filled, top);
        WriteTimetableFrame(sheet, filled, top, pointsPerPixel);
        WriteTimetableHeader(sheet, top + 1, filled, measurer, pointsPerPixel);
        const QStringList written = WriteTimetableLessons(sheet, filled, top, pointsPerPixel);
        if (warnings != nullptr) *warnings << written;
        sheet.HideRows(rows.lastRow + 1, rows.lastRow + 1);
        // The next block starts two rows below this one's last row, with the row between hidden: a
        // block from row 1 ending at row 12 hides row 13, and the next block starts at row 14.
        top = rows.lastRow + 2;
    }
    // Each frame writes its own widths; the sheet keeps those of the last timetable laid out, or of the
    // preview when there is none.
    SheetModel widths;
    WriteTimetableFrame(widths, timetables.isEmpty() ? preview : timetables.last(), 1, pointsPerPixel);
    for (int c = 1; c <= widths.LastColumn(); ++c)
        if (widths.ColumnWidth(c)) sheet.SetColumnWidth(c, c, *widths.ColumnWidth(c));
    return sheet;
}

QString FolderFailureLine(const QString& folder) {
    return QStringLiteral("无法创建文件夹:") + QDir::toNativeSeparators(folder);
}

TimetableFileLists AllTimetableLists(const CCourseDoc& doc) {
    const DocTables& t = doc.current.tables;
    TimetableFileLists lists;
    for (int i = 0; i < t.BanjiInfo.Count(); ++i) lists.classes << t.BanjiInfo.GetAt(i).id;
    for (int i = 0; i < t.JiaoshiBanjiInfo.Count(); ++i) lists.rooms << t.JiaoshiBanjiInfo.GetByIdAt(i).id;
    for (int i = 0; i < t.TeacherInfo.Count(); ++i) lists.teachers << t.TeacherInfo.GetAt(i).id;
    return lists;
}

TimetableFilesResult ExportTimetableFiles(const CCourseDoc& doc, const CPrintCourseDoc& preview,
                                          const TimetableFileLists& lists, const QString& folder,
                                          const TextMeasurer& measurer, double pointsPerPixel) {
    TimetableFilesResult result;
    const struct {
        const QStringList& ids;
        TimetableOwner owner;
        QString sub;
    } groups[] = {{lists.classes, TimetableOwner::kClass, QStringLiteral("班级")},
                  {lists.rooms, TimetableOwner::kRoom, QStringLiteral("教室")},
                  {lists.teachers, TimetableOwner::kTeacher, QStringLiteral("教师")}};
    for (const auto& group : groups) {
        // Each group gets its own sub-folder of `folder`. A sub-folder that cannot be made is
        // listed as a failure and its group is skipped, while the other groups go on.
        const QString dir = QDir(folder).filePath(group.sub);
        if (!QDir().mkpath(dir)) {
            result.failures << FolderFailureLine(dir);
            continue;
        }
        // Clashes are checked within one sub-folder only. A later owner with the same sanitised
        // full name gets "(" + id + ")" appended, and the result is sanitised again.
        QSet<QString> used;
        for (const QString& id : group.ids) {
            if (!HasLessons(doc, group.owner, id)) continue;
            QString name = SafeFileName(OwnerFullName(doc, group.owner, id));
            if (used.contains(name)) name = SafeFileName(name + u'(' + id + u')');
            used.insert(name);
            const QString path = QDir(dir).filePath(name + QStringLiteral(".xlsx"));
            QStringList warnings;
            const SheetModel sheet =
                TimetableWorkbookSheet(doc, preview, group.owner, id, measurer, pointsPerPixel, &warnings);
            // Warnings are kept once across the whole export, in the order they first appear.
            for (const QString& w : warnings)
                if (!result.warnings.contains(w)) result.warnings << w;
            // SaveXlsx also gets the document's own path; an empty return means the file was
            // written.
            const QString error = sheet.SaveXlsx(path, doc.Path());
            if (error.isEmpty())
                ++result.written;
            else
                result.failures << error;  // it names the file and why
        }
    }
    return result;
}

}  // namespace quorvan
