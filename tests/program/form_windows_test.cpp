// The windows a form opens beside itself (the lists of "一般选课", "增加代课", the floating counts list of
// "设置津贴") are on screen only while the form's tab is in front, and come back with it.

#include <QApplication>
#include <QCoreApplication>
#include <QList>

#include "shell/child_frame.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

constexpr int kFrontForm = 32782;  // "学期/星期/课节", put in front of the others

class FormWindowsTest : public ProgramFormTest {};

TEST_F(FormWindowsTest, TheWindowsOfAFormLeaveWithItsTabAndComeBackWithIt) {
    const struct Case {
        int form;
        const char* opener;
    } cases[] = {
        {32790, "1047"},  // 一般选课: 教师工作量
        {32790, "1048"},  // 一般选课: 总任课
        {32790, "1054"},  // 一般选课: 还未分配完的课程
        {32820, "1015"},  // 代课管理: 增加代课
        {32871, "1111"},  // 设置津贴: 课时列表浮动显示
    };
    CMainFrame& frame = Start({WriteTimetable("medium.ruz", SampleSize::kMedium)});
    frame.resize(1366, 768);
    frame.show();
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        CChildFrame* child = frame.OpenForm(c.form);
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
        const QWidgetList before = QApplication::topLevelWidgets();
        QList<QWidget*> shownBefore;
        for (QWidget* w : before)
            if (w->isVisible()) shownBefore << w;
        ASSERT_TRUE(ClickNamed(child->widget(), c.opener));
        QCoreApplication::processEvents();
        QList<QWidget*> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::Popup && !shownBefore.contains(w)) opened << w;
        ASSERT_FALSE(opened.isEmpty());

        ASSERT_NE(frame.OpenForm(kFrontForm), nullptr);
        QCoreApplication::processEvents();
        for (QWidget* w : opened) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();

        ASSERT_EQ(frame.OpenForm(c.form), child);
        QCoreApplication::processEvents();
        for (QWidget* w : opened) EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();

        for (QWidget* w : opened) w->close();
        child->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace quorvan::shelltest
