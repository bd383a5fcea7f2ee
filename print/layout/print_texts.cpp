/*
 * Holds each printed text as a UTF-16 literal at the position of its PrintTextId, and PrintText
 * returns the one for an id as a QString.
 */
#include "print/layout/print_texts.h"

#include <iterator>

namespace quorvan {

namespace {

const char16_t* const kPrintTexts[] = {
    u"午    间    休    息",
    u"课    外    活    动",
    u"早 读",
    u"第%1节",
    u"星期",
    u"课节",
    u"总节数:%1节",
    u"  班级: ",
    u"  班主任: ",
    u"  教师: ",
    u" 任教科目:",
    u"  教室: ",
    u"  班级： ",
    u"  班主任： ",
    u"  教师： ",
    u" 任教科目：",
    u"  教室： ",
    u"(合班)",
    u"(单)",
    u"(双)",
    u"[组]",
    u"　课时统计　　",
    u"基本",
    u"超课时",
    u"其它",
    u"合计：",
    u"课程表",
};
// The lengths of the array and the enum must match, so adding an id without a text, or the
// reverse, fails to compile.
static_assert(std::size(kPrintTexts) == static_cast<size_t>(PrintTextId::kCount));

}  // namespace

QString PrintText(PrintTextId id) { return QString::fromUtf16(kPrintTexts[static_cast<int>(id)]); }

}  // namespace quorvan
