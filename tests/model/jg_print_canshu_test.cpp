#include "model/jg_print_canshu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "platform/ini_file.h"
#include "test_text.h"

namespace quorvan {
namespace {

class PrintCanshuTest : public ::testing::Test {
  protected:
    QString IniPath() const { return dir_.filePath(Q("course.ini")); }
    QString RemarkPath() const { return dir_.filePath(Q("biao_beizhu.txt")); }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void Write(const QString& path, const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    jgPrintCanshu Loaded() const {
        jgPrintCanshu p;
        p.LoadFromIni(IniPath(), jgPrintCanshu::kSection);
        return p;
    }

    QTemporaryDir dir_;
};

TEST_F(PrintCanshuTest, AFreshRecordStoresTheDefaultIntegers) {
    ASSERT_TRUE(jgPrintCanshu().SaveToIni(IniPath(), jgPrintCanshu::kSection));
    const IniFile ini(IniPath());
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
    } const cases[] = {
        {"course_biao_canshu", "kejie_zhu_rct_bili_1", "70"},
        {"course_biao_canshu", "kejie_zhu_rct_bili_3", "50"},
        {"course_biao_canshu", "width", "25700"},
        {"course_biao_canshu", "height", "17000"},
        {"course_biao_canshu", "left", "0"},
        {"course_biao_canshu", "jianju_col", "500"},
        {"course_biao_canshu", "wujian_text", "午　　间　　休　　息"},
        {"course_biao_canshu", "kewai_text", "课　　外　　活　　动"},
        {"course_biao_canshu", "logo_str", ""},
        {"course_biao_canshu", "is_wh_auto", "1"},
        {"course_biao_canshu", "page_size", "1"},
        {"coursebiao_bili", "wubieWidth", "35"},
        {"coursebiao_bili", "line_biankuang_width", "300"},
        {"coursebiao_bili", "beizhu_height", "80"},
        {"Print_canshu", "onlysubject", "0"},
        {"Print_canshu", "zongjieshu", "1"},
        {"Print_canshu", "display_jintie", "0"},
        {"biao_canshu", "zidong", "1"},
        {"biao_font_zhulf", "lfHeight", "10"},
        {"biao_font_kejiefu2", "lfWeight", "700"},
        {"biao_font_beizhu", "lfCharSet", "134"},
        {"biao_font_beizhu", "lfPitchAndFamily", "48"},
        {"biao_font_beizhu", "lfFaceName", "宋体"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ini.Contains(Q(c.section), Q(c.key))) << c.section << "/" << c.key;
        EXPECT_EQ(ini.ReadText(Q(c.section), Q(c.key)), Q(c.stored)) << c.section << "/" << c.key;
    }
    EXPECT_EQ(Bytes(RemarkPath()), QByteArray());

    // The font sections hold their members in the written order, the face name after lfEscapement.
    const QString text = QString::fromUtf8(Bytes(IniPath()));
    const qsizetype font = text.indexOf(Q("[biao_font_kejiezhu]"));
    ASSERT_GE(font, 0);
    const char* order[] = {
        "lfHeight=",   "lfWidth=",     "lfCharSet=",     "lfClipPrecision=", "lfEscapement=",
        "lfFaceName=", "lfItalic=",    "lfOrientation=", "lfOutPrecision=",  "lfPitchAndFamily=",
        "lfQuality=",  "lfStrikeOut=", "lfUnderline=",   "lfWeight="};
    qsizetype at = font;
    for (const char* key : order) {
        const qsizetype next = text.indexOf(Q(key), at);
        EXPECT_GT(next, at) << key;
        at = next;
    }
}

TEST_F(PrintCanshuTest, EveryFieldComesBackFromASave) {
    jgPrintCanshu p;
    p.left = 12.5;
    p.jianju_row = -5.0;
    p.wubieWidth = 0.29;  // stored 29, not 28
    p.line_width = 0.35;
    p.kejie_zhu_rct_bili_2 = 0.33;
    p.onlysubject = 1;
    p.jintie = 1;
    p.is_wh_auto = 0;
    p.page_size = 4;
    p.wujian_text = Q("午休");
    p.kewai_text = Q("活动");
    p.fonts.zidong = 0;
    p.fonts.kejiefu.height = -16;
    p.fonts.kejiefu.italic = 1;
    p.fonts.kejiefu.face_name = Q("黑体");
    p.fonts.beizhu.weight = 400;
    p.beizhu_text = Q("教务处制");
    ASSERT_TRUE(p.SaveToIni(IniPath(), jgPrintCanshu::kSection));
    EXPECT_EQ(IniFile(IniPath()).ReadInt(Q("course_biao_canshu"), Q("jianju_row"), 0), -500);
    EXPECT_EQ(IniFile(IniPath()).ReadInt(Q("coursebiao_bili"), Q("wubieWidth"), 0), 29);
    EXPECT_EQ(Bytes(RemarkPath()), QByteArray("\xbd\xcc\xce\xf1\xb4\xa6\xd6\xc6"));  // GBK

    const jgPrintCanshu back = Loaded();
    EXPECT_DOUBLE_EQ(back.left, 12.5);
    EXPECT_DOUBLE_EQ(back.jianju_row, -5.0);
    EXPECT_DOUBLE_EQ(back.wubieWidth, 0.29);
    EXPECT_DOUBLE_EQ(back.line_width, 0.35);
    EXPECT_DOUBLE_EQ(back.kejie_zhu_rct_bili_2, 0.33);
    EXPECT_EQ(back.onlysubject, 1);
    EXPECT_EQ(back.jintie, 1);
    EXPECT_EQ(back.is_wh_auto, 0);
    EXPECT_EQ(back.page_size, 4);
    EXPECT_EQ(back.wujian_text, Q("午休"));
    EXPECT_EQ(back.kewai_text, Q("活动"));
    EXPECT_EQ(back.fonts, p.fonts);
    EXPECT_EQ(back.beizhu_text, Q("教务处制"));
    // The titles are not stored: the dialog fills them.
    EXPECT_EQ(back.zhutitle_text, Q("课程表"));
}

TEST_F(PrintCanshuTest, ReadingFollowsTheStoredFileAndKeepsDefaultsForTheRest) {
    Write(IniPath(),
          "[print_canshu]\nonlysubject=1\n"
          "[BIAO_FONT_ZHULF]\nlfFaceName=0123456789012345678901234567890123456789\nlfItalic=257\n"
          "lfWeight=300\n"
          "[course_biao_canshu]\nlogo_str=/no/such/logo.png\nwidth=abc\n");
    const jgPrintCanshu p = Loaded();
    EXPECT_EQ(p.onlysubject, 1);
    EXPECT_EQ(p.renjiaoxueke, 1);
    EXPECT_EQ(p.fonts.zhulf.face_name, Q("0123456789012345678901234567890"));
    EXPECT_EQ(p.fonts.zhulf.italic, 1);  // the low 8 bits of 257
    EXPECT_EQ(p.fonts.zhulf.weight, 300);
    EXPECT_EQ(p.fonts.zhulf.height, 10);
    EXPECT_EQ(p.fonts.kejiezhu, DefaultCellFont());
    EXPECT_EQ(p.logo_str, Q("/no/such/logo.png"));
    EXPECT_TRUE(p.logo.IsEmpty());
    EXPECT_DOUBLE_EQ(p.width, 0.0);  // "abc" reads as the integer 0
    EXPECT_DOUBLE_EQ(p.height, 170.0);
    EXPECT_EQ(p.beizhu_text, QString());

    // A missing settings file leaves every default.
    QFile::remove(IniPath());
    const jgPrintCanshu fresh = Loaded();
    EXPECT_EQ(fresh.onlysubject, 0);
    EXPECT_DOUBLE_EQ(fresh.width, 257.0);
    EXPECT_EQ(fresh.fonts, BIAO_FONT());
}

TEST_F(PrintCanshuTest, ALogoFileIsLoadedWhenNamed) {
    const QString logo = dir_.filePath(Q("logo.bin"));
    Write(logo, "not really a picture");
    jgPrintCanshu p;
    p.logo_str = logo;
    ASSERT_TRUE(p.SaveToIni(IniPath(), jgPrintCanshu::kSection));
    EXPECT_EQ(Loaded().logo.Bytes(), QByteArray("not really a picture"));
}

// Every line break of a remark is stored as one CR LF and read back as CR LF, the break the parameter
// dialog hands back; the printed remark shows each line.
TEST_F(PrintCanshuTest, RemarkLineBreaks) {
    struct Case {
        const char* remark;
        QByteArray stored;
        const char* readBack;
    } const cases[] = {
        {"A\nB", QByteArray("A\r\nB"), "A\r\nB"},
        {"A\r\nB", QByteArray("A\r\nB"), "A\r\nB"},
        {"A\rB", QByteArray("A\r\nB"), "A\r\nB"},
        {"A\r\r\nB", QByteArray("A\r\nB"), "A\r\nB"},
        {"A\r\rB", QByteArray("A\r\n\r\nB"), "A\r\n\r\nB"},
        {"A\r\n\r\nB", QByteArray("A\r\n\r\nB"), "A\r\n\r\nB"},
        {"A\n", QByteArray("A\r\n"), "A\r\n"},
        {"A\r\n", QByteArray("A\r\n"), "A\r\n"},
        {"\r\n", QByteArray("\r\n"), "\r\n"},
        {"", QByteArray(), ""},
        {"第一行\r\n第二行", QByteArray("\xb5\xda\xd2\xbb\xd0\xd0\r\n\xb5\xda\xb6\xfe\xd0\xd0"),
         "第一行\r\n第二行"},
    };
    for (const Case& c : cases) {
        jgPrintCanshu p;
        p.beizhu_text = Q(c.remark);
        ASSERT_TRUE(p.SaveToIni(IniPath(), jgPrintCanshu::kSection));
        EXPECT_EQ(Bytes(RemarkPath()), c.stored) << c.remark;
        EXPECT_EQ(Loaded().beizhu_text, Q(c.readBack)) << c.remark;
    }
}

// Files written by earlier saves (CR CR LF for a break) or elsewhere read as the same lines.
TEST_F(PrintCanshuTest, RemarkFilesOfEveryBreakReadAsTheirLines) {
    struct Case {
        QByteArray file;
        const char* readBack;
    } const cases[] = {
        {QByteArray("\xb5\xda\xd2\xbb\xd0\xd0\r\r\n\xb5\xda\xb6\xfe\xd0\xd0"), "第一行\r\n第二行"},
        {QByteArray("x\ry\r\nz\n"), "x\r\ny\r\nz\r\n"},
        {QByteArray("A\r\r\n"), "A\r\n"},
        {QByteArray("A\r\r\r\nB"), "A\r\n\r\nB"},
    };
    for (const Case& c : cases) {
        Write(RemarkPath(), c.file);
        EXPECT_EQ(Loaded().beizhu_text, Q(c.readBack)) << c.file.toStdString();
    }
    EXPECT_EQ(RemarkLines(Q("第一行\r\r\n第二行")), (QStringList{Q("第一行"), Q("第二行")}));
    EXPECT_EQ(RemarkLines(Q("A\r\n")), (QStringList{Q("A"), QString()}));
    EXPECT_EQ(RemarkLines(QString()), QStringList{QString()});
}

// A remark file written by hand in a UTF-8 editor reads as UTF-8 (a byte-order mark in front dropped);
// any other reads as code page 936, as the remark dialog writes it.
TEST_F(PrintCanshuTest, RemarkFilesReadAsUtf8OrCodePage936) {
    const QByteArray cutShort = Q("教").toUtf8() + QByteArray("\xe6\x95");
    struct Case {
        const char* name;
        QByteArray file;
        QString readBack;
    } const cases[] = {
        {"UTF-8", Q("教务处制\r\n二〇二四年秋").toUtf8(), Q("教务处制\r\n二〇二四年秋")},
        {"UTF-8 with a byte-order mark", QByteArray("\xef\xbb\xbf") + Q("教务处").toUtf8(), Q("教务处")},
        {"code page 936", QByteArray("\xbd\xcc\xce\xf1\xb4\xa6\xd6\xc6\r\n"), Q("教务处制\r\n")},
        {"ASCII", QByteArray("Class 1\r\nRoom 2"), Q("Class 1\r\nRoom 2")},
        // A whole file whose last character is cut short is no UTF-8: it reads as code page 936.
        {"UTF-8 cut short", cutShort, QString(QStringDecoder("GB18030")(cutShort))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(RemarkPath(), c.file);
        jgPrintCanshu p;
        EXPECT_EQ(p.LoadFromIni(IniPath(), jgPrintCanshu::kSection), QString());
        EXPECT_EQ(p.beizhu_text, c.readBack);
    }
}

// The longest remark holds in UTF-8 too: the head the reading takes may end inside a character, which
// is left out, and the text before it still reads as UTF-8.
TEST_F(PrintCanshuTest, AUtf8RemarkFileLongerThanTheLongestRemarkIsCutWithAMessage) {
    const int max = jgPrintCanshu::kMaxRemarkLength;
    const QByteArray zhong = Q("中").toUtf8();
    struct Case {
        QByteArray file;
        QString readBack;
        bool cut;
    } const cases[] = {
        {zhong.repeated(max), QString(max, u'中'), false},
        {zhong.repeated(3 * max), QString(max, u'中'), true},  // the head ends between two characters
        {"A" + zhong.repeated(3 * max), Q("A") + QString(max - 1, u'中'), true},    // one byte of three cut
        {"AB" + zhong.repeated(3 * max), Q("AB") + QString(max - 2, u'中'), true},  // two bytes of three cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.size());
        Write(RemarkPath(), c.file);
        jgPrintCanshu p;
        const QString notice = p.LoadFromIni(IniPath(), jgPrintCanshu::kSection);
        EXPECT_EQ(p.beizhu_text, c.readBack);
        EXPECT_EQ(notice.isEmpty(), !c.cut) << notice.toStdString();
    }
}

// A remark file longer than the longest remark is cut to it, a line break counting as one character,
// and the reading says so, naming the file; one of exactly that length reads whole and silently.
TEST_F(PrintCanshuTest, ARemarkFileLongerThanTheLongestRemarkIsCutWithAMessage) {
    const int max = jgPrintCanshu::kMaxRemarkLength;
    const QByteArray line = QByteArray(98, 'a') + "\r\n";  // 99 characters with its break
    struct Case {
        QByteArray file;
        qsizetype length;  // of the remark read
        bool cut;
    } const cases[] = {
        {QByteArray(max, 'x'), max, false},
        {QByteArray(max + 1, 'x'), max, true},
        {line.repeated(max / 99) + QByteArray(max % 99, 'b'), max, false},
        {line.repeated(20000), max, true},                      // 2 MB
        {QByteArray("\xd6\xd0").repeated(1000000), max, true},  // 2 MB of "中"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.size());
        Write(RemarkPath(), c.file);
        jgPrintCanshu p;
        const QString notice = p.LoadFromIni(IniPath(), jgPrintCanshu::kSection);
        EXPECT_EQ(jgPrintCanshu::RemarkLength(p.beizhu_text), c.length);
        EXPECT_EQ(notice.isEmpty(), !c.cut) << notice.toStdString();
        if (c.cut) {
            EXPECT_EQ(notice, Q("备注文件") + RemarkPath() + Q("超过2000个字符,只读入了前2000个字符。"));
            EXPECT_TRUE(c.file.startsWith(jgPrintCanshu::EncodeRemark(p.beizhu_text)));
        }
    }
}

TEST_F(PrintCanshuTest, ARemarkThatCannotBeWrittenStillStoresTheSettings) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(Q("biao_beizhu.txt")));  // a folder in the file's place
    jgPrintCanshu p;
    p.beizhu_text = Q("lost");
    p.page_size = 6;
    EXPECT_TRUE(p.SaveToIni(IniPath(), jgPrintCanshu::kSection));
    const jgPrintCanshu back = Loaded();
    EXPECT_EQ(back.page_size, 6);
    EXPECT_EQ(back.beizhu_text, QString());
}

}  // namespace
}  // namespace quorvan
