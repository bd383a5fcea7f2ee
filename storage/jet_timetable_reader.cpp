/*
 * Formats engine errors for display and supplies the built-in reader, which refuses every file as
 * kNoDatabase.
 */
#include "storage/jet_timetable_reader.h"

namespace quorvan {

QString AdoErrorText(const JetError& error) {
    return QStringLiteral("ADO访问出错:") + error.source + u' ' + error.description + u'\n' +
           error.systemMessage;
}

JetTimetableReader::OpenResult NoJetTimetableReader::Open(const QString& /*path*/, JetError& error) {
    error.source = QStringLiteral("Jet");
    error.description = QStringLiteral("不能识别的数据库格式");
    // An empty system text leaves AdoErrorText's last line blank.
    error.systemMessage.clear();
    return OpenResult::kNoDatabase;
}

JetTimetableReader& DefaultJetTimetableReader() {
    static NoJetTimetableReader reader;
    return reader;
}

}  // namespace quorvan
