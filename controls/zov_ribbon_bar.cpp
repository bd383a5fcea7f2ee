/*
 * Builds the ribbon as a top row (the application button, then a tab bar) over a stack of pages,
 * one per category, each a scroll area around a row of framed panels whose grid layouts hold the
 * buttons. Every button and menu action is also recorded in items_ with its command id, category
 * and key tip; the command methods and the key-tip handling all work by walking that list.
 * Categories must exist before their panels, and panels before their buttons. The key-tip mode is
 * a small state machine in keyTipLevel_, driven by an application-wide event filter installed when
 * the ribbon is shown. FitCategory rewraps text-only captions whenever the width changes, and
 * FitPageHeight then sizes the page stack.
 */
#include "controls/zov_ribbon_bar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "controls/theme_paint.h"

namespace quorvan {

namespace {

// Small buttons stack three to a grid column, and a large button spans all three of those rows.
constexpr int kSmallRowsPerColumn = 3;
// The least height of the page stack; FitPageHeight only grows it beyond this.
constexpr int kPageHeight = 96;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
// FitCategory stops trying at this count even when the page is still too wide; the scroll area
// takes the rest.
constexpr int kMostCaptionLines = 3;

}  // namespace

// The panel has a name with linkage, since the bar's own records hold it.
namespace ribbon_bar_parts {

// One panel: its buttons over its title, framed.
class RibbonPanel : public QWidget {
  public:
    // The grid gets stretch 1, so the buttons take all the height above the title label.
    RibbonPanel(const QString& title, QWidget* parent) : QWidget(parent) {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(4, 3, 4, 1);
        outer->setSpacing(0);
        grid = new QGridLayout;
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(2);
        grid->setVerticalSpacing(0);
        outer->addLayout(grid, 1);
        auto* label = new QLabel(title, this);
        label->setAlignment(Qt::AlignCenter);
        label->setForegroundRole(QPalette::WindowText);
        outer->addWidget(label);
    }

    // AddButton fills these: column is the next grid column to use, and smallRow is the next free
    // row in a column of small buttons (0 means no small column is open).
    QGridLayout* grid;
    int column = 0;
    int smallRow = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        // Drawn from the palette, so an application look that sets the ribbon's palette recolours it.
        const QColor button = palette().color(QPalette::Button);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath frame;
        // The half-pixel inset keeps the 1-pixel antialiased frame pen on pixel centres, wholly
        // inside the widget.
        frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0.0, button.lighter(112));
        fill.setColorAt(0.8, button);
        fill.setColorAt(1.0, button.darker(106));
        painter.fillPath(frame, fill);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawPath(frame);
    }
};

}  // namespace ribbon_bar_parts

using ribbon_bar_parts::RibbonPanel;

namespace {

// A large button of text only: its caption on one line, or on two or three where the ribbon is short of
// room. Its text stays the whole caption; only the painting and the size follow the lines.
class RibbonTextButton : public QToolButton {
  public:
    using QToolButton::QToolButton;

    // Returning early when nothing changes avoids a relayout; updateGeometry tells the panel's
    // layout that sizeHint changed, which FitCategory relies on when it measures the page.
    void SetLines(int lines) {
        if (lines == lines_) return;
        lines_ = lines;
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        // The caption and a narrow margin: many of these buttons share a row.
        const QFontMetrics metrics = fontMetrics();
        // For broken text the metrics give the widest line and the sum of the line heights, so two
        // lines make the button narrower and taller.
        const QSize shown = metrics.size(Qt::TextShowMnemonic, RibbonCaptionLines(text(), lines_));
        // A font 16 pixels high gives a margin of 4 on each side.
        const int margin = metrics.height() / 4;
        return QSize(shown.width() + 2 * margin, shown.height() + 2 * margin);
    }
    // The button can never be squeezed below its caption, so a crowded page's minimumSizeHint
    // grows instead, and that is what FitCategory compares with the room it has.
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    // Only the style option gets the line breaks, so anything reading text() still sees the
    // caption unbroken.
    void initStyleOption(QStyleOptionToolButton* option) const override {
        QToolButton::initStyleOption(option);
        if (lines_ > 1) option->text = RibbonCaptionLines(text(), lines_);
    }

  private:
    int lines_ = 1;
};

// A text that cannot be typed as a key tip letter by letter is matched whole.
QString Normalised(const QString& keyTip) { return keyTip.toUpper(); }

}  // namespace

// Captions that already contain a line break, or have at most four characters, come back unchanged
// for any line count.
QString RibbonCaptionLines(const QString& caption, int lines) {
    const qsizetype n = caption.size();
    if (lines <= 1 || n <= 4 || caption.contains(u'\n')) return caption;
    if (lines == 2) {
        // The break that makes the longer line shortest, the first line the longer one among equals; a
        // break after a slash or before an opening bracket counts as one character shorter, so that
        // "教室/场地(类别)" reads "教室/场地" over "(类别)".
        qsizetype best = n / 2;
        int bestCost = INT_MAX;
        for (qsizetype at = 1; at < n; ++at) {
            const bool natural = caption[at - 1] == u'/' || caption[at] == u'(' || caption[at] == u'（';
            // Costs are on a doubled scale, so a natural break gains 1.5 characters. For
            // "教室/场地(类别)" (n = 9): a break at 5 (before "(") costs 2*5-3 = 7, at 4 costs 10, and
            // at 3 (after "/") costs 2*6-3 = 9; so 5 wins.
            const int cost = 2 * static_cast<int>(std::max(at, n - at)) - (natural ? 3 : 0);
            // Using <= makes a later break win ties, which puts the longer line first.
            if (cost <= bestCost) {
                bestCost = cost;
                best = at;
            }
        }
        return caption.left(best) + u'\n' + caption.mid(best);
    }
    // Lines of equal length, the last one shorter.
    const qsizetype each = (n + lines - 1) / lines;
    QStringList parts;
    for (qsizetype at = 0; at < n; at += each) parts.append(caption.mid(at, each));
    return parts.join(u'\n');
}

// A single "&" is dropped, "&&" becomes "&", and a trailing "&" disappears: "A&&B" gives "A&B".
QString StripMnemonic(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += text[i];
    }
    return result;
}

// One record per ribbon button or menu action. A command id may appear in several records. The
// entries of a button's menu get the button's category with only action set.
struct CZovRibbonBar::Item {
    int commandId = 0;
    int category = -1;  // -1: the application menu
    QToolButton* button = nullptr;
    QAction* action = nullptr;
    QString keyTip;
};

// name keeps its mnemonic mark as given; only the panel's label shows it stripped.
struct CZovRibbonBar::Panel {
    QString name;
    RibbonPanel* widget = nullptr;
};

// The tab, the stack page and this entry share one index, since AddCategory adds all three
// together.
struct CZovRibbonBar::Category {
    QString name;
    QString keyTip;
    QScrollArea* scroller = nullptr;  // shows the page, scrolling sideways when it is still too wide
    QWidget* page = nullptr;
    QHBoxLayout* layout = nullptr;
    std::vector<Panel> panels;
};

// Picking a tab switches the page, and each page switch refits the stack's height to the new page.
CZovRibbonBar::CZovRibbonBar(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 0);
    top->setSpacing(4);
    appButton_ = new QToolButton(this);
    appButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    appButton_->setText(QStringLiteral("文件"));
    // The colours come from palette roles, so the button follows whatever palette the ribbon is
    // given.
    appButton_->setStyleSheet(QStringLiteral(
        "QToolButton { color: palette(highlighted-text); font-weight: bold; padding: 3px 14px;"
        " border: 1px solid palette(dark); border-radius: 3px; background: palette(highlight); }"
        "QToolButton:hover { border-color: palette(highlighted-text); }"));
    appMenu_ = new QMenu(this);
    connect(appButton_, &QToolButton::clicked, this, &CZovRibbonBar::OpenApplicationMenu);
    top->addWidget(appButton_);
    tabs_ = new QTabBar(this);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(tabs_);
    top->addStretch(1);
    outer->addLayout(top);
    pages_ = new QStackedWidget(this);
    // Only a starting value; FitPageHeight resets it once the pages have been measured.
    pages_->setFixedHeight(kPageHeight);
    outer->addWidget(pages_);
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    connect(pages_, &QStackedWidget::currentChanged, this, [this] { FitPageHeight(); });
    connect(tabs_, &QTabBar::tabBarDoubleClicked, this, [this](int) { SetMinimized(!minimized_); });
    // Closing the application menu in any way while its tips are up also ends key-tip mode.
    connect(appMenu_, &QMenu::aboutToHide, this, [this] {
        if (keyTipLevel_ == 3) HideKeyTips();
    });
}

// Undoes the application-wide filter that showEvent installs; qApp may already be gone at this
// point.
CZovRibbonBar::~CZovRibbonBar() {
    if (qApp) qApp->removeEventFilter(this);
}

void CZovRibbonBar::SetApplicationButton(const QString& text, const QIcon& icon, const QString& keyTip) {
    appButton_->setText(StripMnemonic(text));
    appButton_->setIcon(icon);
    // Kept as given; TypeKeyTip compares it in upper case.
    appKeyTip_ = keyTip;
}

QAction* CZovRibbonBar::MakeAction(const RibbonButton& entry, QMenu* menu, int category) {
    // Menu texts keep their mnemonic mark: an open menu is worked with its letters.
    QAction* action = menu->addAction(entry.icon, entry.text);
    action->setData(entry.commandId);
    action->setToolTip(entry.description);
    const int id = entry.commandId;
    // Each action emits through Emit, so key tips are cleared before the command signal goes out.
    connect(action, &QAction::triggered, this, [this, id] { Emit(id); });
    auto item = std::make_unique<Item>();
    item->commandId = id;
    item->category = category;
    item->action = action;
    item->keyTip = entry.keyTip;
    items_.push_back(std::move(item));
    return action;
}

// addAction always appends, so once bottom buttons exist the new action is moved above their
// separator: with A, separator, Exit, adding B gives A, B, separator, Exit.
void CZovRibbonBar::AddMainButton(const RibbonButton& button) {
    QAction* action = MakeAction(button, appMenu_, -1);
    // The bottom buttons stay below the others, after their separator.
    if (bottomSeparator_ != nullptr) {
        appMenu_->removeAction(action);
        appMenu_->insertAction(bottomSeparator_, action);
    }
}

void CZovRibbonBar::AddMainBottomButton(const RibbonButton& button) {
    // Only the first bottom button creates the separator; later ones are appended after it.
    if (bottomSeparator_ == nullptr) bottomSeparator_ = appMenu_->addSeparator();
    MakeAction(button, appMenu_, -1);
}

int CZovRibbonBar::AddCategory(const QString& name, const QString& keyTip) {
    auto category = std::make_unique<Category>();
    category->name = name;
    category->keyTip = keyTip;
    // widgetResizable makes the page at least as wide as the viewport; only sideways scrolling is
    // allowed.
    category->scroller = new QScrollArea(pages_);
    category->scroller->setFrameShape(QFrame::NoFrame);
    category->scroller->setWidgetResizable(true);
    category->scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    category->scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Both the viewport and the page are left unfilled so the ribbon's gradient shows through.
    category->scroller->viewport()->setAutoFillBackground(false);
    category->page = new QWidget;
    category->layout = new QHBoxLayout(category->page);
    category->layout->setContentsMargins(3, 3, 3, 3);
    category->layout->setSpacing(3);
    // This trailing stretch keeps the panels packed to the left; AddPanel inserts before it.
    category->layout->addStretch(1);
    category->scroller->setWidget(category->page);
    category->page->setAutoFillBackground(false);
    pages_->addWidget(category->scroller);
    categories_.push_back(std::move(category));
    tabs_->addTab(StripMnemonic(name));
    return static_cast<int>(categories_.size()) - 1;
}

int CZovRibbonBar::AddPanel(int category, const QString& name) {
    // -1 for a category that does not exist.
    if (category < 0 || category >= CategoryCount()) return -1;
    Category& c = *categories_[category];
    auto* panel = new RibbonPanel(StripMnemonic(name), c.page);
    // The stretch is always the last layout entry, so count() - 1 is its position.
    c.layout->insertWidget(c.layout->count() - 1, panel);  // before the stretch
    c.panels.push_back(Panel{name, panel});
    return static_cast<int>(c.panels.size()) - 1;
}

QToolButton* CZovRibbonBar::MakeButton(const RibbonButton& entry, int category) {
    // Only large buttons without an icon can wrap their caption; small text-only buttons are plain
    // tool buttons on one line.
    auto* button = entry.large && entry.icon.isNull() ? new RibbonTextButton : new QToolButton;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setText(StripMnemonic(entry.text));
    const QString title = entry.toolTipTitle.isEmpty() ? StripMnemonic(entry.text) : entry.toolTipTitle;
    // With a description, the tooltip is rich text with the title in bold; both parts are escaped
    // so "&" or "<" show literally.
    button->setToolTip(entry.description.isEmpty()
                           ? title
                           : QStringLiteral("<b>%1</b><br>%2")
                                 .arg(title.toHtmlEscaped(), entry.description.toHtmlEscaped()));
    if (!entry.icon.isNull()) {
        button->setIcon(entry.icon);
        button->setIconSize(entry.large ? QSize(kLargeIcon, kLargeIcon) : QSize(kSmallIcon, kSmallIcon));
        button->setToolButtonStyle(entry.large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    auto item = std::make_unique<Item>();
    item->commandId = entry.commandId;
    item->category = category;
    item->button = button;
    item->keyTip = entry.keyTip;
    items_.push_back(std::move(item));
    if (entry.menu.isEmpty()) {
        const int id = entry.commandId;
        connect(button, &QToolButton::clicked, this, [this, id] { Emit(id); });
    } else {
        auto* menu = new QMenu(button);
        for (const RibbonButton& menuEntry : entry.menu) MakeAction(menuEntry, menu, category);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
    }
    return button;
}

bool CZovRibbonBar::AddButton(int category, int panel, const RibbonButton& button) {
    if (category < 0 || category >= CategoryCount()) return false;
    Category& c = *categories_[category];
    if (panel < 0 || panel >= static_cast<int>(c.panels.size())) return false;
    RibbonPanel* p = c.panels[panel].widget;
    QToolButton* b = MakeButton(button, category);
    b->setParent(p);
    // Trace: small, small, large, small fill (0,0) and (1,0); the large button closes that
    // half-full column and takes column 1, rows 0 to 2; the last small one goes to (0,2).
    if (button.large) {
        if (p->smallRow > 0) {
            ++p->column;
            p->smallRow = 0;
        }
        // Expanding vertically lets the large button fill the full height of its three rows.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        p->grid->addWidget(b, 0, p->column, kSmallRowsPerColumn, 1);
        ++p->column;
    } else {
        p->grid->addWidget(b, p->smallRow, p->column);
        if (++p->smallRow == kSmallRowsPerColumn) {
            p->smallRow = 0;
            ++p->column;
        }
    }
    // A hidden ribbon is fitted when it is shown, through showEvent.
    if (isVisible()) FitCategory(category);
    return true;
}

// Only text-only large buttons of this category are rewrapped; menu actions have no button and are
// skipped. The loop stops at the first line count whose page fits and otherwise ends at three
// lines.
void CZovRibbonBar::FitCategory(int category) {
    Category& c = *categories_[category];
    QList<RibbonTextButton*> buttons;
    for (const auto& item : items_) {
        if (item->category == category && item->button != nullptr)
            if (auto* text = dynamic_cast<RibbonTextButton*>(item->button)) buttons.append(text);
    }
    // Captions stay on one line while the page fits the ribbon's width; else every long caption takes
    // two lines, or three. What is still too wide scrolls sideways: no caption is ever cut.
    const int room = width();
    for (int lines = 1; lines <= kMostCaptionLines; ++lines) {
        for (RibbonTextButton* button : buttons) button->SetLines(lines);
        // The panels of a page never shown keep their measures until told.
        for (const Panel& panel : c.panels) {
            panel.widget->grid->invalidate();
            panel.widget->layout()->invalidate();
            panel.widget->updateGeometry();
        }
        c.layout->invalidate();
        // The room is the ribbon's whole width, not the scroll area's viewport.
        if (c.page->minimumSizeHint().width() <= room) break;
    }
    FitPageHeight();
}

// Only the current page sets the height. A page of three-line captions taller than 96 pixels
// raises it, and a page that scrolls also adds the scroll bar's hinted height.
void CZovRibbonBar::FitPageHeight() {
    // As high as the shown page needs, and the scroll bar below it when it scrolls.
    const int category = pages_->currentIndex();
    if (category < 0 || category >= CategoryCount()) return;
    const Category& c = *categories_[category];
    const bool scrolls = c.page->minimumSizeHint().width() > width();
    const int bar = scrolls ? c.scroller->horizontalScrollBar()->sizeHint().height() : 0;
    pages_->setFixedHeight(std::max(kPageHeight, c.page->minimumSizeHint().height()) + bar);
    updateGeometry();
}

void CZovRibbonBar::FitCategories() {
    for (int category = 0; category < CategoryCount(); ++category) FitCategory(category);
}

int CZovRibbonBar::CategoryCount() const { return static_cast<int>(categories_.size()); }

QString CZovRibbonBar::CategoryName(int category) const {
    return category >= 0 && category < CategoryCount() ? categories_[category]->name : QString();
}

int CZovRibbonBar::PanelCount(int category) const {
    return category >= 0 && category < CategoryCount()
               ? static_cast<int>(categories_[category]->panels.size())
               : 0;
}

QString CZovRibbonBar::PanelName(int category, int panel) const {
    // PanelCount gives 0 for an unknown category, so this single check also covers the category.
    if (panel < 0 || panel >= PanelCount(category)) return QString();
    return categories_[category]->panels[panel].name;
}

// Counts by parent widget: AddButton reparents each button into its panel, and menu actions are
// not counted.
int CZovRibbonBar::ButtonCount(int category, int panel) const {
    if (panel < 0 || panel >= PanelCount(category)) return 0;
    const RibbonPanel* p = categories_[category]->panels[panel].widget;
    int count = 0;
    for (const auto& item : items_) {
        if (item->button && item->button->parentWidget() == p) ++count;
    }
    return count;
}

void CZovRibbonBar::SetActiveCategory(int category) {
    if (category >= 0 && category < CategoryCount()) tabs_->setCurrentIndex(category);
}

// The tab bar gives -1 while there are no categories.
int CZovRibbonBar::ActiveCategory() const { return tabs_->currentIndex(); }

// Minimising only hides the pages; the signal goes out only on a real change.
void CZovRibbonBar::SetMinimized(bool minimized) {
    if (minimized_ == minimized) return;
    minimized_ = minimized;
    pages_->setVisible(!minimized);
    Q_EMIT minimizedChanged(minimized);
}

void CZovRibbonBar::SetCommandEnabled(int commandId, bool enabled) {
    for (const auto& item : items_) {
        if (item->commandId != commandId) continue;
        if (item->button) item->button->setEnabled(enabled);
        if (item->action) item->action->setEnabled(enabled);
    }
}

// True when any record of the command is enabled; an unknown id gives false.
bool CZovRibbonBar::IsCommandEnabled(int commandId) const {
    for (const auto& item : items_) {
        if (item->commandId != commandId) continue;
        if ((item->button && item->button->isEnabled()) || (item->action && item->action->isEnabled()))
            return true;
    }
    return false;
}

// The first call makes the buttons and actions checkable, and they stay so.
void CZovRibbonBar::SetCommandChecked(int commandId, bool checked) {
    for (const auto& item : items_) {
        if (item->commandId != commandId) continue;
        if (item->button) {
            item->button->setCheckable(true);
            item->button->setChecked(checked);
        }
        if (item->action) {
            item->action->setCheckable(true);
            item->action->setChecked(checked);
        }
    }
}

bool CZovRibbonBar::ActivateCommand(int commandId) {
    for (const auto& item : items_) {
        if (item->commandId != commandId) continue;
        // A button with a menu does not count, since clicking it only opens that menu. A single
        // signal goes out, and the button is not clicked, so a checkable one keeps its state.
        if ((item->button && item->button->isEnabled() && !item->button->menu()) ||
            (item->action && item->action->isEnabled())) {
            Emit(commandId);
            return true;
        }
    }
    return false;
}

QAbstractButton* CZovRibbonBar::CommandButton(int commandId) const {
    for (const auto& item : items_) {
        if (item->commandId == commandId && item->button) return item->button;
    }
    return nullptr;
}

void CZovRibbonBar::Emit(int commandId) {
    // Tips are removed before any handler of the signal runs.
    HideKeyTips();
    Q_EMIT commandActivated(commandId);
}

void CZovRibbonBar::OpenApplicationMenu() {
    // Pops up at the button's bottom-left corner.
    appMenu_->popup(appButton_->mapToGlobal(QPoint(0, appButton_->height())));
}

void CZovRibbonBar::ShowKeyTips() { ShowTipsFor(1); }

void CZovRibbonBar::HideKeyTips() {
    ClearTipLabels();
    keyTipLevel_ = 0;
    typed_.clear();
}

void CZovRibbonBar::ClearTipLabels() {
    qDeleteAll(tipLabels_);
    tipLabels_.clear();
}

// An empty key tip gets no label. The label is centred on the target horizontally and straddles
// its bottom edge; under is in the parent's coordinates.
void CZovRibbonBar::AddTipLabel(const QString& text, QWidget* parent, const QRect& under) {
    if (text.isEmpty()) return;
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral(
        "QLabel { background: rgb(250, 250, 230); color: black; border: 1px solid rgb(90, 90, 90);"
        " padding: 0px 2px; font-size: 9pt; }"));
    label->adjustSize();
    label->move(under.center().x() - label->width() / 2, under.bottom() - label->height() / 2);
    label->show();
    label->raise();
    tipLabels_ << label;
}

// Each level starts from no labels and no typed letters. Tab rectangles are moved from tab-bar
// coordinates into the ribbon's own, and level-2 tips are shown only for buttons that are
// currently visible.
void CZovRibbonBar::ShowTipsFor(int level) {
    ClearTipLabels();
    typed_.clear();
    keyTipLevel_ = level;
    if (level == 1) {
        AddTipLabel(appKeyTip_, this, appButton_->geometry());
        for (int i = 0; i < CategoryCount(); ++i) {
            const QRect tab = tabs_->tabRect(i).translated(tabs_->pos());
            AddTipLabel(categories_[i]->keyTip, this, tab);
        }
    } else if (level == 2) {
        const int active = ActiveCategory();
        for (const auto& item : items_) {
            if (item->category != active || item->button == nullptr || !item->button->isVisible()) continue;
            const QRect r(item->button->mapTo(this, QPoint(0, 0)), item->button->size());
            AddTipLabel(item->keyTip, this, r);
        }
    } else if (level == 3) {
        for (const auto& item : items_) {
            if (item->category != -1 || item->action == nullptr) continue;
            const QRect r = appMenu_->actionGeometry(item->action);
            // Menu tips sit in the rightmost 30 pixels of each action's row.
            AddTipLabel(item->keyTip, appMenu_, QRect(r.right() - 30, r.top(), 30, r.height()));
        }
    }
}

// The whole typed string is compared, not one letter. At level 1 the application key tip is tried
// first, then the categories in order, so a repeated key tip only reaches its first owner.
bool CZovRibbonBar::TypeKeyTip(const QString& letters) {
    if (keyTipLevel_ == 0) return false;
    const QString typed = Normalised(letters);
    if (keyTipLevel_ == 1) {
        if (!appKeyTip_.isEmpty() && typed == Normalised(appKeyTip_)) {
            OpenApplicationMenu();
            ShowTipsFor(3);
            return true;
        }
        for (int i = 0; i < CategoryCount(); ++i) {
            if (!categories_[i]->keyTip.isEmpty() && typed == Normalised(categories_[i]->keyTip)) {
                // A category's key tip also restores a minimised ribbon before showing its
                // buttons' tips.
                SetMinimized(false);
                SetActiveCategory(i);
                ShowTipsFor(2);
                return true;
            }
        }
        return false;
    }
    // Level 2 searches the active category and level 3 the application menu's records (category
    // -1); a disabled match is skipped and the search goes on.
    const int category = keyTipLevel_ == 2 ? ActiveCategory() : -1;
    for (const auto& item : items_) {
        if (item->category != category || item->keyTip.isEmpty() || typed != Normalised(item->keyTip))
            continue;
        if (item->button && item->button->isEnabled()) {
            if (item->button->menu()) {
                HideKeyTips();
                item->button->showMenu();
            } else {
                HideKeyTips();
                // The click goes through the clicked connection, which emits the command.
                item->button->click();
            }
            return true;
        }
        if (item->action && item->action->isEnabled()) {
            // Hiding the menu first also triggers its aboutToHide handler, which ends the mode.
            appMenu_->hide();
            HideKeyTips();
            item->action->trigger();
            return true;
        }
    }
    return false;
}

void CZovRibbonBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The room has changed, so every category is rewrapped, not only the one shown.
    FitCategories();
}

void CZovRibbonBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitCategories();
    // Removing first leaves a single registration however often the ribbon is shown.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

// Sees events for all widgets, but acts only while the ribbon is visible and only for widgets in
// its window or in the application menu.
bool CZovRibbonBar::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !isVisible()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool ours = widget->window() == window() || widget->window() == appMenu_;
    if (!ours) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) {
                // Any other key pressed while Alt is held clears altAlone_, so an Alt+letter
                // combination does not toggle key tips when Alt is released.
                altAlone_ = !key->isAutoRepeat() || altAlone_;
                return false;
            }
            altAlone_ = false;
            if (keyTipLevel_ == 0) return false;
            // Escape steps back from levels 2 and 3 to level 1, and from level 1 turns the mode
            // off; it is always consumed.
            if (key->key() == Qt::Key_Escape) {
                if (keyTipLevel_ == 3) appMenu_->hide();
                if (keyTipLevel_ >= 2) {
                    ShowTipsFor(1);
                } else {
                    HideKeyTips();
                }
                return true;
            }
            // Keys without text, such as arrows, pass through untouched.
            if (key->text().isEmpty()) return false;
            typed_ += key->text().toUpper();
            if (TypeKeyTip(typed_)) return true;
            // Keep the letters while some tip still starts with them.
            bool prefix = false;
            // Key tips of every level count here, not only those shown; an empty key tip never
            // matches, since typed_ is never empty at this point.
            for (const auto& item : items_) prefix = prefix || Normalised(item->keyTip).startsWith(typed_);
            for (const auto& category : categories_)
                prefix = prefix || Normalised(category->keyTip).startsWith(typed_);
            prefix = prefix || Normalised(appKeyTip_).startsWith(typed_);
            if (!prefix) typed_.clear();
            // Typed letters are always consumed while the mode is on, so they never reach the
            // focused widget.
            return true;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && altAlone_ && !key->isAutoRepeat()) {
                altAlone_ = false;
                if (keyTipLevel_ == 0) {
                    ShowKeyTips();
                } else {
                    if (keyTipLevel_ == 3) appMenu_->hide();
                    HideKeyTips();
                }
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
            altAlone_ = false;
            // Clicks inside the application menu leave the mode on; the click itself always goes
            // on to its widget.
            if (keyTipLevel_ != 0 && widget->window() != appMenu_) HideKeyTips();
            return false;
        default:
            return false;
    }
}

// Accepting the event stops it from reaching a parent that might show its own menu.
void CZovRibbonBar::contextMenuEvent(QContextMenuEvent* event) {
    // The ribbon offers no context menu.
    event->accept();
}

// A vertical gradient from the palette's window colour, with a Mid-coloured line along the bottom
// edge.
void CZovRibbonBar::paintEvent(QPaintEvent*) {
    const QColor window = palette().color(QPalette::Window);
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0.0, window.lighter(104));
    fill.setColorAt(1.0, window.darker(106));
    painter.fillRect(rect(), fill);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace quorvan
