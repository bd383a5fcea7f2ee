/*
 * Shows and edits the periods of one part of day, chosen beforehand with SetPart. With no part set
 * (-1) the list is empty, and Add, Modify and Shift return false. Row keys are period numbers as
 * text, which PeriodOf, Modify and Delete parse back to find the record within the part. Clock
 * times are OleDate values counted in days, so lengths and shifts are computed as fractions of a
 * day of 1440 minutes.
 */
#include "forms/basic/presenters/kejie_form.h"

#include <cmath>
#include <cstdlib>

#include "document/course_doc.h"
#include "model/text_util.h"

namespace quorvan {

namespace {
const QString kSelectRow = QStringLiteral("请再列表中选中一个项目.");

QString ClockText(const OleDate& date) {
    // An invalid time shows as an empty cell.
    return date.IsValid() ? date.ToDateTime().toString(QStringLiteral("HH:mm")) : QString();
}
}  // namespace

QList<FormColumn> KejieFormPresenter::Columns() const {
    return {{QStringLiteral("课节"), 100},
            {QStringLiteral("标题"), 100},
            {QStringLiteral("起始时间"), 100},
            {QStringLiteral("终止时间"), 100},
            {QStringLiteral("分钟"), 100}};
}

OleDate KejieFormPresenter::ClockTime(int hour, int minute) {
    // The fixed date means two picked times differ only by their clock time, so LengthMinutes
    // measures the same-day span.
    return OleDate::FromDate(2013, 8, 6, hour, minute);
}

int KejieFormPresenter::LengthMinutes(const OleDate& start, const OleDate& end) {
    double span = end.value - start.value;
    // Half a second is added away from zero, so a floating result like 44.9999 minutes is not
    // truncated to 44.
    span += span >= 0 ? 0.5 / 86400 : -0.5 / 86400;
    const long long minutes = static_cast<long long>(std::trunc(span * 1440));
    const long long hours = static_cast<long long>(std::trunc(span * 24));
    // Trace 08:00 to 08:45: span 0.03125 days, minutes 45, hours 0, result 45. One day and 30
    // minutes gives 1470 % 60 = 30 plus (24 % 24) * 60 = 0, so 30. An end 30 minutes before the
    // start gives -30, since % keeps the sign.
    return static_cast<int>(minutes % 60 + (hours % 24) * 60);
}

QList<FormRow> KejieFormPresenter::BuildRows() const {
    QList<FormRow> rows;
    if (part_ < 0) return rows;
    const KejieInfoTable& periods = Doc().current.tables.kejie_info;
    const int first = FindKejieHalfFirst(periods, part_);
    if (first < 0) return rows;
    // Indices run from the part's first to its last record inclusive, as the table helpers report
    // them.
    for (int i = first; i <= FindKejieHalfLast(periods, part_); ++i) {
        const jgkejie_info p = GetKejieInfoAt(i, periods);
        rows.append({QString::number(p.kejie),
                     {QString::number(p.kejie), p.title, ClockText(p.dt_start), ClockText(p.dt_end),
                      QStringLiteral("%1 分钟").arg(LengthMinutes(p.dt_start, p.dt_end))},
                     {}});
    }
    return rows;
}

jgkejie_info KejieFormPresenter::PeriodOf(const QString& key) const {
    return GetKejieInfo(key.toInt(), part_, Doc().current.tables.kejie_info);
}

bool KejieFormPresenter::Add(int period, const QString& title, const OleDate& start, const OleDate& end) {
    if (part_ < 0) return false;
    jgkejie_info record;
    record.wubie = part_;
    record.kejie = period;
    record.title = StripC1(title);
    record.dt_start = start;
    record.dt_end = end;
    // When HasKejieInfoOf finds the record already present, nothing is added.
    if (HasKejieInfoOf(Doc().current.tables.kejie_info, record)) {
        Tell(QStringLiteral("您要添加的课节已经存在."));
        return false;
    }
    Doc().AddKejieInfo(record, 1);
    return true;
}

bool KejieFormPresenter::Modify(const QStringList& selected, const QString& title, const OleDate& start,
                                const OleDate& end) {
    if (part_ < 0) return false;
    if (selected.isEmpty()) {
        Tell(kSelectRow);
        return false;
    }
    const KejieInfoTable& periods = Doc().current.tables.kejie_info;
    // Only the first selected row is edited. A period that is gone since the list was built fails
    // without a message.
    if (FindKejieInfo(periods, part_, selected.first().toInt()) < 0) return false;
    jgkejie_info record = PeriodOf(selected.first());
    record.title = StripC1(title);
    record.dt_start = start;
    record.dt_end = end;
    return Doc().ModifyKejieInfo(record, 1);
}

void KejieFormPresenter::Delete(const QStringList& selected) {
    if (selected.isEmpty()) {
        Tell(kSelectRow);
    } else {
        // Deletions run against a copy, so the indices found in it stay valid while the document's
        // table shrinks.
        const KejieInfoTable copy = Doc().current.tables.kejie_info;
        for (const QString& key : selected) {
            const int at = FindKejieInfo(copy, part_, key.toInt());
            if (at >= 0) Doc().DeleteKejieInfo(GetKejieInfoAt(at, copy), 0);
        }
    }
    Doc().UpdateAllViews(241);
}

bool KejieFormPresenter::Shift(int minutes, bool earlier) {
    // More than 360 minutes in either direction is refused before anything changes.
    if (std::abs(minutes) > 360) {
        Tell(QStringLiteral("您设置的提前量有误,数值太大了."));
        return false;
    }
    if (part_ < 0) return false;
    const KejieInfoTable copy = Doc().current.tables.kejie_info;
    const int first = FindKejieHalfFirst(copy, part_);
    // For example, 10 minutes earlier gives a delta of -10/1440, about -0.00694 days.
    const double delta = (earlier ? -minutes : minutes) / 1440.0;
    // The first >= 0 test skips the loop when the part has no periods. Only valid times are moved.
    for (int i = first; first >= 0 && i <= FindKejieHalfLast(copy, part_); ++i) {
        jgkejie_info record = GetKejieInfoAt(i, copy);
        if (record.dt_end.IsValid()) record.dt_end.value += delta;
        if (record.dt_start.IsValid()) record.dt_start.value += delta;
        Doc().ModifyKejieInfo(record, 0);
    }
    Doc().UpdateAllViews(242);
    return true;
}

}  // namespace quorvan
