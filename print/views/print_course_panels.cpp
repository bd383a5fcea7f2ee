#include "print/views/print_course_panels.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvan {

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
        // The exports are connected by the export subsystem.
        setWindowTitle(QStringLiteral("导出课程表"));
    }
}

void PrintCoursePanel::AddButton(const QString& text, int subCode) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("panel_%1").arg(subCode));
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, subCode] { Q_EMIT Command(panel_, subCode); });
}

void PrintCoursePanel::closeEvent(QCloseEvent* event) {
    hide();
    event->ignore();
}

}  // namespace quorvan
