// The checker itself: construction, the switch block and its captions.

#include "rules/course_check.h"

#include "document/course_doc.h"

namespace quorvan {

namespace {

// The switches in the order of the parameter dialog's block.
constexpr int32_t CourseCheck::*kSwitchOrder[CourseCheck::kSwitchCount] = {
    &CourseCheck::check_subject_week_wubie_num,
    &CourseCheck::check_subject_week_kejie_num,
    &CourseCheck::check_subject_day_num,
    &CourseCheck::check_subject_kepai,
    &CourseCheck::check_subject_day_huchi,
    &CourseCheck::check_subject_quanxiao,
    &CourseCheck::check_teacher_kepai,
    &CourseCheck::check_teacher_day_num,
    &CourseCheck::check_teacher_week_kejie_num,
    &CourseCheck::check_teacher_week_wubie_num,
    &CourseCheck::check_teacher_kejie_huchi,
    &CourseCheck::check_lock,
    &CourseCheck::check_banji_kepai,
    &CourseCheck::check_banji_huchi,
    &CourseCheck::check_subject_jiange_daynum,
    &CourseCheck::check_teacher_liangpai,
    &CourseCheck::check_guding,
    &CourseCheck::check_changdi_kepai,
};

}  // namespace

CourseCheck::CourseCheck() { SetAllSwitches(1); }

// Writes block[i] through the member pointer kSwitchOrder[i], so the block's order is the
// dialog's; for example, block[3] sets check_subject_kepai and block[11] sets check_lock.
void CourseCheck::SetSwitches(const int32_t (&block)[kSwitchCount]) {
    for (int i = 0; i < kSwitchCount; ++i) this->*kSwitchOrder[i] = block[i];
}

// Reads the switches through the same table, so GetSwitches after SetSwitches returns the block
// unchanged.
void CourseCheck::GetSwitches(int32_t (&block)[kSwitchCount]) const {
    for (int i = 0; i < kSwitchCount; ++i) block[i] = this->*kSwitchOrder[i];
}

// Covers exactly the members listed in kSwitchOrder; the constructor uses it with 1 to turn every
// switch on.
void CourseCheck::SetAllSwitches(int32_t value) {
    for (int i = 0; i < kSwitchCount; ++i) this->*kSwitchOrder[i] = value;
}

QString CourseCheck::SwitchCaption(int index) {
    // The captions follow the index order of kSwitchOrder, so SwitchCaption(i) names the switch
    // that block[i] sets.
    static const char* const kCaptions[kSwitchCount] = {
        "科目午别全周节数", "科目课节全周节数",   "科目每天节数", "科目是否可排",     "科目每天互斥",
        "科目同时节数",     "教师是否可排",       "教师每天节数", "教师课节全周节数", "教师午别全周节数",
        "教师每节课互斥",   "检测课程锁定",       "班级是否可排", "班级互斥",         "科目间隔天数",
        "教师连排节数",     "检测固定课(一定排)", "场地是否可排",
    };
    // An index below 0 or from 18 upward gives the empty text and never reads past the array.
    if (index < 0 || index >= kSwitchCount) return QString();
    return QString::fromUtf8(kCaptions[index]);
}

}  // namespace quorvan
