/*
 * Builds the about box as a fixed-size dialog: a 64 by 64 rendering of the program icon at the top
 * left, the name and version beside it, and a wrapping description across the full width below.
 */
#include "shell/about_dlg.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>

#include "platform/paths.h"
#include "shell/shell_texts.h"

namespace quorvan {

namespace {

// 207 × 217 dialog units of the 9-point dialog font.
constexpr int kWidth = 310;
constexpr int kHeight = 352;

// Labels show their text literally, never as rich text, and wrap it to the width of their column.
QLabel* Text(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

QIcon ProgramIcon() {
    // Static, so the icon file is read once, on the first call, and every later caller shares that
    // icon.
    static const QIcon icon(ReadOnlyDataFilePath(QStringLiteral("quorvan.svg")));
    return icon;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("关于 Quorvan"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 9));
    setFixedSize(kWidth, kHeight);

    auto* picture = new QLabel(this);
    picture->setPixmap(ProgramIcon().pixmap(64, 64));
    auto* layout = new QGridLayout(this);
    // The picture spans rows 0 and 1 of column 0, beside the name and the version.
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(Text(QStringLiteral("Quorvan系统"), this), 0, 1);
    layout->addWidget(Text(shell_text::VersionText(), this), 1, 1);
    layout->addWidget(Text(QStringLiteral("中小学课程表编排与教务管理:基本信息、选课与课业分配、约束限制、"
                                          "自动排课与人工调课、课程表打印导出、代课、课时统计与监考安排。"),
                           this),
                      2, 0, 1, 2);
    // The empty fourth row takes the spare height, which keeps the other rows at the top.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
}

}  // namespace quorvan
