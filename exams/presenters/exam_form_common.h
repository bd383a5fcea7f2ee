#pragma once
// What the examination forms share: the texts of dates, times and durations in their lists and the
// refusals every form words the same way. New ids come from AllocateId(999, ...) of the form base.

#include <QString>

#include "platform/ole_date.h"

namespace quorvan {

namespace ExamText {
extern const QString kIdLimit;        // "ID达到上限!"
extern const QString kSelectRows;     // "请在列表中至少选中一条记录!"
extern const QString kWarning;        // "警告", the caption of the delete questions
extern const QString kEndAfterStart;  // "结束时间必须大于开始时间!"
}  // namespace ExamText

// "yyyy-MM-dd" and "HH:mm" of a valid value; empty otherwise.
QString ExamDateText(const OleDate& date);
QString ExamTimeText(const OleDate& time);
// "%d 分钟": the span end - start as (whole hours mod 24) * 60 + (whole minutes mod 60), each taken
// after half a second is added away from zero.
QString ExamMinutesText(const OleDate& start, const OleDate& end);
// The time of day of the value on the reference date 2010-01-01, seconds 0.
OleDate ExamTimeOfDay(int hour, int minute);

}  // namespace quorvan
