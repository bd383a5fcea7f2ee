/*
 * Maps each LayoutTextId to its UTF-16 literal by its position in one table.
 */
#include "controls/layout/layout_texts.h"

#include <iterator>

namespace quorvan {

namespace {

const char16_t* const kTexts[] = {
    u"页面设置",     u"纸张",   u"纸张类型",    u"自定义大小",   u"宽",       u"高",       u"毫米",
    u"页边距",       u"上边距", u"下边距",      u"左边距",       u"右边距",   u"0.01毫米", u"方向",
    u"横向",         u"纵向",   u"打印机",      u"属性...",      u"确定",     u"取消",     u"请选择纸张类型!",
    u"请输入数字。", u"提示",   u"无效的指针.", u"ADO访问出错:", u"错误提示", u"打印失败", u"错误",
};
// The table must hold exactly one text per id, in enum order.
static_assert(std::size(kTexts) == static_cast<size_t>(LayoutTextId::kCount));

}  // namespace

// The id must be below kCount.
QString LayoutText(LayoutTextId id) { return QString::fromUtf16(kTexts[static_cast<int>(id)]); }

}  // namespace quorvan
