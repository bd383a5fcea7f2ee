/*
 * Gives lesson kinds their display texts and implements the lesson's block codec. The older layout
 * is read as the front part of the current one.
 */
#include "model/course_all.h"

#include "model/block_fields.h"

namespace quorvan {

QString LessonKindText(int32_t type) {
    switch (type) {
        case LessonKind::kOrdinary:
            return QStringLiteral("一般");
        case LessonKind::kMerged:
            return QStringLiteral("合班");
        case LessonKind::kAlternate:
            return QStringLiteral("单双周");
        case LessonKind::kSelfStudy:
            return QStringLiteral("自习");
        case LessonKind::kCombined:
            return QStringLiteral("组合");
        default:
            return QString();
    }
}

namespace {
// The block places of the older layout: those before `copy_flag`.
constexpr int kLessonOldPlaces = RuzPlaceOf<jgCourseAll>(&jgCourseAll::copy_flag);
}  // namespace

void jgCourseAll::Write(BlockWriter& w) const { WriteRuzFields(w, *this); }

bool jgCourseAll::ReadOld(BlockReader& r, jgCourseAll& out) {
    // Set first, because an old-layout record never reaches copy_flag and must end with 0 there.
    out.copy_flag = 0;
    return ReadRuzFields<jgCourseAll, 0, kLessonOldPlaces>(r, out);
}

bool jgCourseAll::Read(BlockReader& r, jgCourseAll& out) {
    // The current layout is the old places followed by the places from kLessonOldPlaces on; &&
    // skips the second part when the first fails.
    return ReadOld(r, out) && ReadRuzFields<jgCourseAll, kLessonOldPlaces>(r, out);
}

}  // namespace quorvan
