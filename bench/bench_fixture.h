#pragma once

// What the benchmarks share: the one offscreen application of the benchmark program and sample
// schools built once and kept for the whole run.

#include <QApplication>
#include <QByteArray>

#include "document/course_doc.h"

namespace quorvan::bench {

// The benchmark program's QApplication, offscreen unless QT_QPA_PLATFORM says otherwise; made on first use
// (before the first widget).
inline QApplication& OffscreenApp() {
    static int argc = 1;
    static char name[] = "quorvan_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A school filled once by `fill` and kept for the whole run. Each lambda is a type of its own, so every
// place that passes one keeps its own school.
template <typename Fill>
CCourseDoc& OnceSchool(Fill fill) {
    static CCourseDoc* doc = [&] {
        auto* d = new CCourseDoc;
        fill(*d);
        return d;
    }();
    return *doc;
}

}  // namespace quorvan::bench
