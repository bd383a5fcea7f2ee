/*
 * Tests the pair of functions that swap a data file's first bytes between the signature prefix and
 * the data-file marker. The fixture writes each file into a QTemporaryDir, reads it back whole,
 * and supplies a "data" folder that WriteDataFileMarker uses as its staging place.
 * RestoreJetSignature is run on a marked file, on files that must stay byte-for-byte unchanged,
 * and on absent or empty paths. WriteDataFileMarker is run on success, on a missing file and on a
 * blocked copy back, with a ScriptedPrompt recording every message it shows.
 */
#include "model/data_file_marker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/scripted_prompt.h"

namespace quorvan {
namespace {

class DataFileMarkerTest : public ::testing::Test {
  protected:
    // Returns the path even when the open fails, so the failed EXPECT is the only sign of a bad
    // write.
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // An absent or unreadable file reads as an empty array, so comparing with the expected bytes
    // also catches a file that was removed.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // mkpath also succeeds when the folder already exists, so later calls only return the same
    // path, for example to list what is left in it.
    QString TempFolder() const {
        const QString folder = dir_.filePath(QStringLiteral("data"));
        QDir().mkpath(folder);
        return folder;
    }

    QTemporaryDir dir_;
};

// The explicit length keeps the bytes after the embedded zero byte, where a plain char-pointer
// constructor would stop.
const QByteArray kBody = QByteArray("\x01\x02\x00\xFF rest of the database", 24);

TEST(DataFileMarkerBytes, AreTheFormatConstants) {
    // The prefix is 4 bytes plus 11 text bytes, 15 in all, and the marker is 1 + 12 + 2, also 15,
    // so swapping one for the other leaves every body byte at its offset.
    EXPECT_EQ(JetSignaturePrefix().toHex(), QByteArray("00010000") + QByteArray("Standard Je").toHex());
    EXPECT_EQ(DataFileMarker(), QByteArray("\x80") + "Trelmoskavin" + "2.");
    EXPECT_EQ(DataFileMarker().size(), kDataFileMarkerSize);
}

TEST_F(DataFileMarkerTest, RestoreReplacesOnlyTheMarker) {
    const QString path = Write(QStringLiteral("User.dat"), DataFileMarker() + kBody);
    EXPECT_TRUE(RestoreJetSignature(path));
    EXPECT_EQ(Read(path), JetSignaturePrefix() + kBody);
    // A second call finds the signature already there.
    EXPECT_TRUE(RestoreJetSignature(path));
    EXPECT_EQ(Read(path), JetSignaturePrefix() + kBody);
}

TEST_F(DataFileMarkerTest, RestoreLeavesOtherFilesUntouched) {
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"notes.txt", QByteArray("plain text that is long enough to hold fifteen bytes")},
        {"old.ruz", QByteArray("\xF6\x00\x9E\x00 ruz block data ....", 24)},
        {"short.dat", DataFileMarker().left(14)},
        {"empty.dat", QByteArray()},
    };
    // short.dat holds 14 of the 15 marker bytes, so a file one byte short of a whole marker must
    // be refused; every case must also come back unchanged.
    for (const Case& c : cases) {
        const QString path = Write(QString::fromUtf8(c.name), c.bytes);
        EXPECT_FALSE(RestoreJetSignature(path)) << c.name;
        EXPECT_EQ(Read(path), c.bytes) << c.name;
    }
    // A missing path gives false, and the call must not create the file.
    EXPECT_FALSE(RestoreJetSignature(dir_.filePath(QStringLiteral("absent.dat"))));
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("absent.dat"))));
    EXPECT_FALSE(RestoreJetSignature(QString()));
}

TEST_F(DataFileMarkerTest, WriteMarkerReplacesTheSignatureAndCleansUp) {
    const QString path = Write(QStringLiteral("User.dat"), JetSignaturePrefix() + kBody);
    ScriptedPrompt prompt;
    EXPECT_TRUE(WriteDataFileMarker(path, prompt, TempFolder()));
    EXPECT_EQ(Read(path), DataFileMarker() + kBody);
    // Success shows no message, leaves nothing in the staging folder and, since entryList lists
    // files only, leaves no side file next to User.dat.
    EXPECT_TRUE(prompt.Calls().empty());
    EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("User.dat")});
    // And back again.
    EXPECT_TRUE(RestoreJetSignature(path));
    EXPECT_EQ(Read(path), JetSignaturePrefix() + kBody);
}

TEST_F(DataFileMarkerTest, MissingFileShowsTheReadingCopyMessage) {
    ScriptedPrompt prompt;
    EXPECT_FALSE(WriteDataFileMarker(dir_.filePath(QStringLiteral("absent.dat")), prompt, TempFolder()));
    ASSERT_EQ(prompt.Calls().size(), 1u);
    // With no source file there is exactly one OK message, and its text must match in full,
    // including the \r\n and the trailing 2.
    EXPECT_EQ(prompt.Calls()[0].text, QStringLiteral("出现致命错误,读取信息时复制文件出错\r\n错误代码:2"));
    EXPECT_EQ(prompt.Calls()[0].caption, QStringLiteral("Error! "));
    EXPECT_EQ(prompt.Calls()[0].buttons, PromptButtons::kOk);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("absent.dat"))));
}

TEST_F(DataFileMarkerTest, FailedCopyBackLeavesTheFileWholeAndTheCopyBehind) {
    const QString path = Write(QStringLiteral("User.dat"), JetSignaturePrefix() + kBody);
    // The replacement is staged beside the file; a folder in its way makes the copy back fail.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("User.dat.marker-tmp")));
    ScriptedPrompt prompt;
    EXPECT_FALSE(WriteDataFileMarker(path, prompt, TempFolder()));
    ASSERT_EQ(prompt.Calls().size(), 1u);
    EXPECT_TRUE(prompt.Calls()[0].text.startsWith(
        QStringLiteral("出现致命错误,写入信息时复制文件出错\r\n错误代码:")));
    EXPECT_EQ(prompt.Calls()[0].caption, QStringLiteral("Error! "));
    EXPECT_EQ(Read(path), JetSignaturePrefix() + kBody);
    // A failed copy back keeps the original bytes and leaves the marked copy in the staging folder
    // as CourseData.dat.
    EXPECT_EQ(Read(TempFolder() + QStringLiteral("/CourseData.dat")), DataFileMarker() + kBody);
}

}  // namespace
}  // namespace quorvan
