#pragma once
// The teacher import: new teachers from the first sheet of a spreadsheet laid out as the teacher form's
// export ("教师ID", "教师全称", "简称", "教研组", "次要分组", "职称", "电话", "基本节数"), all or nothing.
// A row whose full name is empty or already a teacher's is passed over; a row without an id gets the
// lowest four-digit id free in the current and the baseline teachers. Groups and titles are named by
// their full names. Refused cells go to the log "导入教师选课的错误信息.text", which is opened when any
// row was refused; the teachers the run added are then removed again.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// The number of teachers added; 0 when a row was refused or the file could not be read. It always ends
// by telling "共导入:%d位教师" with that number, followed by the log's path when the log was opened.
int ImportTeacherFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener);

}  // namespace quorvan
