#pragma once
// The texts the shell shows: window titles, questions and messages of start-up, the file commands and
// closing, exactly as the user sees them.

#include <QString>

#include "storage/file_road.h"

namespace quorvan::shell_text {

// The application title that heads the main window's title.
QString AppTitle();
// The version as the about box shows it: "v" and the project's version.
QString VersionText();
// The application's name, the caption of messages raised without a caption of their own.
inline QString AppName() { return QStringLiteral("Quorvan"); }
inline QString Hint() { return QStringLiteral("提示"); }
inline QString ErrorCaption() { return QStringLiteral("错误"); }

inline QString CloseOpenTimetableQuestion() {
    return QStringLiteral(
        "当前已经打开了课程表,必须关闭当前操作的课程表才能继续.\r\n是否关闭当前操作的课程表?");
}
inline QString OpenFailedPrefix() { return QStringLiteral("打开课程表没有成功!\r\n"); }
inline QString HanziKuFailed() { return QStringLiteral("初始化汉字库失败!"); }
inline QString HanziKuFailedCaption() { return QStringLiteral("初始化失败"); }
inline QString SaveChangesQuestion() { return QStringLiteral("课程表数据有变动,是否保存?"); }
inline QString QuitQuestion(const QString& name) {
    return QStringLiteral("您当前正在操作课程表:") + name + QStringLiteral("\r\n是否真的要关闭本软件?");
}
inline QString OverwriteQuestion(const QString& path) { return OverwriteQuestionText(path); }
inline QString MissingFile(const QString& path) { return path + QStringLiteral(" 不存在!"); }
inline QString NewFailed() { return QStringLiteral("新建文件失败:不能建立新文件"); }
inline QString SaveFailed() { return QStringLiteral("保存失败!"); }
inline QString SaveAsFailed() { return QStringLiteral("课程表保存失败!"); }
// Where the save at quit wrote the timetable when that is not the file that was opened.
inline QString SavedAs(const QString& path) { return QStringLiteral("课程表已保存为:\n") + path; }

// Background of the main window.
inline QString Untitled() { return QStringLiteral("--未命名的课程"); }
inline QString StorageLabel() { return QStringLiteral("存储位置:"); }
inline QString CurrentTimetableLabel() { return QStringLiteral("当前操作的课程表:"); }
inline QString OpenFolderButton() { return QStringLiteral("打开所在文件夹"); }

// File dialogs.
inline QString RuzFilter() { return QStringLiteral("课程文件(*.ruz)|*.ruz|"); }
inline QString OpenFilter() { return QStringLiteral("课程文件(*.qv;*.ruz)|*.qv;*.ruz|所有文件(*.*)|*.*||"); }
inline QString NewTitle() { return QStringLiteral("新建课程--请给新课程选择一个位置及名字"); }
inline QString NewButton() { return QStringLiteral("新建"); }
inline QString NewFolderLabel() { return QStringLiteral("新建位置   "); }
inline QString OpenTitle() { return QStringLiteral("打开课程"); }
inline QString SaveAsTitle() { return QStringLiteral("课程表另存为"); }
inline QString SaveButton() { return QStringLiteral("保存"); }
inline QString SaveFolderLabel() { return QStringLiteral("保存位置  "); }

// The windows dialog of the tabbed area and its menu item.
inline QString WindowsMenuItem() { return QStringLiteral("窗口(&W)..."); }
inline QString WindowsDialogTitle() { return QStringLiteral("窗口"); }
inline QString ActivateButton() { return QStringLiteral("激活"); }
inline QString CloseWindowsButton() { return QStringLiteral("关闭窗口"); }
inline QString OkButton() { return QStringLiteral("确定"); }

// The title a form frame carries to stay out of the closing of a timetable.
inline QString HiddenFrameTitle() { return QStringLiteral("隐藏"); }

}  // namespace quorvan::shell_text
