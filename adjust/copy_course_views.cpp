/*
 * Implements the two course-copy forms on one base. CopyCourseForm owns the class list with its
 * grade filter, the repeat count, the copy button and the timetable preview, and each subclass
 * supplies its source and target pickers through FillPickers, ReadPickers and PlacePickers.
 * InitialUpdate must run first: it fills every control, subscribes to document hints and only then
 * lets Layout place anything. On copy, the repeat count, the picker choices and the sorted
 * selected class ids go into a CourseCopyRequest, and any refusal text that comes back is shown.
 */
#include "adjust/copy_course_views.h"

#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <initializer_list>

#include "adjust/presenters/adjust_session.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "document/view_hints.h"
#include "grids/display_course_dlg.h"
#include "shell/message_box_prompt.h"

namespace quorvan {

namespace {

// Data of the "全部" grade entry. It is negative so it stays apart from the table indexes the other
// entries carry, and FillBanjiList reads it, like no choice, as every grade.
constexpr int kAllGrades = -100;

QComboBox* NewCombo(QWidget* parent, int id) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::number(id));
    return box;
}

// Gives -1 when no entry is chosen; callers read a negative value as no choice.
int ChosenData(const QComboBox* box) { return box->currentIndex() < 0 ? -1 : box->currentData().toInt(); }

// One entry of a picker group's row: a label (id and text) or a picker, `width` pixels wide.
struct CopyPickerItem {
    // Object id of the label; used only when box is null.
    int labelId;
    const char* label;
    // Null makes this entry a label; otherwise the existing picker is moved into the group.
    QComboBox* box;
    // Also advances the next entry's x by width plus a 4 px gap.
    int width;
};

// The group box `id` titled `title` on the form, holding its labels and pickers in one row, left to right.
QWidget* CopyPickerGroup(QWidget* form, int id, const QString& title,
                         std::initializer_list<CopyPickerItem> row) {
    auto* group = new CZovGroupBox(title, form);
    group->setObjectName(QString::number(id));
    // Example, the day form's source row: label at x 10 (32 wide), picker at 46 (110 wide), x ends
    // at 160, group resized to 166 × 58.
    int x = 10;
    for (const CopyPickerItem& item : row) {
        QWidget* widget = item.box;
        if (widget == nullptr) {
            widget = new CZovStatic(QString::fromUtf8(item.label), group);
            widget->setObjectName(QString::number(item.labelId));
        } else {
            // Reparenting makes the picker a child of the group box, so its geometry below is in
            // group coordinates.
            widget->setParent(group);
        }
        widget->setGeometry(x, 24, item.width, 24);
        x += item.width + 4;
    }
    group->resize(x + 6, 58);
    return group;
}

// The two picker groups side by side from `at`; answers the bottom below them.
int PlaceCopyPickerGroups(QWidget* const (&groups)[2], QPoint at) {
    groups[0]->move(at);
    // The second group starts 12 px right of the first one's right edge, on the same top line.
    groups[1]->move(groups[0]->geometry().right() + 12, at.y());
    // Example: at.y 10 and both groups 58 high give a bottom of 70.
    return at.y() + std::max(groups[0]->height(), groups[1]->height()) + 2;
}

}  // namespace

// Only creates and wires the shared controls; filling waits for InitialUpdate, and subclasses add
// their pickers after this runs.
CopyCourseForm::CopyCourseForm(CCourseDoc& doc, const QString& title, QWidget* parent)
    : CZovFormView(parent), doc_(doc) {
    setWindowTitle(title);
    selectAll_ = new CZovButton(QStringLiteral("选中所有班级"), this);
    selectAll_->setObjectName(QStringLiteral("1015"));
    gradeCombo_ = NewCombo(this, 1054);
    banjiList_ = new QListWidget(this);
    banjiList_->setObjectName(QStringLiteral("1049"));
    banjiList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    repeat_ = new QSpinBox(this);
    repeat_->setObjectName(QStringLiteral("1078"));
    // Negative counts are accepted here; the value goes into the request as read.
    repeat_->setRange(-9999, 9999);
    copy_ = new CZovButton(QStringLiteral("确定复制"), this);
    copy_->setObjectName(QStringLiteral("1016"));
    preview_ = new CDisplayCourseCtrl(this);
    preview_->setWindowTitle(QStringLiteral("课程"));
    connect(selectAll_, &QPushButton::clicked, this, &CopyCourseForm::OnSelectAllClasses);
    connect(copy_, &QPushButton::clicked, this, &CopyCourseForm::OnCopy);
    connect(gradeCombo_, &QComboBox::currentIndexChanged, this, [this] { FillBanjiList(); });
    // Any change of selection shows the timetable of the smallest selected class id.
    connect(banjiList_, &QListWidget::itemSelectionChanged, this, &CopyCourseForm::RefreshPreview);
}

CopyCourseForm::~CopyCourseForm() {
    // observer_ is still 0 if InitialUpdate never ran, and then nothing is removed.
    if (observer_) doc_.RemoveObserver(observer_);
}

// bound_ is set only after every control is filled, so the Layout calls made while filling return
// at once. Layout then runs a single time at the end.
void CopyCourseForm::InitialUpdate() {
    preview_->Build(doc_.current.SchoolInfo);
    preview_->EnableGrid(1);
    FillGradeCombo();
    FillBanjiList();
    FillPickers();
    // The observer captures this and is removed in the destructor.
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnUpdate(hint); });
    bound_ = true;
    Layout();
}

void CopyCourseForm::FillGradeCombo() {
    // Blocked so the refill does not run FillBanjiList on every insert; callers refill the class
    // list themselves.
    const QSignalBlocker block(gradeCombo_);
    gradeCombo_->clear();
    const GradeInfoTable& grades = doc_.current.tables.GradeInfo;
    for (int i = 0; i < grades.Count(); ++i) {
        const jgGradeInfo grade = GetGradeDisplayAt(grades, i);
        // Inserting at 0 lists the grades in reverse of GetGradeDisplayAt order, and "全部" ends on
        // top. The data is the grade's table index, used by FillBanjiList with GetAt.
        gradeCombo_->insertItem(0, grade.quancheng, grades.FindById(grade.id));
    }
    gradeCombo_->insertItem(0, QStringLiteral("全部"), kAllGrades);
    // No grade is chosen afterwards, which FillBanjiList shows as all classes.
    gradeCombo_->setCurrentIndex(-1);
}

void CopyCourseForm::FillBanjiList() {
    {
        const QSignalBlocker block(banjiList_);
        banjiList_->clear();
        const int chosen = ChosenData(gradeCombo_);
        const bool all = chosen < 0 || chosen == kAllGrades;
        const QString grade = all ? QString() : doc_.current.tables.GradeInfo.GetAt(chosen).id;
        const BanjiInfoSet& classes = doc_.current.tables.BanjiInfo;
        // Starting at 80 keeps the list at least 110 px wide. Example: a widest name of 120 px
        // gives a 150 px list, a width Layout also gives the grade combo.
        int widest = 80;
        for (int i = 0; i < classes.Count(); ++i) {
            const jgBanjiInfo banji = classes.GetAt(i);
            if (!all && banji.grade != grade) continue;
            auto* item = new QListWidgetItem(banji.quancheng, banjiList_);
            item->setData(Qt::UserRole, banji.id);
            widest = std::max(widest, fontMetrics().horizontalAdvance(banji.quancheng));
        }
        banjiList_->resize(widest + 30, banjiList_->height());
    }
    Layout();
}

// Ids are sorted, so first() in RefreshPreview is the smallest id, not the first listed or
// clicked.
QList<QString> CopyCourseForm::SelectedClasses() const {
    QList<QString> ids;
    for (int i = 0; i < banjiList_->count(); ++i) {
        if (banjiList_->item(i)->isSelected()) ids << banjiList_->item(i)->data(Qt::UserRole).toString();
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void CopyCourseForm::RefreshPreview() {
    const QList<QString> ids = SelectedClasses();
    // With nothing selected, the preview keeps showing the last class.
    if (!ids.isEmpty()) CDisplayCourseDlg::UpdateBanjiGrid(preview_, nullptr, nullptr, ids.first(), &doc_, 1);
}

void CopyCourseForm::OnSelectAllClasses() {
    // selectAll and clearSelection fire itemSelectionChanged, so the preview follows.
    if (selectAllNext_)
        banjiList_->selectAll();
    else
        banjiList_->clearSelection();
    selectAllNext_ = !selectAllNext_;
    selectAll_->setText(selectAllNext_ ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级"));
}

void CopyCourseForm::OnCopy() {
    CourseCopyRequest request;
    // Commits text typed but not yet confirmed, so value() matches what the box shows.
    repeat_->interpretText();
    request.repeat = repeat_->value();
    ReadPickers(request);
    request.classes = SelectedClasses();
    const CourseCopyResult result = CopyCoursesByRequest(doc_, request);
    // Without refusal text, nothing is shown.
    if (result.refusal.isEmpty()) return;
    // Built every time but used only when no prompt was set.
    MessageBoxPrompt fallback(this);
    (prompt_ ? *prompt_ : static_cast<Prompt&>(fallback))
        .Message(result.refusal, QString(), PromptIcon::kNone);
}

void CopyCourseForm::OnUpdate(int hint) {
    // Class hints refill the list. Grade hints refill the combo first, since the list reads its
    // choice; that refill resets the choice to none and so lists all classes.
    if (TimetableChangedHint(hint)) RefreshPreview();
    if (hint >= kHintClassAdded && hint <= kHintClassModified) FillBanjiList();
    if (hint >= kHintGradeAdded && hint <= kHintGradeModified) {
        FillGradeCombo();
        FillBanjiList();
    }
}

// Items carry each day's tian as data. A stable sort by xuhao keeps table order among equal
// numbers, and no day is chosen afterwards.
void CopyCourseForm::FillWeekdays(const CCourseDoc& doc, QComboBox* box) {
    QList<jgXingqiInfo> days;
    const XingqiInfoTable& table = doc.current.SchoolInfo.xingqi_info;
    for (int i = 0; i < table.Count(); ++i) days << table.GetAtOrDefault(i);
    std::stable_sort(days.begin(), days.end(),
                     [](const jgXingqiInfo& a, const jgXingqiInfo& b) { return a.xuhao < b.xuhao; });
    box->clear();
    for (int i = 0; i < days.size(); ++i) box->insertItem(i, days[i].quancheng, days[i].tian);
    box->setCurrentIndex(-1);
}

void CopyCourseForm::resizeEvent(QResizeEvent* event) {
    CZovFormView::resizeEvent(event);
    Layout();
}

void CopyCourseForm::Layout() {
    // bound_ holds layout off until InitialUpdate. layingOut_ stops Layout from re-entering itself
    // if placing controls raises a resize or area move.
    if (!bound_ || layingOut_) return;
    layingOut_ = true;
    // Example: a preview height of 520 at 30 px rows needs 680 px; below 440 the 600 px floor
    // applies.
    SetMinimumLayoutArea(QSize(1024, std::max(600, preview_->CalcHeight(doc_.current.SchoolInfo, 30) + 160)));
    // The negated scroll offset: scrolled down 100 px, every control moves up 100 px.
    const QPoint o = -ScrollPosition();
    // Right and bottom edges of the layout area in widget coordinates, scroll included.
    const int areaWidth = o.x() + LayoutArea().width();
    const int areaHeight = o.y() + LayoutArea().height();
    selectAll_->setGeometry(o.x() + 10, o.y() + 10, 110, 28);
    gradeCombo_->setGeometry(o.x() + 10, o.y() + 45, banjiList_->width(), 24);
    // The list runs to 10 px above the area's bottom edge.
    banjiList_->setGeometry(o.x() + 10, o.y() + 75, banjiList_->width(), areaHeight - o.y() - 85);
    // left already includes the scroll shift through the list's geometry, so the controls to its
    // right move with it.
    const int left = banjiList_->geometry().right() + 2;
    const int bottom = PlacePickers(QPoint(left + 10, o.y() + 10));
    // The label is made on the first layout and found by object name afterwards.
    auto* label = findChild<QLabel*>(QStringLiteral("1140"));
    if (!label) {
        label = new CZovStatic(QStringLiteral("重复次数"), this);
        label->setObjectName(QStringLiteral("1140"));
        label->show();
    }
    label->setGeometry(left + 10, bottom + 8, 60, 24);
    repeat_->setGeometry(left + 75, bottom + 8, 70, 24);
    copy_->setGeometry(left + 160, bottom + 5, 100, 30);
    const int top = bottom + 45;
    // The preview fills the rest, with a 10 px margin on the right and bottom.
    preview_->setGeometry(left, top, areaWidth - left - 10, areaHeight - top - 10);
    layingOut_ = false;
}

// ---- By day ----

copy_course_day_view::copy_course_day_view(CCourseDoc& doc, QWidget* parent)
    : CopyCourseForm(doc, QStringLiteral("按天复制课程"), parent) {
    setObjectName(QStringLiteral("copy_course_day_view"));
    source_ = NewCombo(this, 1059);
    target_ = NewCombo(this, 1062);
    groups_[0] = CopyPickerGroup(this, 1000, QStringLiteral("请设置原星期"),
                                 {{1004, "星期", nullptr, 32}, {0, nullptr, source_, 110}});
    groups_[1] = CopyPickerGroup(this, 1003, QStringLiteral("设置目标星期"),
                                 {{1005, "星期", nullptr, 32}, {0, nullptr, target_, 110}});
}

void copy_course_day_view::FillPickers() {
    FillWeekdays(doc_, source_);
    FillWeekdays(doc_, target_);
    // The source defaults to the first weekday; the target stays unchosen (-1) until the user
    // picks one.
    source_->setCurrentIndex(source_->count() > 0 ? 0 : -1);
}

void copy_course_day_view::ReadPickers(CourseCopyRequest& request) const {
    request.byDay = true;
    // An unchosen picker puts -1 into the request.
    request.sourceDay = ChosenData(source_);
    request.targetDay = ChosenData(target_);
}

int copy_course_day_view::PlacePickers(QPoint at) { return PlaceCopyPickerGroups(groups_, at); }

// ---- By period ----

copy_course_kejie_view::copy_course_kejie_view(CCourseDoc& doc, QWidget* parent)
    : CopyCourseForm(doc, QStringLiteral("按课节复制课程"), parent) {
    setObjectName(QStringLiteral("copy_course_kejie_view"));
    // Index i pairs the source and target pickers: weekday, part of day, period.
    const int sourceIds[] = {1059, 1060, 1061}, targetIds[] = {1062, 1063, 1064};
    for (int i = 0; i < 3; ++i) {
        source_[i] = NewCombo(this, sourceIds[i]);
        target_[i] = NewCombo(this, targetIds[i]);
    }
    // Source and target: group box, labels 星期 / 午别 / 第 / 节 around weekday, part and period.
    const struct {
        int group;
        const char* title;
        int labels[4];
        // Points at source_ or target_, so both sides build the same row with their own pickers.
        QComboBox* const* boxes;
    } sides[] = {{1000, "请设置原课节", {1004, 1013, 1055, 1001}, source_},
                 {1003, "请设置目标课节", {1005, 1014, 1056, 1002}, target_}};
    for (int i = 0; i < 2; ++i) {
        const auto& side = sides[i];
        // Row widths: x ends at 354 after the last label, so each group is 360 × 58.
        groups_[i] = CopyPickerGroup(this, side.group, QString::fromUtf8(side.title),
                                     {{side.labels[0], "星期", nullptr, 32},
                                      {0, nullptr, side.boxes[0], 100},
                                      {side.labels[1], "午别", nullptr, 32},
                                      {0, nullptr, side.boxes[1], 70},
                                      {side.labels[2], "第", nullptr, 16},
                                      {0, nullptr, side.boxes[2], 50},
                                      {side.labels[3], "节", nullptr, 16}});
    }
    // Changing the part refills that side's periods. FillPickers fills the part boxes with signals
    // blocked, so the period lists stay empty until a part is picked.
    connect(source_[1], &QComboBox::currentIndexChanged, this,
            [this] { FillPeriods(source_[1], source_[2]); });
    connect(target_[1], &QComboBox::currentIndexChanged, this,
            [this] { FillPeriods(target_[1], target_[2]); });
}

void copy_course_kejie_view::FillPickers() {
    FillWeekdays(doc_, source_[0]);
    FillWeekdays(doc_, target_[0]);
    source_[0]->setCurrentIndex(source_[0]->count() > 0 ? 0 : -1);
    // A part's index here is both the value given to GetPeriodCount and the item's data.
    const char* parts[] = {"早读", "上午", "下午", "晚上"};
    for (QComboBox* box : {source_[1], target_[1]}) {
        const QSignalBlocker block(box);
        box->clear();
        // Parts without periods are left out, so a combo index can differ from its data. Example:
        // no periods in part 0 gives three entries with data 1, 2 and 3.
        for (int part = 0; part < 4; ++part) {
            if (doc_.current.SchoolInfo.GetPeriodCount(part) > 0)
                box->insertItem(box->count(), QString::fromUtf8(parts[part]), part);
        }
        box->setCurrentIndex(-1);
    }
}

// The period box is cleared on every part change, including a change to no part.
void copy_course_kejie_view::FillPeriods(QComboBox* part, QComboBox* period) {
    period->clear();
    const int chosen = ChosenData(part);
    if (chosen < 0) return;
    // Periods are numbered from 1 and carry that number as data. Example: 4 periods give "1" to
    // "4" with data 1 to 4.
    for (int p = 1; p <= doc_.current.SchoolInfo.GetPeriodCount(chosen); ++p)
        period->insertItem(p - 1, QString::number(p), p);
    period->setCurrentIndex(-1);
}

void copy_course_kejie_view::ReadPickers(CourseCopyRequest& request) const {
    request.byDay = false;
    const auto cell = [](QComboBox* const(&boxes)[3]) {
        const int day = ChosenData(boxes[0]), part = ChosenData(boxes[1]), period = ChosenData(boxes[2]);
        // Any unchosen picker gives a default Timeslice. Note the argument order: day, period,
        // part.
        return day < 0 || part < 0 || period < 0 ? Timeslice() : Timeslice(day, period, part);
    };
    request.sourceCell = cell(source_);
    request.targetCell = cell(target_);
}

int copy_course_kejie_view::PlacePickers(QPoint at) { return PlaceCopyPickerGroups(groups_, at); }

}  // namespace quorvan
