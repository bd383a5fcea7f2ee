#pragma once
// Whole pixels from computed lengths: truncation toward zero, as every grid rectangle and font size is cut.

#include <cmath>

namespace quorvan {

inline int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace quorvan
