// The constraint edits: subject, teacher, class and venue constraints and the head teachers' fixed
// cells. Each member changes its current table, sets the modified flag and, on notify, announces its
// hint. A delete or modify of a key the table does not hold changes nothing and reports false.

#include "document/course_doc.h"

namespace quorvan {

namespace {

// Hints of the constraint tables, add / delete / modify.
enum : int {
    kSubjectResKepaiAdd = 57,
    kSubjectResKepaiDelete = 58,
    kSubjectResKepaiModify = 59,
    kSubjectResDayNumAdd = 61,
    kSubjectResDayNumDelete = 62,
    kSubjectResDayNumModify = 63,
    kSubjectResWeekKejieNumAdd = 65,
    kSubjectResWeekKejieNumDelete = 66,
    kSubjectResWeekKejieNumModify = 67,
    kSubjectResWeekWubieNumAdd = 69,
    kSubjectResWeekWubieNumDelete = 70,
    kSubjectResWeekWubieNumModify = 71,
    kSubjectResQuanxiaoAdd = 73,
    kSubjectResQuanxiaoDelete = 74,
    kSubjectResQuanxiaoModify = 75,
    kSubjectLiantangAdd = 85,
    kSubjectLiantangDelete = 86,
    kSubjectLiantangModify = 87,
    kSubjectResDayHuchiAdd = 89,
    kSubjectResDayHuchiDelete = 90,
    kTeacherResKepaiAdd = 93,
    kTeacherResKepaiDelete = 94,
    kTeacherResKepaiModify = 95,
    kTeacherResDayNumAdd = 97,
    kTeacherResDayNumDelete = 98,
    kTeacherResDayNumModify = 99,
    kTeacherResWeekKejieNumAdd = 101,
    kTeacherResWeekKejieNumDelete = 102,
    kTeacherResWeekKejieNumModify = 103,
    kTeacherResWeekWubieNumAdd = 105,
    kTeacherResWeekWubieNumDelete = 106,
    kTeacherResWeekWubieNumModify = 107,
    kTeacherResKejieHuchiAdd = 109,
    kTeacherResKejieHuchiDelete = 110,
    kZhengkeZaoduAdd = 141,
    kZhengkeZaoduDelete = 142,
    kBanzhurenGudingDelete = 231,
    kBanjiResKepaiAdd = 265,
    kBanjiResKepaiDelete = 266,
    kSubjectResJiangeDaynumAdd = 269,
    kSubjectResJiangeDaynumDelete = 270,
    kSubjectResJiangeDaynumModify = 271,
    kTeacherResLiangpaiAdd = 273,
    kTeacherResLiangpaiDelete = 274,
    kTeacherResLiangpaiModify = 275,
    kBanjiResHuchi = 288,    // add and delete alike
    kChangdiResKepai = 289,  // add and delete alike
};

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
    current.tables.SubjectResKepai.Insert(record);
    Changed(*this, true, notify, kSubjectResKepaiAdd);
}

bool CCourseDoc::DeleteSubjectResKepai(jgSubjectResKepai record, int notify) {
    return Changed(*this, current.tables.SubjectResKepai.Remove(record), notify, kSubjectResKepaiDelete);
}

bool CCourseDoc::ModifySubjectResKepai(jgSubjectResKepai record, int notify) {
    return Changed(*this, current.tables.SubjectResKepai.Modify(record), notify, kSubjectResKepaiModify);
}

void CCourseDoc::AddSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    current.tables.subject_res_jiange_daynum.Insert(record);
    Changed(*this, true, notify, kSubjectResJiangeDaynumAdd);
}

bool CCourseDoc::DeleteSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return Changed(*this, current.tables.subject_res_jiange_daynum.Remove(record), notify,
                   kSubjectResJiangeDaynumDelete);
}

bool CCourseDoc::ModifySubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify) {
    return Changed(*this, current.tables.subject_res_jiange_daynum.Modify(record), notify,
                   kSubjectResJiangeDaynumModify);
}

void CCourseDoc::AddSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    current.tables.SubjectResWeekKejieNum.Insert(record);
    Changed(*this, true, notify, kSubjectResWeekKejieNumAdd);
}

bool CCourseDoc::DeleteSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return Changed(*this, current.tables.SubjectResWeekKejieNum.Remove(record), notify,
                   kSubjectResWeekKejieNumDelete);
}

bool CCourseDoc::ModifySubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify) {
    return Changed(*this, current.tables.SubjectResWeekKejieNum.Modify(record), notify,
                   kSubjectResWeekKejieNumModify);
}

void CCourseDoc::AddSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    current.tables.SubjectResDayNum.Insert(record);
    Changed(*this, true, notify, kSubjectResDayNumAdd);
}

bool CCourseDoc::DeleteSubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return Changed(*this, current.tables.SubjectResDayNum.Remove(record), notify, kSubjectResDayNumDelete);
}

bool CCourseDoc::ModifySubjectResDayNum(jgSubjectResDayNum record, int notify) {
    return Changed(*this, current.tables.SubjectResDayNum.Modify(record), notify, kSubjectResDayNumModify);
}

void CCourseDoc::AddSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    current.tables.SubjectResWeekWubieNum.Insert(record);
    Changed(*this, true, notify, kSubjectResWeekWubieNumAdd);
}

bool CCourseDoc::DeleteSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return Changed(*this, current.tables.SubjectResWeekWubieNum.Remove(record), notify,
                   kSubjectResWeekWubieNumDelete);
}

bool CCourseDoc::ModifySubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify) {
    return Changed(*this, current.tables.SubjectResWeekWubieNum.Modify(record), notify,
                   kSubjectResWeekWubieNumModify);
}

void CCourseDoc::AddSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    current.tables.SubjectResQuanxiao.Insert(jgSubjectResQuanxiao{tongshinum, subject});
    Changed(*this, true, notify, kSubjectResQuanxiaoAdd);
}

bool CCourseDoc::DeleteSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return Changed(*this, current.tables.SubjectResQuanxiao.Remove(jgSubjectResQuanxiao{tongshinum, subject}),
                   notify, kSubjectResQuanxiaoDelete);
}

bool CCourseDoc::ModifySubjectResQuanxiao(int notify, int32_t tongshinum, QString subject) {
    return Changed(*this, current.tables.SubjectResQuanxiao.Modify(jgSubjectResQuanxiao{tongshinum, subject}),
                   notify, kSubjectResQuanxiaoModify);
}

void CCourseDoc::AddSubjectLiantang(jgSubjectLiantang record, int notify) {
    current.tables.SubjectLiantang.Insert(record);
    Changed(*this, true, notify, kSubjectLiantangAdd);
}

bool CCourseDoc::DeleteSubjectLiantang(jgSubjectLiantang record, int notify) {
    return Changed(*this, current.tables.SubjectLiantang.Remove(record), notify, kSubjectLiantangDelete);
}

bool CCourseDoc::ModifySubjectLiantang(jgSubjectLiantang record, int notify) {
    return Changed(*this, current.tables.SubjectLiantang.Modify(record), notify, kSubjectLiantangModify);
}

void CCourseDoc::AddSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    current.tables.SubjectResDayHuchi.Insert(record);
    Changed(*this, true, notify, kSubjectResDayHuchiAdd);
}

bool CCourseDoc::DeleteSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify) {
    return Changed(*this, current.tables.SubjectResDayHuchi.Remove(record), notify,
                   kSubjectResDayHuchiDelete);
}

void CCourseDoc::AddZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    InsertZhengkeZaodu(current.tables.ZhengkeZaodu, zhengke, zaodu);
    Changed(*this, true, notify, kZhengkeZaoduAdd);
}

bool CCourseDoc::DeleteZhengkeZaodu(int notify, QString zhengke, QString zaodu) {
    return Changed(*this, RemoveZhengkeZaodu(current.tables.ZhengkeZaodu, jgZhengkeZaodu{zhengke, zaodu}),
                   notify, kZhengkeZaoduDelete);
}

// ---- head teachers' fixed cells, class and venue constraints ----

void CCourseDoc::AddBanzhurenGudingTimeslice(Timeslice ts) {
    // Goes after any cell of an equal code; the set keeps each cell once.
    current.tables.Banzhuren_guding_timeslice.Insert(ts);
    SetModifiedFlag();
}

bool CCourseDoc::DeleteBanzhurenGudingTimeslice(Timeslice ts, int notify) {
    return Changed(*this, current.tables.Banzhuren_guding_timeslice.Remove(ts), notify,
                   kBanzhurenGudingDelete);
}

void CCourseDoc::AddChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    current.tables.changdi_res_kepai.Add(record.owner, record.ts);
    Changed(*this, true, notify, kChangdiResKepai);
}

bool CCourseDoc::DeleteChangdiResKepai(jgchangdi_res_kepai record, int notify) {
    return Changed(*this, current.tables.changdi_res_kepai.Remove(record.owner, record.ts), notify,
                   kChangdiResKepai);
}

void CCourseDoc::AddBanjiResKepai(jgbanji_res_kepai record, int notify) {
    current.tables.banji_res_kepai.Add(record.owner, record.ts);
    Changed(*this, true, notify, kBanjiResKepaiAdd);
}

bool CCourseDoc::DeleteBanjiResKepai(jgbanji_res_kepai record, int notify) {
    return Changed(*this, current.tables.banji_res_kepai.Remove(record.owner, record.ts), notify,
                   kBanjiResKepaiDelete);
}

void CCourseDoc::AddBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    current.tables.banji_res_huchi.Add(record);  // a triple already held is kept once
    Changed(*this, true, notify, kBanjiResHuchi);
}

bool CCourseDoc::DeleteBanjiResHuchi(jgbanji_res_huchi record, int notify) {
    return Changed(*this, current.tables.banji_res_huchi.Remove(record), notify, kBanjiResHuchi);
}

// ---- teacher constraints ----

void CCourseDoc::AddTeacherResKepai(jgTeacherResKepai record, int notify) {
    current.tables.TeacherResKepai.Insert(record);
    Changed(*this, true, notify, kTeacherResKepaiAdd);
}

bool CCourseDoc::DeleteTeacherResKepai(jgTeacherResKepai record, int notify) {
    return Changed(*this, current.tables.TeacherResKepai.Remove(record), notify, kTeacherResKepaiDelete);
}

bool CCourseDoc::ModifyTeacherResKepai(jgTeacherResKepai record, int notify) {
    return Changed(*this, current.tables.TeacherResKepai.Modify(record), notify, kTeacherResKepaiModify);
}

void CCourseDoc::AddTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    current.tables.TeacherResWeekKejieNum.Insert(record);
    Changed(*this, true, notify, kTeacherResWeekKejieNumAdd);
}

bool CCourseDoc::DeleteTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return Changed(*this, current.tables.TeacherResWeekKejieNum.Remove(record), notify,
                   kTeacherResWeekKejieNumDelete);
}

bool CCourseDoc::ModifyTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify) {
    return Changed(*this, current.tables.TeacherResWeekKejieNum.Modify(record), notify,
                   kTeacherResWeekKejieNumModify);
}

void CCourseDoc::AddTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    current.tables.TeacherResDayNum.Insert(record);
    Changed(*this, true, notify, kTeacherResDayNumAdd);
}

bool CCourseDoc::DeleteTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return Changed(*this, current.tables.TeacherResDayNum.Remove(record), notify, kTeacherResDayNumDelete);
}

bool CCourseDoc::ModifyTeacherResDayNum(jgTeacherResDayNum record, int notify) {
    return Changed(*this, current.tables.TeacherResDayNum.Modify(record), notify, kTeacherResDayNumModify);
}

void CCourseDoc::AddTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    current.tables.TeacherResWeekWubieNum.Insert(record);
    Changed(*this, true, notify, kTeacherResWeekWubieNumAdd);
}

bool CCourseDoc::DeleteTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return Changed(*this, current.tables.TeacherResWeekWubieNum.Remove(record), notify,
                   kTeacherResWeekWubieNumDelete);
}

bool CCourseDoc::ModifyTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify) {
    return Changed(*this, current.tables.TeacherResWeekWubieNum.Modify(record), notify,
                   kTeacherResWeekWubieNumModify);
}

void CCourseDoc::AddTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    current.tables.teacher_res_liangpai.Insert(record);
    Changed(*this, true, notify, kTeacherResLiangpaiAdd);
}

bool CCourseDoc::DeleteTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return Changed(*this, current.tables.teacher_res_liangpai.Remove(record), notify,
                   kTeacherResLiangpaiDelete);
}

bool CCourseDoc::ModifyTeacherResLiangpai(jgteacher_res_liangpai record, int notify) {
    return Changed(*this, current.tables.teacher_res_liangpai.Modify(record), notify,
                   kTeacherResLiangpaiModify);
}

void CCourseDoc::AddTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    current.tables.TeacherResKejieHuchi.Insert(record);  // a triple already held is kept once
    Changed(*this, true, notify, kTeacherResKejieHuchiAdd);
}

bool CCourseDoc::DeleteTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify) {
    return Changed(*this, current.tables.TeacherResKejieHuchi.Remove(record), notify,
                   kTeacherResKejieHuchiDelete);
}

}  // namespace quorvan
