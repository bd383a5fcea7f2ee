#include "exams/presenters/exam_form_common.h"

#include <QDateTime>
#include <cmath>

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

QString ExamMinutesText(const OleDate& start, const OleDate& end) {
    const double seconds = (end.value - start.value) * 86400.0;
    const double rounded = seconds < 0 ? seconds - 0.5 : seconds + 0.5;
    const long long whole = static_cast<long long>(std::trunc(rounded));
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    return QStringLiteral("%1 分钟").arg(hours * 60 + minutes);
}

OleDate ExamTimeOfDay(int hour, int minute) { return OleDate::FromDate(2010, 1, 1, hour, minute, 0); }

}  // namespace quorvan
