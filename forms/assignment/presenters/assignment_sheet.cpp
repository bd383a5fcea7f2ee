/*
 * Lays the class-by-subject matrix out once in the constructor, maps class and subject indices to
 * sheet cells through Column, and borders the whole matrix in Finish. Finish returns a copy of
 * sheet_, so cells written afterwards are not in the returned sheet.
 */
#include "forms/assignment/presenters/assignment_sheet.h"

#include "model/code_texts.h"

namespace quorvan {

namespace {

SheetFormat CentredTop() {
    SheetFormat format;
    format.horizontal = SheetHAlign::kCenter;
    format.vertical = SheetVAlign::kTop;
    return format;
}

}  // namespace

QString ClassHeading(const jgBanjiInfo& banji) { return banji.quancheng + QStringLiteral("\r\n") + banji.id; }

QString SubjectHeading(const jgSubjectInfo& subject) {
    return subject.quancheng + QStringLiteral("\r\n") + CourseKindText(subject.type) +
           QStringLiteral("\r\n") + subject.id;
}

// rows_ and columns_ count the heading row and column: 3 classes and 2 subjects of width 2 give 4
// rows and 5 columns, and subject 1 offset 1 lands in column 2 + 2 + 1 = 5.
ClassSubjectSheet::ClassSubjectSheet(const QList<jgBanjiInfo>& classes, const QList<jgSubjectInfo>& subjects,
                                     int width)
    : width_(width),
      rows_(1 + static_cast<int>(classes.size())),
      columns_(1 + width * static_cast<int>(subjects.size())) {
    sheet_.FreezePanes(2, 2);
    for (int k = 0; k < subjects.size(); ++k) {
        for (int offset = 0; offset < width_; ++offset) {
            sheet_.FormatCell(1, Column(k, offset), CentredTop());
            sheet_.SetColumnWidth(Column(k, offset), Column(k, offset), 6);
        }
        // Every column of the subject is formatted, but only offset 0 gets the heading text.
        sheet_.SetText(1, Column(k, 0), SubjectHeading(subjects[k]));
    }
    sheet_.SetColumnWidth(1, 1, 12);
    sheet_.SetRowHeight(1, 1, 30);
    for (int r = 0; r < classes.size(); ++r) {
        sheet_.FormatCell(r + 2, 1, CentredTop());
        sheet_.SetRowHeight(r + 2, r + 2, 15);
        sheet_.SetText(r + 2, 1, ClassHeading(classes[r]));
    }
}

void ClassSubjectSheet::SetHeader(int subject, int offset, const QString& text) {
    sheet_.SetText(1, Column(subject, offset), text);
}

void ClassSubjectSheet::SetNumber(int banji, int subject, int offset, double value) {
    // Row 1 holds the headings, so class 0 is sheet row 2.
    sheet_.SetNumber(banji + 2, Column(subject, offset), value);
}

void ClassSubjectSheet::SetText(int banji, int subject, int offset, const QString& text) {
    sheet_.SetText(banji + 2, Column(subject, offset), text);
}

SheetModel ClassSubjectSheet::Finish() {
    SheetFormat border;
    border.border = SheetBorderWeight::kThin;
    sheet_.FormatRange({1, 1, rows_, columns_}, border);
    return sheet_;
}

}  // namespace quorvan
