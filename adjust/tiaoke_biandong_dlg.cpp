/*
 * Shows three labelled lists of the classes, teachers and rooms that changed, with a print button
 * and a rule under them that stay hidden until a print hook is set. RefreshChanges compares the
 * document with its baseline, keeps the result in changes_, refills the lists and passes the ids
 * on to the print window while one is open. OnPrintChanges brings that window to the front, or
 * opens it through the hook, and then hands it the ids. The window is held in a QPointer, so it
 * reads as null once the user closes it, and the next click opens a new one.
 */
#include "adjust/tiaoke_biandong_dlg.h"

#include <QMdiArea>

#include "controls/zov_button.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "shell/child_frame.h"
#include "shell/windows_dialog.h"

namespace quorvan {

CTiaokeBiandongDlg::CTiaokeBiandongDlg(const CCourseDoc& doc, QWidget* parent)
    : CZovDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("查看变动情况"));
    setModal(false);
    setSizeGripEnabled(true);
    const struct {
        int labelId, listId;
        const char* heading;
    } columns[] = {{1000, 1010, "班级"}, {1003, 1011, "教师"}, {1004, 1012, "教室"}};
    // Column i holds classes, teachers and rooms in that order, matching names[i] in
    // RefreshChanges and the BanjiList, TeacherList and RoomList accessors.
    for (int i = 0; i < 3; ++i) {
        auto* label = new CZovStatic(QString::fromUtf8(columns[i].heading), this);
        label->setObjectName(QString::number(columns[i].labelId));
        labels_[i] = label;
        lists_[i] = new QListWidget(this);
        lists_[i]->setObjectName(QString::number(columns[i].listId));
    }
    line_ = new CZovLineCtrl(this);
    line_->setObjectName(QStringLiteral("1055"));
    line_->hide();
    print_ = new CZovButton(QStringLiteral("打印变动课程"), this);
    print_->setObjectName(QStringLiteral("1018"));
    print_->hide();
    connect(print_, &QPushButton::clicked, this, &CTiaokeBiandongDlg::OnPrintChanges);
    resize(480, 420);
}

void CTiaokeBiandongDlg::SetPrintHook(ChangesPrintHook hook) {
    printHook_ = std::move(hook);
    print_->setVisible(printHook_.IsSet());
    line_->setVisible(printHook_.IsSet());
    // The lists' bottom edge depends on whether the button shows, so the layout is redone; a null
    // event makes resizeEvent skip the base call.
    resizeEvent(nullptr);
}

void CTiaokeBiandongDlg::RefreshChanges() {
    changes_ = CompareWithBaseline(doc_);
    const QStringList names[3] = {changes_.BanjiNames(), changes_.TeacherNames(), changes_.RoomNames()};
    for (int i = 0; i < 3; ++i) {
        lists_[i]->clear();
        for (int k = 0; k < names[i].size(); ++k) lists_[i]->insertItem(k, names[i][k]);
    }
    // An open print window is kept in step with the new set of changes.
    if (printWindow_) HandOverToPrintWindow();
}

CChildFrame* CTiaokeBiandongDlg::PrintWindow() const { return printWindow_.data(); }

void CTiaokeBiandongDlg::OnPrintChanges() {
    if (!printHook_.IsSet()) return;
    if (printWindow_) {
        if (QMdiArea* area = printWindow_->mdiArea()) ActivateChildWindow(*area, printWindow_);
    } else {
        printWindow_ = printHook_.open();
        // When the hook cannot make a window, nothing is handed over and the next click tries
        // again.
        if (!printWindow_) return;
    }
    HandOverToPrintWindow();
}

void CTiaokeBiandongDlg::HandOverToPrintWindow() {
    printHook_.restrict(printWindow_, changes_.BanjiIds(), changes_.TeacherIds(), changes_.RoomIds());
}

void CTiaokeBiandongDlg::resizeEvent(QResizeEvent* event) {
    if (event != nullptr) CZovDialog::resizeEvent(event);
    // With the starting width of 480, each column is (480 − 40) / 3 = 146 px, with lefts at 10,
    // 166 and 322.
    const int columnWidth = (width() - 40) / 3;
    const bool printing = !print_->isHidden();
    // With the button shown, the lists stop 56 px above the bottom, clear of the rule at height −
    // 48 and the button at height − 40; they are never shorter than 40 px.
    const int bottom = height() - (printing ? 56 : 10);
    for (int i = 0; i < 3; ++i) {
        const int left = 10 + i * (columnWidth + 10);
        labels_[i]->setGeometry(left, 8, columnWidth, 20);
        lists_[i]->setGeometry(left, 30, columnWidth, std::max(40, bottom - 30));
    }
    line_->setGeometry(10, height() - 48, width() - 20, 2);
    print_->setGeometry(width() - 130, height() - 40, 120, 30);
}

// Esc and the close box only hide the dialog, so it keeps its changes and its print window.
void CTiaokeBiandongDlg::reject() { hide(); }

}  // namespace quorvan
