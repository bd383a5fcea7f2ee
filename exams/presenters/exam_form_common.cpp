/*
 * Shared pieces of the exam forms: message texts, date and time formatting of OleDate values, and
 * combo and list entries whose data is a record's position in a table order, with kExamAllEntry
 * for the leading "全部". It also joins and splits two-part keys on the 0x1F character.
 */
#include "exams/presenters/exam_form_common.h"

#include <QDateTime>
#include <cmath>

#include "document/course_doc.h"

namespace quorvan {

namespace ExamText {
const QString kIdLimit = QStringLiteral("ID达到上限!");
const QString kSelectRows = QStringLiteral("请在列表中至少选中一条记录!");
const QString kWarning = QStringLiteral("警告");
const QString kEndAfterStart = QStringLiteral("结束时间必须大于开始时间!");
}  // namespace ExamText

QString ExamDateText(const OleDate& date) {
    return date.IsValid() ? date.ToDateTime().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString ExamTimeText(const OleDate& time) {
    return time.IsValid() ? time.ToDateTime().toString(QStringLiteral("HH:mm")) : QString();
}

// Takes the seconds between the two times, rounded half away from zero, and splits them into hours
// modulo 24 and minutes modulo 60, so whole days drop out. E.g. 08:00 to 09:30 is 0.0625 day, or
// 5400 s, which gives 1 h 30 min and is shown as 90.
QString ExamMinutesText(const OleDate& start, const OleDate& end) {
    const double seconds = (end.value - start.value) * 86400.0;
    const double rounded = seconds < 0 ? seconds - 0.5 : seconds + 0.5;
    const long long whole = static_cast<long long>(std::trunc(rounded));
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    return QStringLiteral("%1 分钟").arg(hours * 60 + minutes);
}

QList<ExamEntry> SessionBoxEntries(const CCourseDoc& doc) {
    QList<ExamEntry> out{{QStringLiteral("全部"), kExamAllEntry}};
    const QList<jgChangciInfo>& sessions = doc.current.tables.ChangciInfo.ById();
    // The entry data is the session's position in id order.
    for (int i = 0; i < sessions.size(); ++i) out.append({sessions[i].name, i});
    return out;
}

QList<ExamEntry> ItemListEntries(const CCourseDoc& doc, std::optional<int> sessionData) {
    const DocTables& t = doc.current.tables;
    std::optional<QString> filter;
    // The data of a session entry is turned back into an id with GetAt; no value, or the all
    // entry, lists every item.
    if (sessionData && *sessionData != kExamAllEntry) filter = t.ChangciInfo.GetAt(*sessionData).id;
    QList<ExamEntry> out;
    const QList<jgXiangmuInfo>& items = t.XiangmuInfo.ItemsById();
    for (int i = 0; i < items.size(); ++i) {
        if (filter && items[i].changci != *filter) continue;
        out.append({items[i].name, i});
    }
    return out;
}

namespace {

// "全部", then the records of a table kept in display order (grades, research groups) in the reverse of
// that order, each with its position in the id order.
template <typename Table>
QList<ExamEntry> ReversedDisplayEntries(const Table& table) {
    QList<ExamEntry> out{{QStringLiteral("全部"), kExamAllEntry}};
    // Walks the display order backwards, but each entry carries the record's position in id order
    // from FindGradeIndex.
    for (int i = table.Count() - 1; i >= 0; --i) {
        const auto record = GetGradeDisplayAt(table, i);
        out.append({record.quancheng, FindGradeIndex(table, record.id)});
    }
    return out;
}

}  // namespace

QList<ExamEntry> GradeBoxEntries(const CCourseDoc& doc) {
    return ReversedDisplayEntries(doc.current.tables.GradeInfo);
}

QList<ExamEntry> GroupBoxEntries(const CCourseDoc& doc) {
    return ReversedDisplayEntries(doc.current.tables.JiaoyanzuInfo);
}

QList<ExamEntry> TeacherListEntries(const CCourseDoc& doc, std::optional<int> groupData) {
    const DocTables& t = doc.current.tables;
    std::optional<QString> filter;
    if (groupData && *groupData != kExamAllEntry) filter = t.JiaoyanzuInfo.GetAt(*groupData).id;
    QList<ExamEntry> out;
    for (int i = 0; i < t.TeacherInfo.Count(); ++i) {
        const jgTeacherInfo teacher = t.TeacherInfo.GetAtInPinyinOrder(i);
        if (filter && teacher.jiaoyanzu != *filter) continue;
        // Teachers come in pinyin order, each carrying its position in id order.
        out.append({teacher.quancheng, t.TeacherInfo.FindById(teacher.id)});
    }
    return out;
}

QList<ExamEntry> RoomListEntries(const CCourseDoc& doc) {
    QList<ExamEntry> out;
    const QList<jgKaochangInfo>& rooms = doc.current.tables.KaochangInfo.ItemsById();
    for (int i = 0; i < rooms.size(); ++i) out.append({rooms[i].name, i});
    return out;
}

QString PairKey(const QString& first, const QString& second) { return first + QChar(0x1F) + second; }

std::pair<QString, QString> SplitPairKey(const QString& key) {
    const qsizetype at = key.indexOf(QChar(0x1F));
    // A key without the separator is all first part, with an empty second part.
    if (at < 0) return {key, QString()};
    return {key.left(at), key.mid(at + 1)};
}

// Uses one fixed day, so session times differ only in hour and minute and compare as times of day.
OleDate ExamTimeOfDay(int hour, int minute) { return OleDate::FromDate(2010, 1, 1, hour, minute, 0); }

}  // namespace quorvan
