#pragma once
// Where the screenshot program writes its pictures: <build>/screenshots.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QWidget>

#include "quorvan_test_paths.h"

namespace quorvan::screenshots {

inline QString Dir() { return QStringLiteral(QUORVAN_SCREENSHOT_DIR); }

// Saves the widget as `name` in the folder.
inline void SaveShot(QWidget& widget, const QString& name) {
    ASSERT_TRUE(QDir().mkpath(Dir()));
    EXPECT_TRUE(widget.grab().save(Dir() + u'/' + name)) << name.toStdString();
}

}  // namespace quorvan::screenshots
