#pragma once
// The program under test: a CCourseApp whose questions are answered by a ScriptedPrompt and whose file
// dialogs by a ScriptedFileChooser, over a fresh data folder and fresh settings; and small timetable
// files to open.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "controls/course_file_dialog.h"
#include "document/course_doc.h"
#include "platform/paths.h"
#include "platform/scripted_prompt.h"
#include "shell/course_app.h"
#include "shell/main_frame.h"
#include "shell/shell_settings.h"
#include "storage/file_road.h"
#include "test_text.h"
#include "tools/sample_school/sample_school.h"

// Texts in failure messages as text.

namespace quorvan::shelltest {

using ::quorvan::Q;

// Ribbon command ids of two basic-information forms the shell tests open.
constexpr int kSubjectForm = 32771;  // "科目信息"
constexpr int kGradeForm = 32774;    // "年级信息"

// Answers file dialogs with the queued paths (an empty path, or none left, cancels) and records the
// requests.
class ScriptedFileChooser : public CourseFileChooser {
  public:
    void Queue(const QString& path) { answers_.push_back(path); }
    std::optional<QString> Choose(const CourseFileRequest& request) override {
        requests.push_back(request);
        if (answers_.empty()) return std::nullopt;
        const QString path = answers_.front();
        answers_.pop_front();
        if (path.isEmpty()) return std::nullopt;
        return path;
    }
    std::vector<CourseFileRequest> requests;

  private:
    std::deque<QString> answers_;
};

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // A data folder of the test's own: settings, backups and the start counter never meet another
        // test's, nor the user's.
        oldHome_ = qgetenv("QUORVAN_HOME");
        qputenv("QUORVAN_HOME", QFile::encodeName(dir_.filePath(Q("home"))));
    }
    void TearDown() override {
        app_.reset();
        qputenv("QUORVAN_HOME", oldHome_);
    }

    // Builds the program; `login` answers the login dialog (passes when not given).
    CCourseApp& MakeApp(std::function<bool()> login = nullptr, QString readOnlyFolder = QString()) {
        ShellServices services;
        services.prompt = &prompt_;
        services.files = &files_;
        services.login = std::move(login);
        services.handlers = handlers_;
        services.readOnlyFolder = std::move(readOnlyFolder);
        app_ = std::make_unique<CCourseApp>(std::move(services));
        return *app_;
    }
    // Builds and starts the program.
    CMainFrame& Start(const QStringList& arguments = {}) {
        CCourseApp& app = MakeApp();
        EXPECT_TRUE(app.InitInstance(arguments));
        return *app.MainFrame();
    }
    CCourseDoc& Doc() { return *app_->Doc(); }

    QString Path(const char* name) const { return dir_.filePath(Q(name)); }
    // A small sample school saved as a timetable file under `name`.
    QString WriteTimetable(const char* name, SampleSize size = SampleSize::kSmall) {
        CCourseDoc doc;
        FillSampleSchool(doc, size, 7);
        ScriptedPrompt quiet;
        EXPECT_EQ(SaveCourseFileAs(doc, Path(name), quiet), QString());
        return doc.Path();
    }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    QByteArray oldHome_;
    ScriptedPrompt prompt_;
    ScriptedFileChooser files_;
    CommandHandlers handlers_;
    std::unique_ptr<CCourseApp> app_;
};

}  // namespace quorvan::shelltest
