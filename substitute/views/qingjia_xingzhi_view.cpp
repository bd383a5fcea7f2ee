/*
 * Builds the leave-type picking dialog with one checkable row for each pick row that
 * QingjiaPickRows gives for the document and the incoming set. Each row carries its leave-type id
 * as item data. OK gathers the ids of the checked rows in list order, turns them back into a set
 * with TickedQingjia, stores that set and accepts. Cancel only rejects.
 */
#include "substitute/views/qingjia_xingzhi_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvan {

CSelectQingjiaXingzhiDlg::CSelectQingjiaXingzhiDlg(const CCourseDoc& doc, const QingjiaXingzhiSet& ticked,
                                                   QWidget* parent)
    : CZovDialog(parent), doc_(doc), ticked_(ticked) {
    setWindowTitle(QStringLiteral("选择请假性质"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("1010"));
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("全称"), QStringLiteral("简称")});
    for (int c = 0; c < 3; ++c) {
        list_->setColumnWidth(c, 120);
        list_->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
    for (const QingjiaPickRow& row : QingjiaPickRows(doc_, ticked_)) {
        auto* item = new QTreeWidgetItem({row.kind.id, row.kind.quancheng, row.kind.Jiancheng});
        // OnSelectOK reads the id from this data, not from the text shown in column 0.
        item->setData(0, Qt::UserRole, row.kind.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The starting tick comes from the pick row, so the set handed in shows up as ticked rows.
        item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
        for (int c = 0; c < 3; ++c) item->setTextAlignment(c, Qt::AlignCenter);
        list_->addTopLevelItem(item);
    }
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(ok, &QPushButton::clicked, this, &CSelectQingjiaXingzhiDlg::OnSelectOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 300);
}

void CSelectQingjiaXingzhiDlg::OnSelectOK() {
    QStringList ids;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) ids << item->data(0, Qt::UserRole).toString();
    }
    // ticked_ changes only here. After Cancel, Ticked() still returns the set passed to the
    // constructor.
    ticked_ = TickedQingjia(doc_, ids);
    accept();
}

}  // namespace quorvan
