#pragma once
// Personal names and telephone numbers for the sample schools, drawn from the generator's own random
// stream so that a seed gives the same people every time.

#include <QSet>
#include <QString>

#include "platform/engine_random.h"

namespace quorvan {

class SampleNameDrawer {
  public:
    explicit SampleNameDrawer(EngineRandom& random) : random_(random) {}

    // A Chinese personal name (a common surname and a one- or two-character given name) that this
    // drawer has not handed out before.
    QString NextPersonName();
    // An eleven-digit mobile number.
    QString NextPhone();

  private:
    int Draw(int n) { return n <= 1 ? 0 : random_.Next() % n; }

    EngineRandom& random_;
    QSet<QString> used_;
};

}  // namespace quorvan
