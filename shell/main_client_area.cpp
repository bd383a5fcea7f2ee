/*
 * Paints the background of the main window's tab area and keeps its bottom-left texts and folder
 * button in step with the document. SetDocument subscribes to the document's hints, and each hint,
 * like each resize, runs DocumentChanged: it computes the layout, retitles the main window, and
 * places, refits and retargets the path button before asking for a repaint. paintEvent computes
 * the same layout again, so the label and name it draws line up with the button placed earlier.
 * The observer handle is kept so that the subscription can be dropped when the document is
 * replaced or the area is destroyed.
 */
#include "shell/main_client_area.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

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

// Pixel height of the font of the storage line and the name; every row of the layout is measured
// from this font's metrics.
constexpr int kTextHeight = 20;

}  // namespace

MainClientArea::MainClientArea(QWidget* parent) : QMdiArea(parent) {
    folderButton_ = new zov_button_shell_path(shell_text::OpenFolderButton(), viewport());
    const QRect area = viewport()->rect();
    // A first placement, 10 pixels from the right and 30 from the bottom of the viewport, which
    // lasts until the first DocumentChanged moves the button to the layout's rectangle.
    folderButton_->setGeometry(area.width() - 10 - 100, area.height() - 30 - 20, 100, 20);
    folderButton_->show();
}

MainClientArea::~MainClientArea() {
    // Observer id 0 means there is no subscription, so nothing is removed when no document was
    // set.
    if (doc_ != nullptr && observer_ != 0) doc_->RemoveObserver(observer_);
}

void MainClientArea::SetDocument(CCourseDoc* doc) {
    // The old document's observer goes first, so that a replaced document no longer calls into
    // this area. The hint's code and data are ignored: any hint refreshes everything.
    if (doc_ != nullptr && observer_ != 0) doc_->RemoveObserver(observer_);
    doc_ = doc;
    observer_ = doc_ != nullptr ? doc_->AddObserver([this](int, const void*) { DocumentChanged(); }) : 0;
    // Runs at once, so the title and button match the new document (or the empty state for null)
    // without waiting for a hint.
    DocumentChanged();
}

MainClientArea::Layout MainClientArea::ComputeLayout() const {
    Layout layout;
    layout.path = doc_ != nullptr ? doc_->Path() : QString();
    layout.font = QFont(QString::fromUtf16(kSongFace));
    layout.font.setPixelSize(kTextHeight);
    layout.font.setWeight(QFont::Normal);
    const QFontMetrics metrics(layout.font);
    const QRect r = viewport()->rect();
    const int bottom = r.height();

    // The storage line: the label, then the path button beside it.
    const int w1 = metrics.horizontalAdvance(shell_text::StorageLabel());
    const int h1 = metrics.height();
    // Example: a viewport 600 high and a metrics height of 24 give lineTop = 600 - 24 - 15 = 561.
    // The label is then 600 - 10 - 561 = 29 high, ending 10 pixels above the bottom.
    const int lineTop = bottom - h1 - 15;
    layout.label = QRect(r.left() + 10, lineTop, w1, bottom - 10 - lineTop);
    // As wide as the path (its exact advance rounded up: a rounded-down width would cut it), plus the
    // 5-pixel insets the button draws its text in (none without a path); never past 10 pixels short of the
    // right edge, so that only a path longer than the room is cut short.
    const int buttonLeft = r.left() + 10 + w1;
    const int wanted =
        layout.path.isEmpty()
            ? 0
            : static_cast<int>(std::ceil(QFontMetricsF(layout.font).horizontalAdvance(layout.path))) + 10;
    // Example: a width of 800 gives right() = 799. With buttonLeft at 100 the room is 799 - 10 -
    // 100 = 689. A path advancing 300.2 wants 301 + 10 = 311 and gets it; a path of 900 is held to
    // 689. A negative room in a narrow window gives 0.
    const int w2 = std::clamp(r.right() - 10 - buttonLeft, 0, wanted);
    layout.button = QRect(buttonLeft, lineTop, w2, h1 + 5);

    // The timetable's name directly above it.
    const int h3 = metrics.height();
    // Width 0 here: paintEvent sets the width from the advance of the name it draws.
    layout.name = QRect(r.left() + 10, lineTop - h3 - 5, 0, h3 + 5);
    return layout;
}

void MainClientArea::DocumentChanged() {
    const Layout layout = ComputeLayout();
    // An empty path gives the application title with the untitled suffix; otherwise the title
    // comes from MainTitleFor.
    window()->setWindowTitle(layout.path.isEmpty() ? shell_text::AppTitle() + shell_text::Untitled()
                                                   : MainTitleFor(layout.path));
    // Each property is compared first, so an unchanged font, geometry or text is not set again on
    // every hint or resize.
    if (folderButton_->font() != layout.font) folderButton_->setFont(layout.font);
    if (folderButton_->geometry() != layout.button) folderButton_->setGeometry(layout.button);
    if (folderButton_->text() != layout.path) folderButton_->setText(layout.path);
    // The target is set on every call, also when the path is empty.
    folderButton_->SetTarget(layout.path);
    viewport()->update();
}

void MainClientArea::resizeEvent(QResizeEvent* event) {
    // The base class handles the resize first, so that the layout is computed from the new
    // viewport size.
    QMdiArea::resizeEvent(event);
    DocumentChanged();
}

void MainClientArea::paintEvent(QPaintEvent* /*event*/) {
    const Layout layout = ComputeLayout();
    QPainter painter(viewport());
    const QRect r = viewport()->rect();
    painter.fillRect(r, Qt::white);
    const ThemeSettings& theme = GlobalThemeSettings();
    // The theme's main background picture is drawn over the white fill when Draw succeeds. When it
    // returns false, the gradient of the two form colours is painted instead.
    if (!GlobalThemeImages().mainBackground.Draw(painter, r, 1.0, 1.0))
        PaintThemedBackground(painter, r, theme.form.color1, theme.form.color2);

    painter.setFont(layout.font);
    painter.setPen(ToQColor(theme.text.value));
    painter.drawText(layout.label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shell_text::StorageLabel());
    const QString name = shell_text::CurrentTimetableLabel() +
                         (doc_ != nullptr ? doc_->current.SchoolInfo.CourseName : QString());
    QRect nameRect = layout.name;
    // The name's advance plus 10 pixels: the centred text keeps 5 pixels on each side. Example: an
    // advance of 120 gives a rectangle 130 wide.
    nameRect.setWidth(QFontMetrics(layout.font).horizontalAdvance(name) + 10);
    painter.drawText(nameRect, Qt::AlignCenter | Qt::TextSingleLine, name);
}

}  // namespace quorvan
