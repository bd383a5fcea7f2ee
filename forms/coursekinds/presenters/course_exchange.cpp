/*
 * Performs the export and import of the three special course kinds through one table of sheet
 * functions and texts, indexed by the kind enum. Export saves the kind's sheet and opens it, and
 * import checks that the file exists before handing the result to FinishCourseImport.
 */
#include "forms/coursekinds/presenters/course_exchange.h"

#include "document/course_doc.h"
#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_sheet.h"
#include "exchange/imports/sheet_exchange.h"
#include "sheet/sheet_export.h"

namespace quorvan {

namespace {

// What the exchange of one kind uses: its sheet functions and its texts.
struct CourseKindExchange {
    // Both functions receive the "班级科目横向导入导出" box state, which chooses the sheet layout.
    SheetModel (*exportSheet)(const CCourseDoc&, bool boxTicked);
    QString (*importFile)(CCourseDoc&, const QString& path, bool boxTicked);
    const char16_t* exportTitle;
    const char16_t* importTitle;
    // Only the combined-course entry has a default import file name.
    const char16_t* importFileName;  // none: nullptr
    const char16_t* successText;
};

// The enum value is cast to an index, so the table's entries must stay in the enum's order:
// kDanshuangke, kZuheke, kHebanke.
const CourseKindExchange& ExchangeOf(CourseKindSheet kind) {
    static const CourseKindExchange kinds[] = {
        {ExportDanshuangkeSheet, ImportDanshuangkeFromExcel, u"单双周课", u"导入单双周课", nullptr,
         u"恭喜您!导入单双周课成功了!"},
        {ExportZuhekeSheet, ImportZuhekeFromExcel, u"组合课", u"导入教师选课", u"教师选课表.xls",
         u"恭喜您,导入组合课成功!"},
        {ExportHebankeSheet, ImportHebankeFromExcel, u"合班课", u"导入合班课", nullptr,
         u"恭喜您,导入合班课成功!"},
    };
    return kinds[static_cast<int>(kind)];
}

}  // namespace

SheetModel CourseExchange::ExportSheet(bool boxTicked) const {
    return ExchangeOf(kind_).exportSheet(doc_, boxTicked);
}

QString CourseExchange::ExportTitle() const { return QString::fromUtf16(ExchangeOf(kind_).exportTitle); }

bool CourseExchange::Export(bool boxTicked, Opener& opener) const {
    // Success means SaveAndOpenExport returned a non-empty result.
    return !SaveAndOpenExport(ExportSheet(boxTicked), ExportTitle(), prompt_, opener).isEmpty();
}

QString CourseExchange::ImportTitle() const { return QString::fromUtf16(ExchangeOf(kind_).importTitle); }

QString CourseExchange::ImportFileName() const {
    const char16_t* name = ExchangeOf(kind_).importFileName;
    // A null name gives an empty QString, so the dialog then offers no default name.
    return name ? QString::fromUtf16(name) : QString();
}

bool CourseExchange::Import(const QString& path, bool boxTicked, Opener& opener) {
    // A missing file is told and stops the import before any sheet is read.
    if (!ImportFileExists(prompt_, path)) return false;
    const CourseKindExchange& kind = ExchangeOf(kind_);
    // The import's result, the kind's success text and both paths go to FinishCourseImport, which
    // decides between the success message and the result log.
    return FinishCourseImport(kind.importFile(doc_, path, boxTicked), QString::fromUtf16(kind.successText),
                              doc_.Path(), path, prompt_, opener);
}

}  // namespace quorvan
