// The program on the screens of small laptops (1366 x 768 and 1280 x 800 less a desktop panel of 40
// pixels, offscreen), its main window maximised over the medium sample school: every dialog and window that
// the ribbon and the forms open lies within the screen, and each button it shows is whole on the screen,
// neither cut by the window's edge nor scrolled away; so are the buttons of the forms that hold their
// commands below their lists.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "app/quorvan/program_forms.h"
#include "controls/zov_form_view.h"
#include "shell/child_frame.h"
#include "shell/command_table.h"
#include "tests/program/program_form_test.h"

namespace quorvan::shelltest {
namespace {

// The height of a desktop's title bar over a window.
constexpr int kTitleBar = 30;

// The part of a widget that shows: its rectangle on the screen cut by each of its ancestors up to its
// window.
QRect ShownPart(const QWidget& widget) {
    QRect shown(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget* p = &widget; !p->isWindow();) {
        p = p->parentWidget();
        shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    return shown;
}

// Each button `window` shows lies whole on the screen's free area, cut neither by the window's edge nor
// by a scroll area (a dialog shows its buttons without scrolling); `what` names the window in messages.
void CheckButtonsWhole(const QWidget& window, const QRect& screen, const QString& what) {
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() != window.window() || !button->isVisibleTo(&window)) continue;
        const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
        const std::string name =
            (what + QLatin1Char(' ') + button->text() + QLatin1Char(' ') + button->objectName())
                .toStdString();
        EXPECT_EQ(ShownPart(*button), whole) << name << " at " << whole.x() << ',' << whole.y();
        EXPECT_TRUE(screen.contains(whole)) << name << " at " << whole.x() << ',' << whole.y();
    }
}

// Watches every window other than the main window that shows while it is installed: once the event
// loop has laid it out, the window is checked against the screen it is on, and a modal dialog is then
// closed so that its opener goes on.
class WindowWatcher : public QObject {
  public:
    explicit WindowWatcher(const QWidget& main) : main_(main) { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }

    // The titles of the windows checked, in the order they showed.
    QStringList titles;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window == &main_) return false;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
        QTimer::singleShot(0, window, [this, window] { Check(*window); });
        return false;
    }

  private:
    void Check(QWidget& window) {
        if (!window.isVisible()) return;
        const QString title = window.windowTitle();
        titles << title;
        // The free area of the screen the window is on.
        const QScreen* on = QGuiApplication::screenAt(window.frameGeometry().center());
        const QRect screen = on != nullptr ? on->availableGeometry() : QRect();
        const QRect frame = window.frameGeometry();
        const std::string where = title.toStdString() + " at " + std::to_string(frame.x()) + ',' +
                                  std::to_string(frame.y()) + ' ' + std::to_string(frame.width()) + 'x' +
                                  std::to_string(frame.height());
        EXPECT_TRUE(screen.contains(frame)) << where;
        // A desktop adds its title bar above the frame, which the offscreen platform leaves out.
        EXPECT_LE(frame.height() + kTitleBar, screen.height()) << where;
        CheckButtonsWhole(window, screen, title);
        // A picture of each window for review, named by its title and its screen.
        const QString dir = QStringLiteral(QUORVAN_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        window.grab().save(
            QStringLiteral("%1/window_%2_%3.png").arg(dir, title, on ? on->name() : QString()));
        if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isModal())
            dialog->done(QDialog::Rejected);
    }

    const QWidget& main_;
};

// A window a form opens: the buttons clicked in turn (by object name, on the form or on a window it
// opened), and the title of the window the last one opens.
struct Opener {
    int form;
    std::vector<const char*> clicks;
    const char16_t* title;
};

const Opener kOpeners[] = {
    {32819, {"show_print"}, u"打印课程表"},
    {32819, {"show_settings"}, u"设置课程表参数"},
    {32819, {"show_export"}, u"导出课程表"},
    {32819, {"show_settings", "panel_7186"}, u"表参数设置"},
    {32819, {"show_settings", "panel_7185"}, u"页面设置"},
    {32836, {"1015"}, u"页面设置"},
    {32820, {"1010"}, u"设置统计参数"},
    {32820, {"1017"}, u"代课通知书参数设置"},
    {32820, {"1160"}, u"页面设置"},
    {32820, {"1015"}, u"增加代课"},
    {32823, {"1015"}, u"设置课时统计参数"},
    {32871, {"1015"}, u"设置课时统计参数"},
    {32877, {"1015"}, u"对话框"},
    {32790, {"1047"}, u"教师工作量"},
    {32790, {"1048"}, u"总任课"},
    {32790, {"1054"}, u"还未分配完的课程"},
    {32858, {"1015"}, u"编排监考表"},
    {32886, {"insert"}, u"增加课表行"},
};

// Forms whose commands stand below their lists, in the window's bottom row.
const int kFormsWithCommandsBelow[] = {32843};

class DialogFitTest : public ProgramFormTest {
  protected:
    // The main window started and maximised on the screen named `name`; null when there is none.
    CMainFrame* StartOn(const char* name) {
        CMainFrame* frame = StartMaximisedOn(name);
        if (frame != nullptr) screen_ = frame->windowHandle()->screen()->availableGeometry();
        return frame;
    }

    CChildFrame* Open(CMainFrame& frame, int form) {
        CChildFrame* child = frame.OpenForm(form);
        QCoreApplication::processEvents();
        return child;
    }
    static void Close(CChildFrame* child) {
        child->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void CheckEveryWindow(const char* screenName) {
        CMainFrame* frame = StartOn(screenName);
        if (frame == nullptr) GTEST_SKIP() << "no screen " << screenName;
        EXPECT_TRUE(screen_.contains(frame->frameGeometry()));
        WindowWatcher watcher(*frame);
        // The dialogs of the ribbon, and the windows dialog of the tab bar.
        std::vector<int> dialogs{kIdWindowsDialog};
        for (const CommandRow& row : CommandTable())
            if (row.action == CommandAction::kDialog || row.action == CommandAction::kAbout)
                dialogs.push_back(row.id);
        for (int id : dialogs) {
            SCOPED_TRACE(id);
            const qsizetype before = watcher.titles.size();
            frame->RunCommand(id);
            QCoreApplication::processEvents();
            EXPECT_GT(watcher.titles.size(), before);
        }
        // The windows of the forms.
        for (const Opener& opener : kOpeners) {
            const QString title = QString::fromUtf16(opener.title);
            SCOPED_TRACE(title.toStdString());
            CChildFrame* child = Open(*frame, opener.form);
            ASSERT_NE(child, nullptr);
            const qsizetype before = watcher.titles.size();
            for (const char* name : opener.clicks) {
                EXPECT_TRUE(ClickNamed(child->widget(), name)) << name;
                QCoreApplication::processEvents();
            }
            const QStringList shown = watcher.titles.mid(before);
            EXPECT_TRUE(shown.contains(title)) << shown.join(u',').toStdString();
            Close(child);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != frame && w->isVisible() && w->windowType() != Qt::Popup) w->close();
            QCoreApplication::processEvents();
        }
        for (int form : kFormsWithCommandsBelow) {
            CChildFrame* child = Open(*frame, form);
            ASSERT_NE(child, nullptr);
            CheckButtonsWhole(*child->widget(), screen_, child->windowTitle());
            Screenshot(frame, QStringLiteral("form_%1_%2.png").arg(form).arg(QLatin1String(screenName)));
            Close(child);
        }
    }

    QRect screen_;
};

TEST_F(DialogFitTest, EveryDialogLiesOnTheScreenWithItsButtonsWholeAt1366x768) {
    CheckEveryWindow("1366x768");
}

TEST_F(DialogFitTest, EveryDialogLiesOnTheScreenWithItsButtonsWholeAt1280x800) {
    CheckEveryWindow("1280x800");
}

}  // namespace
}  // namespace quorvan::shelltest
