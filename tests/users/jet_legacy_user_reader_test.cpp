// The legacy users file through the Jet road: the user table's rows from a database (names matched
// without regard to case, values converted), and files that cannot give them.

#include "shell/users/jet_legacy_user_reader.h"

#include <gtest/gtest.h>

#include <QFile>

#include "storage/jet/jet_database.h"
#include "tests/users/users_test_util.h"
#include "quorvan_test_paths.h"

namespace quorvan {
namespace {

using userstest::Q;

// Table and field names differ in case from the ones the reader's errors name, and the cells mix
// numbers, texts and an empty cell, so each row exercises a conversion.
TEST(JetLegacyUserReaderTest, RowsOfTheUserTableAreConvertedInTableOrder) {
    JetDatabase db;
    JetTable& table = db.AddTable(Q("USERINFO"), {{Q("type"), jet::ColumnType::kText},
                                                  {Q("NAME"), jet::ColumnType::kText},
                                                  {Q("parWord"), jet::ColumnType::kText}});
    JetDatabase::AddRow(
        table, {CellValue::FromNumber(1), CellValue::FromText(Q("教务")), CellValue::FromText(Q("pw"))});
    // Text "4" becomes type 4, the number 1001 becomes the name "1001", and the empty cell gives
    // an empty parword.
    JetDatabase::AddRow(table, {CellValue::FromText(Q("4")), CellValue::FromNumber(1001), CellValue()});
    // Type 2.6 comes back as 3 (checked below), so a real type is rounded, not cut to 2.
    JetDatabase::AddRow(
        table, {CellValue::FromNumber(2.6), CellValue::FromText(Q("a")), CellValue::FromText(Q(""))});
    std::vector<LegacyUserRow> rows;
    // An empty QString means success; any other text is the error.
    ASSERT_EQ(LegacyUsersOfDatabase(db, rows), QString());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, Q("教务"));
    EXPECT_EQ(rows[0].parword, Q("pw"));
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_EQ(rows[1].name, Q("1001"));
    EXPECT_EQ(rows[1].parword, QString());
    EXPECT_EQ(rows[1].type, 4);
    EXPECT_EQ(rows[2].type, 3);
}

// Each error text names what is missing, first the table and then, once the table is found as
// "UserInfo", the field.
TEST(JetLegacyUserReaderTest, AMissingTableOrFieldIsAnError) {
    JetDatabase noTable;
    std::vector<LegacyUserRow> rows;
    EXPECT_TRUE(LegacyUsersOfDatabase(noTable, rows).contains(Q("Userinfo")));
    JetDatabase noType;
    noType.AddTable(Q("UserInfo"),
                    {{Q("Name"), jet::ColumnType::kText}, {Q("Parword"), jet::ColumnType::kText}});
    EXPECT_TRUE(LegacyUsersOfDatabase(noType, rows).contains(Q("Type")));
    // Neither failure adds a row.
    EXPECT_TRUE(rows.empty());
}

TEST(JetLegacyUserReaderTest, FilesWithoutAUserTableAreRefused) {
    userstest::UsersFolder folder;
    QFile garbage(folder.Path("garbage.dat"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // 8192 bytes of 'x' form no database the reader accepts.
    garbage.write(QByteArray(8192, 'x'));
    garbage.close();
    JetLegacyUserReader reader;
    std::vector<LegacyUserRow> rows;
    // A garbage file and a path with no file both yield a nonempty error.
    EXPECT_NE(reader.ReadUsers(folder.Path("garbage.dat"), rows), QString());
    EXPECT_NE(reader.ReadUsers(folder.Path("missing.dat"), rows), QString());
    // A real database, a timetable, has no user table; it is read but never written.
    const QString timetable = Q(QUORVAN_TEST_DATA "/jet/complete.qv");
    QFile file(timetable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes are kept so that the read can be shown to leave it unchanged.
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_TRUE(reader.ReadUsers(timetable, rows).contains(Q("Userinfo")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace quorvan
