/*
 * Builds the "其它功能" panel from a table of eight rows: four push buttons and four check boxes. Each
 * control emits FunctionCommand with its command, and with 1 only for a ticked box. The layout is
 * measured from the caption widths, and the panel's unfolded width is set from the result. The two
 * mini-timetable boxes start from the view's options, and the floating box is enabled only while
 * the show box is ticked. Control finds a control by its command.
 */
#include "adjust/tiaoke_gongneng_dlg.h"

#include <QFontMetrics>

#include "controls/zov_fonts.h"
#include "controls/zov_group_box.h"

namespace quorvan {

namespace {

constexpr int kLeastButtonWidth = 110;
// Room beside a caption: the frame the button draws and a few pixels of air on either side.
constexpr int kCaptionMargin = 12;

}  // namespace

// Caption advance in the default font plus 12 px on each side.
int ButtonWidthFor(const QString& caption) {
    return QFontMetrics(ZovDefaultFont()).horizontalAdvance(caption) + 2 * kCaptionMargin;
}

int CheckBoxWidthFor(const QString& text) {
    // The left offset at which CheckTextRect puts the text in an empty rectangle, plus the text's
    // advance and 4 px.
    return CheckTextRect(QRect()).left() + QFontMetrics(ZovDefaultFont()).horizontalAdvance(text) + 4;
}

tiaoke_gongneng_dlg::tiaoke_gongneng_dlg(int showMini, int floatMini, QWidget* parent)
    : FoldingPanel(QSize(480, 130), QSize(100, 25), QSize(60, 20), parent) {
    auto* group = new CZovGroupBox(QStringLiteral("其它功能"), this);
    const struct {
        int command;
        int id;
        const char* text;
        bool box;
    } rows[] = {
        {kShowBiandong, 1016, "查看变动", false},
        {kShowHeliCheck, 1018, "检测不合理的课", false},
        {kLockTimetable, 1015, "锁定当前课表", false},
        {kUnlockTimetable, 1019, "解锁当前课表", false},
        {kShowMiniTables, 1110, "显示小课表", true},
        {kFloatMiniTables, 1111, "小课表浮动显示", true},
        {kShowAllUnplaced, 1112, "显示所有未排的课", true},
        {kShowUnplaced, 1113, "显示当前班级/教师未排的课", true},
    };
    QList<QAbstractButton*> buttons;
    QList<QAbstractButton*> boxes;
    for (const auto& row : rows) {
        QAbstractButton* control = nullptr;
        if (row.box) {
            control = new CZovCheckBox(QString::fromUtf8(row.text), group);
            boxes.append(control);
        } else {
            control = new CZovButton(QString::fromUtf8(row.text), group);
            buttons.append(control);
        }
        control->setObjectName(QString::number(row.id));
        const int command = row.command;
        const bool box = row.box;
        // A button always reports 0; a box reports its state after the click.
        connect(control, &QAbstractButton::clicked, this, [this, command, box, control] {
            Q_EMIT FunctionCommand(command, box && control->isChecked() ? 1 : 0);
        });
        controls_.append({command, control});
    }
    // The buttons in a row, each as wide as its caption needs; the boxes in two columns, each as wide as
    // its longest text; the panel unfolds to hold them all.
    int x = 10;
    for (QAbstractButton* button : buttons) {
        // Buttons sit in one row at y 25, each at least 110 px wide; three 110-px buttons start at
        // x 10, 125 and 240.
        const int width = std::max(kLeastButtonWidth, ButtonWidthFor(button->text()));
        button->setGeometry(x, 25, width, 32);
        x += width + 5;
    }
    int columns[2] = {0, 0};
    for (int i = 0; i < boxes.size(); ++i) {
        // Even-indexed boxes size column 0 and odd ones column 1, each taking the larger of the
        // measured text width and the size hint.
        const int needed = std::max(CheckBoxWidthFor(boxes[i]->text()), boxes[i]->sizeHint().width());
        columns[i % 2] = std::max(columns[i % 2], needed);
    }
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setGeometry(10 + (i % 2) * (columns[0] + 10), 65 + (i / 2) * 26, columns[i % 2], 24);
    // The wider of the button row (plus 5) and the two box columns; the height stays what the base
    // was given.
    const int inner = std::max(x + 5, 10 + columns[0] + 10 + columns[1] + 10);
    SetFullSize(QSize(inner + 10, FullSize().height()));
    group->setGeometry(5, 2, FullSize().width() - 10, FullSize().height() - 7);
    // Only exactly 1 ticks the show box, while any nonzero floatMini ticks the float box.
    Control(kShowMiniTables)->setChecked(showMini == 1);
    Control(kFloatMiniTables)->setEnabled(showMini == 1);
    Control(kFloatMiniTables)->setChecked(floatMini != 0);
    // Connected after the initial state is set, so later ticks and unticks keep the float box's
    // enabled state in step.
    connect(Control(kShowMiniTables), &QAbstractButton::toggled, Control(kFloatMiniTables),
            &QWidget::setEnabled);
}

// Linear search of the table; the first match wins, and an unknown command gives nullptr.
QAbstractButton* tiaoke_gongneng_dlg::Control(int command) const {
    for (const auto& [c, control] : controls_) {
        if (c == command) return control;
    }
    return nullptr;
}

}  // namespace quorvan
