#pragma once
// The spreadsheet exchange of the substitutions: the five export layouts of the listed records (lists
// grouped by absent or by substitute teacher with period totals, the importable list, the period
// counts per teacher and leave type, with an amount per substitute) and the import of the importable
// list, which adds the rows the document does not hold yet.

#include <QString>

#include "model/daike_set.h"
#include "platform/prompt.h"
#include "sheet/sheet_model.h"
#include "substitute/presenters/daike_canshu.h"

namespace quorvan {

class CCourseDoc;

enum class DaikeLayout {
    kByQingjia = 1,     // "请假教师情况"
    kByDaike = 2,       // "代课教师情况"
    kImportable = 3,    // "可导入数据"
    kCountQingjia = 4,  // "统计请假节数"
    kCountDaike = 5,    // "统计代课节数"
};

// The menu text of a layout, which also names its saved workbook.
QString DaikeLayoutTitle(DaikeLayout layout);

SheetModel BuildDaikeSheet(DaikeLayout layout, const CCourseDoc& doc, const DaikeSet& listed,
                           const DaikeTongjiCanshu& tongji);

struct DaikeImportResult {
    int added = 0;
    int present = 0;
    int refused = 0;  // rows holding values no substitution can have
};

// Imports the first sheet of the file: a missing file is told as the path + " 不存在!", a file that
// cannot be read gets the layer's error box, and nothing is added (-1 in `added`). Otherwise each row
// with a known leave type, a class and a date is added unless an equal record exists; a row whose
// substitute is the absent teacher, whose period code is no cell of the school's week, whose date is
// not a date of the years 100 to 9999, whose week (周次) is not one of 0 to 100 or which lists more
// classes than the school has is refused and added nowhere. 133 is announced once and
// "共导入成功%d门代课\r\n有%d门代课已有" told, followed, when rows were refused, by their count and the
// first 20 of them, each as "第<row>行:" and the reason.
DaikeImportResult ImportDaikeSheet(CCourseDoc& doc, Prompt& prompt, const QString& path);

}  // namespace quorvan
