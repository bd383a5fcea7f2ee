#include "print/views/print_course_panels.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"

namespace quorvan {

namespace {

// A window manager cuts a title that is wider than its title bar: a panel is at least as wide as its
// title in a bold face plus room for the title bar's icon and buttons (four of them, each a square of
// the bar's height, which is at least twice the text's).
void KeepPanelTitleWhole(QWidget& panel) {
    QFont bold = panel.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int bar = std::max(panel.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &panel),
                             2 * metrics.height());
    panel.setMinimumWidth(metrics.horizontalAdvance(panel.windowTitle()) + 4 * bar);
}

}  // namespace

PrintCoursePanel::PrintCoursePanel(int panel, QWidget* owner) : CZovDialog(owner), panel_(panel) {
    setModal(false);
    new QVBoxLayout(this);
    if (panel == kPrintPanel) {
        setWindowTitle(QStringLiteral("打印课程表"));
        AddButton(QStringLiteral("打印当前页"), kPrintCurrent);
        AddButton(QStringLiteral("打印所有课表"), kPrintAll);
    } else if (panel == kSettingsPanel) {
        setWindowTitle(QStringLiteral("设置课程表参数"));
        AddButton(QStringLiteral("设置纸张页面参数"), kPageSetup);
        AddButton(QStringLiteral("设置课程表显示参数"), kTableParameters);
    } else {
        BuildExportPanel();
    }
    KeepPanelTitleWhole(*this);
}

void PrintCoursePanel::BuildExportPanel() {
    setWindowTitle(QStringLiteral("导出课程表"));
    auto* masters = new CZovGroupBox(QStringLiteral("导出总课表(某一天显示所有班级的课）"), this);
    auto* masterLayout = new QVBoxLayout(masters);
    auto* options = new QHBoxLayout;
    teacherNamesBox_ = new CZovCheckBox(QStringLiteral("输出教师名单"), masters);
    teacherNamesBox_->setObjectName(QStringLiteral("teacher_names"));
    teacherNamesBox_->setChecked(true);
    shortNamesBox_ = new CZovCheckBox(QStringLiteral("科目使用简称"), masters);
    shortNamesBox_->setObjectName(QStringLiteral("short_names"));
    options->addWidget(teacherNamesBox_);
    options->addWidget(shortNamesBox_);
    masterLayout->addLayout(options);
    // The master-table buttons send the boxes' states; the others send the options as they stand.
    AddButton(QStringLiteral("班级横向显示导出总表"), kExportMasterAcross, masterLayout, true);
    AddButton(QStringLiteral("班级竖向显示导出总表"), kExportMasterDown, masterLayout, true);
    AddButton(QStringLiteral("导出教师总表"), kExportTeacherMaster, masterLayout, true);
    AddButton(QStringLiteral("导出校务日志"), kExportAffairsLog, masterLayout, true);
    layout()->addWidget(masters);

    auto* singles = new CZovGroupBox(QStringLiteral("导出分课表(只需要在列表中选中,不需要添加到右边)"), this);
    auto* singleLayout = new QVBoxLayout(singles);
    AddButton(QStringLiteral("导出所有选中班级课表"), kExportClasses, singleLayout);
    AddButton(QStringLiteral("导出所有选中教师课表"), kExportTeachers, singleLayout);
    AddButton(QStringLiteral("导出所有选中场地课表"), kExportRooms, singleLayout);
    AddButton(QStringLiteral("单个文件方式导出所有课表"), kExportFiles, singleLayout);
    layout()->addWidget(singles);

    layout()->addWidget(new CZovLineCtrl(this));
    AddButton(QStringLiteral("导出所有课表到网页"), kExportHtml, static_cast<QBoxLayout*>(layout()));
    // The web pages take every class, teacher and room, whatever the sheets hold.
    auto* htmlHint = new CZovStatic(QStringLiteral("将导出所有班级、教师和场地的课表"), this);
    htmlHint->setObjectName(QStringLiteral("html_hint"));
    layout()->addWidget(htmlHint);
}

void PrintCoursePanel::AddButton(const QString& text, int subCode) {
    AddButton(text, subCode, static_cast<QBoxLayout*>(layout()));
}

void PrintCoursePanel::AddButton(const QString& text, int subCode, QBoxLayout* into, bool readsOptions) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("panel_%1").arg(subCode));
    button->setAutoDefault(false);
    into->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, subCode, readsOptions] {
        if (readsOptions) {
            teacher_names = teacherNamesBox_->isChecked() ? 1 : 0;
            short_names = shortNamesBox_->isChecked() ? 1 : 0;
        }
        Q_EMIT Command(panel_, subCode);
    });
}

void PrintCoursePanel::accept() {
    // Enter hides the panel; it stays available.
    hide();
    QDialog::accept();
}

void PrintCoursePanel::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
    }
    CZovDialog::keyPressEvent(event);
}

void PrintCoursePanel::closeEvent(QCloseEvent* event) {
    hide();
    event->ignore();
}

}  // namespace quorvan
