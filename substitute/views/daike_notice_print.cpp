#include "substitute/views/daike_notice_print.h"

namespace quorvan {

namespace {
const QString kNoticePageSection = QStringLiteral("daiketongzhi_yemian");
}  // namespace

void LayOutNotices(RichTextLayout& layout, const QList<NoticeRun>& runs) {
    layout.Clear();
    const LogFont fonts[4] = {NoticeLogFont(NoticeFont::kTitle), NoticeLogFont(NoticeFont::kWording),
                              NoticeLogFont(NoticeFont::kData), NoticeLogFont(NoticeFont::kLesson)};
    for (const NoticeRun& run : runs)
        layout.AddText(fonts[static_cast<int>(run.font)], run.text, run.relayout);
}

PageSetup LoadNoticePageSetup(const QString& path) {
    PageSetup setup;
    setup.direction = PageSetup::kPortrait;
    setup.LoadFromIni(path, kNoticePageSection);
    return setup;
}

bool SaveNoticePageSetup(const PageSetup& setup, const QString& path) {
    return setup.SaveToIni(kNoticePageSection, path);
}

}  // namespace quorvan
