#include "shell/main_client_area.h"

#include <QPainter>

#include "controls/theme_images.h"
#include "controls/theme_paint.h"
#include "controls/zov_fonts.h"
#include "controls/zov_shell_button.h"
#include "document/course_doc.h"
#include "model/appearance_settings.h"
#include "shell/file_title.h"
#include "shell/shell_texts.h"

namespace quorvan {

namespace {

constexpr int kTextHeight = 20;

}  // namespace

MainClientArea::MainClientArea(QWidget* parent) : QMdiArea(parent) {
    folderButton_ = new zov_button_shell_path(shell_text::OpenFolderButton(), viewport());
    const QRect area = viewport()->rect();
    folderButton_->setGeometry(area.width() - 10 - 100, area.height() - 30 - 20, 100, 20);
    folderButton_->show();
}

void MainClientArea::paintEvent(QPaintEvent* /*event*/) {
    const QString path = doc_ != nullptr ? doc_->Path() : QString();
    window()->setWindowTitle(path.isEmpty() ? shell_text::AppTitle() + shell_text::Untitled()
                                            : MainTitleFor(path));

    QPainter painter(viewport());
    const QRect r = viewport()->rect();
    painter.fillRect(r, Qt::white);
    const ThemeSettings& theme = GlobalThemeSettings();
    if (!GlobalThemeImages().mainBackground.Draw(painter, r, 1.0, 1.0))
        PaintThemedBackground(painter, r, theme.form.color1, theme.form.color2);

    QFont font(QString::fromUtf16(kSongFace));
    font.setPixelSize(kTextHeight);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(ToQColor(theme.text.value));
    const QFontMetrics metrics(font);
    const int bottom = r.height();

    // The storage line: the label, then the path button beside it.
    const QString label = shell_text::StorageLabel();
    const int w1 = metrics.horizontalAdvance(label);
    const int h1 = metrics.height();
    const int lineTop = bottom - h1 - 15;
    painter.drawText(QRect(r.left() + 10, lineTop, w1, bottom - 10 - lineTop),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    // As wide as the path, plus the 5-pixel insets the button draws its text in (none without a path).
    const int w2 = path.isEmpty() ? 0 : metrics.horizontalAdvance(path) + 10;
    const QRect buttonRect(r.left() + 10 + w1, lineTop, w2, h1 + 5);
    if (folderButton_->font() != font) folderButton_->setFont(font);
    if (folderButton_->geometry() != buttonRect) folderButton_->setGeometry(buttonRect);
    if (folderButton_->text() != path) folderButton_->setText(path);
    folderButton_->SetTarget(path);

    // The timetable's name directly above it.
    const QString name = shell_text::CurrentTimetableLabel() +
                         (doc_ != nullptr ? doc_->current.SchoolInfo.CourseName : QString());
    const int w3 = metrics.horizontalAdvance(name);
    const int h3 = metrics.height();
    painter.drawText(QRect(r.left() + 10, lineTop - h3 - 5, w3 + 10, h3 + 5),
                     Qt::AlignCenter | Qt::TextSingleLine, name);
}

}  // namespace quorvan
