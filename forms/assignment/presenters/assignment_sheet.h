#pragma once
// The class-by-subject sheet of the course assignment exchanges: row 1 holds one heading per subject
// (full name, CRLF, kind, CRLF, id) and column 1 one heading per class (full name, CRLF, id). A subject
// takes `width` columns from column 2 + width × k; the headings are centred at the top, the subject
// columns 6 wide, cell (1, 1) 12 wide and 30 high, the class rows 15 high; the panes are frozen at (2, 2)
// and the whole matrix gets thin borders.

#include <QList>
#include <QString>

#include "model/records.h"
#include "sheet/sheet_model.h"

namespace quorvan {

QString ClassHeading(const jgBanjiInfo& banji);
QString SubjectHeading(const jgSubjectInfo& subject);

class ClassSubjectSheet {
  public:
    ClassSubjectSheet(const QList<jgBanjiInfo>& classes, const QList<jgSubjectInfo>& subjects, int width);

    // A further heading in the subject's columns (`offset` 1 or more), formatted as the subject's.
    void SetHeader(int subject, int offset, const QString& text);
    // A body cell of class row `banji` (from 0) and subject `subject` (from 0).
    void SetNumber(int banji, int subject, int offset, double value);
    void SetText(int banji, int subject, int offset, const QString& text);
    // Draws the borders and hands the sheet over.
    SheetModel Finish();

  private:
    int Column(int subject, int offset) const { return 2 + width_ * subject + offset; }

    SheetModel sheet_;
    int width_;
    int rows_;
    int columns_;
};

}  // namespace quorvan
