// Every path that carries a record by field name follows the record's one field table: a record whose
// fields all hold different values comes back from the XML elements written for it and from a database
// row with the table's columns with exactly the fields that path carries, and its dump holds every
// field under its key.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <pugixml.hpp>
#include <type_traits>
#include <typeinfo>

#include "document/course_doc.h"
#include "storage/jet/jet_loader_frame.h"
#include "storage/json_record.h"
#include "storage/xml_elements.h"

namespace quorvan {
namespace {

// The value of field `i`: no two fields of a record alike, each kept by every path's format (reals
// whole, as a column read as an integer keeps them).
void SetDistinct(QString& v, int i) { v = QStringLiteral("v%1").arg(i); }
void SetDistinct(int32_t& v, int i) { v = 100 + i; }
void SetDistinct(double& v, int i) { v = 200 + i; }
void SetDistinct(OleDate& v, int i) { v = OleDate{45000.5 + i, OleDate::kValid}; }
void SetDistinct(Timeslice& v, int i) { v = Timeslice(1 + i % 7, 1 + i % 9, i % 4); }

bool Same(const OleDate& a, const OleDate& b) { return a.value == b.value && a.status == b.status; }
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}

CellValue CellOf(const QString& v) { return CellValue::FromText(v); }
CellValue CellOf(int32_t v) { return CellValue::FromNumber(v); }
CellValue CellOf(double v) { return CellValue::FromNumber(v); }
CellValue CellOf(const OleDate& v) { return CellValue::FromDate(v); }
CellValue CellOf(const Timeslice& v) { return CellValue::FromNumber(v.Code()); }

QJsonValue JsonOf(const QString& v) { return v; }
QJsonValue JsonOf(int32_t v) { return v; }
QJsonValue JsonOf(double v) { return v; }
QJsonValue JsonOf(const OleDate& v) { return QJsonArray{v.value, v.status}; }
QJsonValue JsonOf(const Timeslice& v) { return QJsonArray{v.day, v.period, v.part}; }

template <class R>
R Distinct() {
    R record;
    const auto fields = FieldsOf<R>();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        VisitField(record, fields[i], [i](auto& v) { SetDistinct(v, i); });
    }
    // No member stands for two fields.
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        VisitField(record, fields[i], [&](const auto& v) {
            std::decay_t<decltype(v)> own;
            SetDistinct(own, i);
            EXPECT_TRUE(Same(v, own)) << "member of " << fields[i].key << " listed twice";
        });
    }
    return record;
}

// Each field of `got` holds the value of `sent` where the path carries it, else the record's default.
template <class R, class Carried>
void ExpectCarried(const R& got, const R& sent, Carried carried, const char* path) {
    const R fresh{};
    for (const RecordField<R>& f : FieldsOf<R>()) {
        const R& expected = carried(f) ? sent : fresh;
        // Both records keep the field in the same member: one visit reads it from each.
        const bool same =
            VisitMember(f.member, [&](auto member) { return Same(got.*member, expected.*member); });
        EXPECT_TRUE(same) << path << " field " << f.key;
    }
}

template <class R>
void ExpectEveryPathFollowsTheTable() {
    SCOPED_TRACE(typeid(R).name());
    const R sent = Distinct<R>();
    const auto fields = FieldsOf<R>();

    // XML: the elements the table names, in its order, read back into their members.
    MarkupDocument markup(new MarkupNode(QStringLiteral("child"), QString()));
    xml::WriteFields<R>(markup.Root(), sent);
    const QByteArray text = markup.ToText().toUtf8();
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_buffer(text.constData(), text.size()));
    const pugi::xml_node node = parsed.first_child();
    pugi::xml_node element = node.first_child();
    for (const RecordField<R>& f : fields) {
        if (f.XmlName() == nullptr) continue;
        ASSERT_TRUE(element);
        EXPECT_STREQ(element.name(), f.XmlName());
        element = element.next_sibling();
    }
    EXPECT_FALSE(element);
    R fromXml;
    xml::ReadFields<R>(node, fromXml);
    ExpectCarried(
        fromXml, sent, [](const RecordField<R>& f) { return f.XmlName() != nullptr; }, "XML");

    // Jet: a row of the columns the table names, read into their members.
    JetTable table;
    table.name = QStringLiteral("t");
    std::vector<CellValue> values;
    for (const RecordField<R>& f : fields) {
        if (f.JetName() == nullptr) continue;
        table.columns.append(JetColumn{QString::fromLatin1(f.JetName())});
        values.push_back(VisitField(sent, f, [](const auto& v) { return CellOf(v); }));
    }
    jet_load::Row row(table, values);
    R fromJet;
    EXPECT_TRUE(row.Fill(fromJet));
    ExpectCarried(
        fromJet, sent, [](const RecordField<R>& f) { return f.JetName() != nullptr; }, "Jet");

    // The dump: every field once, under its key.
    JsonRecord j;
    Put(j, sent);
    const QJsonObject dumped = QJsonDocument::fromJson(j.Take().toUtf8()).object();
    EXPECT_EQ(dumped.size(), static_cast<qsizetype>(fields.size()));
    for (const RecordField<R>& f : fields) {
        EXPECT_EQ(dumped.value(QString::fromLatin1(f.key)),
                  VisitField(sent, f, [](const auto& v) { return JsonOf(v); }))
            << f.key;
    }
}

template <class... R>
void ExpectForEach() {
    (ExpectEveryPathFollowsTheTable<R>(), ...);
}

TEST(RecordFields, EveryPathCarriesTheFieldsOfTheOneTable) {
    ExpectForEach<jgSchoolInfoHead, jgXingqiInfo, jgkejie_info, jgSubjectInfo, jgGradeInfo, jgBanjiInfo,
                  jgJiaoyanInfo, jgTeacherInfo, jgJiaoshiInfo, jgJiaoshiBanjiInfo, jgjintie_info,
                  jgbanzhuren_type, jgrentoufei_fanwei, jgGradeXuanke, jgTeacherXuanke, jgzuheke,
                  jgzuheke_banji, jgzuheke_kecheng, jgHebankeT, jgHebankeB, jgDanshuangke_id, jgDanshuangKeB,
                  jgDanshuangKeT, jgBanzhuren>();
    ExpectForEach<jgSubjectResKepai, jgsubject_res_jiange_daynum, jgSubjectResDayNum,
                  jgSubjectResWeekKejieNum, jgSubjectResWeekWubieNum, jgSubjectLiantang, jgSubjectResDayHuchi,
                  jgZhengkeZaodu, jgSubjectResQuanxiao, jgbanji_res_kepai, jgTeacherResKepai,
                  jgTeacherResDayNum, jgTeacherResWeekKejieNum, jgTeacherResWeekWubieNum,
                  jgteacher_res_liangpai, jgTeacherResKejieHuchi>();
    ExpectForEach<jgCourseAll, jgDaike, jgZuoxiShijian, jgFangjia, jgChangciInfo, jgXiangmuInfo,
                  jgKaochangInfo, jgXiangmu_Kaochang, jgXiangmu_Teacher, jgKaochang_Banji,
                  jgTeacherJiankaoCishu, jgKaochang_Teacher, jgquanxiao_gudingke, jgprint_course_hang,
                  STR_INT, jgjiaoyan_huodong_ts, jgbanji_res_huchi>();
}

}  // namespace
}  // namespace quorvan
