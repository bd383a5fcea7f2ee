// The constraint edits: subject, teacher, class and venue constraints and the head teachers' fixed
// cells. Each member changes its current table, sets the modified flag and, on notify, announces its
// hint. A delete or modify of a key the table does not hold changes nothing and reports false.

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

// ---- subject constraints ----

void CCourseDoc::AddSubjectResKepai(jgSubjectResKepai record, int notify) {
    // An add returns nothing, so the caller cannot learn whether the insert took. The delete and
    // modify members pass their lambda's bool back through EditTable as their own result.
    EditTable(notify, kHintSubjectResKepaiAdded, [&] { current_.tables.SubjectResKepai.Insert(record); });
}

// Remove is handed the whole record, so which of its fields pick the row is the SubjectResKepai
// table's own rule, not decided here.
bool CCourseDoc::DeleteSubjectResKepai(jgSubjectResKepai record, int notify) {
    return EditTable(notify, kHintSubjectResKepaiDeleted,
                     [&] { return current_.tables.SubjectResKepai.Remove(record); });
}

// Modify also gets the whole record; the table finds the held row by its own key and overwrites it
// in place of a delete followed by an add.
bool CCourseDoc::ModifySubjectResKepai(jgSubjectResKepai record, int notify) {
    return EditTable(notify, kHintSubjectResKepaiModified,
                     [&] { return current_.tables.SubjectResKepai.Modify(record); });
}

void CCourseDoc::AddSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    EditTable(notify, kHintSubjectResJiangeDaynumAdded,
              [&] { current_.tables.subject_res_jiange_daynum.Insert(record); });
}

// The delete hint here follows the kHintSubjectRes…Deleted naming of its add and modify, as do the
// other subject-constraint deletes except the whole-school one below.
bool CCourseDoc::DeleteSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return EditTable(notify, kHintSubjectResJiangeDaynumDeleted,
                     [&] { return current_.tables.subject_res_jiange_daynum.Remove(record); });
}

bool CCourseDoc::ModifySubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return EditTable(notify, kHintSubjectResJiangeDaynumModified,
                     [&] { return current_.tables.subject_res_jiange_daynum.Modify(record); });
}

void CCourseDoc::AddSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    EditTable(notify, kHintSubjectResWeekKejieNumAdded,
              [&] { current_.tables.SubjectResWeekKejieNum.Insert(record); });
}

bool CCourseDoc::DeleteSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return EditTable(notify, kHintSubjectResWeekKejieNumDeleted,
                     [&] { return current_.tables.SubjectResWeekKejieNum.Remove(record); });
}

bool CCourseDoc::ModifySubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return EditTable(notify, kHintSubjectResWeekKejieNumModified,
                     [&] { return current_.tables.SubjectResWeekKejieNum.Modify(record); });
}

// The per-day count records go through Insert, Remove and Modify on their set like the weekly ones
// above, with the same void add and bool delete and modify.
void CCourseDoc::AddSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    EditTable(notify, kHintSubjectResDayNumAdded, [&] { current_.tables.SubjectResDayNum.Insert(record); });
}

bool CCourseDoc::DeleteSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return EditTable(notify, kHintSubjectResDayNumDeleted,
                     [&] { return current_.tables.SubjectResDayNum.Remove(record); });
}

bool CCourseDoc::ModifySubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return EditTable(notify, kHintSubjectResDayNumModified,
                     [&] { return current_.tables.SubjectResDayNum.Modify(record); });
}

void CCourseDoc::AddSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    EditTable(notify, kHintSubjectResWeekWubieNumAdded,
              [&] { current_.tables.SubjectResWeekWubieNum.Insert(record); });
}

bool CCourseDoc::DeleteSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return EditTable(notify, kHintSubjectResWeekWubieNumDeleted,
                     [&] { return current_.tables.SubjectResWeekWubieNum.Remove(record); });
}

bool CCourseDoc::ModifySubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return EditTable(notify, kHintSubjectResWeekWubieNumModified,
                     [&] { return current_.tables.SubjectResWeekWubieNum.Modify(record); });
}

// Here and in the main-course/morning-reading pair, notify comes first and the record is built
// from loose arguments, tongshinum then subject, unlike the record-first members around them.
void CCourseDoc::AddSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    EditTable(notify, kHintSubjectResQuanxiaoAdded, [&] {
        current_.tables.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{tongshinum, subject});
    });
}

// Announces kHintQuanxiaoDeleted, the same hint DeleteSubjectInfo sends once after its cascade.
// That cascade calls this with notify 0 and the tongshinum and Subject of the record it found by
// subject id.
bool CCourseDoc::DeleteSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return EditTable(notify, kHintQuanxiaoDeleted, [&] {
        return current_.tables.SubjectResQuanxiao.Remove(jgSubjectResQuanxiao{tongshinum, subject});
    });
}

// The record is rebuilt from the pair exactly as the add and delete build it, so the table matches
// it on the same fields.
bool CCourseDoc::ModifySubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return EditTable(notify, kHintSubjectResQuanxiaoModified, [&] {
        return current_.tables.SubjectResQuanxiao.Modify(jgSubjectResQuanxiao{tongshinum, subject});
    });
}

void CCourseDoc::AddSubjectLiantang(jgSubjectLiantang record, int notify) {
    EditTable(notify, kHintSubjectLiantangAdded, [&] { current_.tables.SubjectLiantang.Insert(record); });
}

bool CCourseDoc::DeleteSubjectLiantang(jgSubjectLiantang record, int notify) {
    return EditTable(notify, kHintSubjectLiantangDeleted,
                     [&] { return current_.tables.SubjectLiantang.Remove(record); });
}

bool CCourseDoc::ModifySubjectLiantang(jgSubjectLiantang record, int notify) {
    return EditTable(notify, kHintSubjectLiantangModified,
                     [&] { return current_.tables.SubjectLiantang.Modify(record); });
}

// Day-exclusion records have only add and delete; to change one, delete the old record and add the
// new.
void CCourseDoc::AddSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    EditTable(notify, kHintSubjectResDayHuchiAdded,
              [&] { current_.tables.SubjectResDayHuchi.Insert(record); });
}

bool CCourseDoc::DeleteSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    return EditTable(notify, kHintSubjectResDayHuchiDeleted,
                     [&] { return current_.tables.SubjectResDayHuchi.Remove(record); });
}

// InsertZhengkeZaodu takes the two subject names separately. There is no modify member for links,
// so a link is changed by delete and add.
void CCourseDoc::AddZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    EditTable(notify, kHintZhengkeZaoduAdded,
              [&] { InsertZhengkeZaodu(current_.tables.ZhengkeZaodu, zhengke, zaodu); });
}

// DeleteSubjectInfo calls this once with notify 0 for a kind-1 subject, then in a loop with notify
// 1 while a link still names the subject. A false here ends that loop, so an unmatched link cannot
// make it repeat.
bool CCourseDoc::DeleteZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    return EditTable(notify, kHintZhengkeZaoduDeleted, [&] {
        return RemoveZhengkeZaodu(current_.tables.ZhengkeZaodu, jgZhengkeZaodu{zhengke, zaodu});
    });
}

// ---- head teachers' fixed cells, class and venue constraints ----

void CCourseDoc::AddBanzhurenGudingTimeslice(Timeslice ts) {
    // Goes after any cell of an equal code; the set keeps each cell once.
    current_.tables.Banzhuren_guding_timeslice.Insert(ts);
    // Takes no notify and announces no hint, unlike the delete below. Only the modified flag
    // changes, so the caller refreshes any view itself.
    SetModifiedFlag();
}

bool CCourseDoc::DeleteBanzhurenGudingTimeslice(Timeslice ts, int notify) {
    return EditTable(notify, kHintBanzhurenGudingDeleted,
                     [&] { return current_.tables.Banzhuren_guding_timeslice.Remove(ts); });
}

// Only the owner and the cell reach the table; any other field of record is not stored by this
// call.
void CCourseDoc::AddChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    EditTable(notify, kHintChangdiKepaiChanged,
              [&] { current_.tables.changdi_res_kepai.Add(record.owner, record.ts); });
}

// Add and delete share kHintChangdiKepaiChanged, so a view cannot tell them apart by hint.
// DeleteJiaoshiBanjiInfo calls this with notify 0 for each restriction its room owns, then sends
// the hint once.
bool CCourseDoc::DeleteChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    return EditTable(notify, kHintChangdiKepaiChanged,
                     [&] { return current_.tables.changdi_res_kepai.Remove(record.owner, record.ts); });
}

// Class constraints are keyed by owner and cell like the venue ones, but the add hint is
// kHintBanjiResKepaiAdded while the delete below announces kHintBanjiKepaiDeleted.
void CCourseDoc::AddBanjiResKepai(jgbanji_res_kepai record, int notify) {
    EditTable(notify, kHintBanjiResKepaiAdded,
              [&] { current_.tables.banji_res_kepai.Add(record.owner, record.ts); });
}

bool CCourseDoc::DeleteBanjiResKepai(jgbanji_res_kepai record, int notify) {
    return EditTable(notify, kHintBanjiKepaiDeleted,
                     [&] { return current_.tables.banji_res_kepai.Remove(record.owner, record.ts); });
}

void CCourseDoc::AddBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    // A triple already held is kept once.
    EditTable(notify, kHintBanjiHuchiChanged, [&] { current_.tables.banji_res_huchi.Add(record); });
}

// Add and delete both announce kHintBanjiHuchiChanged; there is no modify member.
bool CCourseDoc::DeleteBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    return EditTable(notify, kHintBanjiHuchiChanged,
                     [&] { return current_.tables.banji_res_huchi.Remove(record); });
}

// ---- teacher constraints ----

void CCourseDoc::AddTeacherResKepai(jgTeacherResKepai record, int notify) {
    // Teacher-constraint adds and modifies announce kHintTeacherRes… hints, but each delete
    // announces a shorter kHintTeacher…Deleted one, so a view following a table must handle both
    // families.
    EditTable(notify, kHintTeacherResKepaiAdded, [&] { current_.tables.TeacherResKepai.Insert(record); });
}

bool CCourseDoc::DeleteTeacherResKepai(jgTeacherResKepai record, int notify) {
    // Like the subject deletes, Remove matches on the table's own key taken from the whole record
    // passed in.
    return EditTable(notify, kHintTeacherKepaiDeleted,
                     [&] { return current_.tables.TeacherResKepai.Remove(record); });
}

bool CCourseDoc::ModifyTeacherResKepai(jgTeacherResKepai record, int notify) {
    return EditTable(notify, kHintTeacherResKepaiModified,
                     [&] { return current_.tables.TeacherResKepai.Modify(record); });
}

void CCourseDoc::AddTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    EditTable(notify, kHintTeacherResWeekKejieNumAdded,
              [&] { current_.tables.TeacherResWeekKejieNum.Insert(record); });
}

bool CCourseDoc::DeleteTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return EditTable(notify, kHintTeacherWeekKejieNumDeleted,
                     [&] { return current_.tables.TeacherResWeekKejieNum.Remove(record); });
}

bool CCourseDoc::ModifyTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return EditTable(notify, kHintTeacherResWeekKejieNumModified,
                     [&] { return current_.tables.TeacherResWeekKejieNum.Modify(record); });
}

void CCourseDoc::AddTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    // The per-day teacher counts follow the same add, delete and modify shape as the weekly ones.
    EditTable(notify, kHintTeacherResDayNumAdded, [&] { current_.tables.TeacherResDayNum.Insert(record); });
}

bool CCourseDoc::DeleteTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return EditTable(notify, kHintTeacherDayNumDeleted,
                     [&] { return current_.tables.TeacherResDayNum.Remove(record); });
}

bool CCourseDoc::ModifyTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return EditTable(notify, kHintTeacherResDayNumModified,
                     [&] { return current_.tables.TeacherResDayNum.Modify(record); });
}

void CCourseDoc::AddTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    EditTable(notify, kHintTeacherResWeekWubieNumAdded,
              [&] { current_.tables.TeacherResWeekWubieNum.Insert(record); });
}

bool CCourseDoc::DeleteTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return EditTable(notify, kHintTeacherWeekWubieNumDeleted,
                     [&] { return current_.tables.TeacherResWeekWubieNum.Remove(record); });
}

bool CCourseDoc::ModifyTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return EditTable(notify, kHintTeacherResWeekWubieNumModified,
                     [&] { return current_.tables.TeacherResWeekWubieNum.Modify(record); });
}

// The liangpai records follow the same Insert, Remove and Modify pattern on teacher_res_liangpai.
void CCourseDoc::AddTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    EditTable(notify, kHintTeacherResLiangpaiAdded,
              [&] { current_.tables.teacher_res_liangpai.Insert(record); });
}

bool CCourseDoc::DeleteTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return EditTable(notify, kHintTeacherLiangpaiDeleted,
                     [&] { return current_.tables.teacher_res_liangpai.Remove(record); });
}

bool CCourseDoc::ModifyTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return EditTable(notify, kHintTeacherResLiangpaiModified,
                     [&] { return current_.tables.teacher_res_liangpai.Modify(record); });
}

void CCourseDoc::AddTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    // A triple already held is kept once.
    EditTable(notify, kHintTeacherResKejieHuchiAdded,
              [&] { current_.tables.TeacherResKejieHuchi.Insert(record); });
}

// Period-exclusion triples have no modify member; a change is a delete followed by an add, each
// announcing its own hint.
bool CCourseDoc::DeleteTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    return EditTable(notify, kHintTeacherKejieHuchiDeleted,
                     [&] { return current_.tables.TeacherResKejieHuchi.Remove(record); });
}

}  // namespace quorvan
