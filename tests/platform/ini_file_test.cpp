/*
 * Tests IniFile, which reads an INI file when constructed, answers reads by section and key, and
 * changes the file through Save or the static WriteText and WriteInt. Section and key names match
 * without case, and the first match wins. Quotes around values are removed, texts are cut to a
 * buffer length, and integers parse their leading digits with 32-bit wraparound. Files in UTF-8,
 * UTF-16 with a BOM or GB18030 are read, and rewrites come out as UTF-8 with LF line ends. A file
 * decoded with loss or unreadable is never written.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <climits>
#include <cmath>

namespace quorvan {
namespace {

// Each test gets a fresh temporary directory. WriteBytes stores raw bytes so a test controls
// encoding and line ends exactly.
class IniFileTest : public ::testing::Test {
  protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QString WriteBytes(const QString& name, const QByteArray& bytes) const {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Gives an empty array when the file can't be opened.
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(IniFileTest, NamesMatchWithoutCaseAndTheFirstMatchWins) {
    const QString path = WriteBytes(QStringLiteral("a.ini"),
                                    "top=prelude\n"
                                    "[Zhuti]\n"
                                    "  FormBKColor1 =  3939840  \r\n"
                                    "formbkcolor1=1\n"
                                    "Path=\"C:\\x y\"\n"
                                    "Single='q'\n"
                                    "Lone=\"\n"
                                    "; comment line\n"
                                    "[ zhuti ]\n"
                                    "Later=5\n");
    IniFile ini(path);
    EXPECT_EQ(ini.State(), IniFile::LoadState::kLoaded);
    // The padded FormBKColor1 line wins over formbkcolor1=1 below it. The blanks and \r around its
    // value are dropped before parsing.
    EXPECT_EQ(ini.ReadInt(QStringLiteral("ZHUTI"), QStringLiteral("formBKcolor1"), 7), 3939840);
    // A matching pair of double or single quotes around a value is removed. A lone quote is kept
    // as the value.
    EXPECT_EQ(ini.ReadText(QStringLiteral("zhuti"), QStringLiteral("path")), QStringLiteral("C:\\x y"));
    EXPECT_EQ(ini.ReadText(QStringLiteral("Zhuti"), QStringLiteral("Single")), QStringLiteral("q"));
    EXPECT_EQ(ini.ReadText(QStringLiteral("Zhuti"), QStringLiteral("Lone")), QStringLiteral("\""));
    // Only the first section of a name is searched; lines before any section belong to none.
    EXPECT_FALSE(ini.Contains(QStringLiteral("Zhuti"), QStringLiteral("Later")));
    EXPECT_FALSE(ini.Contains(QString(), QStringLiteral("top")));
    EXPECT_EQ(ini.ReadText(QStringLiteral("Zhuti"), QStringLiteral("missing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    // A section that isn't in the file gives the default.
    EXPECT_EQ(ini.ReadInt(QStringLiteral("Other"), QStringLiteral("FormBKColor1"), -3), -3);
}

TEST(IniFileParseInt, ReadsLeadingDigitsLikeThePrivateProfileReader) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},
        {"12ab", 12},
        {"abc", 0},
        {"-7", -7},
        {"+5", 5},
        {"  42", 42},
        {"1.9", 1},
        {"0x10", 0},
        {"- 3", 0},
        {"-", 0},
        {"007", 7},
        {"\"35\"", 35},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MIN},
        {"4294967295", -1},
        {"4294967296", 0},
        {"-2147483648", INT_MIN},
        {"", 99},
        {"\"\"", 99},
    };
    for (const Case& c : cases) {
        // Digits accumulate modulo 2^32 and read as signed: 2147483648 gives INT_MIN, 4294967295
        // gives -1 and 4294967296 gives 0. Parsing stops at the first non-digit, so "1.9" gives 1
        // and "0x10" gives 0. A sign must touch the digits. An empty value, also after its quotes
        // are removed, gives the default, while other text without leading digits gives 0.
        EXPECT_EQ(IniFile::ParseInt(QString::fromUtf8(c.text), 99), c.expected) << c.text;
    }
}

TEST_F(IniFileTest, EmptyValueGivesTheDefaultAndGarbageGivesZero) {
    const QString path = WriteBytes(QStringLiteral("a.ini"), "[s]\nempty=\nword=abc\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInt(QStringLiteral("s"), QStringLiteral("empty"), 8), 8);
    // Only an empty value falls back to the default. Text that isn't a number parses as 0.
    EXPECT_EQ(ini.ReadInt(QStringLiteral("s"), QStringLiteral("word"), 8), 0);
    // ReadHundredths also returns its default as is for an empty value.
    EXPECT_EQ(ini.ReadHundredths(QStringLiteral("s"), QStringLiteral("empty"), 1.5), 1.5);
}

TEST_F(IniFileTest, TextsAreCutToTheBufferLength) {
    const QString longText(300, u'x');
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    const QString split = QString(258, u'y') + pair;             // the pair would straddle unit 259
    const QString path = WriteBytes(QStringLiteral("a.ini"),
                                    "[s]\nlong=" + longText.toUtf8() + "\nsplit=" + split.toUtf8() + "\n");
    IniFile ini(path);
    // Without a length, a text keeps its first 259 UTF-16 units. Passing 260 keeps 260.
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("long")), longText.left(259));
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("long"), QString(), 260), longText.left(260));
    // Cutting at 259 would split the surrogate pair at units 259–260, so the pair is dropped
    // whole. With 260 the whole text fits.
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("split")), QString(258, u'y'));
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("split"), QString(), 260), split);
    // The default value is cut to the same length as a value read from the file.
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("none"), longText), longText.left(259));
}

TEST_F(IniFileTest, ReadsUtf8Utf16AndGb18030) {
    const QString content = QStringLiteral("[课程]\n名称=午　　间　　休　　息\n");
    QStringEncoder utf16(QStringConverter::Utf16LE);
    QStringEncoder gb18030("GB18030");
    ASSERT_TRUE(gb18030.isValid());
    const QByteArray gbBytes = gb18030(content);
    // The GB18030 bytes must differ from UTF-8 for that case to test a separate decoding path.
    ASSERT_NE(gbBytes, content.toUtf8());
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"utf8", content.toUtf8()},
        {"utf8bom", "\xEF\xBB\xBF" + content.toUtf8()},
        {"utf16", "\xFF\xFE" + QByteArray(utf16(content))},
        {"gb18030", gbBytes},
    };
    for (const Case& c : cases) {
        IniFile ini(WriteBytes(QString::fromUtf8(c.name), c.bytes));
        EXPECT_EQ(ini.ReadText(QStringLiteral("课程"), QStringLiteral("名称")),
                  QStringLiteral("午　　间　　休　　息"))
            << c.name;
    }
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedBySave) {
    const QString path = PathOf(QStringLiteral("none.ini"));
    IniFile ini(path);
    EXPECT_EQ(ini.State(), IniFile::LoadState::kMissing);
    EXPECT_EQ(ini.ReadInt(QStringLiteral("qidong"), QStringLiteral("cishu"), 0), 0);
    // The static writers create the missing file.
    EXPECT_TRUE(IniFile::WriteInt(path, QStringLiteral("qidong"), QStringLiteral("cishu"), 1));
    EXPECT_TRUE(IniFile::WriteText(path, QStringLiteral("biao"), QStringLiteral("t"), QStringLiteral("中")));
    // A new section is appended after one blank line, and text is written as UTF-8.
    EXPECT_EQ(ReadBytes(path), QByteArray("[qidong]\ncishu=1\n\n[biao]\nt=\xE4\xB8\xAD\n"));
}

TEST_F(IniFileTest, WritingOneKeyKeepsEveryOtherLineInItsPlace) {
    const QString path = WriteBytes(QStringLiteral("a.ini"),
                                    "; settings\r\n"
                                    "[One]\r\n"
                                    "a = 1\r\n"
                                    "B=2\r\n"
                                    "\r\n"
                                    "[Two]\r\n"
                                    "c=3\r\n"
                                    "\r\n");
    // "b" matches the file's "B" without case. The key keeps its spelling "B" and only the value
    // changes.
    ASSERT_TRUE(IniFile::WriteText(path, QStringLiteral("one"), QStringLiteral("b"), QStringLiteral("20")));
    ASSERT_TRUE(IniFile::WriteText(path, QStringLiteral("ONE"), QStringLiteral("d"), QStringLiteral("4")));
    ASSERT_TRUE(IniFile::WriteInt(path, QStringLiteral("Three"), QStringLiteral("e"), -5));
    // The new key d goes at the end of [One] before its blank line, and [Three] is appended at the
    // end. The comment line and the spacing in "a = 1" survive, while CRLF becomes LF.
    EXPECT_EQ(ReadBytes(path), QByteArray("; settings\n"
                                          "[One]\n"
                                          "a = 1\n"
                                          "B=20\n"
                                          "d=4\n"
                                          "\n"
                                          "[Two]\n"
                                          "c=3\n"
                                          "\n"
                                          "[Three]\n"
                                          "e=-5\n"));
}

TEST_F(IniFileTest, RewritingAGb18030FileKeepsItsTextsAsUtf8) {
    QStringEncoder gb18030("GB18030");
    const QString path =
        WriteBytes(QStringLiteral("a.ini"), gb18030(QStringLiteral("[页面]\n标题=课程表\n")));
    // The file is rewritten as UTF-8: its existing text survives the change of encoding, and the
    // new key follows the last one.
    ASSERT_TRUE(IniFile::WriteInt(path, QStringLiteral("页面"), QStringLiteral("宽"), 210));
    EXPECT_EQ(QString::fromUtf8(ReadBytes(path)), QStringLiteral("[页面]\n标题=课程表\n宽=210\n"));
}

// Every value reads back as it was set: blanks at its edges and quotes around it survive the file.
TEST_F(IniFileTest, ValuesRoundTripThroughTheFile) {
    const QString path = PathOf(QStringLiteral("r.ini"));
    const char* const values[] = {" lead", "trail ", "  both  ", "\"quoted\"", "'single'", "\"",
                                  "a\"b",  "\"open", "",         "plain",      "\"\"",     "　全角　"};
    // Each value is checked twice. It is written by the static WriteText and reread from disk,
    // then set on a loaded file and read back from memory without saving.
    for (const char* value : values) {
        const QString text = QString::fromUtf8(value);
        ASSERT_TRUE(IniFile::WriteText(path, QStringLiteral("s"), QStringLiteral("k"), text));
        EXPECT_EQ(IniFile(path).ReadText(QStringLiteral("s"), QStringLiteral("k")), text) << value;
        IniFile same(path);
        same.SetText(QStringLiteral("s"), QStringLiteral("k"), text);
        EXPECT_EQ(same.ReadText(QStringLiteral("s"), QStringLiteral("k")), text) << value;
    }
}

// A file whose bytes cannot all be decoded is read as far as it goes but never written back.
TEST_F(IniFileTest, AFileDecodedWithLossIsNeverRewritten) {
    const QByteArray bytes("[s]\nname=\x81\x30\xFF\xFE\nx=1\n");
    const QString path = WriteBytes(QStringLiteral("lossy.ini"), bytes);
    IniFile ini(path);
    EXPECT_EQ(ini.State(), IniFile::LoadState::kLossy);
    // Keys that decode still read normally.
    EXPECT_EQ(ini.ReadInt(QStringLiteral("s"), QStringLiteral("x"), 0), 1);
    ini.SetInt(QStringLiteral("s"), QStringLiteral("y"), 2);
    EXPECT_FALSE(ini.Save());
    // Both Save and the static WriteInt refuse, so the file's bytes stay exactly as they were.
    EXPECT_FALSE(IniFile::WriteInt(path, QStringLiteral("s"), QStringLiteral("y"), 2));
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(IniFileTest, SaveAppliesItsChangesToTheFileAsItIsNow) {
    const QString path = WriteBytes(QStringLiteral("a.ini"), "[s]\nx=1\n");
    IniFile ini(path);
    ini.SetInt(QStringLiteral("s"), QStringLiteral("y"), 2);
    EXPECT_EQ(ini.ReadInt(QStringLiteral("s"), QStringLiteral("y"), 0), 2);  // visible before saving
    // Another writer changes the file after it was read: its change survives this save.
    ASSERT_TRUE(IniFile::WriteInt(path, QStringLiteral("s"), QStringLiteral("x"), 9));
    // Save reloads the file and applies only this object's changes. The other writer's x=9
    // therefore survives, y=2 is added, and afterwards this object also sees x=9.
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadBytes(path), QByteArray("[s]\nx=9\ny=2\n"));
    EXPECT_EQ(ini.ReadInt(QStringLiteral("s"), QStringLiteral("x"), 0), 9);
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddKeysOrSections) {
    const QString path = PathOf(QStringLiteral("a.ini"));
    ASSERT_TRUE(IniFile::WriteText(path, QStringLiteral("s"), QStringLiteral("text"),
                                   QStringLiteral("a\r\n[t]\nb=1")));
    IniFile ini(path);
    // Each CR and each LF in a written value becomes a space, so the text stays on its key's line
    // and [t] never becomes a section.
    EXPECT_EQ(ini.ReadText(QStringLiteral("s"), QStringLiteral("text")), QStringLiteral("a  [t] b=1"));
    EXPECT_FALSE(ini.Contains(QStringLiteral("t"), QStringLiteral("b")));
}

TEST_F(IniFileTest, FailedSavesReportFalseAndOverwriteNothing) {
    // A folder where the file should be cannot be read, and must not be replaced by a file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken.ini")));
    IniFile taken(PathOf(QStringLiteral("taken.ini")));
    // A folder at the path can't be read as a file.
    EXPECT_EQ(taken.State(), IniFile::LoadState::kUnreadable);
    taken.SetInt(QStringLiteral("s"), QStringLiteral("k"), 1);
    // Save fails and the folder is left in place.
    EXPECT_FALSE(taken.Save());
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("taken.ini"))).isDir());

    // The static writer doesn't create missing folders; it returns false.
    EXPECT_FALSE(IniFile::WriteInt(PathOf(QStringLiteral("no/such/folder.ini")), QStringLiteral("s"),
                                   QStringLiteral("k"), 1));
}

TEST(IniFileHundredths, StoresAHundredTimesTheValueKeepingItsSign) {
    struct Case {
        double value;
        int stored;
    } cases[] = {
        {0.29, 29}, {-0.29, -29}, {1.15, 115},     {-1.15, -115},    {2.675, 267},      {0.999, 99},
        {0.0, 0},   {25.4, 2540}, {1e12, INT_MAX}, {-1e12, INT_MIN}, {std::nan(""), 0},
    };
    // The cases show two decimals kept and the rest dropped toward zero, as the value reads in
    // decimal. 0.29 gives 29 and 1.15 gives 115 although their doubles times 100 fall just below.
    // 0.999 gives 99 and 2.675 gives 267. Out-of-range values clamp to INT_MAX or INT_MIN, and NaN
    // gives 0.
    for (const Case& c : cases) EXPECT_EQ(IniFile::ToHundredths(c.value), c.stored) << c.value;
    EXPECT_DOUBLE_EQ(IniFile::FromHundredths(-29), -0.29);
}

TEST_F(IniFileTest, HundredthsRoundTrip) {
    const QString path = PathOf(QStringLiteral("a.ini"));
    IniFile ini(path);
    ini.SetHundredths(QStringLiteral("biao_yemian"), QStringLiteral("left"), 0.29);
    ini.SetHundredths(QStringLiteral("biao_yemian"), QStringLiteral("top"), -0.29);
    ASSERT_TRUE(ini.Save());
    // Hundredths are stored as signed integers, a hundred times the value.
    EXPECT_EQ(ReadBytes(path), QByteArray("[biao_yemian]\nleft=29\ntop=-29\n"));
    IniFile again(path);
    EXPECT_DOUBLE_EQ(again.ReadHundredths(QStringLiteral("biao_yemian"), QStringLiteral("left"), 0), 0.29);
    EXPECT_DOUBLE_EQ(again.ReadHundredths(QStringLiteral("biao_yemian"), QStringLiteral("top"), 0), -0.29);
    // A missing key returns the default unscaled.
    EXPECT_DOUBLE_EQ(again.ReadHundredths(QStringLiteral("biao_yemian"), QStringLiteral("none"), 20.0), 20.0);
}

}  // namespace
}  // namespace quorvan
