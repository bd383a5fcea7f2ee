#pragma once
// A QApplication for the tests of windows and painting, made once per test program before the first
// test runs, with the Chinese font names mapped to the installed faces as the program does at start-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <memory>

#include "unanswered_modal_watch.h"

namespace quorvan::testing {

class GuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The test runner does not always pass the platform on.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quorvan-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        WatchUnansweredModals();
        const QStringList song{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN")};
        QFont::insertSubstitutions(QStringLiteral("宋体"), song);
        QFont::insertSubstitutions(QStringLiteral("新宋体"), song);
    }
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<QApplication> app_;
};

inline const bool kGuiEnvironmentAdded = (::testing::AddGlobalTestEnvironment(new GuiEnvironment), true);

}  // namespace quorvan::testing
