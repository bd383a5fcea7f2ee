/*
 * Reads and writes the mini timetables' sizes in "course.ini", and builds the mini timetable
 * itself. Three context menus, one per table kind, offer the timetables of a lesson's class,
 * teacher or room. A right press on a lesson cell remembers the cell and pops the menu of the
 * current kind. The chosen command hands the lesson's id to the manager and forgets the cell. Each
 * resize restarts a 300 ms single-shot timer, so the size is written once resizing stops.
 */
#include "grids/display_min_biao_ctrl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>

#include "grids/grid_headers.h"
#include "grids/guanli_xiaokebiao.h"
#include "grids/presenters/grid_math.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace quorvan {

QString CourseIniPath() { return DataFilePath(QStringLiteral("course.ini")); }

int ReadCourseIni(const char16_t* key, int defaultValue) {
    // Each call opens the file afresh; ReadCourseIniSize reads both keys from one opening.
    return IniFile(CourseIniPath())
        .ReadInt(QString::fromUtf16(kAdjustSection), QString::fromUtf16(key), defaultValue);
}

QSize ReadCourseIniSize(const char16_t* widthKey, const char16_t* heightKey, QSize defaults) {
    const IniFile ini(CourseIniPath());
    const QString section = QString::fromUtf16(kAdjustSection);
    return QSize(ini.ReadInt(section, QString::fromUtf16(widthKey), defaults.width()),
                 ini.ReadInt(section, QString::fromUtf16(heightKey), defaults.height()));
}

void WriteCourseIniSize(const char16_t* widthKey, const char16_t* heightKey, QSize size) {
    IniFile ini(CourseIniPath());
    const QString section = QString::fromUtf16(kAdjustSection);
    ini.SetInt(section, QString::fromUtf16(widthKey), size.width());
    ini.SetInt(section, QString::fromUtf16(heightKey), size.height());
    // Both keys reach the file in one Save.
    ini.Save();
}

CDisplayMinBiaoCtrl::CDisplayMinBiaoCtrl(QWidget* parent) : LessonGrid(parent) {
    // Kind 1 (class) offers teacher and room, kind 2 (teacher) offers class and room, and kind 3
    // (room) offers teacher and class: never the kind already shown.
    const struct {
        int kind;
        int first;
        int second;
    } menus[] = {{1, kOpenTeacherCommand, kOpenRoomCommand},
                 {2, kOpenBanjiCommand, kOpenRoomCommand},
                 {3, kOpenTeacherCommand, kOpenBanjiCommand}};
    auto text = [](int command) {
        switch (command) {
            case kOpenBanjiCommand:
                return QStringLiteral("查看班级课表");
            case kOpenTeacherCommand:
                return QStringLiteral("查看教师课表");
            default:
                // The default case covers kOpenRoomCommand.
                return QStringLiteral("查看教室班级课表");
        }
    };
    for (const auto& m : menus) {
        auto menu = std::make_unique<QMenu>();
        for (int command : {m.first, m.second}) {
            QAction* action = menu->addAction(text(command));
            action->setData(command);
            // The command is captured by value, so each action calls OnCommand with its own
            // command.
            connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
        }
        // menus_ is indexed by kind − 1, which MenuOf relies on.
        menus_[m.kind - 1] = std::move(menu);
    }
    // The timer is single-shot and restarted on every resize, so dragging the frame writes the
    // size once, 300 ms after the last resize event.
    sizeTimer_.setSingleShot(true);
    sizeTimer_.setInterval(300);
    connect(&sizeTimer_, &QTimer::timeout, this, &CDisplayMinBiaoCtrl::SaveSize);
}

CDisplayMinBiaoCtrl::~CDisplayMinBiaoCtrl() = default;

QWidget* CDisplayMinBiaoCtrl::CreateCell(Timeslice ts, QWidget* parent) {
    auto* cell = new CDisplayCourseButton(ts, parent);
    connect(
        cell, &CDisplayCourseButton::Notify, this,
        [this](CourseButtonNotify* record) {
            // The table relays nothing to a host; only a right press on a lesson cell is acted on
            // here.
            if (record->idFrom == kLessonCellId && record->code == GridCode::kLessonRightDown)
                OnRightDown(static_cast<CDisplayCourseButton*>(record->button));
        },
        Qt::DirectConnection);
    return cell;
}

int CDisplayMinBiaoCtrl::PeriodLabelTextHeight() const { return ReadableLabelTextHeight(rowHeight); }

GridVariant CDisplayMinBiaoCtrl::Variant() const {
    return WithReadablePeriodLabels(GridVariant::Mini(columnWidth, rowHeight));
}

void CDisplayMinBiaoCtrl::SetKind(int kind) {
    kind_ = kind;
    setEnabled(kind != 0);
    if (kind == 0) BlankCells();
}

void CDisplayMinBiaoCtrl::MarkTimeslices(const TimesliceSet& marks) {
    // Every cell is unmarked and repainted first, so a timeslice missing from the new set loses
    // its mark.
    ClearMarks();
    marks_ = marks;
    for (int i = 0; i < CellCount(); ++i) {
        CDisplayCourseButton* cell = Cell(i);
        if (!marks_.Contains(cell->GetTimeslice())) continue;
        cell->mark = 2;
        cell->update();
    }
}

void CDisplayMinBiaoCtrl::ClearMarks() {
    marks_.Clear();
    for (int i = 0; i < CellCount(); ++i) {
        Cell(i)->mark = 0;
        Cell(i)->update();
    }
}

QMenu* CDisplayMinBiaoCtrl::MenuOf(int kind) const {
    // Kinds outside 1 to 3, including 0, have no menu.
    return kind >= 1 && kind <= 3 ? menus_[kind - 1].get() : nullptr;
}

void CDisplayMinBiaoCtrl::OnRightDown(CDisplayCourseButton* cell) {
    // A null cell or a lesson of type 0 gets no menu. Otherwise clicked_ holds the cell until a
    // command is chosen.
    if (!cell || cell->GetCourse().type == 0) return;
    clicked_ = cell;
    // popup does not block; OnCommand reads clicked_ later.
    if (QMenu* menu = MenuOf(kind_)) menu->popup(QCursor::pos());
}

void CDisplayMinBiaoCtrl::OnCommand(int command) {
    if (clicked_) {
        const jgCourseAll lesson = clicked_->GetCourse();
        QString id;
        int kind = 0;
        switch (command) {
            case kOpenBanjiCommand:
                id = lesson.banji;
                kind = 1;
                break;
            case kOpenTeacherCommand:
                id = lesson.teacher;
                kind = 2;
                break;
            case kOpenRoomCommand:
                id = lesson.JiaoshiBanji;
                kind = 3;
                break;
            default:
                break;
        }
        // An empty id or a missing manager opens nothing. The kind passed follows the table kinds:
        // 1 class, 2 teacher, 3 room.
        if (!id.isEmpty() && manager) manager->Open(id, kind, nullptr);
    }
    // clicked_ is cleared after each command, so a command acts only on the cell of the latest
    // right press.
    clicked_ = nullptr;
}

void CDisplayMinBiaoCtrl::SaveSize() {
    // The outer frame size, window decorations included, is what is kept.
    WriteCourseIniSize(kMiniWidthKey, kMiniHeightKey, frameGeometry().size());
}

void CDisplayMinBiaoCtrl::resizeEvent(QResizeEvent* event) {
    LessonGrid::resizeEvent(event);
    // Resizes before the grid is built do not start the timer, so sizes set during building are
    // not saved.
    if (IsBuilt()) sizeTimer_.start();
}

void CDisplayMinBiaoCtrl::closeEvent(QCloseEvent* event) {
    // With closable set to 0, the close is refused outright.
    if (!closable) {
        event->ignore();
        return;
    }
    // gone_ lets WindowExists report the close to the manager.
    gone_ = true;
    event->accept();
}

}  // namespace quorvan
