// The process of the shell tests: a data folder and a configuration folder of its own (so no setting
// or file of the user is touched), the program's fonts, and the application object for the windows
// with the watch for unanswered modal windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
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
        static char* argv[] = {name, nullptr, nullptr, nullptr};
#ifdef QUORVAN_TEST_SCREENS
        // The offscreen platform given the screens of two small laptops side by side, 1366 x 768 and
        // 1280 x 800, each less the 40 pixels a desktop's panel keeps (the offscreen screens have no
        // panel): windows are laid out on the free areas they must fit.
        static QByteArray platform;
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
            const QString config = home_->filePath(QStringLiteral("screens.json"));
            QFile file(config);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"({"screens": [
                {"name": "1366x768", "x": 0, "y": 0, "width": 1366, "height": 728},
                {"name": "1280x800", "x": 1366, "y": 0, "width": 1280, "height": 760}]})");
            file.close();
            static char option[] = "-platform";
            platform = "offscreen:configfile=" + QFile::encodeName(config);
            argv[1] = option;
            argv[2] = platform.data();
            argc = 3;
        }
#endif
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
