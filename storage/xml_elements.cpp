/*
 * Formats record values as element text, reads element text back as values, and indexes the table
 * elements of a parsed document. Every Read function converts the result of NodeText, so an
 * element whose text is split across text, CDATA or nested nodes reads as one string. TableIndex
 * walks the tree once when it is built and then answers Find by name. Its keys view the static
 * kTableNames strings, so they stay valid as long as the map does.
 */
#include "storage/xml_elements.h"

#include <string>

#include "model/text_util.h"
#include "model/value_conversions.h"
#include "platform/cell_value.h"

namespace quorvan::xml {

namespace {

// The 51 table elements.
constexpr const char* kTableNames[] = {
    "SchoolInfo",
    "XingqiInfo",
    "TimesliceInfo",
    "kejie_info",
    "SubjectInfo",
    "GradeInfo",
    "BanjiInfo",
    "JiaoyanInfo",
    "TeacherInfo",
    "JiaoshiInfo",
    "JiaoshiBanjiInfo",
    "jintie_info",
    "banzhuren_type",
    "zhicheng_info",
    "QingjiaXingzhi",
    "rentoufei_fanwei",
    "GradeXuanke",
    "TeacherXuanke",
    "zuheke",
    "Hebanke",
    "DanshuangKe",
    "Banzhuren",
    "SubjectResKepai",
    "subject_res_jiange_daynum",
    "SubjectResDayNum",
    "SubjectResWeekKejieNum",
    "SubjectResWeekWubieNum",
    "SubjectLiantang",
    "SubjectResDayHuchi",
    "ZhengkeZaodu",
    "SubjectResQuanxiao",
    "banji_res_kepai",
    "TeacherResKepai",
    "TeacherResDayNum",
    "TeacherResWeekKejieNum",
    "TeacherResWeekWubieNum",
    "teacher_res_liangpai",
    "TeacherResKejieHuchi",
    "Banzhuren_guding_timeslice",
    "CourseAll",
    "Daike",
    "ZuoxiShijian",
    "Fangjia",
    "ChangciInfo",
    "XiangmuInfo",
    "KaochangInfo",
    "Xiangmu_Kaochang",
    "Xiangmu_Teacher",
    "Kaochang_Banji",
    "TeacherJiankaoCishu",
    "Kaochang_Teacher",
};

// Both plain and CDATA text count, so a value saved in either form reads back the same.
bool IsTextNode(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

}  // namespace

QString EscapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                out += u"&amp;";
                break;
            case u'<':
                out += u"&lt;";
                break;
            case u'>':
                out += u"&gt;";
                break;
            case 0:
                // The reader ends the text at the first unit 0, so one would cut the file short.
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Fixed notation with two decimals: 3.14159 gives "3.14" and 2.5 gives "2.50", so any further
// decimals are lost on save.
QString FormatReal(double value) { return QString::number(value, 'f', 2); }

// Twelve fixed decimals: a value of 45000.5 gives "45000.500000000000".
QString FormatDate(const OleDate& date) { return QString::number(date.value, 'f', 12); }

QString NodeText(pugi::xml_node node) {
    pugi::xml_node first = node.first_child();
    if (!first) return QString();
    // In the common case of a single text child, its value is returned without building a buffer.
    if (!first.next_sibling() && IsTextNode(first)) return QString::fromUtf8(first.value());
    // Walk the subtree without recursion, collecting the texts in document order.
    std::string bytes;
    pugi::xml_node at = first;
    while (at) {
        if (IsTextNode(at)) bytes += at.value();
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at && at != node && !at.next_sibling()) at = at.parent();
        if (!at || at == node) break;
        at = at.next_sibling();
    }
    return QString::fromStdString(bytes);
}

QString ReadText(pugi::xml_node node) { return StripC1(NodeText(node)); }

int32_t ReadInt(pugi::xml_node node) { return TextToInt(NodeText(node)); }

double ReadReal(pugi::xml_node node) { return TextToDouble(NodeText(node)); }

OleDate ReadDate(pugi::xml_node node) { return VariantToDate(CellValue::FromNumber(ReadReal(node))); }

Timeslice ReadTs(pugi::xml_node node) { return Timeslice::FromCode(ReadInt(node)); }

TableIndex::TableIndex(const pugi::xml_document& document) {
    std::unordered_map<std::string_view, const char*> names;
    for (const char* name : kTableNames) names.emplace(name, name);
    // Every element in document order, without recursion.
    pugi::xml_node at = document.first_child();
    while (at) {
        if (at.type() == pugi::node_element) {
            auto known = names.find(at.name());
            // try_emplace keeps the first element of each name, and later ones in document order
            // are ignored.
            if (known != names.end()) first_.try_emplace(known->second, at);
        }
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at && !at.next_sibling()) at = at.parent();
        if (at) at = at.next_sibling();
    }
}

pugi::xml_node TableIndex::Find(const char* name) const {
    auto found = first_.find(name);
    // A name with no element, or one not in kTableNames, gives a null node, which ForEachRecord
    // reads as an empty table.
    return found == first_.end() ? pugi::xml_node() : found->second;
}

}  // namespace quorvan::xml
