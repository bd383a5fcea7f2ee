#include "adjust/tiaoke_biandong_dlg.h"

#include "controls/zov_button.h"
#include "controls/zov_static.h"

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
    for (int i = 0; i < 3; ++i) {
        auto* label = new CZovStatic(QString::fromUtf8(columns[i].heading), this);
        label->setObjectName(QString::number(columns[i].labelId));
        labels_[i] = label;
        lists_[i] = new QListWidget(this);
        lists_[i]->setObjectName(QString::number(columns[i].listId));
    }
    print_ = new CZovButton(QStringLiteral("打印变动课程"), this);
    print_->setObjectName(QStringLiteral("1018"));
    print_->hide();
    resize(480, 420);
}

void CTiaokeBiandongDlg::RefreshChanges() {
    changes_ = CompareWithBaseline(doc_);
    const QStringList names[3] = {changes_.BanjiNames(), changes_.TeacherNames(), changes_.RoomNames()};
    for (int i = 0; i < 3; ++i) {
        lists_[i]->clear();
        for (int k = 0; k < names[i].size(); ++k) lists_[i]->insertItem(k, names[i][k]);
    }
}

void CTiaokeBiandongDlg::resizeEvent(QResizeEvent* event) {
    CZovDialog::resizeEvent(event);
    const int columnWidth = (width() - 40) / 3;
    const int bottom = height() - (print_->isVisible() ? 50 : 10);
    for (int i = 0; i < 3; ++i) {
        const int left = 10 + i * (columnWidth + 10);
        labels_[i]->setGeometry(left, 8, columnWidth, 20);
        lists_[i]->setGeometry(left, 30, columnWidth, std::max(40, bottom - 30));
    }
    print_->setGeometry(width() - 130, height() - 40, 120, 30);
}

void CTiaokeBiandongDlg::reject() { hide(); }

}  // namespace quorvan
