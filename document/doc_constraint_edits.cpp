// The constraint edits: subject, teacher, class and venue constraints and the head teachers' fixed
// cells. Each member changes its current table, sets the modified flag and, on notify, announces its
// hint. A delete or modify of a key the table does not hold changes nothing and reports false.

#include "document/course_doc.h"
#include "document/view_hints.h"

namespace quorvan {

namespace {

// The common tail of an edit: when the table changed, set the modified flag and announce on notify.
bool Changed(CCourseDoc& doc, bool changed, int notify, int hint) {
    if (!changed) return false;
    doc.SetModifiedFlag();
    if (notify) doc.UpdateAllViews(hint);
    return true;
}

}  // namespace

// ---- subject constraints ----

void CCourseDoc::AddSubjectResKepai(jgSubjectResKepai record, int notify) {
    current_.tables.SubjectResKepai.Insert(record);
    Changed(*this, true, notify, kHintSubjectResKepaiAdded);
}

bool CCourseDoc::DeleteSubjectResKepai(jgSubjectResKepai record, int notify) {
    return Changed(*this, current_.tables.SubjectResKepai.Remove(record), notify,
                   kHintSubjectResKepaiDeleted);
}

bool CCourseDoc::ModifySubjectResKepai(jgSubjectResKepai record, int notify) {
    return Changed(*this, current_.tables.SubjectResKepai.Modify(record), notify,
                   kHintSubjectResKepaiModified);
}

void CCourseDoc::AddSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    current_.tables.subject_res_jiange_daynum.Insert(record);
    Changed(*this, true, notify, kHintSubjectResJiangeDaynumAdded);
}

bool CCourseDoc::DeleteSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return Changed(*this, current_.tables.subject_res_jiange_daynum.Remove(record), notify,
                   kHintSubjectResJiangeDaynumDeleted);
}

bool CCourseDoc::ModifySubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return Changed(*this, current_.tables.subject_res_jiange_daynum.Modify(record), notify,
                   kHintSubjectResJiangeDaynumModified);
}

void CCourseDoc::AddSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    current_.tables.SubjectResWeekKejieNum.Insert(record);
    Changed(*this, true, notify, kHintSubjectResWeekKejieNumAdded);
}

bool CCourseDoc::DeleteSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResWeekKejieNum.Remove(record), notify,
                   kHintSubjectResWeekKejieNumDeleted);
}

bool CCourseDoc::ModifySubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResWeekKejieNum.Modify(record), notify,
                   kHintSubjectResWeekKejieNumModified);
}

void CCourseDoc::AddSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    current_.tables.SubjectResDayNum.Insert(record);
    Changed(*this, true, notify, kHintSubjectResDayNumAdded);
}

bool CCourseDoc::DeleteSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResDayNum.Remove(record), notify,
                   kHintSubjectResDayNumDeleted);
}

bool CCourseDoc::ModifySubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResDayNum.Modify(record), notify,
                   kHintSubjectResDayNumModified);
}

void CCourseDoc::AddSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    current_.tables.SubjectResWeekWubieNum.Insert(record);
    Changed(*this, true, notify, kHintSubjectResWeekWubieNumAdded);
}

bool CCourseDoc::DeleteSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResWeekWubieNum.Remove(record), notify,
                   kHintSubjectResWeekWubieNumDeleted);
}

bool CCourseDoc::ModifySubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return Changed(*this, current_.tables.SubjectResWeekWubieNum.Modify(record), notify,
                   kHintSubjectResWeekWubieNumModified);
}

void CCourseDoc::AddSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    current_.tables.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{tongshinum, subject});
    Changed(*this, true, notify, kHintSubjectResQuanxiaoAdded);
}

bool CCourseDoc::DeleteSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return Changed(*this,
                   current_.tables.SubjectResQuanxiao.Remove(jgSubjectResQuanxiao{tongshinum, subject}),
                   notify, kHintQuanxiaoDeleted);
}

bool CCourseDoc::ModifySubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return Changed(*this,
                   current_.tables.SubjectResQuanxiao.Modify(jgSubjectResQuanxiao{tongshinum, subject}),
                   notify, kHintSubjectResQuanxiaoModified);
}

void CCourseDoc::AddSubjectLiantang(jgSubjectLiantang record, int notify) {
    current_.tables.SubjectLiantang.Insert(record);
    Changed(*this, true, notify, kHintSubjectLiantangAdded);
}

bool CCourseDoc::DeleteSubjectLiantang(jgSubjectLiantang record, int notify) {
    return Changed(*this, current_.tables.SubjectLiantang.Remove(record), notify,
                   kHintSubjectLiantangDeleted);
}

bool CCourseDoc::ModifySubjectLiantang(jgSubjectLiantang record, int notify) {
    return Changed(*this, current_.tables.SubjectLiantang.Modify(record), notify,
                   kHintSubjectLiantangModified);
}

void CCourseDoc::AddSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    current_.tables.SubjectResDayHuchi.Insert(record);
    Changed(*this, true, notify, kHintSubjectResDayHuchiAdded);
}

bool CCourseDoc::DeleteSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    return Changed(*this, current_.tables.SubjectResDayHuchi.Remove(record), notify,
                   kHintSubjectResDayHuchiDeleted);
}

void CCourseDoc::AddZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    InsertZhengkeZaodu(current_.tables.ZhengkeZaodu, zhengke, zaodu);
    Changed(*this, true, notify, kHintZhengkeZaoduAdded);
}

bool CCourseDoc::DeleteZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    return Changed(*this, RemoveZhengkeZaodu(current_.tables.ZhengkeZaodu, jgZhengkeZaodu{zhengke, zaodu}),
                   notify, kHintZhengkeZaoduDeleted);
}

// ---- head teachers' fixed cells, class and venue constraints ----

void CCourseDoc::AddBanzhurenGudingTimeslice(Timeslice ts) {
    // Goes after any cell of an equal code; the set keeps each cell once.
    current_.tables.Banzhuren_guding_timeslice.Insert(ts);
    SetModifiedFlag();
}

bool CCourseDoc::DeleteBanzhurenGudingTimeslice(Timeslice ts, int notify) {
    return Changed(*this, current_.tables.Banzhuren_guding_timeslice.Remove(ts), notify,
                   kHintBanzhurenGudingDeleted);
}

void CCourseDoc::AddChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    current_.tables.changdi_res_kepai.Add(record.owner, record.ts);
    Changed(*this, true, notify, kHintChangdiKepaiChanged);
}

bool CCourseDoc::DeleteChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    return Changed(*this, current_.tables.changdi_res_kepai.Remove(record.owner, record.ts), notify,
                   kHintChangdiKepaiChanged);
}

void CCourseDoc::AddBanjiResKepai(jgbanji_res_kepai record, int notify) {
    current_.tables.banji_res_kepai.Add(record.owner, record.ts);
    Changed(*this, true, notify, kHintBanjiResKepaiAdded);
}

bool CCourseDoc::DeleteBanjiResKepai(jgbanji_res_kepai record, int notify) {
    return Changed(*this, current_.tables.banji_res_kepai.Remove(record.owner, record.ts), notify,
                   kHintBanjiKepaiDeleted);
}

void CCourseDoc::AddBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    current_.tables.banji_res_huchi.Add(record);  // a triple already held is kept once
    Changed(*this, true, notify, kHintBanjiHuchiChanged);
}

bool CCourseDoc::DeleteBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    return Changed(*this, current_.tables.banji_res_huchi.Remove(record), notify, kHintBanjiHuchiChanged);
}

// ---- teacher constraints ----

void CCourseDoc::AddTeacherResKepai(jgTeacherResKepai record, int notify) {
    current_.tables.TeacherResKepai.Insert(record);
    Changed(*this, true, notify, kHintTeacherResKepaiAdded);
}

bool CCourseDoc::DeleteTeacherResKepai(jgTeacherResKepai record, int notify) {
    return Changed(*this, current_.tables.TeacherResKepai.Remove(record), notify, kHintTeacherKepaiDeleted);
}

bool CCourseDoc::ModifyTeacherResKepai(jgTeacherResKepai record, int notify) {
    return Changed(*this, current_.tables.TeacherResKepai.Modify(record), notify,
                   kHintTeacherResKepaiModified);
}

void CCourseDoc::AddTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    current_.tables.TeacherResWeekKejieNum.Insert(record);
    Changed(*this, true, notify, kHintTeacherResWeekKejieNumAdded);
}

bool CCourseDoc::DeleteTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResWeekKejieNum.Remove(record), notify,
                   kHintTeacherWeekKejieNumDeleted);
}

bool CCourseDoc::ModifyTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResWeekKejieNum.Modify(record), notify,
                   kHintTeacherResWeekKejieNumModified);
}

void CCourseDoc::AddTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    current_.tables.TeacherResDayNum.Insert(record);
    Changed(*this, true, notify, kHintTeacherResDayNumAdded);
}

bool CCourseDoc::DeleteTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResDayNum.Remove(record), notify, kHintTeacherDayNumDeleted);
}

bool CCourseDoc::ModifyTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResDayNum.Modify(record), notify,
                   kHintTeacherResDayNumModified);
}

void CCourseDoc::AddTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    current_.tables.TeacherResWeekWubieNum.Insert(record);
    Changed(*this, true, notify, kHintTeacherResWeekWubieNumAdded);
}

bool CCourseDoc::DeleteTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResWeekWubieNum.Remove(record), notify,
                   kHintTeacherWeekWubieNumDeleted);
}

bool CCourseDoc::ModifyTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return Changed(*this, current_.tables.TeacherResWeekWubieNum.Modify(record), notify,
                   kHintTeacherResWeekWubieNumModified);
}

void CCourseDoc::AddTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    current_.tables.teacher_res_liangpai.Insert(record);
    Changed(*this, true, notify, kHintTeacherResLiangpaiAdded);
}

bool CCourseDoc::DeleteTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return Changed(*this, current_.tables.teacher_res_liangpai.Remove(record), notify,
                   kHintTeacherLiangpaiDeleted);
}

bool CCourseDoc::ModifyTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return Changed(*this, current_.tables.teacher_res_liangpai.Modify(record), notify,
                   kHintTeacherResLiangpaiModified);
}

void CCourseDoc::AddTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    current_.tables.TeacherResKejieHuchi.Insert(record);  // a triple already held is kept once
    Changed(*this, true, notify, kHintTeacherResKejieHuchiAdded);
}

bool CCourseDoc::DeleteTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    return Changed(*this, current_.tables.TeacherResKejieHuchi.Remove(record), notify,
                   kHintTeacherKejieHuchiDeleted);
}

}  // namespace quorvan
