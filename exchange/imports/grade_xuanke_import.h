#pragma once
// The class teaching hours import: the class-by-subject sheet of the teaching hours form's "导出" (a class
// per row, a subject per column, periods in the cells). Every cell with periods whose class and subject
// have no teaching hours yet adds them (no room kind, coefficient 0); a pair already held keeps its
// periods but still counts. A cell with periods under a class or subject heading that names nothing
// makes the whole import fail: its lines go to the log "导入教师选课的错误信息.text", the entries the run
// added are removed again and the log is opened. Headings lose their blanks (U+0020) only; a heading's
// id is what follows its last line break.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// The number of cells with periods taken; 0 when the import failed or the file could not be read. It
// ends by telling "共导入成功:%d门课" with that number, followed by the log's path when the log was
// opened; -1 when not one class row or subject column of the sheet could be read (the refusal told in
// place of the tally, nothing added).
int ImportGradeXuankeFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener);

}  // namespace quorvan
