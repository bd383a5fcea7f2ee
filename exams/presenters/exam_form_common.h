#pragma once
// What the examination forms share: the texts of dates, times and durations in their lists and the
// refusals every form words the same way. New ids come from AllocateId(999, ...) of the form base.

#include <QList>
#include <QString>
#include <optional>

#include "platform/ole_date.h"

namespace quorvan {

class CCourseDoc;

// An entry of a selection box or list: its text and the position of its record in the id order of its
// table ("全部" carries -100).
struct ExamEntry {
    QString text;
    int data = 0;
    friend bool operator==(const ExamEntry&, const ExamEntry&) = default;
};
inline constexpr int kExamAllEntry = -100;

// "全部", then every session in id order.
QList<ExamEntry> SessionBoxEntries(const CCourseDoc& doc);
// The items in id order, of the session at that position when one other than "全部" is given.
QList<ExamEntry> ItemListEntries(const CCourseDoc& doc, std::optional<int> sessionData);
// "全部", then the grades in the reverse of their display order.
QList<ExamEntry> GradeBoxEntries(const CCourseDoc& doc);
// "全部", then the research groups in descending pinyin order of their full names.
QList<ExamEntry> GroupBoxEntries(const CCourseDoc& doc);
// The teachers in pinyin order, of the group at that position when one other than "全部" is given.
QList<ExamEntry> TeacherListEntries(const CCourseDoc& doc, std::optional<int> groupData);
// The rooms in id order.
QList<ExamEntry> RoomListEntries(const CCourseDoc& doc);
// A list row key made of two ids.
QString PairKey(const QString& first, const QString& second);
// The two ids of a pair key.
std::pair<QString, QString> SplitPairKey(const QString& key);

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
