// Damaged, truncated and foreign files on the database road: a clear error, the document empty and
// closed, the file untouched, no temporary copy left, and never a crash of the program.

#include <QRandomGenerator>
#include <functional>
#include <utility>

#include "platform/scripted_prompt.h"
#include "storage/file_road.h"
#include "storage/jet/jet_stream.h"
#include "storage/jet/mdb_timetable_reader.h"
#include "tests/jet/jet_test_util.h"

namespace quorvan {
namespace {

using jettest::DumpTables;
using jettest::ExpectSameTables;
using jettest::JetFixture;
using jettest::Q;
using jettest::ReadAll;
using jettest::Sha256;
using jettest::WriteAll;

constexpr qsizetype kPage = 4096;

// Wipes the page that stores the text (UTF-16, as the database stores Chinese).
std::function<void(QByteArray&)> WipePageOf(const QString& text) {
    return [text](QByteArray& b) {
        const QByteArray stored(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        const qsizetype page = b.indexOf(stored) / kPage * kPage;
        ASSERT_GT(page, 0);
        b.replace(page, kPage, QByteArray(kPage, '\0'));
    };
}

class JetDamageTest : public JetFixture {
  protected:
    // Opens the file through the file road and checks what every failed opening leaves; returns the
    // result and the text of the one box (`boxes` 1) or none (0).
    std::pair<QString, QString> OpenFailing(const QString& path, size_t boxes = 1) {
        const QByteArray before = Sha256(path);
        ScriptedPrompt prompt;
        MdbTimetableReader jet(&prompt);
        CCourseDoc doc;
        const QString result = OpenCourseFile(doc, path, &jet);
        EXPECT_FALSE(result.isEmpty());
        EXPECT_FALSE(doc.IsOpen());
        ExpectSameTables(DumpTables(CCourseDoc().current), DumpTables(doc.current));
        EXPECT_EQ(Sha256(path), before) << "the user's file was written";
        EXPECT_TRUE(DataFolderFiles().isEmpty()) << DataFolderFiles().join(u' ').toStdString();
        EXPECT_EQ(prompt.Calls().size(), boxes);
        return {result, prompt.Calls().empty() ? QString() : prompt.Calls().front().text};
    }

    // complete.qv with `change` applied, under `name`.
    template <class Change>
    QString Damaged(const char* name, Change change) {
        QByteArray bytes = ReadAll(jettest::FixturePath(Q("complete.qv")));
        change(bytes);
        const QString path = Path(Q(name));
        EXPECT_TRUE(WriteAll(path, bytes));
        return path;
    }
};

TEST_F(JetDamageTest, DamagedOrForeignFilesGiveTheDatabaseError) {
    // A file that begins as a database and cannot be opened as one gives, after the ".ruz" readers
    // failed, the database error alone: one message naming the file, and no box. A table that cannot be
    // read whole fails the schema upgrade when a step names it, the load otherwise, and the box names
    // it. A file that no longer begins as a database is no timetable: one message names it, and no box
    // is shown.
    const QString notOpened = Q("ADO访问出错:Jet ");
    const QString notUpgraded = Q("文件操作失败!03");
    const QString notLoaded = Q("读取文件失败04");
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> change;
        QString result;   // a piece of the opening's result
        const char* box;  // a piece of the box's text (of the result when it is the database error);
                          // null: no box
    };
    const QString notTimetable = Q("这个文件不是课程表文件,或者已经损坏!");
    const Case cases[] = {
        {"cut inside the marker", [](QByteArray& b) { b.truncate(10); }, notTimetable, nullptr},
        {"the header page alone", [](QByteArray& b) { b.truncate(kPage); }, notOpened, "已经损坏"},
        {"cut inside a page", [](QByteArray& b) { b.truncate(b.size() / 2 + 100); }, notOpened, "已经损坏"},
        {"cut at a page, catalog rows lost", [](QByteArray& b) { b.truncate(b.size() / 2 / kPage * kPage); },
         notOpened, "已经损坏"},
        {"a table's rows lost", WipePageOf(Q("感冒发烧")), notLoaded, "'Daike',数据库文件可能已经损坏"},
        {"a schema table's rows lost", WipePageOf(Q("语文教研组")), notUpgraded,
         "'JiaoyanzuInfo',数据库文件"},
        {"catalog page wiped", [](QByteArray& b) { b.replace(2 * kPage, kPage, QByteArray(kPage, '\0')); },
         notOpened, "已经损坏"},
        {"a later database version", [](QByteArray& b) { b[0x14] = 5; }, notOpened, "不可识别的数据库格式"},
        {"another program's file", [](QByteArray& b) { b.replace(0, 4, "PK\x03\x04"); }, notTimetable,
         nullptr},
        // One byte of a table's definition that makes the database library itself fail.
        {"library upset", [](QByteArray& b) { b[147511] = static_cast<char>(222); }, notOpened, "已经损坏"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Damaged(c.name, c.change);
        const bool databaseError = c.result == notOpened;
        const auto [result, box] = OpenFailing(path, c.box != nullptr && !databaseError ? 1 : 0);
        EXPECT_TRUE(result.contains(c.result)) << result.toStdString();
        if (c.box == nullptr) {
            EXPECT_TRUE(result.startsWith(Q("打开文件:") + path)) << result.toStdString();
            continue;
        }
        if (databaseError) {
            // The one message: the error alone, naming the file, no reader's message run into it.
            EXPECT_TRUE(result.startsWith(notOpened)) << result.toStdString();
            EXPECT_TRUE(result.contains(Q("'") + path + Q("'"))) << result.toStdString();
            EXPECT_TRUE(result.contains(Q(c.box))) << result.toStdString();
            EXPECT_EQ(result.count(Q("ADO访问出错")), 1) << result.toStdString();
            continue;
        }
        EXPECT_TRUE(box.startsWith(Q("ADO访问出错:Jet "))) << box.toStdString();
        EXPECT_TRUE(box.contains(Q(c.box))) << box.toStdString();
    }
}

TEST_F(JetDamageTest, NoPlaceForThePrivateCopyIsAFileOperationFailure) {
    const QString path = Copy(Q("complete.qv"));
    const QByteArray before = Sha256(path);
    // The data folder would have to be made inside a file.
    ASSERT_TRUE(WriteAll(Path(Q("plain")), "x"));
    qputenv("QUORVAN_HOME", QFile::encodeName(Path(Q("plain/home"))));
    ScriptedPrompt prompt;
    MdbTimetableReader jet(&prompt);
    CCourseDoc doc;
    EXPECT_EQ(OpenCourseFile(doc, path, &jet), Q("文件操作失败!01"));
    EXPECT_FALSE(doc.IsOpen());
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(Sha256(path), before);
}

// The reader program bounds its address space: an allocation beyond the bound (as the database library
// makes on some damaged files) ends the run, which the program reports as a damaged database. The same
// allocation within the bound reads the file.
TEST_F(JetDamageTest, AnAllocationBeyondTheReaderMemoryLimitIsADamagedDatabase) {
    struct Unset {
        ~Unset() { qunsetenv(jet::kTestAllocationVariable); }
    } unset;
    const QString path = Copy(Q("complete.qv"));

    qputenv(jet::kTestAllocationVariable, QByteArray::number(qint64{64} << 20));
    JetDatabase db;
    JetError error;
    ASSERT_EQ(ReadJetDatabase(path, db, error), JetTimetableReader::OpenResult::kOpened);

    // Beyond the program's 4 GiB and short of this machine's memory, never touched: without the limit
    // the allocation would succeed and the file open.
    qputenv(jet::kTestAllocationVariable, QByteArray::number(qint64{6} << 30));
    const auto [result, box] = OpenFailing(path, 0);
    EXPECT_EQ(result, Q("ADO访问出错:Jet 数据库 '") + path + Q("' 已经损坏,不能读取。\n未指定的错误"));
}

// Bytes changed at random in the database's pages: the file opens, or fails with a message; the
// program goes on either way.
TEST_F(JetDamageTest, RandomDamageNeverBringsTheProgramDown) {
    QRandomGenerator random(20241105);
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        const QString path = Damaged("random.qv", [&](QByteArray& b) {
            for (int i = 0; i < 16; ++i) {
                b[kPage + random.bounded(40 * kPage)] = static_cast<char>(random.bounded(256));
            }
        });
        const QByteArray before = Sha256(path);
        ScriptedPrompt prompt;
        MdbTimetableReader jet(&prompt);
        CCourseDoc doc;
        const QString result = OpenCourseFile(doc, path, &jet);
        EXPECT_EQ(doc.IsOpen(), result.isEmpty()) << result.toStdString();
        EXPECT_EQ(Sha256(path), before);
        EXPECT_TRUE(DataFolderFiles().isEmpty());
    }
}

}  // namespace
}  // namespace quorvan
