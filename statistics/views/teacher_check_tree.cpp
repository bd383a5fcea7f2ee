/*
 * A tree of checkable group nodes with their member nodes one level below. A click on a group box
 * copies its state to all of that group's members through OnItemChanged. Fill and SetAllChecked
 * block signals, so each box they set keeps exactly the state given to it. Members hold their
 * record's key under Qt::UserRole.
 */
#include "statistics/views/teacher_check_tree.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyle>

namespace quorvan {

TeacherCheckTree::TeacherCheckTree(QWidget* parent) : zov_tree_ctrl(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setIconSize(QSize(24, 24));
    // Every check change passes through OnItemChanged, which acts only on group nodes.
    connect(this, &QTreeWidget::itemChanged, this, &TeacherCheckTree::OnItemChanged);
}

void TeacherCheckTree::Fill(const QList<CheckTreeGroup>& nodes, const QStringList& checkedIds,
                            bool groupsChecked) {
    // With signals blocked, setting a group's box does not cascade to its members, so each member
    // takes its own state from `checkedIds`.
    const QSignalBlocker block(this);
    clear();
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon teacherIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const CheckTreeGroup& node : nodes) {
        auto* group = new QTreeWidgetItem(this, QStringList{node.text});
        group->setIcon(0, groupIcon);
        group->setData(0, Qt::UserRole, node.key);
        group->setFlags(group->flags() | Qt::ItemIsUserCheckable);
        group->setCheckState(0, groupsChecked ? Qt::Checked : Qt::Unchecked);
        for (const CheckTreeMember& m : node.members) {
            auto* item = new QTreeWidgetItem(group, QStringList{m.text});
            item->setIcon(0, teacherIcon);
            item->setData(0, Qt::UserRole, m.key);
            // Auto-tristate is removed so that a member's box does not change its group's box.
            item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsAutoTristate);
            item->setCheckState(0, checkedIds.contains(m.key) ? Qt::Checked : Qt::Unchecked);
        }
        group->setExpanded(true);
    }
}

// Only ticked second-level nodes count; the state of the group boxes is ignored.
QStringList TeacherCheckTree::CheckedTeacherIds() const {
    QStringList ids;
    for (int g = 0; g < topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->checkState(0) == Qt::Checked)
                ids << group->child(c)->data(0, Qt::UserRole).toString();
    }
    return ids;
}

void TeacherCheckTree::SetGroupChecked(int group, bool checked) {
    // An index out of range gives no item, and nothing changes. Signals are not blocked, so the
    // members follow through OnItemChanged.
    if (QTreeWidgetItem* item = topLevelItem(group))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TeacherCheckTree::SetAllChecked(bool checked) {
    // Blocked, because each box is set directly and the cascade would repeat the work.
    const QSignalBlocker block(this);
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = topLevelItem(g);
        group->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        for (int c = 0; c < group->childCount(); ++c)
            group->child(c)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TeacherCheckTree::OnItemChanged(QTreeWidgetItem* item, int column) {
    // Ignores member nodes and columns other than 0.
    if (column != 0 || item->parent() != nullptr) return;
    // Blocked so that the members' changes do not re-enter this slot.
    const QSignalBlocker block(this);
    for (int c = 0; c < item->childCount(); ++c) item->child(c)->setCheckState(0, item->checkState(0));
}

}  // namespace quorvan
