#pragma once
// The spreadsheet buttons of the three special-course forms: "导 出" writes every course of the form's
// kind into a workbook saved under the data folder's exports and opened; "导 入" reads the chosen file
// into the timetable, all or nothing, and ends as the form does: its success message, or the result
// log with "数据有错误!". The box "班级科目横向导入导出" chooses the layout of both.

#include <QString>

#include "platform/opener.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class CCourseDoc;

enum class CourseKindSheet { kDanshuangke, kZuheke, kHebanke };

class CourseExchange {
  public:
    CourseExchange(CCourseDoc& doc, Prompt& prompt, CourseKindSheet kind)
        : doc_(doc), prompt_(prompt), kind_(kind) {}

    SheetModel ExportSheet(bool boxTicked) const;
    // The name the export's workbook is saved under.
    QString ExportTitle() const;
    // "导 出": the sheet saved and opened; false when it could not be saved.
    bool Export(bool boxTicked, Opener& opener) const;

    // The title and the default file name of the import's file dialog.
    QString ImportTitle() const;
    QString ImportFileName() const;
    // "导 入" with the chosen file: a missing file is told as its path + " 不存在!". True when every
    // course was added.
    bool Import(const QString& path, bool boxTicked, Opener& opener);

  private:
    CCourseDoc& doc_;
    Prompt& prompt_;
    CourseKindSheet kind_;
};

}  // namespace quorvan
