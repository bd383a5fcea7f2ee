#pragma once
// One QApplication for a whole test program, made before the first test and kept to the end, with the
// font substitutions and the watch for unanswered modal windows installed. A test program registers it
// once from one of its files:
//   [[maybe_unused]] ::testing::Environment* const kApp = quorvan::AddQtTestApplication("program_name");

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

#include "controls/zov_fonts.h"
#include "unanswered_modal_watch.h"

namespace quorvan {

class QtTestApplication : public ::testing::Environment {
  public:
    explicit QtTestApplication(const char* programName) : name_(programName) {}

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        argv_[0] = name_.data();
        app_ = new QApplication(argc_, argv_);
        InstallFontSubstitutions();
        WatchUnansweredModals();
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QByteArray name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    QApplication* app_ = nullptr;
};

inline ::testing::Environment* AddQtTestApplication(const char* programName) {
    return ::testing::AddGlobalTestEnvironment(new QtTestApplication(programName));
}

}  // namespace quorvan
