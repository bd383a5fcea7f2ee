/*
 * A plain tree widget subclass whose constructor only passes the parent on.
 */
#include "controls/zov_tree_ctrl.h"

namespace quorvan {

zov_tree_ctrl::zov_tree_ctrl(QWidget* parent) : QTreeWidget(parent) {}

}  // namespace quorvan
