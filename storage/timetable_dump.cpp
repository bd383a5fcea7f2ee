/*
 * Renders the document's tables as one JSON object, keyed by table, in the .ruz writer's order,
 * with one record object per line. The file also reports a file's kind from its first bytes and
 * counts a table's records. DumpTimetableJson walks DumpTableCodes, and for each code DumpTable
 * fills a TableLines through the JsonRecord Put overloads, after which the lines are joined with
 * fixed indentation. Tables with nested parts (joint classes, combined courses, alternate-week
 * courses and print rows) are built by helpers that embed the nested records as one-line arrays.
 */
#include "storage/timetable_dump.h"

#include "document/course_doc.h"
#include "model/data_file_marker.h"
#include "storage/json_record.h"
#include "storage/ruz_file.h"
#include "storage/ruz_tables.h"
#include "storage/xml_scrambler.h"

namespace quorvan {

namespace {

struct TableKey {
    int32_t code;
    const char* key;
};

// Lacks 20, 29 and 56, the same codes RuzWriterOrder lacks, so every dumped code finds its key.
constexpr TableKey kKeys[] = {
    {1, "BanjiInfo"},
    {2, "SubjectInfo"},
    {3, "banji_res_kepai"},
    {4, "GradeInfo"},
    {5, "SchoolInfo"},
    {6, "TeacherInfo"},
    {7, "XingqiInfo"},
    {8, "TimesliceInfo"},
    {9, "banzhuren_type"},
    {10, "JiaoshiBanjiInfo"},
    {11, "JiaoshiInfo"},
    {12, "kejie_info"},
    {13, "jintie_info"},
    {14, "JiaoyanzuInfo"},
    {15, "rentoufei_fanwei"},
    {16, "zhicheng_info"},
    {17, "QingjiaXingzhi"},
    {18, "GradeXuanke"},
    {19, "TeacherXuanke"},
    {21, "Hebanke"},
    {22, "zuheke"},
    {23, "Banzhuren"},
    {24, "teacher_res_liangpai"},
    {25, "TeacherResDayNum"},
    {26, "TeacherResKepai"},
    {27, "TeacherResWeekKejieNum"},
    {28, "TeacherResWeekWubieNum"},
    {30, "subject_res_jiange_daynum"},
    {31, "SubjectLiantang"},
    {32, "SubjectResDayHuchi"},
    {33, "SubjectResDayNum"},
    {34, "SubjectResKepai"},
    {35, "SubjectResQuanxiao"},
    {36, "SubjectResWeekKejieNum"},
    {37, "SubjectResWeekWubieNum"},
    {38, "ZhengkeZaodu"},
    {39, "CourseAll"},
    {40, "ZuoxiShijian"},
    {41, "Fangjia"},
    {42, "Daike"},
    {43, "ChangciInfo"},
    {44, "Kaochang_Banji"},
    {45, "Kaochang_Teacher"},
    {46, "KaochangInfo"},
    {47, "Teacher_JiankaoCishu"},
    {48, "Xiangmu_Kaochang"},
    {49, "Xiangmu_Teacher"},
    {50, "XiangmuInfo"},
    {51, "Banzhuren_guding_timeslice"},
    {52, "print_course_hang"},
    {53, "jiaoyan_huodong_ts"},
    {54, "quanxiao_gudingke"},
    {55, "TeacherResKejieHuchi"},
    {57, "DanshuangKe"},
    {58, "banji_res_huchi"},
    {59, "changdi_res_kepai"},
};

// The records of the cell tables are bare timeslices.
void Put(JsonRecord& j, const Timeslice& ts) { j.Field("ts", ts); }

// A JSON array of nested records, on one line.
template <class R>
QString NestedArray(const QList<R>& records) {
    // Builds "[a, b, c]". The separator is added once out holds more than the bracket, which means
    // before every record but the first. An empty list gives "[]".
    QString out = QStringLiteral("[");
    for (const R& r : records) {
        if (out.size() > 1) out += QStringLiteral(", ");
        JsonRecord j;
        Put(j, r);
        out += j.Take();
    }
    return out + u']';
}

// The lines of one table: a record object per line.
class TableLines {
  public:
    // Each record becomes one finished JSON object line.
    template <class R>
    void Add(const R& record) {
        JsonRecord j;
        Put(j, record);
        lines_ << j.Take();
    }
    // Takes an object that a helper has already assembled with its nested arrays.
    void AddText(const QString& json) { lines_ << json; }
    template <class R>
    void AddAll(const QList<R>& records) {
        for (const R& r : records) Add(r);
    }
    const QStringList& Lines() const { return lines_; }

  private:
    QStringList lines_;
};

void PutRow(JsonRecord& j, const jgprint_course_hang& r) {
    Put(j, r);
    // Adds the row's day texts as a nested array beside the row's own fields.
    j.Raw("day_texts", NestedArray(r.day_texts));  // rectangles and fonts left out
}

// Emits each joint course in id order, with the classes found in its index range nested as
// "banji".
void DumpHebanke(const HebankeTable& t, TableLines& lines) {
    for (const jgHebankeT& course : t.CoursesById()) {
        JsonRecord j;
        Put(j, course);
        QList<jgHebankeB> classes;
        const int first = FindHebankeClassesFirst(t, course.id);
        const int last = FindHebankeClassesLast(t, course.id);
        // A negative first index means the course has no classes, and the first >= 0 test then
        // skips the loop.
        for (int i = first; first >= 0 && i <= last; ++i) classes << GetHebankeClassPairAt(t, i);
        j.Raw("banji", NestedArray(classes));
        lines.AddText(j.Take());
    }
}

void DumpZuheke(const ZuhekeTable& t, TableLines& lines) {
    for (const jgzuheke_id& id : t.Ids()) {
        // GetCombinedCourse gathers the course together with its classes and subjects, which are
        // then nested as two arrays.
        const jgzuheke course = GetCombinedCourse(t, id.id);
        JsonRecord j;
        Put(j, course);
        j.Raw("banji", NestedArray(course.banji));
        j.Raw("kecheng", NestedArray(course.kecheng));
        lines.AddText(j.Take());
    }
}

// Each alternate-week course gets two ranges looked up by its id: its classes and its entries.
void DumpDanshuangke(const DanshuangkeTable& t, TableLines& lines) {
    for (const jgDanshuangke_id& course : t.Ids()) {
        JsonRecord j;
        Put(j, course);
        QList<jgDanshuangKeB> classes;
        const int cf = FindDanshuangkeClassByIdFirst(t, course.id);
        const int cl = FindDanshuangkeClassByIdLast(t, course.id);
        // As with the joint courses, a negative first index leaves the list empty.
        for (int i = cf; cf >= 0 && i <= cl; ++i) classes << GetDanshuangkeClassByIdAt(t, i);
        QList<jgDanshuangKeT> entries;
        const int ef = FindDanshuangkeEntryFirst(t, course.id);
        const int el = FindDanshuangkeEntryLast(t, course.id);
        for (int i = ef; ef >= 0 && i <= el; ++i) entries << GetDanshuangkeEntryAt(t, i);
        j.Raw("banji", NestedArray(classes));
        j.Raw("kecheng", NestedArray(entries));
        lines.AddText(j.Take());
    }
}

// The records of the table of `code` in the order its block holds them.
void DumpTable(const DocData& data, int32_t code, TableLines& l) {
    const DocTables& t = data.tables;
    // Codes 20, 29, 56 and unknown codes add no lines, so they would be written as an empty array.
    switch (code) {
        case 1:
            return l.AddAll(t.BanjiInfo.ById());
        case 2:
            return l.AddAll(t.SubjectInfo.ById());
        case 3:
            return l.AddAll(t.banji_res_kepai.Items());
        case 4:
            return l.AddAll(t.GradeInfo.ById());
        case 5:
            // The school table has a single record, its head.
            return l.Add(data.SchoolInfo.Head());
        case 6:
            return l.AddAll(t.TeacherInfo.ById());
        case 7:
            return l.AddAll(t.XingqiInfo.ByTian());
        case 8:
            return l.AddAll(t.TimesliceInfo.Items());
        case 9:
            return l.AddAll(t.banzhuren_type.ById());
        case 10:
            return l.AddAll(t.JiaoshiBanjiInfo.ById());
        case 11:
            return l.AddAll(t.JiaoshiInfo.ById());
        case 12:
            return l.AddAll(t.kejie_info.Items());
        case 13:
            return l.AddAll(t.jintie_info.ById());
        case 14:
            return l.AddAll(t.JiaoyanzuInfo.ById());
        case 15:
            return l.AddAll(t.rentoufei_fanwei.Items());
        case 16:
            return l.AddAll(t.zhicheng_info.ById());
        case 17:
            return l.AddAll(t.QingjiaXingzhi.ById());
        case 18:
            return l.AddAll(t.GradeXuanke.ByClass());
        case 19:
            return l.AddAll(t.TeacherXuanke.ByBanji());
        case 21:
            return DumpHebanke(t.Hebanke, l);
        case 22:
            return DumpZuheke(t.zuheke, l);
        case 23:
            return l.AddAll(t.Banzhuren.ByBanji());
        case 24:
            return l.AddAll(t.teacher_res_liangpai.Items());
        case 25:
            return l.AddAll(t.TeacherResDayNum.Items());
        case 26:
            return l.AddAll(t.TeacherResKepai.Items());
        case 27:
            return l.AddAll(t.TeacherResWeekKejieNum.Items());
        case 28:
            return l.AddAll(t.TeacherResWeekWubieNum.Items());
        case 30:
            return l.AddAll(t.subject_res_jiange_daynum.Items());
        case 31:
            return l.AddAll(t.SubjectLiantang.Items());
        case 32:
            return l.AddAll(t.SubjectResDayHuchi.Items());
        case 33:
            return l.AddAll(t.SubjectResDayNum.Items());
        case 34:
            return l.AddAll(t.SubjectResKepai.Items());
        case 35:
            return l.AddAll(t.SubjectResQuanxiao.Items());
        case 36:
            return l.AddAll(t.SubjectResWeekKejieNum.Items());
        case 37:
            return l.AddAll(t.SubjectResWeekWubieNum.Items());
        case 38:
            return l.AddAll(t.ZhengkeZaodu.ByZhengke());
        case 39:
            // The block holds the lessons by descending id.
            for (int i = 0; i < data.CourseAll.Count(); ++i) l.Add(data.CourseAll.GetAtInIdOrder(i));
            return;
        case 40:
            return l.AddAll(t.ZuoxiShijian.Items());
        case 41:
            return l.AddAll(t.Fangjia.Items());
        case 42:
            return l.AddAll(t.Daike.ByQingjia());
        case 43:
            return l.AddAll(t.ChangciInfo.ById());
        case 44:
            return l.AddAll(t.Kaochang_Banji.ItemsByClass());
        case 45:
            return l.AddAll(t.Kaochang_Teacher.ItemsBySession());
        case 46:
            return l.AddAll(t.KaochangInfo.ItemsById());
        case 47:
            return l.AddAll(t.Teacher_JiankaoCishu.Items());
        case 48:
            return l.AddAll(t.Xiangmu_Kaochang.ItemsByItem());
        case 49:
            return l.AddAll(t.Xiangmu_Teacher.ItemsByItem());
        case 50:
            return l.AddAll(t.XiangmuInfo.ItemsById());
        case 51:
            return l.AddAll(t.Banzhuren_guding_timeslice.Items());
        case 52:
            // Print rows go through PutRow so that their nested day texts are included.
            for (const jgprint_course_hang& row : t.print_course_hang.Rows()) {
                JsonRecord j;
                PutRow(j, row);
                l.AddText(j.Take());
            }
            return;
        case 53:
            return l.AddAll(t.jiaoyan_huodong_ts.Items());
        case 54:
            return l.AddAll(t.quanxiao_gudingke.Items());
        case 55:
            return l.AddAll(t.TeacherResKejieHuchi.Items());
        case 57:
            return DumpDanshuangke(t.DanshuangKe, l);
        case 58:
            return l.AddAll(t.banji_res_huchi.Items());
        case 59:
            return l.AddAll(t.changdi_res_kepai.Items());
        default:
            return;
    }
}

}  // namespace

// Linear search; an unknown code gives an empty QString. The keys are ASCII, so Latin-1 decoding
// keeps them intact.
QString RuzTableKey(int32_t code) {
    for (const TableKey& k : kKeys) {
        if (k.code == code) return QString::fromLatin1(k.key);
    }
    return QString();
}

const QList<int32_t>& DumpTableCodes() {
    // Built once, on the first call, from the writer's order, so the dump has the same 56 codes in
    // the same order, with the lessons last.
    static const QList<int32_t> codes(RuzWriterOrder().begin(), RuzWriterOrder().end());
    return codes;
}

int TableRecordCount(const DocData& data, int32_t code) {
    // The lessons have no block writer, which would return -1, so they are counted from the
    // container directly.
    if (code == 39) return data.CourseAll.Count();
    QByteArray block;
    int count = 0;
    // Serialises the table into a scratch block only to read back the count that the writer sets.
    // Codes without a writer give 0, and each call costs a full serialisation.
    return WriteRuzTableBlock(code, data, block, count) < 0 ? 0 : count;
}

QString TimetableFileKind(const QByteArray& head) {
    // The XML marker is tested before any .ruz signature.
    if (head.startsWith(kXmlFileMarker)) return QStringLiteral("XML");
    // The head is cut to the length of the 1.5 signature and compared whole against each signature
    // in turn.
    const QByteArray start = head.left(RuzSignatureV15().size());
    if (start == RuzSignatureV12()) return QStringLiteral(".ruz 1.2");
    if (start == RuzSignatureV13()) return QStringLiteral(".ruz 1.3");
    if (start == RuzSignatureV15()) return QStringLiteral(".ruz 1.5");
    // The database header is checked only after no .ruz signature matched.
    if (HasDataFileHead(head)) return QStringLiteral("Jet database");
    // Only the container readers open any other file, past a signature they do not know.
    return QStringLiteral(".ruz (signature not recognised)");
}

QByteArray DumpTimetableJson(const DocData& data) {
    QString out = QStringLiteral("{");
    bool firstTable = true;
    for (int32_t code : DumpTableCodes()) {
        TableLines lines;
        DumpTable(data, code, lines);
        // The comma goes before every key but the first, which keeps the object valid without a
        // trailing comma.
        out += firstTable ? QStringLiteral("\n  ") : QStringLiteral(",\n  ");
        firstTable = false;
        AppendJsonString(out, RuzTableKey(code));
        // An empty table is written on one line as "key: []".
        if (lines.Lines().isEmpty()) {
            out += QStringLiteral(": []");
            continue;
        }
        // Records are indented by four spaces and keys by two. For example, two records give
        // "key": [, then each object on its own line joined by ",", then ].
        out += QStringLiteral(": [\n    ") + lines.Lines().join(QStringLiteral(",\n    ")) +
               QStringLiteral("\n  ]");
    }
    out += QStringLiteral("\n}\n");
    // The text is converted to UTF-8 once, after the closing brace and its final newline.
    return out.toUtf8();
}

}  // namespace quorvan
