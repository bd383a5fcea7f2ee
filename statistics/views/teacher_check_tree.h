#pragma once
// The check tree of the statistics and holiday forms: groups (research groups, grades) with their
// members (teachers, classes) under them, each with a check box. Ticking or clearing a group ticks or
// clears all its members; a member's box changes only that member. Member nodes hold the record's id.

#include <QStringList>

#include "controls/zov_tree_ctrl.h"
#include "statistics/presenters/teacher_group_tree.h"

namespace quorvan {

class TeacherCheckTree : public zov_tree_ctrl {
    Q_OBJECT

  public:
    explicit TeacherCheckTree(QWidget* parent = nullptr);

    // Rebuilds the tree; a member is ticked when `checkedIds` holds its id; every group is ticked.
    void Fill(const QList<CheckTreeGroup>& nodes, const QStringList& checkedIds, bool groupsChecked = true);
    // The ids of the ticked member nodes, group by group in tree order.
    QStringList CheckedTeacherIds() const;
    QStringList CheckedIds() const { return CheckedTeacherIds(); }
    // Sets a group's box (and so its members'), as a click on it does.
    void SetGroupChecked(int group, bool checked);
    // Sets every box.
    void SetAllChecked(bool checked);

  private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
};

}  // namespace quorvan
