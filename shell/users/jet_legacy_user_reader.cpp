/*
 * A legacy users file is read through ReadJetDatabase, which fills a JetDatabase and reports how
 * far it got. Only an opened database goes on to LegacyUsersOfDatabase, which finds the table and
 * its three fields and converts each row. Every failure comes back as one description line, and an
 * empty string means the rows were appended.
 */
#include "shell/users/jet_legacy_user_reader.h"

#include "model/value_conversions.h"
#include "storage/jet/jet_database.h"
#include "storage/jet/jet_errors.h"
#include "storage/jet/mdb_timetable_reader.h"

namespace quorvan {

QString LegacyUsersOfDatabase(const JetDatabase& db, std::vector<LegacyUserRow>& rows) {
    const QString tableName = QStringLiteral("Userinfo");
    const JetTable* table = db.FindTable(tableName);
    if (table == nullptr) return jet_errors::NoTable(tableName).description;
    if (!table->readable) return jet_errors::UnreadableTable(tableName).description;
    // All three columns are looked up before any row is taken, so a missing field returns its
    // error with `rows` untouched.
    int columns[3];
    const QString fields[3] = {QStringLiteral("Name"), QStringLiteral("Parword"), QStringLiteral("Type")};
    for (int i = 0; i < 3; ++i) {
        columns[i] = table->FindColumn(fields[i]);
        if (columns[i] < 0) return jet_errors::NoField(tableName, fields[i]).description;
    }
    for (const std::vector<CellValue>& row : table->rows) {
        // A row shorter than a column index gives an empty CellValue there: with Type at column 2,
        // a two-cell row still yields a user.
        const auto at = [&row](int column) {
            return static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : CellValue();
        };
        // Rows are appended, so whatever `rows` already held stays in front.
        rows.push_back(LegacyUserRow{VariantToText(at(columns[0])), VariantToText(at(columns[1])),
                                     VariantToInt(at(columns[2]))});
    }
    return QString();
}

QString JetLegacyUserReader::ReadUsers(const QString& path, std::vector<LegacyUserRow>& rows) {
    JetDatabase db;
    JetError error;
    switch (ReadJetDatabase(path, db, error)) {
        case JetTimetableReader::OpenResult::kOpened:
            return LegacyUsersOfDatabase(db, rows);
        case JetTimetableReader::OpenResult::kCopyFailed:
            return QStringLiteral("不能读取文件 '%1'。").arg(path);
        case JetTimetableReader::OpenResult::kNoDatabase:
            break;
    }
    // Only kNoDatabase falls through to here, with the description that ReadJetDatabase put into
    // `error`.
    return error.description;
}

}  // namespace quorvan
