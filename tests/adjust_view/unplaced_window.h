#pragma once
// Waiting for the adjustment view's window of unplaced lessons, which comes after the view's first paint.

#include <QCoreApplication>

#include "adjust/tiaoke_view.h"

namespace quorvan {

// Lets the events run until the view's window of unplaced lessons is on screen (a bounded number of
// rounds: a test of a window that stays away goes on and fails on what it checks).
inline void AwaitUnplacedWindow(const CTiaokeView& view) {
    for (int round = 0; round < 20 && !view.UnplacedList()->isVisible(); ++round)
        QCoreApplication::processEvents();
}

}  // namespace quorvan
