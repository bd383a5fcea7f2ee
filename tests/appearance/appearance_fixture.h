/*
 * Test fixture and scripted choosers for the appearance dialogs. AppearanceTest points
 * QUORVAN_HOME at a fresh temporary folder, so the settings file is written there. It also resets
 * the global theme settings and pictures before and after each test, so one test's changes never
 * reach the next. ScriptedColors and ScriptedFiles answer the dialogs' colour and file requests
 * from a queue, and record what each call was offered.
 */
#pragma once
// What the appearance dialog tests share: a data folder of their own with the default settings and
// blank pictures, and scripted colour and file choosers.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <optional>
#include <vector>

#include "controls/theme_images.h"
#include "controls/zov_fonts.h"
#include "controls_layout/gui_test_app.h"
#include "model/appearance_settings.h"
#include "shell/appearance/appearance_services.h"

namespace quorvan::testing {

class ScriptedColors : public ColorChooser {
  public:
    std::optional<int32_t> Choose(QWidget*, int32_t current) override {
        offered.push_back(current);
        // An empty queue answers like a cancelled chooser, so a test that queues nothing sees
        // every pick cancelled.
        if (answers.empty()) return std::nullopt;
        const std::optional<int32_t> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Answers are used front first, and a std::nullopt in the queue also means cancel.
    std::deque<std::optional<int32_t>> answers;
    std::vector<int32_t> offered;  // the current colour of every call
};

class ScriptedFiles : public CourseFileChooser {
  public:
    std::optional<QString> Choose(const CourseFileRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    std::vector<CourseFileRequest> requests;
};

class AppearanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        oldHome_ = qgetenv("QUORVAN_HOME");
        qputenv("QUORVAN_HOME", home_.path().toUtf8());
        InstallFontSubstitutions();
        InitThemeDefaults();
        ApplyThemeImages();
    }
    void TearDown() override {
        // Resetting again here keeps the theme this test changed from reaching the next test; the
        // environment variable is put back last.
        InitThemeDefaults();
        ApplyThemeImages();
        qputenv("QUORVAN_HOME", oldHome_);
    }

    // The settings file lies in the temporary home, so IniExists stays false until a dialog saves.
    QString IniPath() const { return home_.filePath(QStringLiteral("ZodavoRar.ini")); }
    // The settings as "ZodavoRar.ini" now holds them.
    ThemeSettings Saved() const {
        ThemeSettings saved;
        LoadThemeSettings(saved, IniPath());
        return saved;
    }
    bool IniExists() const { return QFile::exists(IniPath()); }

    QTemporaryDir home_;
    QByteArray oldHome_;
    ScriptedColors colors_;
};

}  // namespace quorvan::testing
