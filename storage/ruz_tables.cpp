#include "storage/ruz_tables.h"

#include <array>
#include <utility>
#include <vector>

#include "document/course_doc.h"
#include "model/block_io.h"

namespace quorvan {

namespace {

constexpr RuzTable kTables[] = {
    {1, 24, u"读取班级信息错误", nullptr},
    {2, 24, u"读取科目信息错误", nullptr},
    {3, 16, u"读取班级是否可排错误", nullptr},
    {4, 16, u"读取年级信息错误", nullptr},
    {5, 44, u"读取学期基本信息错误", u"读取学校信息错误"},
    {6, 40, u"读取教师信息错误", nullptr},
    {7, 16, u"读取星期信息错误", nullptr},
    {8, 12, u"读取上课课节信息错误", nullptr},
    {9, 24, u"读取班主任类别错误", nullptr},
    {10, 20, u"读取教室班级错误", nullptr},
    {11, 16, u"读取教室类别错误", nullptr},
    {12, 40, u"读取课节信息错误", nullptr},
    {13, 32, u"读取津贴信息错误", nullptr},
    {14, 16, u"读取教研组错误", nullptr},
    {15, 24, u"读取人头范围错误", nullptr},
    {16, 24, u"读取职称信息错误", nullptr},
    {17, 24, u"读取请假性质错误", nullptr},
    {18, 44, u"读取班级课时设置错误", u"读取年级选课错误"},
    {19, 44, u"读取教师选课错误", nullptr},
    {20, 44, u"读取单双周课错误", nullptr},
    {21, 44, u"读取合班课错误", nullptr},
    {22, 44, u"读取组合课错误", nullptr},
    {23, 44, u"读取班主任错误", nullptr},
    {24, 12, u"读取教师连排错误", nullptr},
    {25, 24, u"读取教师每天节数错误", nullptr},
    {26, 20, u"读取教师是否可排错误", nullptr},
    {27, 20, u"读取教师课节全周节数错误", nullptr},
    {28, 12, u"读取教师午别全周节数错误", nullptr},
    {29, 20, u"读取教师课节互斥错误", nullptr},
    {30, 24, u"读取科目间隔天数错误", nullptr},
    {31, 24, u"读取科目连堂课错误", nullptr},
    {32, 24, u"读取科目每天互斥错误", nullptr},
    {33, 24, u"读取科目每天节数错误", nullptr},
    {34, 24, u"读取科目是否可排错误", nullptr},
    {35, 24, u"读取科目全校限制错误", nullptr},
    {36, 24, u"读取科目课节全周节数错误", nullptr},
    {37, 24, u"读取科目午别全周节数错误", nullptr},
    {38, 24, u"读取正课与早读关联错误", nullptr},
    {39, 24, u"读取总课表错误", nullptr},
    {40, 24, u"读取作息时间错误", nullptr},
    {41, 24, u"读取放假信息错误", nullptr},
    {42, 24, u"读取代课信息错误", nullptr},
    {43, 24, u"读取场次错误", nullptr},
    {44, 24, u"读取考场班级错误", nullptr},
    {45, 24, u"读取考场教师错误", nullptr},
    {46, 24, u"读取考场错误", nullptr},
    {47, 24, u"读取教师监考次数错误", nullptr},
    {48, 24, u"读取项目考场错误", nullptr},
    {49, 24, u"读取项目教师错误", nullptr},
    {50, 24, u"读取项目错误", nullptr},
    {51, 44, u"读取班主任固定课节有课错误", nullptr},
    {52, 328, u"读取课程表行信息错误", nullptr},
    {53, 20, u"读取教研组活动时间错误", nullptr},
    {54, 40, u"读取全校固定课信息错误", nullptr},
    {55, 20, u"读取教师课节互斥错误", nullptr},
    {57, 44, u"读取单双周课错误", nullptr},
    {58, 20, u"读取班级互斥错误", nullptr},
    {59, 16, u"读取场地是否可排错误", nullptr},
};

constexpr std::array<int32_t, kRuzWrittenTables> kWriterOrder = {
    5,  7,  8,  54, 11, 10, 14, 12, 13, 17, 2,  4,  1,  15, 16, 9,  52, 53, 6,
    18, 19, 57, 21, 22, 23, 51, 59, 3,  58, 24, 25, 55, 26, 27, 28, 30, 31, 32,
    33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 46, 44, 45, 47, 48, 49, 39};

}  // namespace

const RuzTable* FindRuzTable(int32_t code) {
    for (const RuzTable& table : kTables) {
        if (table.code == code) return &table;
    }
    return nullptr;
}

QString RuzReadMessage(int32_t code, RuzVersion version) {
    const RuzTable* table = FindRuzTable(code);
    if (table == nullptr) return QString();
    const char16_t* text =
        version == RuzVersion::k12 && table->message12 != nullptr ? table->message12 : table->message;
    return QString::fromUtf16(text);
}

QString RuzTableName(int32_t code) {
    const QString message = RuzReadMessage(code, RuzVersion::k15);
    // "读取" + name + "错误"
    return message.size() > 4 ? message.mid(2, message.size() - 4) : message;
}

const std::array<int32_t, kRuzWrittenTables>& RuzWriterOrder() { return kWriterOrder; }

int WriteRuzTableBlock(int32_t code, const DocData& data, QByteArray& o, int& n) {
    const DocTables& t = data.tables;
    switch (code) {
        case 1:
            return t.BanjiInfo.WriteStream(o, n);
        case 2:
            return t.SubjectInfo.WriteStream(o, n);
        case 3:
            return t.banji_res_kepai.WriteStream(o, n);
        case 4:
            return WriteGradeInfoStream(t.GradeInfo, o, n);
        case 5:
            return data.SchoolInfo.WriteStream(o, n);
        case 6:
            return t.TeacherInfo.WriteStream(o, n);
        case 7:
            return t.XingqiInfo.WriteStream(o, n);
        case 8:
            return t.TimesliceInfo.WriteStream(o, n);
        case 9:
            return t.banzhuren_type.WriteStream(o, n);
        case 10:
            return t.JiaoshiBanjiInfo.WriteStream(o, n);
        case 11:
            return WriteGradeInfoStream(t.JiaoshiInfo, o, n);
        case 12:
            return WriteKejieInfoStream(t.kejie_info, o, n);
        case 13:
            return WriteJintieInfoStream(t.jintie_info, o, n);
        case 14:
            return WriteGradeInfoStream(t.JiaoyanzuInfo, o, n);
        case 15:
            return WriteRentoufeiFanweiStream(t.rentoufei_fanwei, o, n);
        case 16:
            return t.zhicheng_info.WriteStream(o, n);
        case 17:
            return t.QingjiaXingzhi.WriteStream(o, n);
        case 18:
            return t.GradeXuanke.WriteStream(o, n);
        case 19:
            return t.TeacherXuanke.WriteStream(o, n);
        case 21:
            return WriteHebankeStream(t.Hebanke, o, n);
        case 22:
            return WriteZuhekeStream(t.zuheke, o, n);
        case 23:
            return t.Banzhuren.WriteStream(o, n);
        case 24:
            return t.teacher_res_liangpai.WriteStream(o, n);
        case 25:
            return t.TeacherResDayNum.WriteStream(o, n);
        case 26:
            return t.TeacherResKepai.WriteStream(o, n);
        case 27:
            return t.TeacherResWeekKejieNum.WriteStream(o, n);
        case 28:
            return t.TeacherResWeekWubieNum.WriteStream(o, n);
        case 30:
            return t.subject_res_jiange_daynum.WriteStream(o, n);
        case 31:
            return t.SubjectLiantang.WriteStream(o, n);
        case 32:
            return t.SubjectResDayHuchi.WriteStream(o, n);
        case 33:
            return t.SubjectResDayNum.WriteStream(o, n);
        case 34:
            return t.SubjectResKepai.WriteStream(o, n);
        case 35:
            return t.SubjectResQuanxiao.WriteStream(o, n);
        case 36:
            return t.SubjectResWeekKejieNum.WriteStream(o, n);
        case 37:
            return t.SubjectResWeekWubieNum.WriteStream(o, n);
        case 38:
            return WriteZhengkeZaoduStream(t.ZhengkeZaodu, o, n);
        case 40:
            return t.ZuoxiShijian.WriteStream(o, n);
        case 41:
            return WriteFangjiaStream(t.Fangjia, o, n);
        case 42:
            return t.Daike.WriteStream(o, n);
        case 43:
            return t.ChangciInfo.WriteStream(o, n);
        case 44:
            return WriteKaochangBanjiStream(t.Kaochang_Banji, o, n);
        case 45:
            return WriteKaochangTeacherStream(t.Kaochang_Teacher, o, n);
        case 46:
            return WriteKaochangInfoStream(t.KaochangInfo, o, n);
        case 47:
            return t.Teacher_JiankaoCishu.WriteStream(o, n);
        case 48:
            return WriteXiangmuKaochangStream(t.Xiangmu_Kaochang, o, n);
        case 49:
            return WriteXiangmuTeacherStream(t.Xiangmu_Teacher, o, n);
        case 50:
            return WriteXiangmuInfoStream(t.XiangmuInfo, o, n);
        case 51:
            return t.Banzhuren_guding_timeslice.WriteStream(o, n);
        case 52:
            return WritePrintCourseHangStream(t.print_course_hang, o, n);
        case 53:
            return t.jiaoyan_huodong_ts.WriteStream(o, n);
        case 54:
            return t.quanxiao_gudingke.WriteStream(o, n);
        case 55:
            return t.TeacherResKejieHuchi.WriteStream(o, n);
        case 57:
            return WriteDanshuangkeStream(t.DanshuangKe, o, n);
        case 58:
            return t.banji_res_huchi.WriteStream(o, n);
        case 59:
            return t.changdi_res_kepai.WriteStream(o, n);
        default:
            return -1;
    }
}

bool ReadRuzTableBlock(int32_t code, DocData& data, const BlockSource& b) {
    DocTables& t = data.tables;
    switch (code) {
        case 1:
            return t.BanjiInfo.ReadStream(b);
        case 2:
            return t.SubjectInfo.ReadStream(b);
        case 3:
            return t.banji_res_kepai.ReadStream(b);
        case 4:
            return ReadGradeInfoStream(b, t.GradeInfo);
        case 5:
            return jgSchoolInfo::ReadStream(b, data.SchoolInfo.Head());
        case 6:
            return t.TeacherInfo.ReadStream(b);
        case 7:
            return t.XingqiInfo.ReadStream(b);
        case 8:
            return t.TimesliceInfo.ReadStream(b);
        case 9:
            return t.banzhuren_type.ReadStream(b);
        case 10:
            return t.JiaoshiBanjiInfo.ReadStream(b);
        case 11:
            return ReadJiaoshiInfoStream(b, t.JiaoshiInfo);
        case 12:
            return ReadKejieInfoStream(t.kejie_info, b);
        case 13:
            return ReadJintieInfoStream(b, t.jintie_info);
        case 14:
            return ReadJiaoyanStream(b, t.JiaoyanzuInfo);
        case 15:
            return ReadRentoufeiFanweiStream(b, t.rentoufei_fanwei);
        case 16:
            return t.zhicheng_info.ReadStream(b);
        case 17:
            return t.QingjiaXingzhi.ReadStream(b);
        case 18:
            return t.GradeXuanke.ReadStream(b);
        case 19:
            return t.TeacherXuanke.ReadStream(b);
        case 20:
            return ReadDanshuangkeStream(b, t.DanshuangKe);
        case 21:
            return ReadHebankeStream(b, t.Hebanke);
        case 22:
            return ReadZuhekeStream(b, t.zuheke);
        case 23:
            return t.Banzhuren.ReadStream(b);
        case 24:
            return t.teacher_res_liangpai.ReadStream(b);
        case 25:
            return t.TeacherResDayNum.ReadStream(b);
        case 26:
            return t.TeacherResKepai.ReadStream(b);
        case 27:
            return t.TeacherResWeekKejieNum.ReadStream(b);
        case 28:
            return t.TeacherResWeekWubieNum.ReadStream(b);
        case 29:
            return t.TeacherResKejieHuchi.ReadStreamOld(b);
        case 30:
            return t.subject_res_jiange_daynum.ReadStream(b);
        case 31:
            return t.SubjectLiantang.ReadStream(b);
        case 32:
            return t.SubjectResDayHuchi.ReadStream(b);
        case 33:
            return t.SubjectResDayNum.ReadStream(b);
        case 34:
            return t.SubjectResKepai.ReadStream(b);
        case 35:
            return t.SubjectResQuanxiao.ReadStream(b);
        case 36:
            return t.SubjectResWeekKejieNum.ReadStream(b);
        case 37:
            return t.SubjectResWeekWubieNum.ReadStream(b);
        case 38:
            return ReadZhengkeZaoduStream(b, t.ZhengkeZaodu);
        case 39:
            return data.CourseAll.ReadStream(b);
        case 40:
            return t.ZuoxiShijian.ReadStream(b);
        case 41:
            return ReadFangjiaStream(b, t.Fangjia);
        case 42:
            return t.Daike.ReadStream(b);
        case 43:
            return t.ChangciInfo.ReadStream(b);
        case 44:
            return ReadKaochangBanjiStream(b, t.Kaochang_Banji);
        case 45:
            return ReadKaochangTeacherStream(b, t.Kaochang_Teacher);
        case 46:
            return ReadKaochangInfoStream(b, t.KaochangInfo);
        case 47:
            return t.Teacher_JiankaoCishu.ReadStream(b);
        case 48:
            return ReadXiangmuKaochangStream(b, t.Xiangmu_Kaochang);
        case 49:
            return ReadXiangmuTeacherStream(b, t.Xiangmu_Teacher);
        case 50:
            return ReadXiangmuInfoStream(b, t.XiangmuInfo);
        case 51:
            return t.Banzhuren_guding_timeslice.ReadStream(b);
        case 52:
            return ReadPrintCourseHangStream(b, t.print_course_hang);
        case 53:
            return t.jiaoyan_huodong_ts.ReadStream(b);
        case 54:
            return t.quanxiao_gudingke.ReadStream(b);
        case 55:
            return t.TeacherResKejieHuchi.ReadStream(b);
        case 58:
            return t.banji_res_huchi.ReadStream(b);
        case 59:
            return t.changdi_res_kepai.ReadStream(b);
        default:
            return false;
    }
}

bool ReadTeacherExclusionsEitherForm(DocData& data, const BlockSource& block, bool oldFormFirst) {
    using Record = jgTeacherResKejieHuchi;
    using Reader = bool (*)(BlockReader&, Record&);
    // Reads every record in one form; true only when the records end exactly at the block's end.
    const auto readExactly = [&block](Reader read, int minBytes, std::vector<Record>& records) {
        int32_t left = block.count;
        const auto readOne = [&](BlockReader& reader, Record& record) {
            return read(reader, record) && (--left > 0 || reader.AtEnd());
        };
        return ReadBlockWith<Record>(
            block, minBytes, readOne, [&](int32_t) { records.clear(); },
            [&](Record&& record) { records.push_back(std::move(record)); });
    };
    const std::pair<Reader, int> oldForm{&Record::ReadOld, Record::kMinOldBlockBytes};
    const std::pair<Reader, int> newForm{&Record::Read, Record::kMinBlockBytes};
    std::vector<Record> records;
    for (const auto& [read, minBytes] :
         oldFormFirst ? std::array{oldForm, newForm} : std::array{newForm, oldForm}) {
        if (!readExactly(read, minBytes, records)) continue;
        TeacherResKejieHuchiTable& table = data.tables.TeacherResKejieHuchi;
        table.Reset(static_cast<int32_t>(records.size()));
        for (const Record& record : records) table.Insert(record);
        return true;
    }
    return false;
}

}  // namespace quorvan
