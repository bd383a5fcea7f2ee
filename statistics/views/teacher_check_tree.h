#pragma once
// The tree of the statistics forms: research groups with their teachers under them, each with a check
// box. Ticking or clearing a group ticks or clears all its teachers; a teacher's box changes only that
// teacher. Teacher nodes hold the teacher's id.

#include <QStringList>

#include "controls/zov_tree_ctrl.h"
#include "statistics/core/teacher_group_tree.h"

namespace quorvan {

class TeacherCheckTree : public zov_tree_ctrl {
    Q_OBJECT

  public:
    explicit TeacherCheckTree(QWidget* parent = nullptr);

    // Rebuilds the tree; a teacher is ticked when `checkedIds` holds its id; then every group is ticked.
    void Fill(const QList<TeacherGroupNode>& nodes, const QStringList& checkedIds);
    // The ids of the ticked teacher nodes, group by group in tree order.
    QStringList CheckedTeacherIds() const;
    // Sets a group's box (and so its teachers'), as a click on it does.
    void SetGroupChecked(int group, bool checked);

  private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
};

}  // namespace quorvan
