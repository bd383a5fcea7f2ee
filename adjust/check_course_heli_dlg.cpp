/*
 * Builds the modeless findings dialog: a five-column list above a divider and the default check
 * button, placed by hand on each resize. The button reruns CheckTimetableSoundness into results_
 * and refills the list so that row i is results_ entry i. The selection and double-click handlers
 * rely on that match to turn a row into its finding and emit it.
 */
#include "adjust/check_course_heli_dlg.h"

#include "document/course_doc.h"

namespace quorvan {

check_course_heli_dlg::check_course_heli_dlg(const CCourseDoc& doc, QWidget* parent)
    : CZovDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("不合理的课"));
    setSizeGripEnabled(true);
    setModal(false);
    list_ = new CZovListCtrl(this);
    list_->setObjectName(QStringLiteral("1010"));
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"班级", 80}, {"科目", 60}, {"教师", 60}, {"课节", 200}, {"原因", 200}};
    for (int i = 0; i < 5; ++i)
        list_->InsertColumn(i, QString::fromUtf8(columns[i].heading), columns[i].width);
    // "原因" takes the width the other columns leave, so a reason is cut only where the list is too narrow.
    list_->HeaderCtrl()->setStretchLastSection(true);
    line_ = new QFrame(this);
    line_->setObjectName(QStringLiteral("1005"));
    line_->setFrameShape(QFrame::HLine);
    check_ = new CZovButton(QStringLiteral("检 测"), this);
    check_->setObjectName(QStringLiteral("1"));
    check_->setDefault(true);
    check_->resize(90, 28);
    connect(check_, &QPushButton::clicked, this, &check_course_heli_dlg::OnCheck);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int row = list_->indexOfTopLevelItem(item);
        // indexOfTopLevelItem gives -1 for an item not in the list, and the upper bound keeps a
        // row from reading past results_.
        if (row >= 0 && row < results_.Count()) Q_EMIT HeliGoto(results_.GetAt(row));
    });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item, as when the list is cleared, maps to -1, so nothing is emitted.
        const int row = item ? list_->indexOfTopLevelItem(item) : -1;
        if (row >= 0 && row < results_.Count()) Q_EMIT HeliSelect(results_.GetAt(row));
    });
    resize(640, 400);
}

void check_course_heli_dlg::OnCheck() {
    CheckTimetableSoundness(&doc_, results_);
    FillResultList();
}

void check_course_heli_dlg::FillResultList() {
    // The blocker keeps the clear and refill from firing currentItemChanged, so HeliSelect is not
    // emitted while rows are rebuilt.
    const QSignalBlocker block(list_);
    list_->DeleteAllItems();
    const DocTables& t = doc_.current.tables;
    for (int i = 0; i < results_.Count(); ++i) {
        const jgbuheli_course f = results_.GetAt(i);
        // An unknown class or teacher id gives an empty cell, while the subject is read with
        // GetById without that check.
        const int banji = t.BanjiInfo.FindById(f.banji);
        const int teacher = t.TeacherInfo.FindById(f.teacher);
        list_->InsertItem(i, banji < 0 ? QString() : t.BanjiInfo.GetAt(banji).quancheng);
        list_->SetItemText(i, 1, t.SubjectInfo.GetById(f.subject).quancheng);
        list_->SetItemText(i, 2, teacher < 0 ? QString() : t.TeacherInfo.GetAt(teacher).quancheng);
        list_->SetItemText(i, 3, BuheliTimesliceText(&doc_, f));
        list_->SetItemText(i, 4, BuheliReasonText(f));
    }
}

void check_course_heli_dlg::resizeEvent(QResizeEvent* event) {
    CZovDialog::resizeEvent(event);
    // The button keeps its x (10 while still at 0) and sits 10 px above the bottom. Example:
    // height 400, button 28 high gives y 362.
    check_->move(check_->x() == 0 ? 10 : check_->x(), height() - 10 - check_->height());
    // A 2 px divider 10 px above the button, reaching the right edge. With the button at 362 it
    // lands at y 350, bottom 351.
    line_->setGeometry(line_->x(), check_->y() - 10 - 2, width() - line_->x(), 2);
    // The list fills down to 5 px above the divider's bottom (346 px in the example), clamped at 0
    // for a very short window.
    list_->setGeometry(0, 0, width(), std::max(0, line_->geometry().bottom() - 5));
}

// Closing or Esc only hides the dialog, so results_ and the list survive for the next showing.
void check_course_heli_dlg::reject() { hide(); }

}  // namespace quorvan
