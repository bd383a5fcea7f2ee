#include "forms/coursekinds/presenters/course_exchange.h"

#include "exchange/imports/course_kind_exchange.h"
#include "exchange/imports/course_sheet.h"
#include "forms/basic/presenters/sheet_exchange.h"
#include "sheet/sheet_export.h"

namespace quorvan {

SheetModel CourseExchange::ExportSheet(bool boxTicked) const {
    switch (kind_) {
        case CourseKindSheet::kDanshuangke:
            return ExportDanshuangkeSheet(doc_, boxTicked);
        case CourseKindSheet::kZuheke:
            return ExportZuhekeSheet(doc_, boxTicked);
        case CourseKindSheet::kHebanke:
            break;
    }
    return ExportHebankeSheet(doc_, boxTicked);
}

QString CourseExchange::ExportTitle() const {
    switch (kind_) {
        case CourseKindSheet::kDanshuangke:
            return QStringLiteral("单双周课");
        case CourseKindSheet::kZuheke:
            return QStringLiteral("组合课");
        case CourseKindSheet::kHebanke:
            break;
    }
    return QStringLiteral("合班课");
}

bool CourseExchange::Export(bool boxTicked, Opener& opener) const {
    return !SaveAndOpenExport(ExportSheet(boxTicked), ExportTitle(), prompt_, opener).isEmpty();
}

QString CourseExchange::ImportTitle() const {
    switch (kind_) {
        case CourseKindSheet::kDanshuangke:
            return QStringLiteral("导入单双周课");
        case CourseKindSheet::kZuheke:
            return QStringLiteral("导入教师选课");
        case CourseKindSheet::kHebanke:
            break;
    }
    return QStringLiteral("导入合班课");
}

QString CourseExchange::ImportFileName() const {
    return kind_ == CourseKindSheet::kZuheke ? QStringLiteral("教师选课表.xls") : QString();
}

bool CourseExchange::Import(const QString& path, bool boxTicked, Opener& opener) {
    if (!ImportFileExists(prompt_, path)) return false;
    switch (kind_) {
        case CourseKindSheet::kDanshuangke:
            return FinishCourseImport(ImportDanshuangkeFromExcel(doc_, path, boxTicked),
                                      QStringLiteral("恭喜您!导入单双周课成功了!"), prompt_, opener);
        case CourseKindSheet::kZuheke:
            return FinishCourseImport(ImportZuhekeFromExcel(doc_, path, boxTicked),
                                      QStringLiteral("恭喜您,导入组合课成功!"), prompt_, opener);
        case CourseKindSheet::kHebanke:
            break;
    }
    return FinishCourseImport(ImportHebankeFromExcel(doc_, path, boxTicked),
                              QStringLiteral("恭喜您,导入合班课成功!"), prompt_, opener);
}

}  // namespace quorvan
