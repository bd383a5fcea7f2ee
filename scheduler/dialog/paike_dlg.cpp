/*
 * Builds the scheduling dialog's controls from tables of dialog-unit rectangles, converts each
 * rectangle to pixels once and keeps it in content_ by control id. OnSize later stretches the
 * bottom row, separator, tree and log box and places every control shifted by the scroll position.
 * Radio and check clicks pass an option and value to PaikeSession through member pointers, and the
 * bottom buttons call the dialog's command methods. OnStart hands the ticked class ids to the
 * session and starts a timer, and OnTick polls the session's log text until the run ends.
 * fillingTree_ keeps itemChanged from cascading while code sets check states.
 */
#include "scheduler/dialog/paike_dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "controls/control_name.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_fonts.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "controls/zov_tree_ctrl.h"
#include "document/course_doc.h"
#include "model/appearance_settings.h"
#include "model/pinyin_order.h"

namespace quorvan {

namespace {

namespace text = PaikeText;

// Below this client width and height the content stops shrinking and scroll bars take up the
// difference; PaikeSizingFor and OnSize both use these limits.
constexpr int kMinWidth = 640;
constexpr int kMinHeight = 480;
// Polling interval of the progress timer started by OnStart.
constexpr int kMonitorMs = 200;

// The dialog's size in dialog units.
constexpr QSize kDialogUnits(420, 289);

// Control ids. ControlName(id) becomes each widget's object name, which findChild and OnSize use
// to find it, and content_ is keyed by the same id, so two controls sharing an id would share one
// rectangle.
enum Id {
    kGroupTeacherDay = 1000,
    kBanjiLabel = 1001,
    kGroupZaodu = 1003,
    kGroupSubjectDay = 1004,
    kSeparator = 1005,
    kHiddenHint = 1006,
    kSaveResult = 1012,
    kGroupWanzixi = 1013,
    kSaveBest = 1014,
    kStop = 1015,
    kDeleteCourses = 1016,
    kGroupLimits = 1030,
    kKeepExisting = 1051,
    kGroupSpeed = 1055,
    kViewResult = 1063,
    kSelectAll = 1064,
    kLogEdit = 1078,
    kTree = 1094,
    kStart = 1096,
    kLimitZaodu = 1110,
    kRaiseSuccess = 1117,
    kLimitWanzixi = 1122,
    kHiddenTwo = 1186,
};

// Dialog-unit rectangles of the controls.
struct Placed {
    int id;
    QRect units;
    const char16_t* caption;
};

// Each group box also gets a QButtonGroup under its id, so every kRadios entry's group field must
// name one of these ids.
const Placed kGroups[] = {
    {kGroupTeacherDay, {134, 6, 137, 30}, u"教师每天设置"},
    {kGroupSubjectDay, {276, 6, 137, 30}, u"科目每天设置"},
    {kGroupZaodu, {134, 40, 137, 30}, u"每天早读设置"},
    {kGroupWanzixi, {276, 40, 137, 30}, u"每天晚自习设置"},
    {kGroupLimits, {134, 74, 279, 30}, u"教师每天最多节数限制设置"},
    {kGroupSpeed, {134, 108, 168, 30}, u"排课速度"},
};

// One radio button: the option it sets and the value it gives it.
struct Radio {
    int id;
    int group;
    QRect units;
    const char16_t* caption;
    // The CoursePaike field that a click sets, through session_->SetOption, to value.
    int CoursePaike::*option;
    int value;
    // A hidden radio is also disabled, but it stays in its button group and stays connected.
    bool hidden;
};

// The click lambdas capture a reference to each entry, which stays valid only because this array
// has static storage.
const Radio kRadios[] = {
    {1098, kGroupTeacherDay, {142, 19, 55, 10}, u"尽量连排", &CoursePaike::teacher_day_mode, 1, false},
    {1112, kGroupTeacherDay, {205, 19, 40, 10}, u"随便", &CoursePaike::teacher_day_mode, 3, false},
    {1097, kGroupTeacherDay, {245, 19, 24, 10}, u"分散", &CoursePaike::teacher_day_mode, 2, true},
    {1101, kGroupSubjectDay, {284, 19, 55, 10}, u"尽量连排", &CoursePaike::subject_day_mode, 1, false},
    {1113, kGroupSubjectDay, {347, 19, 40, 10}, u"随便", &CoursePaike::subject_day_mode, 3, false},
    {1100, kGroupSubjectDay, {387, 19, 24, 10}, u"分散", &CoursePaike::subject_day_mode, 2, true},
    {1107, kGroupZaodu, {140, 53, 80, 10}, u"尽量与第一节衔接", &CoursePaike::zaodu_mode, 1, false},
    {1108, kGroupZaodu, {224, 53, 40, 10}, u"随便", &CoursePaike::zaodu_mode, 0, false},
    {1105, kGroupWanzixi, {282, 53, 80, 10}, u"只能同教师同科目", &CoursePaike::wanzixi_mode, 1, false},
    {1106, kGroupWanzixi, {366, 53, 40, 10}, u"随便", &CoursePaike::wanzixi_mode, 0, false},
    {1166, kGroupSpeed, {142, 121, 36, 10}, u"正常", &CoursePaike::speed, 0, false},
    {1167, kGroupSpeed, {181, 121, 36, 10}, u"稍快", &CoursePaike::speed, 1, false},
    {1168, kGroupSpeed, {220, 121, 36, 10}, u"较快", &CoursePaike::speed, 2, false},
    {1169, kGroupSpeed, {259, 121, 36, 10}, u"最快", &CoursePaike::speed, 3, false},
};

// Check boxes: a click stores the check state (1 or 0) in the option.
struct Check {
    int id;
    QRect units;
    const char16_t* caption;
    int CoursePaike::*option;
    // A hidden check box is only hidden: it stays enabled and connected, and ShowDefaults still
    // ticks 1051.
    bool hidden;
};

const Check kChecks[] = {
    {kLimitZaodu, {142, 87, 120, 10}, u"上午与全天加上早读节数", &CoursePaike::limit_with_zaodu, false},
    {kLimitWanzixi, {270, 87, 100, 10}, u"全天加上晚自习节数", &CoursePaike::limit_with_wanzixi, false},
    {kRaiseSuccess, {307, 121, 106, 10}, u"提高成功率(会牺牲质量)", &CoursePaike::raise_success, false},
    {kKeepExisting, {307, 108, 106, 10}, u"保留原有的课程", &CoursePaike::keep_existing, true},
};

// The push buttons along the bottom, left to right.
struct Button {
    int id;
    int left;
    int width;
    const char16_t* caption;
    // Called on this dialog when the button is clicked.
    void (CPaikeDlg::*command)();
};

// Every button is moved to the same bottom edge in OnSize, and the separator is then placed from
// the last button's top.
const Button kButtons[] = {
    {kSelectAll, 7, 54, u"选中所有班级", &CPaikeDlg::OnSelectAll},
    {kStart, 65, 42, u"开始排课", &CPaikeDlg::OnStart},
    {kStop, 111, 42, u"中断排课", &CPaikeDlg::OnStop},
    {kSaveResult, 157, 54, u"保存本次结果", &CPaikeDlg::OnSaveResult},
    {kSaveBest, 215, 68, u"保存最高一次结果", &CPaikeDlg::OnSaveBest},
    {kDeleteCourses, 287, 68, u"删除选中班级的课", &CPaikeDlg::OnDeleteCourses},
    {kViewResult, 359, 54, u"查看排课结果", &CPaikeDlg::OnViewResult},
};
// Top and height of the bottom button row, in dialog units.
constexpr int kButtonTop = 258;
constexpr int kButtonHeight = 20;

// The template's hidden week-setting radios: no part of a run reads what they set.
const int kHiddenWeekRadios[] = {1099, 1102, 1114, 1104, 1103, 1115};
// Paired by index with kHiddenWeekRadios. These radios are never placed, so they have no content_
// rectangle and OnSize never moves them.
const char16_t* const kHiddenWeekCaptions[] = {u"均衡", u"集中", u"随便", u"均衡", u"集中", u"随便"};

// Gives the widget the object name findChild(ControlName(id)) looks for, and returns it so
// construction and naming fit in one expression.
template <class W>
W* Named(W* widget, int id) {
    widget->setObjectName(ControlName(id));
    return widget;
}

// Turns "\r\n" into "\n" only for the display; log_text keeps the text as given.
QString ForDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// Example: client 500 × 600 at scroll (30, 0) gives hRange 140 and right 640 − 30 = 610, while
// bottom stays 600 with vRange 0. OnSize then adds the scroll back, so the right edge is 640 in
// content coordinates.
PaikeSizing PaikeSizingFor(QSize client, QPoint scroll) {
    PaikeSizing sizing;
    sizing.right = client.width();
    sizing.bottom = client.height();
    if (client.width() < kMinWidth) {
        sizing.hRange = kMinWidth - client.width();
        sizing.right = kMinWidth - scroll.x();
    }
    if (client.height() < kMinHeight) {
        sizing.vRange = kMinHeight - client.height();
        sizing.bottom = kMinHeight - scroll.y();
    }
    return sizing;
}

// BuildControls must run first, because FillBanjiTree, ShowDefaults and SetLogText use the widgets
// it creates. The timer is only created here; OnStart starts it.
CPaikeDlg::CPaikeDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent)
    : CZovDialog(parent), session_(std::make_unique<PaikeSession>(doc, prompt)) {
    setWindowTitle(text::kDialogCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setFont(ZovDefaultFont());
    BuildControls();
    FillBanjiTree();
    ShowDefaults();
    SetLogText(text::kDialogHint);
    monitor_ = new QTimer(this);
    monitor_->setInterval(kMonitorMs);
    connect(monitor_, &QTimer::timeout, this, &CPaikeDlg::OnTick);
}

// The session goes first: it stops and joins a run still going on.
CPaikeDlg::~CPaikeDlg() { session_.reset(); }

// Creates every control, names it after its id, records its pixel rectangle in content_ and
// connects it to the session or to a command.
void CPaikeDlg::BuildControls() {
    // Dialog units of the dialog font: a quarter of the average character width across, an eighth of
    // the character height down (the Song face's Latin characters are half as wide as they are high).
    const int charHeight = QFontInfo(font()).pixelSize();
    // Example with charHeight 16: cx is 8, so x 134 → 134 × 8 / 4 = 268 and y 6 → 6 × 16 / 8 = 12.
    // Integer division truncates each value.
    const auto toPixels = [charHeight](const QRect& units) {
        const int cx = charHeight / 2;
        return QRect(units.x() * cx / 4, units.y() * charHeight / 8, units.width() * cx / 4,
                     units.height() * charHeight / 8);
    };
    const auto place = [this, &toPixels](QWidget* widget, int id, const QRect& units) {
        Named(widget, id);
        content_[id] = toPixels(units);
        widget->setGeometry(content_[id]);
    };

    place(new CZovStatic(QStringLiteral("请选择要排课的班级"), this), kBanjiLabel, {7, 6, 120, 10});
    banji_tree = new zov_tree_ctrl(this);
    banji_tree->setHeaderHidden(true);
    banji_tree->setIconSize(QSize(32, 32));
    place(banji_tree, kTree, {7, 18, 120, 224});
    // Grade check states cascade to their classes in OnTreeItemChanged.
    connect(banji_tree, &QTreeWidget::itemChanged, this, &CPaikeDlg::OnTreeItemChanged);

    // The map is only for lookup during building; the QButtonGroups are parented to the dialog and
    // outlive it.
    std::map<int, QButtonGroup*> radioGroups;
    for (const Placed& group : kGroups) {
        place(new CZovGroupBox(QString::fromUtf16(group.caption), this), group.id, group.units);
        radioGroups[group.id] = new QButtonGroup(this);
    }
    for (const Radio& spec : kRadios) {
        auto* radio = new CZovRadio(QString::fromUtf16(spec.caption), this);
        place(radio, spec.id, spec.units);
        radioGroups[spec.group]->addButton(radio);
        if (spec.hidden) {
            radio->setEnabled(false);
            radio->hide();
        }
        connect(radio, &QAbstractButton::clicked, this,
                [this, &spec] { session_->SetOption(spec.option, spec.value); });
    }
    // The hidden week settings of teachers (1099, 1102, 1114) and of subjects (1104, 1103, 1115).
    QButtonGroup* weekGroups[] = {new QButtonGroup(this), new QButtonGroup(this)};
    for (size_t i = 0; i < std::size(kHiddenWeekRadios); ++i) {
        auto* radio =
            Named(new CZovRadio(QString::fromUtf16(kHiddenWeekCaptions[i]), this), kHiddenWeekRadios[i]);
        // i / 3 puts indices 0–2 into the first group and 3–5 into the second, so each hidden set
        // is exclusive on its own.
        weekGroups[i / 3]->addButton(radio);
        radio->hide();
    }
    for (const Check& spec : kChecks) {
        auto* box = new CZovCheckBox(QString::fromUtf16(spec.caption), this);
        place(box, spec.id, spec.units);
        if (spec.hidden) box->hide();
        connect(box, &QAbstractButton::clicked, this,
                [this, &spec](bool checked) { session_->SetOption(spec.option, checked ? 1 : 0); });
    }

    log_edit = new QPlainTextEdit(this);
    log_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    log_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(log_edit, kLogEdit, {134, 144, 279, 98});

    auto* line = new CZovLineCtrl(this);
    place(line, kSeparator, {7, 249, 406, 1});
    // With charHeight 12, one unit is 12 / 8 = 1 pixel, so the height is raised to 2. Only
    // content_ changes here; the new height takes effect when OnSize applies content_.
    if (content_[kSeparator].height() < 2) content_[kSeparator].setHeight(2);

    for (const Button& spec : kButtons) {
        auto* button = new CZovButton(QString::fromUtf16(spec.caption), this);
        // Without auto-default, focus never makes a button the default; keyPressEvent also
        // swallows Enter.
        button->setAutoDefault(false);
        place(button, spec.id, {spec.left, kButtonTop, spec.width, kButtonHeight});
        connect(button, &QPushButton::clicked, this, [this, &spec] { (this->*spec.command)(); });
    }
    // Stays disabled until SetResultViewer gives a non-empty viewer.
    findChild<QPushButton*>(ControlName(kViewResult))->setEnabled(false);

    // The hidden statics in the help-text colours.
    const ThemeSettings& theme = GlobalThemeSettings();
    // The hidden statics ("每" and "2" in the template) get the hint and an empty text.
    for (const auto& [id, shown] :
         {std::pair{kHiddenHint, text::kDialogHint}, std::pair{kHiddenTwo, QString()}}) {
        auto* label = new CZovStatic(shown, this);
        place(label, id, {7, 280, 60, 8});
        // The first argument tells whether the theme's help-text colour was set by the user.
        label->SetCustomColor(theme.helpe_text_color_user != 0, theme.helpe_text_color);
        label->hide();
    }

    hScroll_ = new QScrollBar(Qt::Horizontal, this);
    vScroll_ = new QScrollBar(Qt::Vertical, this);
    hScroll_->hide();
    vScroll_->hide();
    // Moving either bar re-runs OnSize, which shifts every control by the new scroll position.
    connect(hScroll_, &QScrollBar::valueChanged, this, &CPaikeDlg::OnSize);
    connect(vScroll_, &QScrollBar::valueChanged, this, &CPaikeDlg::OnSize);

    // The initial size uses the same conversion as the controls, so the dialog scales with the
    // font.
    resize(toPixels(QRect(QPoint(0, 0), kDialogUnits)).size());
}

// Grade items store their index in the grade table as UserRole, and class items store banji.id.
// fillingTree_ stays set throughout so the setCheckState calls don't cascade.
void CPaikeDlg::FillBanjiTree() {
    fillingTree_ = true;
    banji_tree->clear();
    const QStyle* style = banji_tree->style();
    const QIcon gradeIcon = style->standardIcon(QStyle::SP_DirIcon);
    const QIcon classIcon = style->standardIcon(QStyle::SP_FileIcon);
    const DocTables& tables = session_->Tables();
    const QList<jgGradeInfo>& grades = tables.GradeInfo.ById();
    for (qsizetype g = 0; g < grades.size(); ++g) {
        auto* gradeItem = new QTreeWidgetItem(banji_tree, QStringList(grades[g].quancheng));
        gradeItem->setIcon(0, gradeIcon);
        gradeItem->setData(0, Qt::UserRole, static_cast<int>(g));
        gradeItem->setFlags(gradeItem->flags() | Qt::ItemIsUserCheckable);
        gradeItem->setCheckState(0, Qt::Unchecked);
        // The grade's classes by short name (pinyin, as the tree sorts; ties in the table's grade order).
        QList<jgBanjiInfo> classes;
        const int first = tables.BanjiInfo.LowerBoundByGrade(grades[g].id);
        const int last = tables.BanjiInfo.UpperBoundByGrade(grades[g].id);
        // The bounds are inclusive. A negative first means the grade has no classes and the loop
        // is skipped.
        for (int i = first; first >= 0 && i <= last; ++i) classes.append(tables.BanjiInfo.GetByGradeAt(i));
        SortByPinyin(classes, [](const jgBanjiInfo& b) { return b.Jiancheng; });
        for (const jgBanjiInfo& banji : classes) {
            auto* item = new QTreeWidgetItem(gradeItem, QStringList(banji.Jiancheng));
            item->setIcon(0, classIcon);
            item->setData(0, Qt::UserRole, banji.id);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    banji_tree->expandAll();
    fillingTree_ = false;
}

// setChecked emits no clicked, so these calls only set what the controls show and send no option
// to the session. The ids are the default choices of each group plus the check boxes kKeepExisting
// and kRaiseSuccess.
void CPaikeDlg::ShowDefaults() {
    for (int id : {1098, 1107, 1106, 1101, 1167, 1051, 1117})
        findChild<QAbstractButton*>(ControlName(id))->setChecked(true);
    for (int id : {1110, 1122}) findChild<QAbstractButton*>(ControlName(id))->setChecked(false);
}

// Enables the view button exactly when the viewer holds a callable.
void CPaikeDlg::SetResultViewer(PaikeResultViewer viewer) {
    viewer_ = std::move(viewer);
    findChild<QPushButton*>(ControlName(kViewResult))->setEnabled(static_cast<bool>(viewer_));
}

void CPaikeDlg::SetLogText(const QString& text) {
    log_text = text;
    log_edit->setPlainText(ForDisplay(text));
}

// A grade ticked or unticked gives all its classes the same state; a class changes nothing else.
void CPaikeDlg::OnTreeItemChanged(QTreeWidgetItem* item) {
    // Does nothing while code is setting states, and nothing for class items. A grade change
    // copies its state to every child under the same guard.
    if (fillingTree_ || item->parent() != nullptr) return;
    fillingTree_ = true;
    banji_tree->setCurrentItem(item);
    const Qt::CheckState state = item->checkState(0);
    for (int i = 0; i < item->childCount(); ++i) item->child(i)->setCheckState(0, state);
    fillingTree_ = false;
}

// select_all_state 1 means the next click ticks everything. It starts at 1, so the first click
// ticks all grades and classes, sets the state to 0 and switches the caption to kUnselectAll.
void CPaikeDlg::OnSelectAll() {
    const Qt::CheckState state = select_all_state != 0 ? Qt::Checked : Qt::Unchecked;
    fillingTree_ = true;
    for (int g = 0; g < banji_tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grade = banji_tree->topLevelItem(g);
        grade->setCheckState(0, state);
        for (int i = 0; i < grade->childCount(); ++i) grade->child(i)->setCheckState(0, state);
    }
    fillingTree_ = false;
    select_all_state = select_all_state != 0 ? 0 : 1;
    findChild<QPushButton*>(ControlName(kSelectAll))
        ->setText(select_all_state != 0 ? text::kSelectAll : text::kUnselectAll);
}

// Reads only class items, so a grade's own check state never counts. Each id is read back from
// UserRole as a string.
QList<QString> CPaikeDlg::CheckedClassIds() const {
    QList<QString> ids;
    for (int g = 0; g < banji_tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* grade = banji_tree->topLevelItem(g);
        for (int i = 0; i < grade->childCount(); ++i) {
            const QTreeWidgetItem* item = grade->child(i);
            if (item->checkState(0) == Qt::Checked) ids.append(item->data(0, Qt::UserRole).toString());
        }
    }
    return ids;
}

void CPaikeDlg::OnStart() {
    // If the session refuses to start, the timer stays off and Monitoring() stays false.
    if (!session_->Start(CheckedClassIds())) return;
    monitor_->start();
}

bool CPaikeDlg::Monitoring() const { return monitor_->isActive(); }

void CPaikeDlg::OnStop() { session_->Stop(); }

void CPaikeDlg::OnSaveResult() { session_->SaveThisResult(); }

void CPaikeDlg::OnSaveBest() { session_->SaveBestResult(); }

void CPaikeDlg::OnDeleteCourses() { session_->DeleteCourses(CheckedClassIds()); }

void CPaikeDlg::OnViewResult() {
    if (!session_->MayView() || !viewer_) return;
    viewer_(this, session_->WorkingDocument());
}

// Shows new progress text if the session has any. Once the run has ended or the session is no
// longer busy, it polls once more so the final report replaces the progress, then stops the timer.
void CPaikeDlg::OnTick() {
    bool ended = false;
    if (const std::optional<QString> shown = session_->Poll(&ended)) SetLogText(*shown);
    if (ended || !session_->Busy()) {
        if (const std::optional<QString> report = session_->Poll(&ended)) SetLogText(*report);
        monitor_->stop();
    }
}

void CPaikeDlg::reject() {
    // QDialog's close handling also calls reject, so closing the window passes through MayClose as
    // well.
    if (session_->MayClose()) CZovDialog::reject();
}

// Swallowing these keys stops QDialog from rejecting on Escape or pressing a default button on
// Enter.
void CPaikeDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            CZovDialog::keyPressEvent(event);
    }
}

void CPaikeDlg::resizeEvent(QResizeEvent* event) {
    CZovDialog::resizeEvent(event);
    OnSize();
}

void CPaikeDlg::OnSize() {
    // OnSize can be reached through resizeEvent before BuildControls has created the widgets.
    if (banji_tree == nullptr || hScroll_ == nullptr) return;
    // The client is what the scroll bars leave; a bar shows while its range is set.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize client = size();
    bool needH = client.width() < kMinWidth;
    bool needV = client.height() < kMinHeight;
    if (needV) client.rwidth() -= extent;
    if (needH) client.rheight() -= extent;
    // The bar added for one direction can push the other direction below its minimum. Example with
    // a 17-pixel extent and size 630 × 490: needH takes the height to 473, which is below 480, so
    // needV is set and the width becomes 613.
    if (!needH && client.width() < kMinWidth) {
        needH = true;
        client.rheight() -= extent;
    }
    if (!needV && client.height() < kMinHeight) {
        needV = true;
        client.rwidth() -= extent;
    }
    // A hidden bar contributes no offset, even if its last value was not zero.
    const QPoint scroll(needH ? hScroll_->value() : 0, needV ? vScroll_->value() : 0);
    const PaikeSizing sizing = PaikeSizingFor(client, scroll);
    // In content coordinates: the client rules with the scroll position added back.
    const int right = sizing.right + scroll.x();
    const int bottom = sizing.bottom + scroll.y();

    int buttonTop = 0;
    for (const Button& spec : kButtons) {
        QRect& r = content_[spec.id];
        // A 10-pixel margin. The extra −1 is there because QRect's bottom is top + height − 1.
        r.moveBottom(bottom - 10 - 1);
        buttonTop = r.top();
    }
    QRect& line = content_[kSeparator];
    line.moveBottom(buttonTop - 10 - 1);
    line.setRight(right - 1);
    QRect& tree = content_[kTree];
    tree.setBottom(line.top() - 10 - 1);
    QRect& edit = content_[kLogEdit];
    edit.setBottom(tree.bottom());
    // The right margin is wider while vertical scrolling is possible.
    edit.setRight(right - (sizing.vRange > 0 ? 10 : 5) - 1);

    for (const auto& [id, rect] : content_) {
        // Only direct children named by an id are moved, and each one is offset by the scroll
        // position.
        if (QWidget* widget = findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly))
            widget->setGeometry(rect.translated(-scroll));
    }

    // setRange can clamp a bar's value and emit valueChanged, which would re-enter OnSize while it
    // is still laying out.
    const QSignalBlocker blockH(hScroll_);
    const QSignalBlocker blockV(vScroll_);
    hScroll_->setRange(0, sizing.hRange);
    hScroll_->setPageStep(client.width());
    hScroll_->setGeometry(0, client.height(), client.width(), extent);
    hScroll_->setVisible(needH);
    vScroll_->setRange(0, sizing.vRange);
    vScroll_->setPageStep(client.height());
    vScroll_->setGeometry(client.width(), 0, extent, client.height());
    vScroll_->setVisible(needV);
    // Keeps the bars above the controls that scroll underneath them.
    hScroll_->raise();
    vScroll_->raise();
    update();
}

}  // namespace quorvan
