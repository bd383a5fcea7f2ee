#pragma once
// The frame that the sheets of the three special course kinds share around their own layouts: an export
// writes the headings of its layout (the columns of the vertical one, "项目" and "值" of the labelled
// blocks) and every course in the table's order; an import reads course by course in the layout asked
// for and runs all or nothing (RunCourseImport), and a file is opened so that the vertical layout can
// read its merged rows.
//
// `Kind` tells the kind's own part:
//   Course, Reader             the whole course, and its sheet reader (a CourseSheetReading<Course> with
//                              ReadVertical(row) and ReadHorizontal(row));
//   VerticalHeadings(w)        writes the vertical layout's headings and gives their number;
//   Count(doc), At(doc, i)     the number of stored courses, and the course at an index;
//   WriteVertical(doc, course, w, row), WriteHorizontal(doc, course, w, row)
//                              the layouts (CourseSheetWriter::Courses tells `row` and the result);
//   Taken(doc, id)             whether a course of the kind has the id (current or saved copy);
//   Add(doc, course, id)       stores the course read under the id, which it gives the course;
//   Remove(doc, course)        takes out a course the run added;
//   LimitText(), kHint         the text when no id is left, and the hint announced after the run.

#include <QList>
#include <QString>

#include "exchange/imports/course_sheet.h"
#include "sheet/sheet_model.h"
#include "sheet/sheet_reader.h"

namespace quorvan {

class CCourseDoc;

template <class Kind>
SheetModel ExportCourseKindSheet(const CCourseDoc& doc, bool vertical) {
    CourseSheetWriter w;
    const int headings = vertical ? Kind::VerticalHeadings(w) : w.BlockHeadings();
    return w.Courses(headings, Kind::Count(doc), [&](int i, int& row) {
        const typename Kind::Course course = Kind::At(doc, i);
        if (!vertical) return Kind::WriteHorizontal(doc, course, w, row);
        Kind::WriteVertical(doc, course, w, row);
        return 0;
    });
}

template <class Kind>
QString ImportCourseKind(CCourseDoc& doc, const SheetReader& sheet, bool vertical) {
    typename Kind::Reader reader(doc, sheet);
    QList<typename Kind::Course> added;
    CourseImportSteps steps;
    steps.read = [&](int& row) { return vertical ? reader.ReadVertical(row) : reader.ReadHorizontal(row); };
    steps.taken = [&](const QString& id) { return Kind::Taken(doc, id); };
    steps.add = [&](const QString& id) {
        typename Kind::Course course = reader.Read();
        Kind::Add(doc, course, id);
        added << course;
    };
    steps.undo = [&]() {
        for (const typename Kind::Course& course : added) Kind::Remove(doc, course);
    };
    steps.limitText = Kind::LimitText();
    steps.hint = Kind::kHint;
    return RunCourseImport(doc, sheet, steps);
}

template <class Kind>
QString ImportCourseKindFromExcel(CCourseDoc& doc, const QString& path, bool vertical) {
    SheetReader sheet;
    const QString error = OpenCourseSheet(sheet, path, vertical);
    return error.isEmpty() ? ImportCourseKind<Kind>(doc, sheet, vertical) : error;
}

}  // namespace quorvan
