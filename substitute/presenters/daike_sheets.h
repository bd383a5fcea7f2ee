#pragma once
// The spreadsheet exchange of the substitutions: the five export layouts of the listed records (lists
// grouped by absent or by substitute teacher with period totals, the importable list, the period
// counts per teacher and leave type, with an amount per substitute) and the import of the importable
// list, which adds the rows the document does not hold yet.

#include <QString>

#include "model/daike_set.h"
#include "platform/opener.h"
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
    int skipped = 0;  // rows that are no substitution of this timetable (leave type, class, date)
};

// Imports the first sheet of the file: a missing file is told as the path + " 不存在!", a file that
// cannot be read gets the layer's error box, and nothing is added (-1 in `added`); so when the log
// "导入代课的结果.text" of the data folder's "logs" cannot be made ("不能打开日志文件" and why), which is
// never written onto the timetable opened nor onto the sheet read. Otherwise each row is taken in turn:
// a blank row is passed over; a row with an empty or unknown leave type (代课性质), without a class or
// without a date is skipped; a row whose substitute is the absent teacher, whose period code is no cell
// of the school's week, whose date is not a date of the years 100 to 9999, whose week (周次) is not one
// of 0 to 100 or which lists more classes than the school has is refused; either is added nowhere.
// Any other row is added unless an equal record exists. 133 is announced once and
// "共导入成功%d门代课\r\n有%d门代课已有" told, followed, when rows were skipped or refused, by their
// count ("有%1行数据有错误,未导入:"), the first 20 of them, each as "第<row>行:" and the reason, and the
// log's path ("详细信息见日志文件:"); the log, which names every such row by its cell and reason, is then
// opened. The rows taken stay in the timetable.
DaikeImportResult ImportDaikeSheet(CCourseDoc& doc, Prompt& prompt, Opener& opener, const QString& path);

}  // namespace quorvan
