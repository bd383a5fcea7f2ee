#pragma once
// The class import: new classes from the first sheet of a spreadsheet laid out as the class form's
// export ("班级ID", "班级全称", "简称", "年级", "人数"), all or nothing. Each row becomes a class of the
// named grade with a new id (the grade's id and the lowest running number of at least two digits free in
// the current and the baseline classes); the ID column is only checked, never taken. Refused cells are
// written to the log "导入班级信息的结果.text", which is opened when any row was refused; the classes
// the run added are then removed again.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"

namespace quorvan {

class CCourseDoc;

// Returns 1 when no row was refused and the run reached its end, else 0. It always ends by telling
// "共导入:%d个班级" with the number of classes added (0 when it failed), followed by the log's path when
// the log was opened.
int ImportBanjiFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener);

}  // namespace quorvan
