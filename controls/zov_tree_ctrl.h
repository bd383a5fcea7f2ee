#pragma once
// The platform tree under a class name of its own; nothing added.

#include <QTreeWidget>

namespace quorvan {

class zov_tree_ctrl : public QTreeWidget {
    Q_OBJECT

  public:
    explicit zov_tree_ctrl(QWidget* parent = nullptr);
};

}  // namespace quorvan
