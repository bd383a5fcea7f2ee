#pragma once
// The substitution notices ("代课通知") without a window: which selected records form which notice, the
// runs of text each notice is laid out from (each run in one of four fonts), the fonts, the paging
// state of the preview and the text the copy command shows.

#include <QDate>
#include <QList>
#include <QString>

#include "model/cell_layout.h"
#include "model/daike_set.h"
#include "substitute/presenters/daike_canshu.h"

namespace quorvan {

class CCourseDoc;

enum class NoticeFont { kTitle, kWording, kData, kLesson };

// The four notice fonts: 黑体 18 pt, 宋体 12 pt, 楷体 12 pt and 楷体 12 pt at 96 pixels per inch.
LogFont NoticeLogFont(NoticeFont role);

struct NoticeRun {
    NoticeFont font = NoticeFont::kWording;
    QString text;
    bool relayout = false;  // the last run of a notice

    friend bool operator==(const NoticeRun&, const NoticeRun&) = default;
};

// The runs of every notice of the records (visited in their absent-teacher order). A notice covers
// adjacent records with the same substitute, absent teacher, leave type and reason, and is signed with
// the school's short name (its full name when the short name is empty).
QList<NoticeRun> BuildNoticeRuns(const CCourseDoc& doc, const DaikeSet& records,
                                 const jgDaikeNoticeCanshu& canshu, const QDate& printDate);
// The records of a notice that the document still holds (a record is known by its absent teacher, date
// and timeslice): a notice is made of these whenever it is shown, printed or copied, never of records
// deleted since they were chosen.
DaikeSet NoticeRecordsStillStored(const DaikeSet& chosen, const DaikeSet& stored);
// The notices' plain text, as the layout gives it back: each line feed as "\r\n".
QString NoticeRunsText(const QList<NoticeRun>& runs);

// The message of "复制通知内容": the text, cut to 200 characters followed by "......" when longer.
QString CopiedNoticeMessage(const QString& text);

// The paging controls of the preview: the current page (0: none) against the page count.
struct NoticePaging {
    int page = 0;
    int count = 0;
    // Clamps the page to a new count (the first page when there was none).
    void Update(int pages);
    void First() { page = count > 0 ? 1 : page; }
    void Previous() { page = page > 1 ? page - 1 : page; }
    void Next() { page = page < count ? page + 1 : page; }
    void Last() { page = count; }
    // "定位": the number at the start of the text, when it names another existing page.
    void Goto(const QString& text);

    bool NavigationEnabled() const { return count > 0; }  // 首页, 尾页, 定位 and the page box
    bool PreviousEnabled() const { return count > 1 && page > 1; }
    bool NextEnabled() const { return count > 1 && page < count; }
    QString CountText() const { return QString::asprintf(" / %d", count); }
    QString PageText() const { return QString::asprintf("%d", page); }
};

}  // namespace quorvan
