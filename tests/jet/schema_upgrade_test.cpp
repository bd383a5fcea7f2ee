// The 27 upgrade steps over a database held in memory: what each probe finds, what the repairs add, and
// where a failed repair stops the upgrade.

#include "storage/jet/schema_upgrade.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scripted_prompt.h"
#include "storage/jet/jet_database.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jet::ColumnType;
using jettest::Q;

// Text columns unless a type follows the name after a colon: "num:long", "riqi:date".
void AddTable(JetDatabase& db, const char* name, std::initializer_list<const char*> columns) {
    QList<JetColumn> list;
    for (const char* c : columns) {
        const QStringList parts = Q(c).split(u':');
        ColumnType type = ColumnType::kText;
        if (parts.value(1) == Q("long")) type = ColumnType::kLong;
        if (parts.value(1) == Q("date")) type = ColumnType::kDateTime;
        list.append(JetColumn{parts[0], type});
    }
    db.AddTable(Q(name), list);
}

// The oldest schema: the tables the steps alter, without anything a step adds, and the three tables of
// the combined courses.
JetDatabase OldSchema() {
    JetDatabase db;
    AddTable(db, "SubjectInfo", {"type:long", "id", "quancheng", "Jiancheng"});
    AddTable(db, "TeacherInfo", {"id", "quancheng", "Jiancheng", "jiaoyanzu", "phone"});
    AddTable(db, "JiaoyanzuInfo", {"id", "quancheng", "Jiancheng"});
    AddTable(db, "qingjiaxingzhi", {"id", "quancheng", "Jiancheng"});
    AddTable(db, "GradeXuanke", {"grade", "subject", "num:long", "jiaoshi"});
    AddTable(db, "TeacherXuanke", {"teacher", "banji", "subject", "num:long"});
    AddTable(db, "zuheke_id", {"id", "num:long"});
    AddTable(db, "zuheke_kecheng", {"id", "teacher", "subject", "jiaoshi"});
    AddTable(db, "zuheke_banji", {"id", "banji"});
    AddTable(db, "HebankeT", {"teacher", "id", "subject", "jiaoshi", "num:long", "banjishu:long"});
    AddTable(db, "DanshuangkeT", {"teacher", "id", "subject", "ds:long"});
    AddTable(db, "banzhuren", {"teacher", "banji"});
    AddTable(db, "CourseAll", {"teacher", "banji", "subject", "id", "Timeslice:long", "type:long"});
    JetDatabase::AddRow(*db.FindTable(Q("Banzhuren")),
                        {CellValue::FromText(Q("0001")), CellValue::FromText(Q("00101"))});
    return db;
}

QStringList ColumnsOf(const JetDatabase& db, const char* table) {
    QStringList names;
    if (const JetTable* t = db.FindTable(Q(table))) {
        for (const JetColumn& c : t->columns) names.append(c.name);
    }
    return names;
}

QList<int> UpgradeSteps(int first, int last, QList<int> also = {}) {
    for (int s = first; s <= last; ++s) also.append(s);
    return also;
}

TEST(SchemaUpgradeTest, OutcomesByWhatTheDatabaseLacks) {
    struct Case {
        const char* name;
        std::function<void(JetDatabase&)> change;
        bool result;
        QList<int> repaired;
        QStringList boxes;  // a piece of each box's text
    };
    auto renameTable = [](const char* from) {
        return [from](JetDatabase& db) { db.FindTable(Q(from))->name = Q("renamed"); };
    };
    auto setColumn = [](const char* table, const char* column, ColumnType type) {
        return [=](JetDatabase& db) {
            JetDatabase::AddColumn(*db.FindTable(Q(table)), JetColumn{Q(column), type});
        };
    };
    const Case cases[] = {
        {"the oldest schema", [](JetDatabase&) {}, true, UpgradeSteps(6, 27, {1, 2}), {}},
        // Step 3 shows its probe's error, then creates the table; steps 15 and 25 add its columns.
        {"no combined-course tables",
         [&](JetDatabase& db) {
             for (const char* t : {"zuheke_id", "zuheke_kecheng", "zuheke_banji"}) renameTable(t)(db);
         },
         true,
         UpgradeSteps(1, 27),
         {Q("'zuheke_kecheng'")}},
        {"no teacher table", renameTable("TeacherInfo"), false, UpgradeSteps(6, 8, {1, 2}), {Q("'TeacherInfo'")}},
        // A text column cannot take the number of the probe, and the repair finds the column there.
        {"group type as text",
         setColumn("JiaoyanzuInfo", "type", ColumnType::kText),
         false,
         UpgradeSteps(6, 15, {1, 2}),
         {Q("'type'")}},
        // A number column cannot take the text of the probe.
        {"teacher grade as a number",
         setColumn("TeacherInfo", "grade", ColumnType::kLong),
         false,
         UpgradeSteps(6, 8, {1, 2}),
         {Q("'grade'")}},
        // A date compares with a number: the probe passes.
        {"group type as a date",
         setColumn("JiaoyanzuInfo", "type", ColumnType::kDateTime),
         true,
         UpgradeSteps(6, 15, {1, 2}) + UpgradeSteps(17, 27),
         {}},
        // One statement adds two columns: one of them present makes it fail.
        {"head teachers with one of two columns",
         setColumn("banzhuren", "jieshu", ColumnType::kDouble),
         false,
         UpgradeSteps(6, 20, {1, 2}),
         {Q("'jieshu'")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JetDatabase db = OldSchema();
        c.change(db);
        ScriptedPrompt prompt;
        QList<int> repaired;
        EXPECT_EQ(UpgradeJetSchema(db, &prompt, &repaired), c.result);
        EXPECT_EQ(repaired, c.repaired);
        ASSERT_EQ(prompt.Calls().size(), static_cast<size_t>(c.boxes.size()));
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            EXPECT_TRUE(prompt.Calls()[i].text.startsWith(Q("ADO访问出错:")));
            EXPECT_TRUE(prompt.Calls()[i].text.contains(c.boxes[i])) << prompt.Calls()[i].text.toStdString();
            EXPECT_EQ(prompt.Calls()[i].caption, Q("错误提示"));
        }
    }
}

TEST(SchemaUpgradeTest, RepairsAddTheStatementsTablesAndColumns) {
    JetDatabase db = OldSchema();
    ASSERT_TRUE(UpgradeJetSchema(db, nullptr));

    // Tables made by a step get their later columns from later steps, in step order.
    EXPECT_EQ(ColumnsOf(db, "jintie_info"), Q("ID name jiancheng color type xishu").split(u' '));
    EXPECT_EQ(ColumnsOf(db, "zuheke_kecheng"), Q("id teacher subject jiaoshi jintie renshu").split(u' '));
    EXPECT_EQ(ColumnsOf(db, "kejie_info"), Q("wubie kejie title fubiaoti dt_start dt_end").split(u' '));
    EXPECT_EQ(ColumnsOf(db, "Banzhuren_guding_timeslice"), QStringList{Q("ts")});
    EXPECT_EQ(ColumnsOf(db, "TeacherInfo"),
              Q("id quancheng Jiancheng jiaoyanzu phone grade jiben_num zhicheng zhiwu").split(u' '));
    EXPECT_EQ(ColumnsOf(db, "CourseAll").mid(6), Q("other_id jintie").split(u' '));
    // A created table is empty; an added column holds null in the rows already there.
    EXPECT_TRUE(db.FindTable(Q("rentoufei_fanwei"))->rows.empty());
    const JetTable& heads = *db.FindTable(Q("Banzhuren"));
    EXPECT_EQ(ColumnsOf(db, "Banzhuren"), Q("teacher banji banzhuren_type jieshu").split(u' '));
    ASSERT_EQ(heads.rows.size(), 1u);
    EXPECT_TRUE(heads.rows[0][2].IsEmpty());
    EXPECT_TRUE(heads.rows[0][3].IsEmpty());
    EXPECT_EQ(heads.columns[3].type, ColumnType::kDouble);
    EXPECT_EQ(db.FindTable(Q("jintie_info"))->columns[5].type, ColumnType::kLong);

    // A second run finds everything: it changes nothing.
    const qsizetype tables = db.Tables().size();
    QList<int> repaired;
    ScriptedPrompt prompt;
    EXPECT_TRUE(UpgradeJetSchema(db, &prompt, &repaired));
    EXPECT_TRUE(repaired.isEmpty());
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(static_cast<qsizetype>(db.Tables().size()), tables);
    EXPECT_EQ(ColumnsOf(db, "zuheke_kecheng").size(), 6);
}

}  // namespace
}  // namespace quorvan
