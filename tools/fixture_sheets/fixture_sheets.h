#pragma once
// The exports that the workbooks under tests/data/saved_by_calc were made from, each under the name of
// its workbook, and the writing of all of them into one folder.

#include <QString>
#include <functional>
#include <vector>

#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

struct FixtureSheet {
    const char* file;
    std::function<SheetModel(CCourseDoc&, Prompt&)> build;
};

// Of the course-kind exchange school with one course of each kind: the alternate-week, combined and
// merged-class sheets in both layouts.
const std::vector<FixtureSheet>& CourseKindSheets();
// Of the course-kind school with its assignments and head teachers: the class hours, the assignments
// and the head teachers.
const std::vector<FixtureSheet>& AssignmentSheets();
// Of the seated and invigilated examination: the item rooms, the room classes and the invigilators.
const std::vector<FixtureSheet>& ExamSheets();

// Builds the three schools as their tests do and writes every sheet above into `folder`, which must
// exist: the course-kind and examination sheets with names in code-unit order, then, with the hanzi
// table loaded from `hanziKu`, the assignment sheets with names in pinyin order. The first refusal, or
// "".
QString WriteFixtureSheets(const QString& folder, const QString& hanziKu);

}  // namespace quorvan
