#pragma once
// One lesson of the timetable (jgCourseAll): a class, a subject and usually a teacher in one cell, with
// the kind of lesson and the special course it belongs to. Lessons are plain values, copied into and out
// of every container. The record also carries its block codec: the current layout (with `copy_flag`)
// and the layout of the 1.2 and 1.3 timetable files (without it).

#include <QString>
#include <cstdint>

#include "model/record_fields.h"
#include "model/timeslice.h"

namespace quorvan {

class BlockReader;
class BlockWriter;

// Lesson kinds (`jgCourseAll::type`); 0 marks an empty cell or a default record.
namespace LessonKind {
constexpr int32_t kNone = 0;
constexpr int32_t kOrdinary = 1;  // 一般
constexpr int32_t kMerged = 2;    // 合班: several classes taught together, course in `hebanid`
constexpr int32_t kAlternate =
    3;  // 单双周: single or double weeks only, side in `ds`, course in `DanshuangID`
constexpr int32_t kSelfStudy = 4;  // 自习
constexpr int32_t kCombined = 5;   // 组合: course in `other_id`
// A lesson that stands alone in its cell for its class: an ordinary or a self-study lesson.
constexpr bool IsSingle(int type) { return type == kOrdinary || type == kSelfStudy; }
}  // namespace LessonKind

// The text of a lesson kind; empty for 0 and for any value outside 1 to 5.
QString LessonKindText(int32_t type);

struct jgCourseAll {
    Timeslice ts{0, 0, 0};  // the empty timeslice (code 0) for a lesson that is not placed
    int32_t ds = 0;         // week side of an alternate-week lesson: 1 single ("单"), 2 double ("双")
    int32_t type = 0;       // LessonKind
    int32_t lock = 0;       // 1 when locked in its cell
    QString id;             // five-digit zero-padded decimal
    QString banji;
    QString subject;
    QString teacher;  // may be empty
    QString hebanid;
    QString DanshuangID;
    QString JiaoshiBanji;  // room or venue; may be empty
    QString other_id;
    QString jintie;         // allowance kind; may be empty
    int32_t copy_flag = 0;  // 1 on lessons made by the timetable copy

    // The bytes of a record in its block at least, in the current and in the older layout.
    static const int kMinBlockBytes;
    static const int kMinOldBlockBytes;

    // Current layout: the fields in their block order (the table's places), `copy_flag` last.
    void Write(BlockWriter& w) const;
    static bool Read(BlockReader& r, jgCourseAll& out);
    // Layout of the 1.2 and 1.3 files: the fields before `copy_flag`, which reads as 0.
    static bool ReadOld(BlockReader& r, jgCourseAll& out);

    friend bool operator==(const jgCourseAll&, const jgCourseAll&) = default;
};

// The lesson's `copy_flag` is carried by neither the XML file nor the database; the ".ruz" block of
// the current version holds it last.
template <>
struct RecordFields<jgCourseAll> {
    using R = jgCourseAll;
    static constexpr RecordField<R> kFields[] = {
        {"id", &R::id, Ruz(0)},
        {"banji", &R::banji, Ruz(1)},
        {"subject", &R::subject, Ruz(2)},
        {"teacher", &R::teacher, Ruz(3)},
        {"DanshuangID", &R::DanshuangID, Ruz(6), "danshuangid"},
        {"ds", &R::ds, Ruz(10)},
        {"hebanid", &R::hebanid, Ruz(5)},
        {"JiaoshiBanji", &R::JiaoshiBanji, Ruz(4), "jiaoshibanji"},
        {"lock", &R::lock, Ruz(12)},
        {"ts", &R::ts, Ruz(9), kAsKey, "Timeslice"},
        {"type", &R::type, Ruz(11)},
        {"other_id", &R::other_id, Ruz(7), kAsKey, kAsKey, JetConv::kTrimmed},
        {"jintie", &R::jintie, Ruz(8), kAsKey, kAsKey, JetConv::kTrimmed},
        {"copy_flag", &R::copy_flag, Ruz(13), kNotCarried, kNotCarried},
    };
};
inline constexpr int jgCourseAll::kMinBlockBytes = RuzMinBytes<jgCourseAll>();
inline constexpr int jgCourseAll::kMinOldBlockBytes =
    RuzMinBytes<jgCourseAll>(0, RuzPlaceOf<jgCourseAll>(&jgCourseAll::copy_flag));

}  // namespace quorvan
