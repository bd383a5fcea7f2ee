#pragma once
// The subject import: new subjects from the first sheet of a spreadsheet laid out as the subject form's
// export ("ID", "全称", "简称", "科目类型", "系数"), all or nothing. A row without an id gets the lowest
// three-digit id free in the current subjects; a given id is cut to three characters and must be new.
// Refused cells go to the log "导入教师选课的错误信息.text", which is opened when any row was refused;
// the subjects the run added are then removed again.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// The number of subjects added; 0 when a row was refused or the file could not be read. It always ends
// by telling "功导入成功:%d个科目." with that number, followed by the log's path when the log was opened.
int ImportSubjectFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener);

}  // namespace quorvan
