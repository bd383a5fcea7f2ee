#pragma once
// A QApplication for the dialog tests, made once before the first test runs on the offscreen platform,
// with the program's font substitutions so that the Chinese texts find a face.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "controls/zov_fonts.h"
#include "unanswered_modal_watch.h"

namespace quorvan::userstest {

class GuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "quorvan_users_tests";
        static char* argv[] = {name, nullptr};
        // The dialogs are tested without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc, argv);
        InstallFontSubstitutions();
        WatchUnansweredModals();
    }
    void TearDown() override { app_.reset(); }

  private:
    std::unique_ptr<QApplication> app_;
};

inline const bool kGuiEnvironmentAdded = (::testing::AddGlobalTestEnvironment(new GuiEnvironment), true);

}  // namespace quorvan::userstest
