/*
 * Maps each table code of the .ruz file to its directory constant, its read-failure messages, its
 * place in the writer's order and a pair of block functions that write or load the matching
 * DocData table. kTables and kCodecs are both searched linearly by code. FindRuzTable,
 * RuzReadMessage and RuzTableName consult the first table, while WriteRuzTableBlock and
 * ReadRuzTableBlock dispatch through the second, where a null function makes the call return -1 or
 * false. ReadTeacherExclusionsEitherForm stands apart: it tries two record layouts of the teacher
 * exclusions and commits the first one that consumes the block exactly.
 */
#include "storage/ruz_tables.h"

#include <array>
#include <utility>
#include <vector>

#include "document/course_doc.h"
#include "model/block_io.h"

namespace quorvan {

namespace {

// There is one entry per code and 56 has none, so FindRuzTable returns nullptr for it. message12
// is set only for codes 5 and 18, the two tables whose version 1.2 failure message differs.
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

// Holds the 56 codes of kTables other than 20 and 29, which have no writer in kCodecs, with the
// lessons (39) last. The size comes from kRuzWrittenTables, so adding or removing a code means
// changing that constant as well.
constexpr std::array<int32_t, kRuzWrittenTables> kWriterOrder = {
    5,  7,  8,  54, 11, 10, 14, 12, 13, 17, 2,  4,  1,  15, 16, 9,  52, 53, 6,
    18, 19, 57, 21, 22, 23, 51, 59, 3,  58, 24, 25, 55, 26, 27, 28, 30, 31, 32,
    33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 46, 44, 45, 47, 48, 49, 39};

}  // namespace

// A linear scan over the 58 entries; the first match wins.
const RuzTable* FindRuzTable(int32_t code) {
    for (const RuzTable& table : kTables) {
        if (table.code == code) return &table;
    }
    return nullptr;
}

// Returns an empty QString for a code with no table, so callers see no message rather than a null
// dereference.
QString RuzReadMessage(int32_t code, RuzVersion version) {
    const RuzTable* table = FindRuzTable(code);
    if (table == nullptr) return QString();
    // message12 is chosen only when the version is k12 and the entry sets it; every other case
    // falls back to message. For example, code 5 in a 1.2 file gives the second string of its
    // entry.
    const char16_t* text =
        version == RuzVersion::k12 && table->message12 != nullptr ? table->message12 : table->message;
    return QString::fromUtf16(text);
}

QString RuzTableName(int32_t code) {
    // Asks for version k15 so the name is always cut from the primary message, never from
    // message12.
    const QString message = RuzReadMessage(code, RuzVersion::k15);
    // "读取" + name + "错误"
    return message.size() > 4 ? message.mid(2, message.size() - 4) : message;
}

// Returns a reference to the namespace-scope constexpr array, so it stays valid for the program's
// lifetime.
const std::array<int32_t, kRuzWrittenTables>& RuzWriterOrder() { return kWriterOrder; }

namespace {

// How the block of a code is written and read; a null function: the code is not written, or not read.
struct BlockCodec {
    int32_t code;
    // Returns the number of bytes written and sets the count to the records written.
    int (*write)(const DocData& data, QByteArray& out, int& count);
    // Returns false when the block could not be read.
    bool (*read)(DocData& data, const BlockSource& block);
};

// A document table that writes and reads its own block.
template <auto Table>
constexpr BlockCodec OwnStreams(int32_t code) {
    // The member pointer travels as a template argument because the lambdas must stay captureless
    // to convert to BlockCodec's plain function pointers.
    return {code, [](const DocData& d, QByteArray& o, int& n) { return (d.tables.*Table).WriteStream(o, n); },
            [](DocData& d, const BlockSource& b) { return (d.tables.*Table).ReadStream(b); }};
}

// A document table whose block functions take it: `Write{}(table, out, count)`, `Read{}(block, table)`.
template <auto Table, class Write, class Read>
constexpr BlockCodec StreamFunctions(int32_t code, Write, Read) {
    // Write and Read are default-constructed inside the lambdas, so only their types are used and
    // they must be stateless, captureless lambdas. Note that the read functor takes the block
    // before the table.
    return {code, [](const DocData& d, QByteArray& o, int& n) { return Write{}(d.tables.*Table, o, n); },
            [](DocData& d, const BlockSource& b) { return Read{}(b, d.tables.*Table); }};
}

// Shared by codes 4, 11 and 14, whose tables use the grade-info block layout; the generic
// parameter lets each of them bind to its own table type.
constexpr auto kWriteGradeShaped = [](const auto& t, QByteArray& o, int& n) {
    return WriteGradeInfoStream(t, o, n);
};
constexpr auto kReadGradeShaped = [](const BlockSource& b, auto& t) { return ReadGradeInfoStream(b, t); };

// Must keep one entry per code that ReadRuzTableBlock or WriteRuzTableBlock should handle. Code 5
// writes the whole school record but reads through the static jgSchoolInfo::ReadStream into its
// head. Code 12 adapts ReadKejieInfoStream, which takes the table first. Codes 20, 29 and 39 are
// read-only, 57 is write-only, and 20 and 57 both fill DanshuangKe.
constexpr BlockCodec kCodecs[] = {
    OwnStreams<&DocTables::BanjiInfo>(1),
    OwnStreams<&DocTables::SubjectInfo>(2),
    OwnStreams<&DocTables::banji_res_kepai>(3),
    StreamFunctions<&DocTables::GradeInfo>(4, kWriteGradeShaped, kReadGradeShaped),
    {5, [](const DocData& d, QByteArray& o, int& n) { return d.SchoolInfo.WriteStream(o, n); },
     [](DocData& d, const BlockSource& b) { return jgSchoolInfo::ReadStream(b, d.SchoolInfo.Head()); }},
    OwnStreams<&DocTables::TeacherInfo>(6),
    OwnStreams<&DocTables::XingqiInfo>(7),
    OwnStreams<&DocTables::TimesliceInfo>(8),
    OwnStreams<&DocTables::banzhuren_type>(9),
    OwnStreams<&DocTables::JiaoshiBanjiInfo>(10),
    StreamFunctions<&DocTables::JiaoshiInfo>(11, kWriteGradeShaped, kReadGradeShaped),
    StreamFunctions<&DocTables::kejie_info>(
        12, [](const KejieInfoTable& t, QByteArray& o, int& n) { return WriteKejieInfoStream(t, o, n); },
        [](const BlockSource& b, KejieInfoTable& t) { return ReadKejieInfoStream(t, b); }),
    StreamFunctions<&DocTables::jintie_info>(
        13, [](const JintieInfoTable& t, QByteArray& o, int& n) { return WriteJintieInfoStream(t, o, n); },
        [](const BlockSource& b, JintieInfoTable& t) { return ReadJintieInfoStream(b, t); }),
    StreamFunctions<&DocTables::JiaoyanzuInfo>(14, kWriteGradeShaped, kReadGradeShaped),
    StreamFunctions<&DocTables::rentoufei_fanwei>(
        15, [](const auto& t, QByteArray& o, int& n) { return WriteRentoufeiFanweiStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadRentoufeiFanweiStream(b, t); }),
    OwnStreams<&DocTables::zhicheng_info>(16),
    OwnStreams<&DocTables::QingjiaXingzhi>(17),
    OwnStreams<&DocTables::GradeXuanke>(18),
    OwnStreams<&DocTables::TeacherXuanke>(19),
    // The oldest form of the alternate-week courses: read only.
    {20, nullptr,
     [](DocData& d, const BlockSource& b) { return ReadDanshuangkeStream(b, d.tables.DanshuangKe); }},
    StreamFunctions<&DocTables::Hebanke>(
        21, [](const auto& t, QByteArray& o, int& n) { return WriteHebankeStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadHebankeStream(b, t); }),
    StreamFunctions<&DocTables::zuheke>(
        22, [](const auto& t, QByteArray& o, int& n) { return WriteZuhekeStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadZuhekeStream(b, t); }),
    OwnStreams<&DocTables::Banzhuren>(23),
    OwnStreams<&DocTables::teacher_res_liangpai>(24),
    OwnStreams<&DocTables::TeacherResDayNum>(25),
    OwnStreams<&DocTables::TeacherResKepai>(26),
    OwnStreams<&DocTables::TeacherResWeekKejieNum>(27),
    OwnStreams<&DocTables::TeacherResWeekWubieNum>(28),
    // The teacher exclusions without a timeslice: read only.
    {29, nullptr,
     [](DocData& d, const BlockSource& b) { return d.tables.TeacherResKejieHuchi.ReadStreamOld(b); }},
    OwnStreams<&DocTables::subject_res_jiange_daynum>(30),
    OwnStreams<&DocTables::SubjectLiantang>(31),
    OwnStreams<&DocTables::SubjectResDayHuchi>(32),
    OwnStreams<&DocTables::SubjectResDayNum>(33),
    OwnStreams<&DocTables::SubjectResKepai>(34),
    OwnStreams<&DocTables::SubjectResQuanxiao>(35),
    OwnStreams<&DocTables::SubjectResWeekKejieNum>(36),
    OwnStreams<&DocTables::SubjectResWeekWubieNum>(37),
    StreamFunctions<&DocTables::ZhengkeZaodu>(
        38, [](const auto& t, QByteArray& o, int& n) { return WriteZhengkeZaoduStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadZhengkeZaoduStream(b, t); }),
    // The lessons: the container writes them itself.
    {39, nullptr, [](DocData& d, const BlockSource& b) { return d.CourseAll.ReadStream(b); }},
    OwnStreams<&DocTables::ZuoxiShijian>(40),
    StreamFunctions<&DocTables::Fangjia>(
        41, [](const auto& t, QByteArray& o, int& n) { return WriteFangjiaStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadFangjiaStream(b, t); }),
    OwnStreams<&DocTables::Daike>(42),
    OwnStreams<&DocTables::ChangciInfo>(43),
    StreamFunctions<&DocTables::Kaochang_Banji>(
        44, [](const auto& t, QByteArray& o, int& n) { return WriteKaochangBanjiStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadKaochangBanjiStream(b, t); }),
    StreamFunctions<&DocTables::Kaochang_Teacher>(
        45, [](const auto& t, QByteArray& o, int& n) { return WriteKaochangTeacherStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadKaochangTeacherStream(b, t); }),
    StreamFunctions<&DocTables::KaochangInfo>(
        46, [](const auto& t, QByteArray& o, int& n) { return WriteKaochangInfoStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadKaochangInfoStream(b, t); }),
    OwnStreams<&DocTables::Teacher_JiankaoCishu>(47),
    StreamFunctions<&DocTables::Xiangmu_Kaochang>(
        48, [](const auto& t, QByteArray& o, int& n) { return WriteXiangmuKaochangStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadXiangmuKaochangStream(b, t); }),
    StreamFunctions<&DocTables::Xiangmu_Teacher>(
        49, [](const auto& t, QByteArray& o, int& n) { return WriteXiangmuTeacherStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadXiangmuTeacherStream(b, t); }),
    StreamFunctions<&DocTables::XiangmuInfo>(
        50, [](const auto& t, QByteArray& o, int& n) { return WriteXiangmuInfoStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadXiangmuInfoStream(b, t); }),
    OwnStreams<&DocTables::Banzhuren_guding_timeslice>(51),
    StreamFunctions<&DocTables::print_course_hang>(
        52, [](const auto& t, QByteArray& o, int& n) { return WritePrintCourseHangStream(t, o, n); },
        [](const BlockSource& b, auto& t) { return ReadPrintCourseHangStream(b, t); }),
    OwnStreams<&DocTables::jiaoyan_huodong_ts>(53),
    OwnStreams<&DocTables::quanxiao_gudingke>(54),
    OwnStreams<&DocTables::TeacherResKejieHuchi>(55),
    // The alternate-week courses in their current form; a file of the reader's versions holds them at 20.
    {57,
     [](const DocData& d, QByteArray& o, int& n) {
         // This entry has no reader, so ReadRuzTableBlock(57) returns false.
         return WriteDanshuangkeStream(d.tables.DanshuangKe, o, n);
     },
     nullptr},
    OwnStreams<&DocTables::banji_res_huchi>(58),
    OwnStreams<&DocTables::changdi_res_kepai>(59),
};

// Linear and first-match, like FindRuzTable.
const BlockCodec* FindCodec(int32_t code) {
    for (const BlockCodec& codec : kCodecs) {
        if (codec.code == code) return &codec;
    }
    return nullptr;
}

}  // namespace

int WriteRuzTableBlock(int32_t code, const DocData& data, QByteArray& out, int& count) {
    const BlockCodec* codec = FindCodec(code);
    // Returns -1 for codes 20, 29, 39 and 56 and for any unknown code, leaving out and count
    // untouched.
    return codec != nullptr && codec->write != nullptr ? codec->write(data, out, count) : -1;
}

bool ReadRuzTableBlock(int32_t code, DocData& data, const BlockSource& block) {
    const BlockCodec* codec = FindCodec(code);
    // False for 56, for 57 and for unknown codes; otherwise it returns the codec's own result.
    return codec != nullptr && codec->read != nullptr && codec->read(data, block);
}

bool ReadTeacherExclusionsEitherForm(DocData& data, const BlockSource& block, bool oldFormFirst) {
    using Record = jgTeacherResKejieHuchi;
    using Reader = bool (*)(BlockReader&, Record&);
    // Reads every record in one form; true only when the records end exactly at the block's end.
    const auto readExactly = [&block](Reader read, int minBytes, std::vector<Record>& records) {
        // Counts down the records the block declares, so that the last one can be told apart.
        int32_t left = block.count;
        const auto readOne = [&](BlockReader& reader, Record& record) {
            // A record is accepted only when it reads completely and, if it is the last one, the
            // reader stands at the block's end. With a count of 3, left drops to 2 and then 1, and
            // on the third record it reaches 0, so AtEnd must then hold. A layout that leaves
            // bytes over therefore fails.
            return read(reader, record) && (--left > 0 || reader.AtEnd());
        };
        // The vector is shared by both attempts, so the callback clears it to keep the second form
        // from appending to a failed first form's records.
        return ReadBlockWith<Record>(
            block, minBytes, readOne, [&](int32_t) { records.clear(); },
            [&](Record&& record) { records.push_back(std::move(record)); });
    };
    // Each form pairs its record reader with the minimum block size that ReadBlockWith checks.
    const std::pair<Reader, int> oldForm{&Record::ReadOld, Record::kMinOldBlockBytes};
    const std::pair<Reader, int> newForm{&Record::Read, Record::kMinBlockBytes};
    std::vector<Record> records;
    // The form tried first depends on oldFormFirst; the other form is the fallback.
    for (const auto& [read, minBytes] :
         oldFormFirst ? std::array{oldForm, newForm} : std::array{newForm, oldForm}) {
        // A form that fails or leaves bytes over simply passes control to the next one.
        if (!readExactly(read, minBytes, records)) continue;
        TeacherResKejieHuchiTable& table = data.tables.TeacherResKejieHuchi;
        // The table is replaced only after a form succeeds, so when both forms fail it keeps its
        // previous contents.
        table.Reset(static_cast<int32_t>(records.size()));
        for (const Record& record : records) table.Insert(record);
        return true;
    }
    // Reached only when neither form consumes the block exactly.
    return false;
}

}  // namespace quorvan
