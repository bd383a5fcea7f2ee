#pragma once
// The notices on paper: their runs laid out in the four notice fonts, the notice page set-up in
// "course.ini" (section "daiketongzhi_yemian", portrait unless stored otherwise).

#include <QList>

#include "controls/layout/page_setup.h"
#include "controls/layout/rich_text_layout.h"
#include "substitute/presenters/daike_notice.h"

namespace quorvan {

// Empties the layout, appends every run in its font and lays the text out.
void LayOutNotices(RichTextLayout& layout, const QList<NoticeRun>& runs);

PageSetup LoadNoticePageSetup(const QString& path);
bool SaveNoticePageSetup(const PageSetup& setup, const QString& path);

}  // namespace quorvan
