/*
 * Drives each file reader on raw fuzz bytes and, when it accepts them, runs the matching writer
 * over the loaded document. The byte readers see the input as a view, and the path readers get it
 * written to a temporary file first.
 */
#include "fuzz/fuzz_entries.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "document/course_doc.h"
#include "shell/users/presenters/remembered_names.h"
#include "storage/jet/jet_database.h"
#include "storage/jet/jet_loader.h"
#include "storage/jet/schema_upgrade.h"
#include "storage/ruz_file.h"
#include "storage/xml_timetable_file.h"

namespace quorvan {
namespace {

using RuzReader = QString (*)(CCourseDoc&, QByteArrayView);

int ReadRuz(RuzReader read, const uint8_t* data, size_t size) {
    CCourseDoc doc;
    // The view wraps the fuzz bytes without copying them.
    const QByteArrayView file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A non-empty message means the reader refused the input.
    if (!read(doc, file).isEmpty()) return 1;
    QString error;
    // The writer's message is not checked, because only a crash, sanitizer report or hang counts.
    BuildRuzFile(doc, &error);
    return 0;
}

int ParseAndRebuild(const QString& text) {
    CCourseDoc doc;
    if (!ParseXmlText(doc, text).isEmpty()) return 1;
    QString rebuilt;
    BuildXmlText(doc, rebuilt);
    return 0;
}

// The readers that take a path: the input goes to one file of a folder kept for the whole run. Empty
// when the file could not be written.
QString InputFile(const QString& name, const uint8_t* data, size_t size) {
    // The folder is created on the first call and reused afterwards; Truncate makes each run
    // overwrite the previous input of the same name.
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

}  // namespace

int FuzzRuz12(const uint8_t* data, size_t size) { return ReadRuz(&ReadRuzFileV12, data, size); }
int FuzzRuz13(const uint8_t* data, size_t size) { return ReadRuz(&ReadRuzFileV13, data, size); }
int FuzzRuz15(const uint8_t* data, size_t size) { return ReadRuz(&ReadRuzFileV15, data, size); }

int FuzzXmlText(const uint8_t* data, size_t size) {
    return ParseAndRebuild(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

int FuzzXmlFile(const uint8_t* data, size_t size) {
    const QString path = InputFile(QStringLiteral("input.qv"), data, size);
    if (path.isEmpty()) return 1;
    CCourseDoc doc;
    if (!ReadXmlFile(doc, path).isEmpty()) return 1;
    QString rebuilt;
    BuildXmlText(doc, rebuilt);
    return 0;
}

int FuzzJetStream(const uint8_t* data, size_t size) {
    JetDatabase db;
    const QByteArrayView stream(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The upgrade runs only on a stream that parsed, and either failure counts as a refusal.
    if (!JetDatabase::Parse(stream, db) || !UpgradeJetSchema(db, nullptr)) return 1;
    CCourseDoc doc;
    if (!LoadJetTimetable(db, doc, nullptr)) return 1;
    QString error;
    BuildRuzFile(doc, &error);
    return 0;
}

int FuzzOldUser(const uint8_t* data, size_t size) {
    const QString path = InputFile(QStringLiteral("old_user.xml"), data, size);
    QStringList names;
    if (path.isEmpty() || !LoadRememberedNames(path, names)) return 1;
    // Accepted names are written back over the same file.
    SaveRememberedNames(path, names);
    return 0;
}

}  // namespace quorvan
