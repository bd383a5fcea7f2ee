#include "shell/users/jet_legacy_user_reader.h"

#include <QTemporaryFile>

#include "model/value_conversions.h"
#include "storage/jet/jet_database.h"
#include "storage/jet/jet_errors.h"
#include "storage/jet/jet_file_copy.h"
#include "storage/jet/jet_reader_process.h"

namespace quorvan {

namespace {

// A users file is small: its tables' stream is bounded by a few times the file, and a little.
qint64 MaxStreamBytes(qint64 fileSize) { return fileSize * 4 + (qint64{1} << 20); }

}  // namespace

QString LegacyUsersOfDatabase(const JetDatabase& db, std::vector<LegacyUserRow>& rows) {
    const QString tableName = QStringLiteral("Userinfo");
    const JetTable* table = db.FindTable(tableName);
    if (table == nullptr) return jet_errors::NoTable(tableName).description;
    if (!table->readable) return jet_errors::UnreadableTable(tableName).description;
    int columns[3];
    const QString fields[3] = {QStringLiteral("Name"), QStringLiteral("Parword"), QStringLiteral("Type")};
    for (int i = 0; i < 3; ++i) {
        columns[i] = table->FindColumn(fields[i]);
        if (columns[i] < 0) return jet_errors::NoField(tableName, fields[i]).description;
    }
    for (const std::vector<CellValue>& row : table->rows) {
        const auto at = [&row](int column) {
            return static_cast<size_t>(column) < row.size() ? row[static_cast<size_t>(column)] : CellValue();
        };
        rows.push_back(LegacyUserRow{VariantToText(at(columns[0])), VariantToText(at(columns[1])),
                                     VariantToInt(at(columns[2]))});
    }
    return QString();
}

QString JetLegacyUserReader::ReadUsers(const QString& path, std::vector<LegacyUserRow>& rows) {
    QTemporaryFile copy;  // removed when it goes out of scope
    const JetCopyResult copied = CopyJetFile(path, copy);
    if (copied == JetCopyResult::kFailed) return QStringLiteral("不能读取文件 '%1'。").arg(path);
    if (copied != JetCopyResult::kCopied) return jet_errors::NotDatabase(path).description;
    copy.close();
    const JetReaderRun run = RunJetReader(copy.fileName(), MaxStreamBytes(copy.size()));
    if (run.status == JetReaderRun::Status::kNoProgram) {
        return jet_errors::NoReaderProgram(JetReaderProgram()).description;
    }
    JetDatabase db;
    if (run.status != JetReaderRun::Status::kRead || !JetDatabase::Parse(run.stream, db)) {
        return jet_errors::Damaged(path).description;
    }
    return LegacyUsersOfDatabase(db, rows);
}

}  // namespace quorvan
