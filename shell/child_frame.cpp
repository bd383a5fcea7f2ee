/*
 * Each child frame deletes itself on close, freeing its view.
 */
#include "shell/child_frame.h"

namespace quorvan {

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) { setAttribute(Qt::WA_DeleteOnClose); }

}  // namespace quorvan
