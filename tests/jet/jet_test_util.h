#pragma once
// Helpers of the Jet database tests: the fixture files, private copies of them, the dump of a document
// as JSON values and a comparison with the expected content files, and the hash of a file.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "document/course_doc.h"
#include "model/data_file_marker.h"
#include "model/hanzi_table.h"
#include "storage/timetable_dump.h"
#include "quorvan_test_paths.h"
#include "test_text.h"


namespace quorvan::jettest {

using ::quorvan::Q;

inline QString FixturePath(const QString& name) { return QStringLiteral(QUORVAN_TEST_DATA "/jet/") + name; }

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray Sha256(const QString& path) {
    return QCryptographicHash::hash(ReadAll(path), QCryptographicHash::Sha256).toHex();
}

// A test's own folder, which is also the data folder of the program while the test runs; fixtures are
// copied into it so that nothing can touch the originals.
class JetFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadHanziKu(QStringLiteral(QUORVAN_SOURCE_DIR "/resources/HanziKu.dat")); }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("home")));
        qputenv("QUORVAN_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A copy of the fixture under its own name.
    QString Copy(const QString& fixture) {
        const QString path = Path(fixture);
        EXPECT_TRUE(WriteAll(path, ReadAll(FixturePath(fixture))));
        return path;
    }

    // A copy of the fixture with its first bytes replaced (the marker by the Jet signature, say).
    QString CopyWithHead(const QString& fixture, const QString& name, const QByteArray& head) {
        QByteArray bytes = ReadAll(FixturePath(fixture));
        bytes.replace(0, head.size(), head);
        const QString path = Path(name);
        EXPECT_TRUE(WriteAll(path, bytes));
        return path;
    }

    // Files the data folder holds (temporary copies left behind would show here).
    QStringList DataFolderFiles() const {
        return QDir(dir_.filePath(QStringLiteral("home"))).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir_;
};

// The tables of the document's data as the dump writes them, in the form of the expected content
// files: the school's cells and the head teachers' fixed cells as bare timeslices, and the alternate-
// week entries' head counts under their older names.
inline QJsonObject DumpTables(const DocData& data) {
    QJsonObject tables = QJsonDocument::fromJson(DumpTimetableJson(data)).object();
    for (const char* bare : {"TimesliceInfo", "Banzhuren_guding_timeslice"}) {
        const QString key = QString::fromLatin1(bare);
        QJsonArray unwrapped;
        for (const QJsonValue& record : tables.value(key).toArray()) {
            unwrapped.append(record.toObject().value(QStringLiteral("ts")));
        }
        tables.insert(key, unwrapped);
    }
    // The two head-count fields of an alternate-week entry go by the record's older names there.
    QJsonArray courses;
    for (const QJsonValue& course : tables.value(QStringLiteral("DanshuangKe")).toArray()) {
        QJsonObject c = course.toObject();
        QJsonArray entries;
        for (const QJsonValue& entry : c.value(QStringLiteral("kecheng")).toArray()) {
            QJsonObject e = entry.toObject();
            e.insert(QStringLiteral("zuhe_renshu"), e.take(QStringLiteral("renshu")));
            e.insert(QStringLiteral("extra_num"), e.take(QStringLiteral("reserved")));
            entries.append(e);
        }
        c.insert(QStringLiteral("kecheng"), entries);
        courses.append(c);
    }
    tables.insert(QStringLiteral("DanshuangKe"), courses);
    return tables;
}

// Equal JSON values, numbers compared as doubles (45537 and 45537.0 are equal).
inline bool SameJson(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble()) return a.toDouble() == b.toDouble();
    if (a.type() != b.type()) return false;
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!SameJson(x[i], y[i])) return false;
        }
        return true;
    }
    if (a.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.keys() != y.keys()) return false;
        for (const QString& key : x.keys()) {
            if (!SameJson(x.value(key), y.value(key))) return false;
        }
        return true;
    }
    return a == b;
}

inline std::string Text(const QJsonValue& v) {
    const QJsonDocument doc = v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject());
    return doc.toJson(QJsonDocument::Compact).toStdString();
}

// Every table of `expected` equals the table of the same name in `actual`, and neither has a table
// the other lacks.
inline void ExpectSameTables(const QJsonObject& expected, const QJsonObject& actual) {
    EXPECT_EQ(expected.keys(), actual.keys());
    for (const QString& key : expected.keys()) {
        EXPECT_TRUE(SameJson(expected.value(key), actual.value(key)))
            << key.toStdString() << "\n expected: " << Text(expected.value(key))
            << "\n actual:   " << Text(actual.value(key));
    }
}

// The expected content file of a fixture.
inline QJsonObject Expected(const QString& name) {
    return QJsonDocument::fromJson(ReadAll(FixturePath(name))).object();
}

}  // namespace quorvan::jettest
