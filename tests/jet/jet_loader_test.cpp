// The load of a database's tables into the document, on the complete school of the fixtures changed
// row by row: the first row and the first record win where the tables say so, grade rows expand to
// classes, combined courses gather their rows by course id, texts are trimmed and cleaned, and a
// missing table or column ends the load with its box.

#include "storage/jet/jet_loader.h"

#include <functional>

#include "platform/scripted_prompt.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jettest::JetFixture;
using jettest::Q;

CellValue T(const char* text) { return CellValue::FromText(Q(text)); }
CellValue N(double number) { return CellValue::FromNumber(number); }

class JetLoaderTest : public JetFixture {
  protected:
    // The complete school as read from its file, read once.
    static const JetDatabase& Complete() {
        static const JetDatabase db = [] {
            JetDatabase read;
            JetError error;
            EXPECT_EQ(ReadJetDatabase(jettest::FixturePath(Q("complete.qv")), read, error),
                      JetTimetableReader::OpenResult::kOpened);
            return read;
        }();
        return db;
    }

    void SetUp() override {
        JetFixture::SetUp();
        db_ = Complete();
    }

    JetTable& Table(const char* name) {
        JetTable* table = db_.FindTable(Q(name));
        EXPECT_NE(table, nullptr) << name;
        return *table;
    }
    // A copy of the table's row `from` with the values given by column, appended.
    void AppendLike(const char* table, int from,
                    std::initializer_list<std::pair<const char*, CellValue>> values) {
        JetTable& t = Table(table);
        std::vector<CellValue> row = t.rows.at(from);
        for (const auto& [column, value] : values) row.at(t.FindColumn(Q(column))) = value;
        t.rows.push_back(row);
    }
    void Set(const char* table, int row, const char* column, const CellValue& value) {
        JetTable& t = Table(table);
        t.rows.at(row).at(t.FindColumn(Q(column))) = value;
    }

    bool Load() { return LoadJetTimetable(db_, doc_, &prompt_); }

    JetDatabase db_;
    CCourseDoc doc_;
    ScriptedPrompt prompt_;
};

TEST_F(JetLoaderTest, SchoolComesFromTheFirstRowOrKeepsItsDefaults) {
    AppendLike("SchoolInfo", 0, {{"SchoolName", T("第二行")}, {"CourseName", T("另一个")}});
    ASSERT_TRUE(Load());
    EXPECT_EQ(doc_.current.SchoolInfo.SchoolName, Q("阳光实验中学"));
    EXPECT_EQ(doc_.CourseName(), Q("2024-2025学年第一学期"));

    Table("SchoolInfo").rows.clear();
    ASSERT_TRUE(Load());
    EXPECT_EQ(doc_.current.SchoolInfo.Head(), jgSchoolInfoHead());
    EXPECT_EQ(doc_.CourseName(), QString());
    EXPECT_EQ(doc_.current.tables.XingqiInfo.Count(), 5);
}

TEST_F(JetLoaderTest, InsertRoutinesDecideAboutRepeatedKeys) {
    AppendLike("XingqiInfo", 0, {{"quancheng", T("重复的星期一")}});
    AppendLike("BanjiInfo", 0, {{"quancheng", T("重复的班")}});
    AppendLike("BanjiInfo", 0, {{"id", T("7")}});
    AppendLike("TimesliceInfo", 0, {{"ts", CellValue()}});
    AppendLike("TimesliceInfo", 0, {{"ts", CellValue()}});
    Set("JiaoyanzuInfo", 0, "type", CellValue());
    Set("jintie_info", 1, "ID", T(" 05 "));
    Set("jintie_info", 1, "xishu", N(2.4));
    AppendLike("ZhengkeZaodu", 0, {{"zaodu", T("005")}});
    AppendLike("ZhengkeZaodu", 0, {{"zhengke", T("002")}});
    ASSERT_TRUE(Load());
    const DocTables& t = doc_.current.tables;
    EXPECT_EQ(t.XingqiInfo.Count(), 5);
    EXPECT_EQ(t.XingqiInfo.ByTian()[0].quancheng, Q("星期一"));
    EXPECT_EQ(t.BanjiInfo.Count(), 5);
    EXPECT_EQ(t.BanjiInfo.GetById(Q("00101")).quancheng, Q("初一(1)班"));
    EXPECT_EQ(t.BanjiInfo.GetById(Q("7")).grade, Q("7"));
    EXPECT_EQ(t.TimesliceInfo.Count(), 46);
    EXPECT_EQ(t.TimesliceInfo.At(0), Timeslice(0, 0, 0));
    EXPECT_EQ(t.JiaoyanzuInfo.GetById(Q("001")).type, 0);
    // The allowance kind's id is trimmed; its coefficient is read as an integer.
    EXPECT_EQ(t.jintie_info.GetById(Q("05")).xishu, 2.0);
    // A main course's links are all kept; both orders descend, rows of equal keys in the database's order.
    const auto linkTexts = [](const QList<jgZhengkeZaodu>& links) {
        QStringList texts;
        for (const jgZhengkeZaodu& link : links) texts << link.zhengke + u'|' + link.zaodu;
        return texts;
    };
    EXPECT_EQ(linkTexts(t.ZhengkeZaodu.ByZhengke()), QStringList({Q("002|004"), Q("001|004"), Q("001|005")}));
    EXPECT_EQ(linkTexts(t.ZhengkeZaodu.ByZaodu()), QStringList({Q("001|005"), Q("001|004"), Q("002|004")}));
}

// Substitutions, holidays and sessions are filled at once: every row stays (repeated keys too), rows of
// equal keys in the database's order (holidays as adding them one by one in table order puts them),
// dates that are not valid after the others.
TEST_F(JetLoaderTest, DatedTablesHoldEveryRowInTheDatabasesOrder) {
    ASSERT_TRUE(Load());
    DaikeSet substitutions = doc_.current.tables.Daike;
    FangjiaTable holidays = doc_.current.tables.Fangjia;
    ChangciInfoSet sessions = doc_.current.tables.ChangciInfo;
    ASSERT_EQ(substitutions.Count(), 1);
    ASSERT_EQ(sessions.Count(), 1);
    ASSERT_EQ(holidays.Count(), 2);
    QList<jgDaike> substitutionRows = substitutions.ByQingjia();
    QList<jgChangciInfo> sessionRows = sessions.ById();
    const OleDate dates[] = {OleDate{45545.0, OleDate::kValid}, OleDate::Null(),
                             OleDate{45545.0 + 8.0 / 24, OleDate::kValid}, OleDate::Invalid(),
                             OleDate{45544.0, OleDate::kValid}};
    for (int i = 0; i < 10; ++i) {
        const OleDate date = dates[i % 5];
        const CellValue dateCell = CellValue::FromDate(date);
        const QString marker = QString::number(i);
        const Timeslice ts = Timeslice::FromCode(i % 2 ? 201 : 222);
        AppendLike("Daike", 0, {{"riqi", dateCell}, {"ts", N(ts.Code())}, {"beizhu", T(qPrintable(marker))}});
        jgDaike substitution = substitutions.ByQingjia()[0];
        substitution.riqi = date;
        substitution.ts = ts;
        substitution.beizhu = marker;
        substitutionRows.append(substitution);
        AppendLike("Fangjia", 0,
                   {{"riqi", dateCell}, {"ts", N(ts.Code())}, {"yuanyin", T(qPrintable(marker))}});
        jgFangjia holiday = holidays.Items()[0];
        holiday.riqi = date;
        holiday.ts = ts;
        holiday.yuanyin = marker;
        AddFangjia(holidays, holiday);
        AppendLike("ChangciInfo", 0, {{"riqi", dateCell}, {"name", T(qPrintable(marker))}});
        jgChangciInfo session = sessions.ById()[0];
        session.riqi = date;
        session.name = marker;
        sessionRows.append(session);
    }
    substitutions.Assign(substitutionRows);
    sessions.Assign(sessionRows);
    ASSERT_TRUE(Load());
    const DocTables& t = doc_.current.tables;
    const auto substitutionTexts = [](const QList<jgDaike>& list) {
        QStringList texts;
        for (const jgDaike& r : list) {
            texts << QString::number(r.riqi.value) + u'/' + QString::number(r.riqi.status) + u'/' +
                         QString::number(r.ts.Code()) + u'/' + r.beizhu;
        }
        return texts;
    };
    EXPECT_EQ(substitutionTexts(t.Daike.ByQingjia()), substitutionTexts(substitutions.ByQingjia()));
    EXPECT_EQ(substitutionTexts(t.Daike.ByDaike()), substitutionTexts(substitutions.ByDaike()));
    QStringList holidayTexts;
    QStringList expectedHolidayTexts;
    for (const jgFangjia& r : t.Fangjia.Items())
        holidayTexts << r.yuanyin + u'/' + QString::number(r.ts.Code());
    for (const jgFangjia& r : holidays.Items())
        expectedHolidayTexts << r.yuanyin + u'/' + QString::number(r.ts.Code());
    EXPECT_EQ(holidayTexts, expectedHolidayTexts);
    QStringList sessionTexts;
    QStringList expectedSessionTexts;
    for (const jgChangciInfo& r : t.ChangciInfo.ByDate()) sessionTexts << r.name;
    for (const jgChangciInfo& r : sessions.ByDate()) expectedSessionTexts << r.name;
    EXPECT_EQ(sessionTexts, expectedSessionTexts);
    EXPECT_EQ(t.Daike.Count(), 11);
    EXPECT_EQ(t.Fangjia.Count(), 12);
    EXPECT_EQ(t.ChangciInfo.Count(), 11);
    // The null and invalid dates stand last.
    EXPECT_FALSE(t.ChangciInfo.ByDate().last().riqi.IsValid());
}

TEST_F(JetLoaderTest, GradeRowsExpandToTheClassesOfTheGrade) {
    AppendLike("GradeXuanke", 0, {{"grade", T("009")}});
    AppendLike("SubjectResWeekKejieNum", 0, {{"num", N(7)}});
    AppendLike("SubjectLiantang", 0, {});
    ASSERT_TRUE(Load());
    const DocTables& t = doc_.current.tables;
    EXPECT_EQ(t.GradeXuanke.Count(), 22);
    EXPECT_EQ(t.GradeXuanke.Get(Q("00102"), Q("001")).num, 2);
    // The first record of a key stays; equal consecutive-period rows both stay.
    ASSERT_EQ(t.SubjectResWeekKejieNum.Count(), 2);
    EXPECT_EQ(t.SubjectResWeekKejieNum.Items()[0].num, 1);
    EXPECT_EQ(t.SubjectLiantang.Count(), 4);
    ASSERT_EQ(t.SubjectResKepai.Count(), 6);
    for (const jgSubjectResKepai& mark : t.SubjectResKepai.Items())
        EXPECT_GE(t.BanjiInfo.FindById(mark.grade), 0);
}

TEST_F(JetLoaderTest, CombinedCoursesGatherTheirRowsById) {
    AppendLike("zuheke_id", 0, {{"num", N(9)}});                                   // the same id again
    AppendLike("zuheke_id", 0, {{"id", T("A1\"")}});                               // id with a quote
    AppendLike("zuheke_id", 0, {{"id", T("0003")}});                               // no rows of its own
    AppendLike("zuheke_kecheng", 0, {{"id", T("a1\"")}, {"teacher", T("0001")}});  // case differs
    AppendLike("zuheke_kecheng", 0, {{"id", T("0002")}});                          // no such course
    AppendLike("zuheke_banji", 0, {{"id", T("A1")}});                              // no such course either
    ASSERT_TRUE(Load());
    const ZuhekeTable& z = doc_.current.tables.zuheke;
    ASSERT_EQ(z.Ids().size(), 3);
    const jgzuheke first = GetCombinedCourse(z, Q("0001"));
    EXPECT_EQ(first.num, 1);
    EXPECT_EQ(first.kecheng.size(), 2);
    EXPECT_EQ(first.banji.size(), 2);
    const jgzuheke quoted = GetCombinedCourse(z, Q("A1\""));
    ASSERT_EQ(quoted.kecheng.size(), 1);
    EXPECT_EQ(quoted.kecheng[0].teacher, Q("0001"));
    EXPECT_TRUE(quoted.banji.isEmpty());
    const jgzuheke empty = GetCombinedCourse(z, Q("0003"));
    EXPECT_EQ(empty.id, Q("0003"));
    EXPECT_TRUE(empty.kecheng.isEmpty());
    EXPECT_EQ(z.MembersById().size(), 3);
}

TEST_F(JetLoaderTest, AlternateWeekClassRowsEachGiveAnIdRecord) {
    AppendLike("DanshuangkeB", 0, {{"banji", T("00102")}});
    ASSERT_TRUE(Load());
    const DanshuangkeTable& d = doc_.current.tables.DanshuangKe;
    EXPECT_EQ(d.Ids().size(), 2);
    EXPECT_EQ(d.ClassesById().size(), 2);
    EXPECT_EQ(d.EntriesById().size(), 2);
}

// Every merged-class and alternate-week row stands, a repeated course or class too, rows of equal keys
// in the database's order: the load keeps the order in which the rows were stored.
TEST_F(JetLoaderTest, CourseRowsOfEqualKeysStandInTheDatabasesOrder) {
    AppendLike("HebankeT", 0, {{"num", N(7)}});
    AppendLike("HebankeT", 0, {{"id", T("000")}, {"num", N(3)}});
    AppendLike("HebankeB", 0, {});
    AppendLike("DanshuangkeB", 0, {{"num", N(5)}});
    ASSERT_TRUE(Load());
    const auto nums = [](const auto& records) {
        QList<int> n;
        for (const auto& r : records) n << r.num;
        return n;
    };
    const HebankeTable& merged = doc_.current.tables.Hebanke;
    EXPECT_EQ(nums(merged.CoursesById()), QList<int>({3, 1, 7}));
    EXPECT_EQ(merged.PairsByClass().size(), 3);
    EXPECT_EQ(nums(doc_.current.tables.DanshuangKe.Ids()), QList<int>({1, 5}));
}

TEST_F(JetLoaderTest, TextsAreTrimmedWhereSaidAndCleanedEverywhere) {
    Set("CourseAll", 0, "jintie", T(" 002 "));
    Set("CourseAll", 0, "other_id", T("\t0001 "));
    Set("TeacherInfo", 0, "quancheng", T("张\xc2\x9c伟"));  // U+009C, the end mark's first unit
    Set("SubjectInfo", 0, "type", T("3"));                  // a number stored as text
    ASSERT_TRUE(Load());
    const CourseAllSet& lessons = doc_.current.CourseAll;
    const jgCourseAll lesson = lessons.GetAtInIdOrder(lessons.FindById(Q("00001")));
    EXPECT_EQ(lesson.jintie, Q("002"));
    EXPECT_EQ(lesson.other_id, Q("\t0001"));
    EXPECT_EQ(doc_.current.tables.TeacherInfo.GetById(Q("0001")).quancheng, Q("张伟"));
    EXPECT_EQ(doc_.current.tables.SubjectInfo.GetById(Q("001")).type, 3);
}

TEST_F(JetLoaderTest, MissingTableOrColumnEndsTheLoadWithItsBox) {
    struct Case {
        const char* name;
        std::function<void(JetTable&)> change;
        const char* table;
        bool loads;
        const char* box;
    };
    auto renameColumn = [](const char* column) {
        return [column](JetTable& t) { t.columns[t.FindColumn(Q(column))].name = Q("renamed"); };
    };
    const Case cases[] = {
        {"a column of a table with rows", renameColumn("phone"), "TeacherInfo", false, "'phone'"},
        {"a column of an empty table", [](JetTable& t) { t.rows.clear(), t.columns.clear(); }, "Fangjia",
         true, ""},
        {"a table", [](JetTable& t) { t.name = Q("renamed"); }, "Fangjia", false, "'Fangjia'"},
        {"the id the course rows are chosen by", renameColumn("id"), "zuheke_banji", false, "'id'"},
        {"the member table of a course", [](JetTable& t) { t.name = Q("renamed"); }, "zuheke_kecheng", false,
         "'zuheke_kecheng'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db_ = Complete();
        prompt_.Clear();
        c.change(Table(c.table));
        EXPECT_EQ(Load(), c.loads);
        if (c.loads) {
            EXPECT_TRUE(prompt_.Calls().empty());
            continue;
        }
        ASSERT_EQ(prompt_.Calls().size(), 1u);
        EXPECT_TRUE(prompt_.Calls()[0].text.startsWith(Q("ADO访问出错:Jet ")));
        EXPECT_TRUE(prompt_.Calls()[0].text.contains(Q(c.box))) << prompt_.Calls()[0].text.toStdString();
        // The tables after the failing one are not read.
        EXPECT_EQ(doc_.saved.tables.Teacher_JiankaoCishu.Count(), 0);
    }
    // Tables read before the failure stay; the caller clears them.
    db_ = Complete();
    Table("TeacherInfo").columns[Table("TeacherInfo").FindColumn(Q("phone"))].name = Q("renamed");
    EXPECT_FALSE(Load());
    EXPECT_EQ(doc_.saved.tables.JiaoshiBanjiInfo.Count(), 4);
    EXPECT_EQ(doc_.saved.tables.TeacherInfo.Count(), 0);
    EXPECT_EQ(doc_.saved.tables.JiaoyanzuInfo.Count(), 0);
}

}  // namespace
}  // namespace quorvan
