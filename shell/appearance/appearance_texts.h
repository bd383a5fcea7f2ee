/*
 * Holds every user-visible string of the appearance settings dialog and the lesson-button style
 * dialog as inline functions, each of which builds its QString when called.
 */
#pragma once
// The texts of the appearance dialogs, exactly as the user sees them.

#include <QString>

namespace quorvan::appearance_text {

// The appearance settings dialog.
inline QString SysColorCaption() { return QStringLiteral("设置系统颜色"); }
// The check box that switches to the system look, stored in the settings' is_xitong flag.
inline QString SystemLook() { return QStringLiteral("系统模式"); }
inline QString Choose() { return QStringLiteral("选择"); }
// The trailing dots mark the button that opens the picture file dialog, unlike Choose, which opens
// the colour dialog.
inline QString ChooseFile() { return QStringLiteral("选择..."); }
inline QString BackgroundPicture() { return QStringLiteral("背景图片"); }
inline QString FormBackground() { return QStringLiteral("窗口背景颜色"); }
inline QString DialogBackground() { return QStringLiteral("对话框背景"); }
inline QString Button() { return QStringLiteral("按钮"); }
inline QString FillStyle() { return QStringLiteral("填充样式"); }
inline QString RoundedButtons() { return QStringLiteral("圆角按钮"); }
inline QString PictureButtons() { return QStringLiteral("图片按钮"); }
// The four button picture states, in the order of the button-picture rows.
inline QString StateNormal() { return QStringLiteral("正常状态"); }
inline QString StateHover() { return QStringLiteral("鼠标进入"); }
inline QString StatePressed() { return QStringLiteral("鼠标按下"); }
inline QString StateDisabled() { return QStringLiteral("禁用状态"); }
inline QString TextColor() { return QStringLiteral("文本颜色"); }
inline QString HelpTextColor() { return QStringLiteral("帮助文本颜色"); }
inline QString LineColor() { return QStringLiteral("线条颜色"); }
inline QString HelpSample() { return QStringLiteral("示例"); }
inline QString GroupSample() { return QStringLiteral("分组框"); }
inline QString MainBackground() { return QStringLiteral("主窗口背景"); }
inline QString Ok() { return QStringLiteral("确定"); }
// The fill-style list, top to bottom.
inline QString FillStyleItem(int n) { return QStringLiteral("样式%1").arg(n); }
// The picture file dialog.
inline QString PictureDialogTitle() { return QStringLiteral("选择背景图片"); }
inline QString PictureDialogOk() { return QStringLiteral("选择"); }
// The default extension of the picture request; the filter below lists it first.
inline QString PictureExtension() { return QStringLiteral("*.bmp"); }
// A "|"-separated list of description and pattern pairs, closed by "||". The Qt file dialog does
// not read it and sets its own name filter instead.
inline QString PictureFilter() {
    return QStringLiteral("支持的图片类型(bmp,jpg,jpegpng,gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif||");
}
// The path is shown as given, followed by the notice, for example "a.bmp 不存在!".
inline QString MissingFile(const QString& path) { return path + QStringLiteral(" 不存在!"); }

// The lesson-button style dialog.
inline QString CellColorCaption() { return QStringLiteral("设置控件颜色"); }
inline QString StaticCellGroup() { return QStringLiteral("静态控件颜色"); }
inline QString LessonCellGroup() { return QStringLiteral("课程按钮颜色"); }
inline QString RestrictionCellGroup() { return QStringLiteral("条件限制按钮颜色"); }
inline QString LabelSample() { return QStringLiteral("样例"); }
inline QString Color1() { return QStringLiteral("颜色1"); }
inline QString Color2() { return QStringLiteral("颜色2"); }
inline QString FillTopBottom() { return QStringLiteral("上下渐变"); }
inline QString FillMiddle() { return QStringLiteral("中间渐变"); }
inline QString FillTriangles() { return QStringLiteral("三角形渐变"); }
// There are two spaces between the characters, because the buttons of the style dialog show them
// that way.
inline QString SpacedOk() { return QStringLiteral("确  定"); }
inline QString SpacedCancel() { return QStringLiteral("取  消"); }

}  // namespace quorvan::appearance_text
