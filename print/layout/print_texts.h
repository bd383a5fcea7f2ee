#pragma once
// The user-visible texts of timetable printing.

#include <QString>

namespace quorvan {

enum class PrintTextId {
    kNoonRow,               // "午    间    休    息"
    kActivityRow,           // "课    外    活    动"
    kMorningReadingPeriod,  // "早 读"
    kNthPeriod,             // "第%1节"
    kCorner1,               // "星期"
    kCorner2,               // "课节"
    kTotalWhole,            // "总节数:%1节"
    kClassPrefix,           // "  班级: "
    kHeadTeacherPrefix,     // "  班主任: "
    kTeacherPrefix,         // "  教师: "
    kSubjectsPrefix,        // " 任教科目:"
    kRoomPrefix,            // "  教室: "
    kClassPrefixWide,       // "  班级： "
    kHeadTeacherPrefixWide,
    kTeacherPrefixWide,
    kSubjectsPrefixWide,
    kRoomPrefixWide,
    kMerged,        // "(合班)"
    kSingleWeek,    // "(单)"
    kDoubleWeek,    // "(双)"
    kCombinedTag,   // "[组]"
    kHoursHeading,  // "　课时统计　　"
    kHoursBasic,    // "基本"
    kHoursExtra,    // "超课时"
    kHoursOther,    // "其它"
    kHoursTotal,    // "合计："
    kDocumentName,  // the print job's name
    kCount
};

QString PrintText(PrintTextId id);

}  // namespace quorvan
