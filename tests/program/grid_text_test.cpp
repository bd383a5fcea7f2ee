// The week grids and mini timetables on the screens of small laptops (1366 x 768 and 1280 x 800 less a
// desktop panel, offscreen), the main window maximised over the medium sample school with a teacher's week
// placed, each lesson with a room (three lines): every text of a grid shows its glyphs whole, as tall and
// as wide as at the least readable size, measured on the glyphs as drawn and clipped to their place.

#include <QApplication>
#include <QCoreApplication>
#include <QScreen>
#include <QWindow>

#include "adjust/tiaoke_view.h"
#include "app/quorvan/program_forms.h"
#include "grids/display_min_biao_ctrl.h"
#include "grids/guanli_xiaokebiao.h"
#include "grids/timeslice_grid.h"
#include "shell/child_frame.h"
#include "statistics/views/check_teacher_view.h"
#include "substitute/views/add_daike_dlg.h"
#include "substitute/views/daike_view.h"
#include "tests/grids/drawn_text.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

using quorvan::testing::DrawnText;
using quorvan::testing::InkAt;
using quorvan::testing::ShowsGlyphsOfAtLeast;
using quorvan::testing::TextsDrawnBy;

// The least pixel size a glyph on screen is drawn at.
constexpr int kLeastReadable = 9;

constexpr int kSchoolForm = 32782;     // "学期/星期/课节"
constexpr int kAllowanceForm = 32871;  // "设置津贴"
constexpr int kHolidayForm = 32822;    // "放假管理"
constexpr int kAdjustView = 32812;     // "人工调课"
constexpr int kBusyTeachers = 32843;   // "检测课节有课的教师"
constexpr int kSubstitutes = 32820;    // "代课管理", whose "增加" opens "增加代课"

class GridTextTest : public ProgramFormTest {
  protected:
    // The program started and maximised on the screen named `name`, the first teacher's lessons placed
    // in every timeslice of the first day, locked, in the first room; null when there is no such screen.
    CMainFrame* StartOn(const char* name) {
        CMainFrame* frame = StartMaximisedOn(name);
        if (frame == nullptr) return nullptr;
        CCourseDoc& doc = Doc();
        teacher_ = doc.current.tables.TeacherInfo.GetAt(0).id;
        int n = 0;
        for (const Timeslice& ts : doc.current.SchoolInfo.timeslice_info.Items()) {
            if (ts.day != doc.current.SchoolInfo.timeslice_info.Items().first().day) continue;
            jgCourseAll lesson;
            lesson.id = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
            lesson.banji = doc.current.tables.BanjiInfo.GetAt(0).id;
            lesson.teacher = teacher_;
            lesson.subject = doc.current.tables.SubjectInfo.GetAt(0).id;
            lesson.JiaoshiBanji = doc.current.tables.JiaoshiBanjiInfo.GetByIdAt(0).id;
            lesson.type = LessonKind::kOrdinary;
            lesson.ts = ts;
            lesson.lock = 1;
            doc.MutableCurrent().CourseAll.Insert(lesson);
        }
        return frame;
    }

    // Every grid shown in `window` draws its texts at the least size or larger.
    static int CheckGrids(QWidget& window, const QString& where) {
        int grids = 0;
        for (TimesliceGrid* grid : window.findChildren<TimesliceGrid*>()) {
            if (!grid->isVisible() || !grid->IsBuilt()) continue;
            ++grids;
            const std::vector<DrawnText> texts = TextsDrawnBy(*grid);
            EXPECT_FALSE(texts.empty()) << where.toStdString();
            for (const DrawnText& text : texts) {
                const QSizeF least = InkAt(text, kLeastReadable);
                EXPECT_TRUE(ShowsGlyphsOfAtLeast(text, kLeastReadable))
                    << where.toStdString() << " " << grid->metaObject()->className() << " \""
                    << text.text.toStdString() << "\" shows " << text.ink.width() << 'x' << text.ink.height()
                    << " of " << least.width() << 'x' << least.height() << " (font " << text.pixels
                    << " px) in a grid of " << grid->width() << 'x' << grid->height();
            }
        }
        return grids;
    }
    // The grids of the main window and of every other window shown.
    static int CheckShownGrids(CMainFrame& frame, const QString& where) {
        int grids = CheckGrids(frame, where);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &frame && w->isVisible())
                grids += CheckGrids(*w, where + QStringLiteral(" / ") + w->windowTitle());
        return grids;
    }

    // The pictures of the windows other than the main window that show grids.
    static void ScreenshotOtherWindows(CMainFrame& frame, const char* what, const char* screenName) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &frame && w->isVisible() && !w->findChildren<TimesliceGrid*>().isEmpty())
                Screenshot(w, QStringLiteral("grid_text_%1_%2_%3.png")
                                  .arg(QLatin1String(what))
                                  .arg(w->findChildren<TimesliceGrid*>().size())
                                  .arg(QLatin1String(screenName)));
    }

    void CheckEveryGrid(const char* screenName) {
        CMainFrame* frame = StartOn(screenName);
        if (frame == nullptr) GTEST_SKIP() << "no screen " << screenName;
        for (int form : {kSchoolForm, kAllowanceForm, kHolidayForm}) {
            CChildFrame* child = frame->OpenForm(form);
            ASSERT_NE(child, nullptr);
            QCoreApplication::processEvents();
            EXPECT_GE(CheckShownGrids(*frame, child->windowTitle()), 1) << form;
            Screenshot(frame, QStringLiteral("grid_text_%1_%2.png").arg(form).arg(QLatin1String(screenName)));
            child->close();
        }
        // The adjustment view with its mini timetables docked beside the grid, then floating.
        auto* adjust = qobject_cast<CTiaokeView*>(frame->OpenForm(kAdjustView)->widget());
        ASSERT_NE(adjust, nullptr);
        adjust->ShowTeacherTimetable(teacher_);
        adjust->MiniPanel()->ShowMinBiao(0, teacher_, 2);
        adjust->FloatingTables().OpenTeacherBiao(teacher_);
        QCoreApplication::processEvents();
        EXPECT_GE(CheckShownGrids(*frame, QStringLiteral("docked")), 3);
        Screenshot(frame, QStringLiteral("grid_text_docked_%1.png").arg(QLatin1String(screenName)));
        TiaokeXuanxiang options = adjust->Session().options;
        options.is_foudong = 1;
        adjust->SetOptions(options);
        QCoreApplication::processEvents();
        EXPECT_GE(CheckShownGrids(*frame, QStringLiteral("floating")), 3);
        ScreenshotOtherWindows(*frame, "floating", screenName);
        options.is_foudong = 0;
        adjust->SetOptions(options);
        frame->CloseFormFrames();
        QCoreApplication::processEvents();
        // The busy-teacher query's mini timetable of a teacher picked.
        auto* busy = qobject_cast<CCheckTeacherView*>(frame->OpenForm(kBusyTeachers)->widget());
        ASSERT_NE(busy, nullptr);
        busy->MiniTables().OpenTeacherBiao(teacher_);
        QCoreApplication::processEvents();
        EXPECT_GE(CheckShownGrids(*frame, QStringLiteral("busy teachers")), 2);
        for (const CDisplayMinBiao& table : busy->MiniTables().Teachers())
            Screenshot(table.table, QStringLiteral("grid_text_busy_%1.png").arg(QLatin1String(screenName)));
        frame->CloseFormFrames();
        QCoreApplication::processEvents();
        // "增加代课" with the mini timetable of a teacher.
        auto* substitutes = qobject_cast<CDaikeView*>(frame->OpenForm(kSubstitutes)->widget());
        ASSERT_NE(substitutes, nullptr);
        Click(substitutes, 1015);
        QCoreApplication::processEvents();
        ASSERT_NE(substitutes->AddDialog(), nullptr);
        substitutes->AddDialog()->MiniTables().OpenTeacherBiao(teacher_);
        QCoreApplication::processEvents();
        EXPECT_GE(CheckShownGrids(*frame, QStringLiteral("substitution")), 2);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != frame && w->isVisible()) w->close();
        frame->CloseFormFrames();
        QCoreApplication::processEvents();
    }

    QString teacher_;
};

TEST_F(GridTextTest, GridsDrawNoGlyphUnderTheLeastSizeAt1366x768) { CheckEveryGrid("1366x768"); }

TEST_F(GridTextTest, GridsDrawNoGlyphUnderTheLeastSizeAt1280x800) { CheckEveryGrid("1280x800"); }

}  // namespace
}  // namespace quorvan::shelltest
