#include "tools/sample_school/table_blocks.h"

#include "document/course_doc.h"

namespace quorvan {

std::vector<TableBlock> EncodeTables(const DocData& data) {
    std::vector<TableBlock> blocks;
    // `write(out, count)` encodes one table.
    auto add = [&blocks](const char16_t* name, auto write) {
        TableBlock block;
        block.name = QString::fromUtf16(name);
        write(block.bytes, block.count);
        blocks.push_back(std::move(block));
    };
    const DocTables& t = data.tables;
    add(u"SchoolInfo", [&](QByteArray& o, int& n) { data.SchoolInfo.WriteStream(o, n); });
    add(u"XingqiInfo", [&](QByteArray& o, int& n) { t.XingqiInfo.WriteStream(o, n); });
    add(u"kejie_info", [&](QByteArray& o, int& n) { WriteKejieInfoStream(t.kejie_info, o, n); });
    add(u"TimesliceInfo", [&](QByteArray& o, int& n) { t.TimesliceInfo.WriteStream(o, n); });
    add(u"quanxiao_gudingke", [&](QByteArray& o, int& n) { t.quanxiao_gudingke.WriteStream(o, n); });
    add(u"SubjectInfo", [&](QByteArray& o, int& n) { t.SubjectInfo.WriteStream(o, n); });
    add(u"jintie_info", [&](QByteArray& o, int& n) { WriteJintieInfoStream(t.jintie_info, o, n); });
    add(u"GradeInfo", [&](QByteArray& o, int& n) { WriteGradeInfoStream(t.GradeInfo, o, n); });
    add(u"BanjiInfo", [&](QByteArray& o, int& n) { t.BanjiInfo.WriteStream(o, n); });
    add(u"JiaoyanzuInfo", [&](QByteArray& o, int& n) { WriteGradeInfoStream(t.JiaoyanzuInfo, o, n); });
    add(u"jiaoyan_huodong_ts", [&](QByteArray& o, int& n) { t.jiaoyan_huodong_ts.WriteStream(o, n); });
    add(u"TeacherInfo", [&](QByteArray& o, int& n) { t.TeacherInfo.WriteStream(o, n); });
    add(u"QingjiaXingzhi", [&](QByteArray& o, int& n) { t.QingjiaXingzhi.WriteStream(o, n); });
    add(u"JiaoshiInfo", [&](QByteArray& o, int& n) { WriteGradeInfoStream(t.JiaoshiInfo, o, n); });
    add(u"JiaoshiBanjiInfo", [&](QByteArray& o, int& n) { t.JiaoshiBanjiInfo.WriteStream(o, n); });
    add(u"zhicheng_info", [&](QByteArray& o, int& n) { t.zhicheng_info.WriteStream(o, n); });
    add(u"banzhuren_type", [&](QByteArray& o, int& n) { t.banzhuren_type.WriteStream(o, n); });
    add(u"rentoufei_fanwei",
        [&](QByteArray& o, int& n) { WriteRentoufeiFanweiStream(t.rentoufei_fanwei, o, n); });
    add(u"print_course_hang",
        [&](QByteArray& o, int& n) { WritePrintCourseHangStream(t.print_course_hang, o, n); });
    add(u"GradeXuanke", [&](QByteArray& o, int& n) { t.GradeXuanke.WriteStream(o, n); });
    add(u"TeacherXuanke", [&](QByteArray& o, int& n) { t.TeacherXuanke.WriteStream(o, n); });
    add(u"Hebanke", [&](QByteArray& o, int& n) { WriteHebankeStream(t.Hebanke, o, n); });
    add(u"DanshuangKe", [&](QByteArray& o, int& n) { WriteDanshuangkeStream(t.DanshuangKe, o, n); });
    add(u"Banzhuren", [&](QByteArray& o, int& n) { t.Banzhuren.WriteStream(o, n); });
    add(u"zuheke", [&](QByteArray& o, int& n) { WriteZuhekeStream(t.zuheke, o, n); });
    add(u"Fangjia", [&](QByteArray& o, int& n) { WriteFangjiaStream(t.Fangjia, o, n); });
    add(u"changdi_res_kepai", [&](QByteArray& o, int& n) { t.changdi_res_kepai.WriteStream(o, n); });
    add(u"SubjectLiantang", [&](QByteArray& o, int& n) { t.SubjectLiantang.WriteStream(o, n); });
    add(u"ZhengkeZaodu", [&](QByteArray& o, int& n) { WriteZhengkeZaoduStream(t.ZhengkeZaodu, o, n); });
    add(u"SubjectResDayHuchi", [&](QByteArray& o, int& n) { t.SubjectResDayHuchi.WriteStream(o, n); });
    add(u"SubjectResDayNum", [&](QByteArray& o, int& n) { t.SubjectResDayNum.WriteStream(o, n); });
    add(u"SubjectResKepai", [&](QByteArray& o, int& n) { t.SubjectResKepai.WriteStream(o, n); });
    add(u"SubjectResQuanxiao", [&](QByteArray& o, int& n) { t.SubjectResQuanxiao.WriteStream(o, n); });
    add(u"SubjectResWeekKejieNum",
        [&](QByteArray& o, int& n) { t.SubjectResWeekKejieNum.WriteStream(o, n); });
    add(u"SubjectResWeekWubieNum",
        [&](QByteArray& o, int& n) { t.SubjectResWeekWubieNum.WriteStream(o, n); });
    add(u"subject_res_jiange_daynum",
        [&](QByteArray& o, int& n) { t.subject_res_jiange_daynum.WriteStream(o, n); });
    add(u"TeacherResDayNum", [&](QByteArray& o, int& n) { t.TeacherResDayNum.WriteStream(o, n); });
    add(u"TeacherResKejieHuchi", [&](QByteArray& o, int& n) { t.TeacherResKejieHuchi.WriteStream(o, n); });
    add(u"TeacherResKepai", [&](QByteArray& o, int& n) { t.TeacherResKepai.WriteStream(o, n); });
    add(u"TeacherResWeekKejieNum",
        [&](QByteArray& o, int& n) { t.TeacherResWeekKejieNum.WriteStream(o, n); });
    add(u"TeacherResWeekWubieNum",
        [&](QByteArray& o, int& n) { t.TeacherResWeekWubieNum.WriteStream(o, n); });
    add(u"teacher_res_liangpai", [&](QByteArray& o, int& n) { t.teacher_res_liangpai.WriteStream(o, n); });
    add(u"banji_res_kepai", [&](QByteArray& o, int& n) { t.banji_res_kepai.WriteStream(o, n); });
    add(u"Banzhuren_guding_timeslice",
        [&](QByteArray& o, int& n) { t.Banzhuren_guding_timeslice.WriteStream(o, n); });
    add(u"banji_res_huchi", [&](QByteArray& o, int& n) { t.banji_res_huchi.WriteStream(o, n); });
    add(u"Daike", [&](QByteArray& o, int& n) { t.Daike.WriteStream(o, n); });
    add(u"ZuoxiShijian", [&](QByteArray& o, int& n) { t.ZuoxiShijian.WriteStream(o, n); });
    add(u"ChangciInfo", [&](QByteArray& o, int& n) { t.ChangciInfo.WriteStream(o, n); });
    add(u"XiangmuInfo", [&](QByteArray& o, int& n) { WriteXiangmuInfoStream(t.XiangmuInfo, o, n); });
    add(u"KaochangInfo", [&](QByteArray& o, int& n) { WriteKaochangInfoStream(t.KaochangInfo, o, n); });
    add(u"Kaochang_Banji", [&](QByteArray& o, int& n) { WriteKaochangBanjiStream(t.Kaochang_Banji, o, n); });
    add(u"Kaochang_Teacher",
        [&](QByteArray& o, int& n) { WriteKaochangTeacherStream(t.Kaochang_Teacher, o, n); });
    add(u"Xiangmu_Kaochang",
        [&](QByteArray& o, int& n) { WriteXiangmuKaochangStream(t.Xiangmu_Kaochang, o, n); });
    add(u"Xiangmu_Teacher",
        [&](QByteArray& o, int& n) { WriteXiangmuTeacherStream(t.Xiangmu_Teacher, o, n); });
    add(u"Teacher_JiankaoCishu", [&](QByteArray& o, int& n) { t.Teacher_JiankaoCishu.WriteStream(o, n); });
    add(u"CourseAll", [&](QByteArray& o, int& n) { data.CourseAll.WriteStream(o, n); });
    return blocks;
}

}  // namespace quorvan
