#include "model/course_all.h"

#include "model/block_io.h"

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

void jgCourseAll::Write(BlockWriter& w) const {
    w.Text(id);
    w.Text(banji);
    w.Text(subject);
    w.Text(teacher);
    w.Text(JiaoshiBanji);
    w.Text(hebanid);
    w.Text(DanshuangID);
    w.Text(other_id);
    w.Text(jintie);
    w.Ts(ts);
    w.Int32(ds);
    w.Int32(type);
    w.Int32(lock);
    w.Int32(copy_flag);
}

bool jgCourseAll::ReadOld(BlockReader& r, jgCourseAll& out) {
    out.copy_flag = 0;
    return r.Text(out.id) && r.Text(out.banji) && r.Text(out.subject) && r.Text(out.teacher) &&
           r.Text(out.JiaoshiBanji) && r.Text(out.hebanid) && r.Text(out.DanshuangID) &&
           r.Text(out.other_id) && r.Text(out.jintie) && r.Ts(out.ts) && r.Int32(out.ds) &&
           r.Int32(out.type) && r.Int32(out.lock);
}

bool jgCourseAll::Read(BlockReader& r, jgCourseAll& out) { return ReadOld(r, out) && r.Int32(out.copy_flag); }

}  // namespace quorvan
