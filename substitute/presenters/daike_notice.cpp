/*
 * Turns chosen substitution records into runs of notice text, each with one of four fonts, and
 * supplies font, plain-text, copy-message and paging helpers. BuildNoticeRuns walks the records in
 * absent-teacher order and makes one notice from each stretch of adjacent records that SameNotice
 * finds equal. Each notice gives a title, wording and data runs, one lesson line per record, a
 * count, a signature and a dated last run flagged for relayout. NoticeRunsText flattens the runs,
 * and CopiedNoticeMessage shortens that text. NoticePaging holds the page and the count that the
 * preview's buttons move within.
 */
#include "substitute/presenters/daike_notice.h"

#include "document/course_doc.h"
#include "forms/basic/presenters/basic_form.h"
#include "substitute/presenters/daike_list.h"

namespace quorvan {

namespace {

// Height at 96 pixels per inch: −(tenths of a point × 96 ÷ 720).
LogFont NoticeFontOf(const QString& face, int points) {
    LogFont font;
    // A negative height asks for the character height rather than the cell height. Example: 12
    // points gives -(120 × 96 / 720) = -16, and 18 points gives -24.
    font.height = -(points * 10 * 96 / 720);
    font.char_set = 1;  // DEFAULT_CHARSET
    font.face_name = face;
    return font;
}

QString ChineseDate(const QDate& date) {
    return QString::asprintf("%d年%d月%d日", date.year(), date.month(), date.day());
}

bool SameNotice(const jgDaike& a, const jgDaike& key) {
    return a.dteacher == key.dteacher && a.qteacher == key.qteacher && a.xingzhi == key.xingzhi &&
           a.yuanyin == key.yuanyin;
}

}  // namespace

LogFont NoticeLogFont(NoticeFont role) {
    switch (role) {
        case NoticeFont::kTitle:
            return NoticeFontOf(QStringLiteral("黑体"), 18);
        case NoticeFont::kWording:
            return NoticeFontOf(QStringLiteral("宋体"), 12);
        // The data and lesson runs both fall through to 楷体 12 below the switch.
        case NoticeFont::kData:
        case NoticeFont::kLesson:
            break;
    }
    return NoticeFontOf(QStringLiteral("楷体"), 12);
}

QList<NoticeRun> BuildNoticeRuns(const CCourseDoc& doc, const DaikeSet& records,
                                 const jgDaikeNoticeCanshu& canshu, const QDate& printDate) {
    QList<NoticeRun> runs;
    const QList<jgDaike>& list = records.ByQingjia();
    const jgSchoolInfo& school = doc.current.SchoolInfo;
    // Signed with the school's short name, or its full name when it has none.
    const QString& signature = school.SchoolJiancheng.isEmpty() ? school.SchoolName : school.SchoolJiancheng;
    const auto add = [&](NoticeFont font, const QString& text) { runs.append({font, text, false}); };
    // Example: records keyed A, A, B give one notice for positions 0 and 1 (end = 2), then one
    // starting at position 2.
    for (qsizetype first = 0; first < list.size();) {
        const jgDaike& key = list[first];
        qsizetype end = first + 1;
        while (end < list.size() && SameNotice(list[end], key)) ++end;
        // Every notice after the first starts with a line feed, because the date line that closed
        // the previous notice ends without one.
        add(NoticeFont::kTitle, (first > 0 ? QStringLiteral("\n") : QString()) + canshu.title + u'\n');
        add(NoticeFont::kData, key.dteacher);
        add(NoticeFont::kWording, QStringLiteral(" 老师\n　　因 "));
        add(NoticeFont::kData, key.qteacher);
        add(NoticeFont::kWording, QStringLiteral(" 老师 "));
        add(NoticeFont::kData, key.yuanyin);
        add(NoticeFont::kWording, QStringLiteral("，请假性质: "));
        add(NoticeFont::kData, QingjiaName(doc, key.xingzhi));
        add(NoticeFont::kWording, QStringLiteral(" ，请您代上以下课程：\n"));
        for (qsizetype i = first; i < end; ++i) {
            const jgDaike& r = list[i];
            add(NoticeFont::kLesson,
                QStringLiteral("      ") + r.banji + u' ' + school.TimesliceText(r.ts) + u' ' + r.subject +
                    u' ' + (r.riqi.IsValid() ? ChineseDate(r.riqi.ToDate()) : QString()) + u'\n');
        }
        add(NoticeFont::kWording, QStringLiteral("共计:"));
        // The count is the number of records grouped, one per lesson line above.
        add(NoticeFont::kData, QString::asprintf("%d", static_cast<int>(end - first)));
        add(NoticeFont::kWording, QStringLiteral("节。\n"));
        add(NoticeFont::kWording, canshu.luokuan_sch + signature + u'\n');
        // The closing date run is the only run flagged relayout, which marks the end of each
        // notice.
        runs.append({NoticeFont::kWording, canshu.luokuan_riqi + ChineseDate(printDate), true});
        first = end;
    }
    return runs;
}

DaikeSet NoticeRecordsStillStored(const DaikeSet& chosen, const DaikeSet& stored) {
    return chosen.Subset([&](const jgDaike& r) { return stored.Contains(r); });
}

QString NoticeRunsText(const QList<NoticeRun>& runs) {
    QString text;
    for (const NoticeRun& run : runs) {
        for (QChar c : run.text) {
            // A lone "\r" and a lone "\n" each become "\r\n", so a "\r\n" already in a run becomes
            // two line breaks.
            if (c == u'\n' || c == u'\r') {
                text += QStringLiteral("\r\n");
            } else {
                text += c;
            }
        }
    }
    return text;
}

QString CopiedNoticeMessage(const QString& text) {
    // The cut counts QString characters, that is UTF-16 code units.
    return text.size() > 200 ? text.left(200) + QStringLiteral("......") : text;
}

void NoticePaging::Update(int pages) {
    count = pages;
    // Example: page 5 with a new count of 3 becomes page 3; a count of 0 gives page 0; page 0 with
    // a count of 4 becomes page 1.
    if (page > count) page = count;
    if (count > 0 && page < 1) page = 1;
}

void NoticePaging::Goto(const QString& text) {
    // Example: "3页" with a count of 5 and page 1 moves to page 3; a number of 0, a number above
    // the count, or the current page changes nothing.
    const long long d = LeadingInteger(text);
    if (d >= 1 && d <= count && d != page) page = static_cast<int>(d);
}

}  // namespace quorvan
