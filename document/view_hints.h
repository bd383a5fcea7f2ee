#pragma once
// The view-update hints: the number each document change is announced with (CCourseDoc::UpdateAllViews),
// named. The numbers are fixed: views and forms react to them.

namespace quorvan {

enum ViewHint : int {
    kHintGradeAdded = 5,
    kHintGradeDeleted = 6,
    kHintGradeModified = 7,  // also a grade's class count
    kHintClassAdded = 9,
    kHintClassDeleted = 10,
    kHintClassModified = 11,
    kHintTeacherAdded = 15,
    kHintTeacherDeleted = 16,
    kHintTeacherModified = 17,
    kHintGradeXuankeDeleted = 46,
    kHintDanshuangkeDeleted = 50,
    kHintBanzhurenDeleted = 54,
    kHintHebankeDeleted = 78,
    kHintTeacherXuankeDeleted = 82,
    kHintTeacherKepaiDeleted = 94,
    kHintTeacherDayNumDeleted = 98,
    kHintTeacherWeekKejieNumDeleted = 102,
    kHintTeacherWeekWubieNumDeleted = 106,
    kHintTeacherKejieHuchiDeleted = 110,
    kHintCoursesAdded = 121,
    kHintCoursesDeleted = 122,
    kHintCoursesModified = 123,
    kHintFangjiaDeleted = 138,
    kHintXiangmuTeacherDeleted = 213,
    kHintKaochangBanjiDeleted = 216,
    kHintKaochangTeacherDeleted = 219,
    kHintJiankaoCishuDeleted = 222,
    kHintZuhekeDeleted = 252,
    kHintBanjiKepaiDeleted = 266,
    kHintTeacherLiangpaiDeleted = 274,
    kHintBanjiHuchiChanged = 288,
};

}  // namespace quorvan
