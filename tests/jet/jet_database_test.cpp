// The stream of the reader program read back into a database: every kind of value, names matched
// without regard to case, and a stream cut or spoilt anywhere refused as a whole.

#include "storage/jet/jet_database.h"

#include <gtest/gtest.h>

#include "model/value_conversions.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jet::ColumnType;
using jet::JetStreamWriter;
using jettest::Q;

// Two tables, the first with one row of every kind of value, the second one the reader could not read.
QByteArray SampleStream() {
    JetStreamWriter w;
    w.Magic();
    w.Tag(1);
    w.Text("Values");
    w.U16(8);
    for (const char* column : {"Nothing", "Whole", "Real", "Name", "Flag", "Day", "Picture", "Odd"}) {
        w.Text(column);
        w.Tag(static_cast<uint8_t>(ColumnType::kText));
    }
    w.Tag(1);
    w.Null();
    w.Integer(-7);
    w.Real(0.29);
    w.TextField("初一(1)班");
    w.Bool(true);
    w.Date(45537.5);
    w.Blob();
    w.Unknown();
    w.Tag(0);
    w.Tag(2);
    w.Text("Broken");
    w.Tag(0);
    const std::string& bytes = w.Bytes();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TEST(JetDatabaseTest, StreamValuesReadAsTheDatabaseInterfaceGivesThem) {
    JetDatabase db;
    ASSERT_TRUE(JetDatabase::Parse(SampleStream(), db));
    ASSERT_EQ(db.Tables().size(), 2u);
    const JetTable* values = db.FindTable(Q("VALUES"));
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(values->FindColumn(Q("name")), 3);
    EXPECT_EQ(values->FindColumn(Q("Missing")), -1);
    ASSERT_EQ(values->rows.size(), 1u);
    const std::vector<CellValue>& row = values->rows[0];
    EXPECT_TRUE(row[0].IsEmpty());
    EXPECT_EQ(VariantToInt(row[1]), -7);
    EXPECT_EQ(VariantToDouble(row[2]), 0.29);
    EXPECT_EQ(VariantToText(row[3]), Q("初一(1)班"));
    EXPECT_EQ(VariantToInt(row[4]), -1);
    EXPECT_EQ(VariantToDate(row[5]), (OleDate{45537.5, OleDate::kValid}));
    EXPECT_EQ(VariantToText(row[6]), Q("[BLOB]"));
    EXPECT_EQ(VariantToInt(row[6]), 0);
    EXPECT_EQ(VariantToText(row[7]), Q("UN_KNOW"));
    const JetTable* broken = db.FindTable(Q("broken"));
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->readable);
}

TEST(JetDatabaseTest, IncompleteOrSpoiltStreamIsRefused) {
    const QByteArray stream = SampleStream();
    JetDatabase db;
    // Every stream cut short: the reader program stopped in the middle.
    for (qsizetype size = 0; size < stream.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(JetDatabase::Parse(stream.first(size), db));
        EXPECT_TRUE(db.Tables().empty());
    }
    EXPECT_FALSE(JetDatabase::Parse(stream + QByteArray(1, '\0'), db));
    QByteArray magic = stream;
    magic[0] = 'X';
    EXPECT_FALSE(JetDatabase::Parse(magic, db));
    // A text length far beyond the stream.
    QByteArray length = stream;
    length[9] = '\xff';
    length[10] = '\xff';
    EXPECT_FALSE(JetDatabase::Parse(length, db));
    EXPECT_TRUE(db.Tables().empty());
}

TEST(JetDatabaseTest, ColumnsAddedLaterHoldNullInEveryRow) {
    JetDatabase db;
    JetTable& table = db.AddTable(Q("t"), {JetColumn{Q("a"), ColumnType::kText}});
    JetDatabase::AddRow(table, {CellValue::FromText(Q("x"))});
    JetDatabase::AddRow(table, {});
    JetDatabase::AddColumn(table, JetColumn{Q("b"), ColumnType::kLong});
    ASSERT_EQ(table.rows.size(), 2u);
    for (const std::vector<CellValue>& row : table.rows) {
        ASSERT_EQ(row.size(), 2u);
        EXPECT_TRUE(row[1].IsEmpty());
    }
    EXPECT_TRUE(table.rows[1][0].IsEmpty());
    EXPECT_EQ(&table, db.FindTable(Q("T")));
}

}  // namespace
}  // namespace quorvan
