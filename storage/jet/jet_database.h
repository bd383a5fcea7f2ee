#pragma once
// A Jet database held in memory: its user tables with their columns and rows, as the reader program
// streamed them (JetDatabase::Parse), or as a test builds them. The schema upgrade adds tables and
// columns to it; the loader reads it. Names of tables and columns are matched without regard to case,
// as the database engine matches them. Values are CellValue: null is empty, numbers of every width a
// number, booleans, dates (OLE day counts) and texts their own kinds, binary data the text "[BLOB]".

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <deque>
#include <vector>

#include "platform/cell_value.h"
#include "storage/jet/jet_stream.h"

namespace quorvan {

struct JetColumn {
    QString name;
    jet::ColumnType type = jet::ColumnType::kText;
};

struct JetTable {
    QString name;
    // False for a table whose definition or rows the reader could not read whole: it has a name and
    // nothing else.
    bool readable = true;
    QList<JetColumn> columns;
    std::vector<std::vector<CellValue>> rows;  // each row holds one value per column

    // The column's index, or -1.
    int FindColumn(const QString& column) const;
};

class JetDatabase {
  public:
    // Reads the reader program's stream; false, leaving `out` empty, when the stream is malformed or
    // incomplete.
    static bool Parse(QByteArrayView stream, JetDatabase& out);

    // The table, or null.
    const JetTable* FindTable(const QString& name) const;
    JetTable* FindTable(const QString& name);
    // Appends a table without rows; references to the tables held stay valid.
    JetTable& AddTable(const QString& name, const QList<JetColumn>& columns);
    // Appends a column holding null in every row.
    static void AddColumn(JetTable& table, const JetColumn& column);
    // Appends a row (missing values are null, extra ones dropped).
    static void AddRow(JetTable& table, std::vector<CellValue> row);

    const std::deque<JetTable>& Tables() const { return tables_; }

  private:
    std::deque<JetTable> tables_;
};

}  // namespace quorvan
