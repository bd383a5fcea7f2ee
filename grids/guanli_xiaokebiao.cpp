/*
 * Manages two sets of mini timetables over a course document. CGuanliXiaokebiao keeps three lists
 * of floating tool windows, kinds 1, 2 and 3, each entry pairing an id with its table. Opening an
 * id already listed brings its window forward, and an entry whose window no longer exists is
 * deleted and dropped when it is next opened or updated. CGuanliMinBiaoCtrl is a scrolling panel
 * with two embedded tables, each inside an EmbeddedMiniFrame that draws a caption and is sized by
 * its border. Any resize or scroll of the panel, or any frame resize, lays the frames out again
 * through ArrangePanel.
 */
#include "grids/guanli_xiaokebiao.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>
#include <functional>

#include "controls/view_windows.h"
#include "document/course_doc.h"
#include "grids/cell_paint.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/presenters/cell_texts.h"
#include "grids/presenters/unplaced_entries.h"

namespace quorvan {

void GengxinMinBiaoBanji(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& banji) {
    // Does nothing when there is no table.
    if (table) FillBanjiTimetable(table, nullptr, nullptr, banji, doc, 0);
}

void GengxinMinBiaoTeacher(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& teacher) {
    FillTeacherCells(table, teacher, doc);
}

void GengxinMinBiaoJiaoshi(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& room) {
    FillRoomTimetable(table, room, doc);
}

namespace {

// The window frame of a mini timetable embedded in the panel: a caption bar with the table's title
// ("小课表1: 张老师 老师的课表") over the table, and a border by which the user sizes it.
class EmbeddedMiniFrame : public QWidget {
  public:
    // The border's width serves both the layout and the hit test for resizing.
    static constexpr int kBorder = 4;
    // The least width and height a resize drag leaves the frame.
    static constexpr int kLeast = 120;

    explicit EmbeddedMiniFrame(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

    // The filter repaints the caption when the table's title changes; the table is placed under
    // the caption at once.
    void Hold(QWidget* table) {
        table_ = table;
        table->installEventFilter(this);
        PlaceTable();
    }
    // With a 300 by 200 table and a 14-pixel font height, the caption is 20 high, so the frame is
    // 308 by 228.
    QSize SizeFor(QSize table) const { return table + QSize(2 * kBorder, 2 * kBorder + CaptionHeight()); }
    // Called after each resize of the frame, once the table has been placed again.
    std::function<void()> resized;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_ && event->type() == QEvent::WindowTitleChange) update();
        // Returning false lets the table handle the event too.
        return false;
    }
    void resizeEvent(QResizeEvent*) override {
        PlaceTable();
        if (resized) resized();
    }
    // Light lines at the top and left, dark lines at the right and bottom, then a highlight
    // gradient across the caption band; the title is cut to fit inside 4-pixel side margins.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Window));
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        const QRect caption(kBorder, kBorder, width() - 2 * kBorder, CaptionHeight());
        QLinearGradient band(caption.topLeft(), caption.topRight());
        band.setColorAt(0.0, colours.color(QPalette::Highlight));
        band.setColorAt(1.0, colours.color(QPalette::Highlight).lighter(150));
        painter.fillRect(caption, band);
        // The pointer clears once the table is deleted, so the caption is then drawn without a
        // title.
        if (!table_) return;
        painter.setPen(colours.color(QPalette::HighlightedText));
        const QRect text = caption.adjusted(4, 0, -4, 0);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(table_->windowTitle(), Qt::ElideRight, text.width()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint at = event->globalPosition().toPoint();
        // Each dragged edge moves by the pointer's travel since the press, measured from the
        // geometry at the press. For example, with left 0 and right 300, dragging the left edge
        // 250 to the right leaves left at min(250, 300 − 120) = 180.
        if (dragging_ != 0) {
            QRect r = start_;
            const QPoint d = at - pressedAt_;
            if (dragging_ & kLeft) r.setLeft(std::min(r.left() + d.x(), r.right() - kLeast));
            if (dragging_ & kRight) r.setRight(std::max(r.right() + d.x(), r.left() + kLeast));
            if (dragging_ & kTop) r.setTop(std::min(r.top() + d.y(), r.bottom() - kLeast));
            if (dragging_ & kBottom) r.setBottom(std::max(r.bottom() + d.y(), r.top() + kLeast));
            setGeometry(r);
            return;
        }
        // When not dragging, the cursor shows which edges are under the pointer.
        setCursor(CursorFor(EdgesAt(event->position().toPoint())));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        // A press away from every edge gives 0, so the moves that follow only update the cursor.
        dragging_ = EdgesAt(event->position().toPoint());
        pressedAt_ = event->globalPosition().toPoint();
        start_ = geometry();
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = 0; }

  private:
    enum Edge { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

    int CaptionHeight() const { return fontMetrics().height() + 6; }
    void PlaceTable() {
        if (!table_) return;
        table_->setGeometry(kBorder, kBorder + CaptionHeight(), std::max(1, width() - 2 * kBorder),
                            std::max(1, height() - 2 * kBorder - CaptionHeight()));
    }
    // A corner sets two bits, one horizontal and one vertical.
    int EdgesAt(QPoint p) const {
        int edges = 0;
        if (p.x() < kBorder) edges |= kLeft;
        if (p.x() >= width() - kBorder) edges |= kRight;
        if (p.y() < kBorder) edges |= kTop;
        if (p.y() >= height() - kBorder) edges |= kBottom;
        return edges;
    }
    static Qt::CursorShape CursorFor(int edges) {
        // Corners take the diagonal cursors, and a single edge takes the horizontal or vertical
        // one.
        if (edges == (kLeft | kTop) || edges == (kRight | kBottom)) return Qt::SizeFDiagCursor;
        if (edges == (kRight | kTop) || edges == (kLeft | kBottom)) return Qt::SizeBDiagCursor;
        if (edges & (kLeft | kRight)) return Qt::SizeHorCursor;
        if (edges & (kTop | kBottom)) return Qt::SizeVerCursor;
        return Qt::ArrowCursor;
    }

    QPointer<QWidget> table_;
    int dragging_ = 0;
    QPoint pressedAt_;
    QRect start_;
};

// The widget the panel arranges for a table: its frame.
QWidget* FrameOf(const CDisplayMinBiao& entry) { return entry.table->parentWidget(); }

// Kinds 1, 2 and 3 select the Banji, Teacher and Jiaoshi fills; any other kind leaves the table as
// it is.
void Fill(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, int kind, const QString& id) {
    switch (kind) {
        case 1:
            GengxinMinBiaoBanji(doc, table, id);
            break;
        case 2:
            GengxinMinBiaoTeacher(doc, table, id);
            break;
        case 3:
            GengxinMinBiaoJiaoshi(doc, table, id);
            break;
        default:
            break;
    }
}

// Gives the full name, quancheng, from the table of the kind; with no document or an unknown kind
// it gives an empty string.
QString NameOf(const CCourseDoc* doc, int kind, const QString& id) {
    if (!doc) return QString();
    const DocTables& t = doc->current.tables;
    switch (kind) {
        case 1:
            return t.BanjiInfo.GetById(id).quancheng;
        case 2:
            return t.TeacherInfo.GetById(id).quancheng;
        case 3:
            return t.JiaoshiBanjiInfo.GetById(id).quancheng;
        default:
            return QString();
    }
}

// showNormal restores a minimised or maximised window before it is raised and activated; the marks
// are applied last.
void Bring(CDisplayMinBiaoCtrl* table, const TimesliceSet* marks) {
    table->showNormal();
    table->raise();
    table->activateWindow();
    if (marks) table->MarkTimeslices(*marks);
}

}  // namespace

// The stored size is read with the current width_ and height_ as its defaults.
CGuanliXiaokebiao::CGuanliXiaokebiao() {
    const QSize size = ReadCourseIniSize(kMiniWidthKey, kMiniHeightKey, QSize(width_, height_));
    width_ = size.width();
    height_ = size.height();
}

CGuanliXiaokebiao::~CGuanliXiaokebiao() { CloseAll(); }

QList<CDisplayMinBiao>& CGuanliXiaokebiao::ListOf(int kind) {
    // Any kind other than 1 or 2 selects the room list.
    return kind == 1 ? classes_ : kind == 2 ? teachers_ : rooms_;
}

// Returns the first entry with the id, or −1.
int CGuanliXiaokebiao::Find(const QList<CDisplayMinBiao>& list, const QString& id) {
    for (int i = 0; i < list.size(); ++i)
        if (list[i].id == id) return i;
    return -1;
}

void CGuanliXiaokebiao::Open(const QString& id, int kind, const TimesliceSet* marks) {
    switch (kind) {
        case 1:
            OpenBanjiBiao(id, marks);
            break;
        case 2:
            OpenTeacherBiao(id, marks);
            break;
        case 3:
            OpenJiaoshiBiao(id, marks);
            break;
        default:
            break;
    }
}

void CGuanliXiaokebiao::OpenTeacherBiao(const QString& id, const TimesliceSet* marks) {
    OpenIn(2, id, marks);
}
void CGuanliXiaokebiao::OpenBanjiBiao(const QString& id, const TimesliceSet* marks) { OpenIn(1, id, marks); }
void CGuanliXiaokebiao::OpenJiaoshiBiao(const QString& id, const TimesliceSet* marks) {
    OpenIn(3, id, marks);
}

// An empty id is ignored. A listed id with a live window is only brought forward, without a
// refill. A listed id whose window is gone is deleted and removed, then opened again.
void CGuanliXiaokebiao::OpenIn(int kind, const QString& id, const TimesliceSet* marks) {
    if (id.isEmpty()) return;
    QList<CDisplayMinBiao>& list = ListOf(kind);
    const int at = Find(list, id);
    if (at >= 0) {
        if (list[at].table->WindowExists()) {
            Bring(list[at].table, marks);
            return;
        }
        delete list[at].table;
        list.removeAt(at);
    }
    // A teacher id that is not in TeacherInfo, or a missing document, opens nothing, even after a
    // stale entry was removed above.
    if (kind == 2 && (!document || document->current.tables.TeacherInfo.FindById(id) < 0)) return;
    CDisplayMinBiao entry;
    entry.name = NameOf(document, kind, id);
    entry.id = id;
    // Each new window is cascaded from the position of the one opened before it.
    const QPoint next = NextCascade(QPoint(x_, y_), parent ? parent->height() : 0);
    x_ = next.x();
    y_ = next.y();
    auto* table = new CDisplayMinBiaoCtrl(parent);
    table->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    table->SetKindField(kind);
    table->manager = this;
    table->setWindowTitle(entry.name + QStringLiteral(" 的课表"));
    table->setGeometry(x_, y_, width_, height_);
    table->show();
    if (windows) windows->Add(table);
    if (document) table->Build(document->current.SchoolInfo);
    entry.table = table;
    list.append(entry);
    // The new entry is last in the list, so Update fills the window just made; the marks are
    // applied after the fill.
    Update(list, kind, static_cast<int>(list.size()) - 1);
    if (marks) table->MarkTimeslices(*marks);
}

void CGuanliXiaokebiao::ShowTeacherBiao(const QString& id, const TimesliceSet* marks) {
    // With no teacher table yet, one is opened.
    if (!teachers_.isEmpty() && teachers_[0].table->WindowExists()) {
        CDisplayMinBiao& first = teachers_[0];
        first.name = NameOf(document, 2, id);
        first.id = id;
        UpdateTeacherBiao(0);
        first.table->setWindowTitle(first.name + QStringLiteral(" 老师的课程表"));
        Bring(first.table, marks);
        return;
    }
    // A first teacher entry whose window is gone is deleted before a new window is opened.
    if (!teachers_.isEmpty()) {
        delete teachers_[0].table;
        teachers_.removeFirst();
    }
    OpenTeacherBiao(id, marks);
}

void CGuanliXiaokebiao::Update(QList<CDisplayMinBiao>& list, int kind, int index) {
    if (index < 0 || index >= list.size()) return;
    // Removing the entry shifts the later indices down by one.
    if (!list[index].table->WindowExists()) {
        delete list[index].table;
        list.removeAt(index);
        return;
    }
    Fill(document, list[index].table, kind, list[index].id);
}

void CGuanliXiaokebiao::UpdateAllBiao() {
    // Each loop runs backwards, so an entry that Update removes does not make the next one be
    // skipped.
    for (int i = static_cast<int>(classes_.size()) - 1; i >= 0; --i) UpdateBanjiBiao(i);
    for (int i = static_cast<int>(teachers_.size()) - 1; i >= 0; --i) UpdateTeacherBiao(i);
    for (int i = static_cast<int>(rooms_.size()) - 1; i >= 0; --i) UpdateJiaoshiBiao(i);
}

void CGuanliXiaokebiao::CloseList(QList<CDisplayMinBiao>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) delete list[i].table;
    list.clear();
}

void CGuanliXiaokebiao::CloseAll() {
    CloseList(classes_);
    CloseList(teachers_);
    CloseList(rooms_);
}

// The single-shot 300 ms timer saves the panel's size once resizing settles, since each resize
// restarts it.
CGuanliMinBiaoCtrl::CGuanliMinBiaoCtrl(QWidget* parent) : ZovScrollWnd(parent) {
    const QSize table = ReadCourseIniSize(kMiniWidthKey, kMiniHeightKey, QSize(tableWidth_, tableHeight_));
    tableWidth_ = table.width();
    tableHeight_ = table.height();
    setFrameShape(QFrame::NoFrame);
    sizeTimer_.setSingleShot(true);
    sizeTimer_.setInterval(300);
    connect(&sizeTimer_, &QTimer::timeout, this, &CGuanliMinBiaoCtrl::SaveSize);
}

CGuanliMinBiaoCtrl::~CGuanliMinBiaoCtrl() {
    // Deleting the frame deletes the table that is its child.
    for (CDisplayMinBiao& entry : tables_) delete FrameOf(entry);  // with its table
    tables_.clear();
    CloseAll();
}

void CGuanliMinBiaoCtrl::Init(const CCourseDoc* doc, CGuanliXiaokebiao* owner) {
    // Without a document the panel stays empty, and both tables_ and document stay unset.
    if (!doc) return;
    document = doc;
    owner_ = owner;
    for (int i = 1; i <= 2; ++i) {
        auto* frame = new EmbeddedMiniFrame(viewport());
        auto* table = new CDisplayMinBiaoCtrl(frame);
        const QString title = QStringLiteral("小课表%1:").arg(i);
        table->setWindowTitle(title);
        // The embedded tables are made with closable set to 0 and take the owner as their manager.
        table->closable = 0;
        table->manager = owner;
        frame->Hold(table);
        // The second frame starts below the viewport; ArrangeMinBiao at the end gives both frames
        // their places.
        frame->setGeometry(QRect(QPoint(0, i == 1 ? 0 : viewport()->height() + 10),
                                 frame->SizeFor(QSize(tableWidth_, tableHeight_))));
        table->Build(doc->current.SchoolInfo);
        // A table shows no kind until ShowMinBiao gives it one.
        table->SetKind(0);
        table->show();
        frame->show();
        // A table sized by its frame moves the tables after it.
        frame->resized = [this] {
            // Layout waits until both entries are in tables_.
            if (tables_.size() >= 2) ArrangeMinBiao();
        };
        tables_.append(CDisplayMinBiao{table, title, QString(), 0});
    }
    ArrangeMinBiao();
}

void CGuanliMinBiaoCtrl::ShowMinBiao(int index, const QString& id, int kind, const TimesliceSet* marks) {
    if (index < 0 || index >= tables_.size()) return;
    // An empty id clears the table instead of filling it.
    if (id.isEmpty()) {
        UpdateMinBiao(index);
        return;
    }
    CDisplayMinBiao& entry = tables_[index];
    const QString name = NameOf(document, kind, id);
    // For an unknown kind nothing is filled and the title keeps its old text, but the kind and id
    // are still stored.
    switch (kind) {
        case 1:
            GengxinMinBiaoBanji(document, entry.table, id);
            entry.name = QStringLiteral("小课表%1: %2 的课表").arg(index + 1).arg(name);
            break;
        case 2:
            GengxinMinBiaoTeacher(document, entry.table, id);
            entry.name = QStringLiteral("小课表%1: %2 老师的课表").arg(index + 1).arg(name);
            break;
        case 3:
            GengxinMinBiaoJiaoshi(document, entry.table, id);
            entry.name = QStringLiteral("小课表%1: %2 的课表").arg(index + 1).arg(name);
            break;
        default:
            break;
    }
    entry.table->setWindowTitle(entry.name);
    if (marks) entry.table->MarkTimeslices(*marks);
    entry.kind = kind;
    entry.table->SetKind(kind);
    entry.id = id;
}

void CGuanliMinBiaoCtrl::UpdateMinBiao(int index) {
    if (index < 0 || index >= tables_.size()) return;
    CDisplayMinBiao& entry = tables_[index];
    entry.name = QStringLiteral("小课表%1:").arg(index + 1);
    entry.table->setWindowTitle(entry.name);
    if (!document) return;
    // For each timeslice of the school, the matching cell is emptied and unmarked; a timeslice
    // with no cell is skipped.
    for (const Timeslice& ts : document->current.SchoolInfo.timeslice_info.Items()) {
        const int at = entry.table->FindButton(ts.day, ts.period, ts.part);
        if (CDisplayCourseButton* cell = entry.table->Cell(at)) {
            cell->SetCell(CourseCellContent(), cell->Kind(), true);
            cell->mark = 0;
            cell->update();
        }
    }
}

void CGuanliMinBiaoCtrl::UpdateAllMinBiao() {
    for (int i = 0; i < tables_.size(); ++i) UpdateMinBiao(i);
}

void CGuanliMinBiaoCtrl::UpdateAll() {
    // Refills each table from its stored kind and id; a table still at kind 0 is left unfilled.
    for (CDisplayMinBiao& entry : tables_) Fill(document, entry.table, entry.kind, entry.id);
}

void CGuanliMinBiaoCtrl::SetFloating(int flag) {
    if (flag == floating_) return;
    floating_ = flag;
    // The flag is stored even when the panel is not a window; it takes effect only when the panel
    // is top-level.
    if (!isWindow()) return;
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, flag == 0);
    // Changing window flags hides a visible window, so the panel is shown again.
    if (shown) show();
}

void CGuanliMinBiaoCtrl::ArrangeMinBiao() {
    QList<QSize> sizes;
    for (const CDisplayMinBiao& entry : tables_) sizes.append(FrameOf(entry)->size());
    // Positions come from the frames' present sizes, the viewport width and the scroll position;
    // only frames that change place are moved.
    const PanelArrangement arrangement = ArrangePanel(sizes, viewport()->width(), ScrollPosition());
    for (int i = 0; i < tables_.size(); ++i)
        if (FrameOf(tables_[i])->pos() != arrangement.positions[i])
            FrameOf(tables_[i])->move(arrangement.positions[i]);
    SetScrollSizes(arrangement.content.width(), arrangement.content.height());
}

void CGuanliMinBiaoCtrl::SaveSize() {
    // The size saved includes the window frame and uses the panel's own keys.
    WriteCourseIniSize(kPanelWidthKey, kPanelHeightKey, frameGeometry().size());
}

void CGuanliMinBiaoCtrl::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    PaintGridBackground(painter, viewport()->rect());
}

void CGuanliMinBiaoCtrl::resizeEvent(QResizeEvent* event) {
    ZovScrollWnd::resizeEvent(event);
    if (tables_.size() < 2) return;
    ArrangeMinBiao();
    // Restarting the timer postpones the save until 300 ms after the last resize.
    sizeTimer_.start();
}

// The offsets are ignored: the frames are placed again from the scroll position.
void CGuanliMinBiaoCtrl::scrollContentsBy(int, int) {
    if (tables_.size() >= 2) ArrangeMinBiao();
    viewport()->update();
}

// Ignoring the event keeps the panel from being closed by the window system.
void CGuanliMinBiaoCtrl::closeEvent(QCloseEvent* event) { event->ignore(); }

void CGuanliMinBiaoCtrl::changeEvent(QEvent* event) {
    ZovScrollWnd::changeEvent(event);
    // Only a top-level panel that has just been minimised is handled.
    if (event->type() != QEvent::WindowStateChange || !isWindow() || !isMinimized()) return;
    // Once the window system has minimised what it minimises with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The state is checked again because it may have changed before the queued call runs.
            if (!isWindow() || !isMinimized()) return;
            QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
            const bool withMain = main != nullptr && main->isMinimized();
            // The main window minimised too: by the panel's own button when the pointer is on the panel's
            // frame, else the program was minimised and took the panel with it.
            // (The frame as the window system has it now: the widget's own may not know it yet.)
            const QRect frame = windowHandle() != nullptr ? windowHandle()->frameGeometry() : frameGeometry();
            // With the main window minimised and the pointer off the panel's frame, the whole
            // program was minimised, so nothing is done.
            if (withMain && !frame.contains(QCursor::pos())) return;
            // Off the screen (with the floating tables, where a view takes them away) before the main
            // window comes back, which would bring back with it what is still minimised.
            Q_EMIT MinimisedAlone();
            if (isVisible()) TakeOffScreen(this);
            // The main window is restored only when it was found minimised.
            if (withMain) main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
}

}  // namespace quorvan
