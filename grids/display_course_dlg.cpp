/*
 * Builds the timetable viewer. Grade and research-group combos filter a class list and a teacher
 * list, and the selection in either list fills the one CDisplayCourseCtrl through the static
 * fillers, together with a floating list of unplaced lessons. Each filler blocks its widget's
 * signals while it rebuilds. The list fillers then call their selection handler by hand, so each
 * refill leads to one grid update. An empty selection disables and blanks the grid. Geometry is
 * given in dialog units converted by Dlu, and OnSize stretches the lists and the grid to the
 * window.
 */
#include "grids/display_course_dlg.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "document/course_doc.h"

namespace quorvan {

namespace {

// This is the item data of the "全部" entries and the value SelectedData gives when nothing is
// current; both mean no filter.
constexpr int kAllItems = -100;

// Dialog units of the dialog's layout to pixels.
QRect Dlu(int x, int y, int w, int h) {
    // The integer scaling truncates: the dialog's 368×212 units become 644×397 pixels (212*15/8 =
    // 397.5).
    auto px = [](int v) { return v * 7 / 4; };
    auto py = [](int v) { return v * 15 / 8; };
    return QRect(px(x), py(y), px(w), py(h));
}

int SelectedData(const QComboBox* combo) {
    // An index of -1, the state each combo is left in after filling, counts as no filter.
    return combo->currentIndex() < 0 ? kAllItems : combo->currentData().toInt();
}

}  // namespace

CDisplayCourseDlg::CDisplayCourseDlg(const CCourseDoc& doc, QWidget* parent) : CZovDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("查看课程表"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    resize(Dlu(0, 0, 368, 212).size());

    gradeCombo_ = new QComboBox(this);
    gradeCombo_->setObjectName(QStringLiteral("1054"));
    gradeCombo_->setGeometry(Dlu(12, 7, 53, 12));
    banjiList_ = new QListWidget(this);
    banjiList_->setObjectName(QStringLiteral("1049"));
    banjiList_->setGeometry(Dlu(12, 20, 53, 177));
    jiaoyanCombo_ = new QComboBox(this);
    jiaoyanCombo_->setObjectName(QStringLiteral("1056"));
    jiaoyanCombo_->setGeometry(Dlu(76, 7, 44, 12));
    teacherList_ = new QListWidget(this);
    teacherList_->setObjectName(QStringLiteral("1057"));
    teacherList_->setGeometry(Dlu(76, 20, 44, 174));
    grid_ = new CDisplayCourseCtrl(this);
    grid_->setObjectName(QStringLiteral("1121"));
    grid_->setGeometry(Dlu(129, 7, 232, 152));

    // Filter changes refill the lists; the lists' own selection signals drive the grid.
    connect(gradeCombo_, &QComboBox::currentIndexChanged, this, [this] { FillBanjiList(); });
    connect(jiaoyanCombo_, &QComboBox::currentIndexChanged, this, [this] { FillTeacherList(); });
    connect(banjiList_, &QListWidget::itemSelectionChanged, this, &CDisplayCourseDlg::OnSelchangeBanjiList);
    connect(teacherList_, &QListWidget::itemSelectionChanged, this,
            &CDisplayCourseDlg::OnSelchangeTeacherList);

    // The unplaced list gets an empty rectangle here; showEvent places it under the dialog the
    // first time the dialog is shown.
    unplaced_ = new CDisplayNoCourseCtrl(this);
    unplaced_->Create(QStringLiteral("未排课课程"), this, QRect());

    // The combos are filled before the lists, because the list fillers read the combos' current
    // data.
    FillJiaoyanCombo();
    FillGradeCombo();
    FillTeacherList();
    FillBanjiList();
    // The grid's cells are built from the document's current school info.
    grid_->Build(doc_.current.SchoolInfo);
    setWindowState(Qt::WindowMaximized);
}

CDisplayCourseDlg::~CDisplayCourseDlg() = default;

void CDisplayCourseDlg::UpdateBanjiGrid(CDisplayCourseCtrl* grid, CDisplayNoCourseCtrl* list,
                                        CDisplayNoCourseCtrl_all* all, const QString& banji,
                                        const CCourseDoc* doc, int refresh) {
    FillBanjiTimetable(grid, list, all, banji, doc, refresh);
}

void CDisplayCourseDlg::GengxinYipaiCtrlT(CDisplayCourseCtrl* grid, CDisplayNoCourseCtrl* list,
                                          const QString& teacher, const CCourseDoc* doc) {
    FillTeacherTimetable(grid, list, teacher, doc);
}

void CDisplayCourseDlg::FillGradeCombo() {
    // Signals are blocked so that clearing and inserting do not refill the class list once per
    // change.
    const QSignalBlocker block(gradeCombo_);
    gradeCombo_->clear();
    const GradeInfoTable& grades = doc_.current.tables.GradeInfo;
    for (int i = 0; i < grades.Count(); ++i) {
        const jgGradeInfo grade = grades.GetByPinyinAt(i);
        // Each grade is inserted at the top, so the combo ends up in reverse of the order
        // GetByPinyinAt gives, with "全部" inserted last at index 0. The data is the grade's table
        // index from FindById, which FillBanjiList passes to GetAt.
        gradeCombo_->insertItem(0, grade.quancheng, grades.FindById(grade.id));
    }
    gradeCombo_->insertItem(0, QStringLiteral("全部"), kAllItems);
    // With no item current, the class list starts unfiltered while the combo shows blank.
    gradeCombo_->setCurrentIndex(-1);
}

void CDisplayCourseDlg::FillJiaoyanCombo() {
    const QSignalBlocker block(jiaoyanCombo_);
    jiaoyanCombo_->clear();
    const JiaoyanInfoTable& groups = doc_.current.tables.JiaoyanzuInfo;
    for (int i = 0; i < groups.Count(); ++i) {
        const jgJiaoyanInfo group = groups.GetByPinyinAt(i);
        jiaoyanCombo_->insertItem(0, group.quancheng, groups.FindById(group.id));
    }
    jiaoyanCombo_->insertItem(0, QStringLiteral("全部"), kAllItems);
    jiaoyanCombo_->setCurrentIndex(-1);
}

void CDisplayCourseDlg::FillBanjiList() {
    {
        const QSignalBlocker block(banjiList_);
        banjiList_->clear();
        const int data = SelectedData(gradeCombo_);
        const bool all = data == kAllItems;
        const jgGradeInfo grade = all ? jgGradeInfo() : doc_.current.tables.GradeInfo.GetAt(data);
        const BanjiInfoSet& classes = doc_.current.tables.BanjiInfo;
        for (int i = 0; i < classes.Count(); ++i) {
            const jgBanjiInfo banji = classes.GetAt(i);
            if (!all && banji.grade != grade.id) continue;
            auto* item = new QListWidgetItem(banji.quancheng, banjiList_);
            // The class's index in BanjiInfo is stored, not its id; OnSelchangeBanjiList looks it
            // up with GetAt.
            item->setData(Qt::UserRole, i);
        }
    }
    // clear() under the blocker sent no selection change, so the grid is brought in line by hand.
    // A freshly filled list has nothing selected, so this disables and blanks the grid.
    OnSelchangeBanjiList();
}

void CDisplayCourseDlg::FillTeacherList() {
    {
        const QSignalBlocker block(teacherList_);
        teacherList_->clear();
        // Unlike the grade filter, this also treats the current text "全部" as no filter, so
        // kAllItems is never passed to GetAt from here.
        const bool all =
            jiaoyanCombo_->currentIndex() < 0 || jiaoyanCombo_->currentText() == QStringLiteral("全部");
        const jgJiaoyanInfo group =
            all ? jgJiaoyanInfo() : doc_.current.tables.JiaoyanzuInfo.GetAt(SelectedData(jiaoyanCombo_));
        const TeacherInfoTable& teachers = doc_.current.tables.TeacherInfo;
        for (int i = 0; i < teachers.Count(); ++i) {
            // Teachers are listed in pinyin order, and each carries its table index from FindById.
            const jgTeacherInfo teacher = teachers.GetAtInPinyinOrder(i);
            if (!all && teacher.jiaoyanzu != group.id) continue;
            auto* item = new QListWidgetItem(teacher.quancheng, teacherList_);
            item->setData(Qt::UserRole, teachers.FindById(teacher.id));
        }
    }
    OnSelchangeTeacherList();
}

void CDisplayCourseDlg::OnSelchangeBanjiList() {
    const QList<QListWidgetItem*> selected = banjiList_->selectedItems();
    if (selected.isEmpty()) {
        grid_->EnableGrid(0);
        return;
    }
    grid_->EnableGrid(1);
    const jgBanjiInfo banji =
        doc_.current.tables.BanjiInfo.GetAt(selected.first()->data(Qt::UserRole).toInt());
    // A refresh value of 1 empties the unplaced list before it is refilled; no whole-school list
    // is given.
    UpdateBanjiGrid(grid_, unplaced_, nullptr, banji.id, &doc_, 1);
}

void CDisplayCourseDlg::OnSelchangeTeacherList() {
    const QList<QListWidgetItem*> selected = teacherList_->selectedItems();
    if (selected.isEmpty()) {
        grid_->EnableGrid(0);
        return;
    }
    const jgTeacherInfo teacher =
        doc_.current.tables.TeacherInfo.GetAt(selected.first()->data(Qt::UserRole).toInt());
    // Flag 2 marks a teacher timetable, against 1 for a class, in the value the grid keeps.
    grid_->EnableGrid(2);
    GengxinYipaiCtrlT(grid_, unplaced_, teacher.id, &doc_);
}

void CDisplayCourseDlg::showEvent(QShowEvent* event) {
    CZovDialog::showEvent(event);
    // The list is placed only on the first show, so a later hide and show leaves it where it is.
    if (listPlaced_) return;
    listPlaced_ = true;
    // The list floats below the dialog, as wide as it and 150 pixels high.
    const QRect frame = frameGeometry();
    unplaced_->setGeometry(QRect(frame.left(), frame.bottom() + 10, frame.width(), 150));
    unplaced_->show();
}

void CDisplayCourseDlg::resizeEvent(QResizeEvent* event) {
    CZovDialog::resizeEvent(event);
    OnSize();
}

void CDisplayCourseDlg::OnSize() {
    // This guards against a resize that arrives before the widgets exist.
    if (!teacherList_) return;
    QRect client = rect();
    // The window is treated as at least 480×350, so below that the lists and the grid keep the
    // sizes they have at that minimum.
    if (client.width() < 480) client.setWidth(480);
    if (client.height() < 350) client.setHeight(350);
    // b lies 10 pixels above the client's lower edge. A 600-pixel-high client has bottom() 599, so
    // b is 590 and the lists end at 589.
    const int b = client.bottom() + 1 - 10;
    for (QWidget* list : {static_cast<QWidget*>(banjiList_), static_cast<QWidget*>(teacherList_)}) {
        QRect r = list->geometry();
        r.setBottom(b - 1);
        list->setGeometry(r);
    }
    QRect g = grid_->geometry();
    // The grid keeps its left and top and ends 10 pixels short of the right edge. A 1000-wide
    // client gives right() 999 and a grid right of 989.
    g.setRight(client.right() + 1 - 10 - 1);
    g.setBottom(b - 1);
    grid_->setGeometry(g);
    update();
}

}  // namespace quorvan
