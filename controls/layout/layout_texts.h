#pragma once
// The user-visible texts of the printed layouts and the page set-up dialog.

#include <QString>

namespace quorvan {

enum class LayoutTextId {
    kPageSetupCaption,  // "页面设置"
    kPaperGroup,
    kPaperType,
    kCustomSize,
    kWidth,
    kHeight,
    kMillimetre,
    kMarginGroup,
    kTopMargin,
    kBottomMargin,
    kLeftMargin,
    kRightMargin,
    kHundredthMillimetre,
    kOrientationGroup,
    kLandscape,
    kPortrait,
    kPrinter,
    kPrinterProperties,
    kOk,
    kCancel,
    kChoosePaper,         // "请选择纸张类型!"
    kEnterNumber,         // a length that is no number
    kPromptCaption,       // "提示"
    kInvalidPointer,      // "无效的指针."
    kAutomationError,     // "ADO访问出错:"
    kErrorCaption,        // "错误提示"
    kPrintFailed,         // "打印失败"
    kPrintFailedCaption,  // "错误"
    kCount
};

QString LayoutText(LayoutTextId id);

}  // namespace quorvan
