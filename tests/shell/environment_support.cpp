// The process of the shell tests: a data folder and a configuration folder of its own (so no setting
// or file of the user is touched), the program's fonts, and the application object for the windows
// with the watch for unanswered modal windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "shell/font_config.h"
#include "unanswered_modal_watch.h"

namespace {

class ShellEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        home_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(home_->isValid());
        qputenv("QUORVAN_HOME", QFile::encodeName(home_->filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_->filePath(QStringLiteral("config"))));
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        quorvan::UseShippedFontConfig();
        static int argc = 1;
        static char name[] = "quorvan_shell_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        quorvan::WatchUnansweredModals();
    }
    void TearDown() override {
        app_.reset();
        home_.reset();
    }

  private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QApplication> app_;
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace
