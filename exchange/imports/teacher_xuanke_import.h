#pragma once
// The teacher assignment import: the class-by-subject sheet of the assignment form's export without
// periods (a class per row, a subject per column, a teacher's full name in the cells). Every filled cell
// gives its teacher all the periods the class subject has left. A filled cell that cannot be taken
// (unknown teacher, no teaching hours, nothing left, or a bad class or heading in its row) makes the
// whole import fail: the lines go to the log "导入教师选课的错误信息.text", the assignments the run added
// are removed again and the log is opened.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// `added` (0 when the import failed) and `held` (assignments already there) are written only when the
// run reached its end. False when the log or the sheet could not be opened or a cell failed the run. A
// sheet from which not one class row or subject column could be read is refused (the refusal told):
// false, `added` -1 and `held` 0.
bool ImportTeacherXuankeFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener,
                                  int& added, int& held);

}  // namespace quorvan
