/*
 * Saves and loads the course table's print parameters in an ini file, with the remark text in a
 * file of its own beside it. Tables that pair each ini key with a member pointer drive both
 * SaveToIni and LoadFromIni, so both handle the same keys. Sizes and sizing go in the caller's
 * section; ratios, switches and each font go in fixed sections. The remark is written with \r\n
 * breaks in GB18030, or in UTF-8 when that codec is missing. It is read back by first testing for
 * non-ASCII UTF-8, then cut to kMaxRemarkLength, with each line break counted as one character.
 */
#include "model/jg_print_canshu.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "platform/ini_file.h"
#include "platform/output_file.h"
#include "platform/regular_file.h"

namespace quorvan {

const QString jgPrintCanshu::kSection = QStringLiteral("course_biao_canshu");
const QString jgPrintCanshu::kRemarkFileName = QStringLiteral("biao_beizhu.txt");

namespace {

const QString kCanshuBiliSection = QStringLiteral("coursebiao_bili");
const QString kCanshuSwitchSection = QStringLiteral("Print_canshu");
const QString kCanshuFontSwitchSection = QStringLiteral("biao_canshu");

// One ini key tied to the member it stores; one loop per table writes or reads every key in it.
template <typename T>
struct CanshuKey {
    const char16_t* key;
    T jgPrintCanshu::*field;
};

// The sizes of the caller's section, in the order they are written.
const CanshuKey<double> kCanshuSizes[] = {
    {u"kejie_zhu_rct_bili_1", &jgPrintCanshu::kejie_zhu_rct_bili_1},
    {u"kejie_zhu_rct_bili_2", &jgPrintCanshu::kejie_zhu_rct_bili_2},
    {u"kejie_zhu_rct_bili_3", &jgPrintCanshu::kejie_zhu_rct_bili_3},
    {u"width", &jgPrintCanshu::width},
    {u"height", &jgPrintCanshu::height},
    {u"left", &jgPrintCanshu::left},
    {u"right", &jgPrintCanshu::right},
    {u"top", &jgPrintCanshu::top},
    {u"bottom", &jgPrintCanshu::bottom},
    {u"jianju_row", &jgPrintCanshu::jianju_row},
    {u"jianju_col", &jgPrintCanshu::jianju_col},
};
const CanshuKey<QString> kCanshuTexts[] = {
    {u"wujian_text", &jgPrintCanshu::wujian_text},
    {u"kewai_text", &jgPrintCanshu::kewai_text},
    {u"logo_str", &jgPrintCanshu::logo_str},
};
const CanshuKey<int> kCanshuSizing[] = {
    {u"is_wh_auto", &jgPrintCanshu::is_wh_auto},
    {u"page_size", &jgPrintCanshu::page_size},
};
// These go in the fixed section coursebiao_bili, stored as hundredths like the sizes.
const CanshuKey<double> kCanshuBili[] = {
    {u"fengeHeight", &jgPrintCanshu::fengeHeight},
    {u"futitleHeight", &jgPrintCanshu::futitleHeight},
    {u"headHeight", &jgPrintCanshu::headHeight},
    {u"headWidth", &jgPrintCanshu::headWidth},
    {u"kejieHeight", &jgPrintCanshu::kejieHeight},
    {u"wubieWidth", &jgPrintCanshu::wubieWidth},
    {u"xingqiWidth", &jgPrintCanshu::xingqiWidth},
    {u"zhutitleHeight", &jgPrintCanshu::zhutitleHeight},
    {u"line_width", &jgPrintCanshu::line_width},
    {u"line_biankuang_width", &jgPrintCanshu::line_biankuang_width},
    {u"beizhu_height", &jgPrintCanshu::beizhu_height},
};
// The switches are integers in the fixed section Print_canshu.
const CanshuKey<int> kCanshuSwitches[] = {
    {u"onlysubject", &jgPrintCanshu::onlysubject},       {u"renjiaoxueke", &jgPrintCanshu::renjiaoxueke},
    {u"wanzixiteacher", &jgPrintCanshu::wanzixiteacher}, {u"zongjieshu", &jgPrintCanshu::zongjieshu},
    {u"kejie_time", &jgPrintCanshu::kejie_time},         {u"jintie", &jgPrintCanshu::jintie},
    {u"display_jintie", &jgPrintCanshu::display_jintie},
};

// Each font has an ini section of its own, named by section.
struct CanshuFont {
    const char16_t* section;
    LogFont BIAO_FONT::*font;
};
const CanshuFont kCanshuFonts[] = {
    {u"biao_font_zhulf", &BIAO_FONT::zhulf},     {u"biao_font_kejiezhu", &BIAO_FONT::kejiezhu},
    {u"biao_font_kejiefu", &BIAO_FONT::kejiefu}, {u"biao_font_kejiefu2", &BIAO_FONT::kejiefu2},
    {u"biao_font_beizhu", &BIAO_FONT::beizhu},
};

// The number members of a font under their own names, in the order they are written (the face name
// goes between lfEscapement and lfItalic).
struct CanshuFontInt {
    const char16_t* key;
    // Exactly one of wide and byte is set in each entry: wide for the 32-bit members, byte for the
    // one-byte members. Both readers and writers choose by whether wide is null.
    int32_t LogFont::*wide;
    uint8_t LogFont::*byte;
};
const CanshuFontInt kCanshuFontInts[] = {
    {u"lfHeight", &LogFont::height, nullptr},
    {u"lfWidth", &LogFont::width, nullptr},
    {u"lfCharSet", nullptr, &LogFont::char_set},
    {u"lfClipPrecision", nullptr, &LogFont::clip_precision},
    {u"lfEscapement", &LogFont::escapement, nullptr},
    {u"lfItalic", nullptr, &LogFont::italic},
    {u"lfOrientation", &LogFont::orientation, nullptr},
    {u"lfOutPrecision", nullptr, &LogFont::out_precision},
    {u"lfPitchAndFamily", nullptr, &LogFont::pitch_and_family},
    {u"lfQuality", nullptr, &LogFont::quality},
    {u"lfStrikeOut", nullptr, &LogFont::strike_out},
    {u"lfUnderline", nullptr, &LogFont::underline},
    {u"lfWeight", &LogFont::weight, nullptr},
};
const QString kCanshuFaceKey = QStringLiteral("lfFaceName");
// This is the index of lfEscapement in kCanshuFontInts. SaveToIni writes entries 0 to 4, then the
// face name, then the rest, so reordering the table moves the face name in the file.
constexpr int kCanshuFaceAfter = 4;  // lfEscapement

QString CanshuKeyText(const char16_t* key) { return QString::fromUtf16(key); }

void SetCanshuFontInt(IniFile& ini, const QString& section, const LogFont& font, const CanshuFontInt& k) {
    // A one-byte member is widened to int before it is written.
    ini.SetInt(section, CanshuKeyText(k.key), k.wide ? font.*(k.wide) : int(font.*(k.byte)));
}

QString RemarkPathBeside(const QString& iniPath) {
    // The remark file sits in the ini file's directory, whatever the ini file is named.
    return QFileInfo(iniPath).dir().filePath(jgPrintCanshu::kRemarkFileName);
}

// The first bytes of the remark file, as many as the longest remark can take in its encoding (four bytes
// a character at most) and one character more; `longer` tells whether the file holds more. Only a
// regular file is read, without waiting on anything else standing there. False when there is none.
bool ReadRemarkHead(const QString& path, QByteArray& bytes, bool& longer) {
    // Four bytes per character covers the widest character of either encoding.
    return ReadRegularFileHead(path, 4 * (jgPrintCanshu::kMaxRemarkLength + 1), bytes, longer);
}

// The remark cut to the longest remark, never within a surrogate pair.
QString CutRemark(const QString& remark) {
    const QStringList lines = RemarkLines(remark);
    QStringList kept;
    // The budget counts each line break as one character, as RemarkLength does, so the joined
    // result never measures more than the limit. Example with a limit of 10: "abcd" leaves a
    // budget of 6, the break takes 1, and "efghij" is cut to "efghi".
    qsizetype budget = jgPrintCanshu::kMaxRemarkLength;
    for (const QString& line : lines) {
        if (!kept.isEmpty()) {
            // A spent budget cannot pay for another break, so no empty line follows.
            if (budget == 0) break;
            --budget;  // the line break before this line
        }
        if (line.size() <= budget) {
            kept << line;
            budget -= line.size();
            continue;
        }
        qsizetype n = budget;
        // A high surrogate as the last kept unit would be half a character, so it goes too and the
        // line ends one unit short.
        if (n > 0 && line[n - 1].isHighSurrogate()) --n;
        kept << line.left(n);
        break;
    }
    return kept.join(QStringLiteral("\r\n"));
}

}  // namespace

// Each \r\n, \r\r\n, lone \r and lone \n ends one line; "a\r\r\nb\n" gives "a", "b" and an empty
// last line. An empty remark gives one empty line.
QStringList RemarkLines(const QString& remark) {
    QStringList lines;
    const qsizetype n = remark.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = remark.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines << remark.mid(start, i - start);
        // \r\r\n is tested before \r\n, so it counts as one break rather than a lone \r followed
        // by \r\n.
        if (c == u'\r' && i + 2 < n && remark.at(i + 1) == u'\r' && remark.at(i + 2) == u'\n') {
            i += 2;
        } else if (c == u'\r' && i + 1 < n && remark.at(i + 1) == u'\n') {
            i += 1;
        }
        start = i + 1;
    }
    lines << remark.mid(start);
    return lines;
}

QByteArray jgPrintCanshu::EncodeRemark(const QString& remark) {
    // Line breaks become \r\n before encoding.
    const QString text = RemarkLines(remark).join(QStringLiteral("\r\n"));
    QStringEncoder gbk("GB18030");
    if (!gbk.isValid()) return text.toUtf8();
    return gbk(text);
}

namespace {

// The bytes of a file's head without a UTF-8 sequence that the head's end cuts short: a lead byte among
// the last three whose sequence runs past the end is left out with what follows it.
QByteArrayView WithoutCutUtf8Tail(QByteArrayView head) {
    const qsizetype n = head.size();
    // Scanning back over at most three bytes finds the last lead byte; if its sequence needs more
    // bytes than follow it, the partial sequence is dropped. Example: a head ending in E4 B8 loses
    // both bytes, since E4 starts a three-byte sequence. A last ASCII byte keeps the whole head.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto byte = static_cast<unsigned char>(head[n - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? head.first(n - back) : head;
    }
    return head;
}

// Whether the bytes are valid UTF-8 holding more than ASCII, as a remark written by hand in a UTF-8
// editor is. ASCII alone reads the same in both encodings.
bool IsNonAsciiUtf8(QByteArrayView bytes) {
    // Pure ASCII goes to the GB18030 branch, which decodes it the same way.
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && bytes.isValidUtf8();
}

}  // namespace

QString jgPrintCanshu::DecodeRemark(const QByteArray& bytes, bool head) {
    // Only a head read short of the file's end can stop inside a sequence. Trimming it keeps a
    // valid UTF-8 file from failing the check because of where the read stopped.
    const QByteArrayView whole = head ? WithoutCutUtf8Tail(bytes) : QByteArrayView(bytes);
    QString text;
    if (IsNonAsciiUtf8(whole)) {
        QStringDecoder utf8(QStringDecoder::Utf8);  // a byte-order mark in front is dropped
        text = utf8(whole);
    } else {
        QStringDecoder gbk("GB18030");
        // Anything that is not non-ASCII UTF-8 is read as GB18030, or as UTF-8 when that codec is
        // missing.
        text = gbk.isValid() ? QString(gbk(bytes)) : QString::fromUtf8(bytes);
    }
    // Breaks are normalized to \r\n, the same form EncodeRemark writes.
    return RemarkLines(text).join(QStringLiteral("\r\n"));
}

bool jgPrintCanshu::SaveToIni(const QString& path, const QString& section) const {
    // The remark is written to its own file beside the ini, encoded by EncodeRemark; the return
    // value comes from ini.Save alone.
    WriteDataFile(RemarkPathBeside(path), EncodeRemark(beizhu_text));

    IniFile ini(path);
    // Sizes and ratios are stored as hundredths, switches and sizing as integers.
    for (const auto& k : kCanshuSizes) ini.SetHundredths(section, CanshuKeyText(k.key), this->*(k.field));
    for (const auto& k : kCanshuTexts) ini.SetText(section, CanshuKeyText(k.key), this->*(k.field));
    for (const auto& k : kCanshuSizing) ini.SetInt(section, CanshuKeyText(k.key), this->*(k.field));
    for (const auto& k : kCanshuBili) {
        ini.SetHundredths(kCanshuBiliSection, CanshuKeyText(k.key), this->*(k.field));
    }
    for (const auto& k : kCanshuSwitches) {
        ini.SetInt(kCanshuSwitchSection, CanshuKeyText(k.key), this->*(k.field));
    }
    ini.SetInt(kCanshuFontSwitchSection, QStringLiteral("zidong"), fonts.zidong);
    for (const auto& f : kCanshuFonts) {
        const QString fontSection = CanshuKeyText(f.section);
        const LogFont& font = fonts.*(f.font);
        // The font's numbers up to and including lfEscapement come first, then the face name, then
        // the remaining numbers.
        for (int i = 0; i < kCanshuFaceAfter + 1; ++i)
            SetCanshuFontInt(ini, fontSection, font, kCanshuFontInts[i]);
        ini.SetText(fontSection, kCanshuFaceKey, font.face_name);
        for (int i = kCanshuFaceAfter + 1; i < int(std::size(kCanshuFontInts)); ++i) {
            SetCanshuFontInt(ini, fontSection, font, kCanshuFontInts[i]);
        }
    }
    return ini.Save();
}

QString jgPrintCanshu::LoadFromIni(const QString& path, const QString& section) {
    const IniFile ini(path);
    // Every read passes the current value as its default, so a key missing from the file leaves
    // the member as it was.
    for (const auto& k : kCanshuSizes) {
        this->*(k.field) = ini.ReadHundredths(section, CanshuKeyText(k.key), this->*(k.field));
    }
    for (const auto& k : kCanshuSizing) {
        this->*(k.field) = ini.ReadInt(section, CanshuKeyText(k.key), this->*(k.field));
    }

    QString notice;
    const QString remarkPath = RemarkPathBeside(path);
    bool longer = false;
    QByteArray bytes;
    // Without a readable regular remark file, beizhu_text keeps its value and the notice stays
    // empty.
    if (ReadRemarkHead(remarkPath, bytes, longer)) {
        // `longer` doubles as the head flag, since only a file larger than what was read can end
        // mid-sequence.
        beizhu_text = DecodeRemark(bytes, longer);
        // The remark is cut when the file holds more than was read, or when the decoded text is
        // still over the limit with each break counted as one.
        if (longer || RemarkLength(beizhu_text) > kMaxRemarkLength) {
            beizhu_text = CutRemark(beizhu_text);
            notice = QStringLiteral("备注文件%1超过%2个字符,只读入了前%2个字符。")
                         .arg(remarkPath)
                         .arg(kMaxRemarkLength);
        }
    }

    for (const auto& k : kCanshuTexts) {
        this->*(k.field) = ini.ReadText(section, CanshuKeyText(k.key), this->*(k.field));
    }
    for (const auto& k : kCanshuBili) {
        this->*(k.field) = ini.ReadHundredths(kCanshuBiliSection, CanshuKeyText(k.key), this->*(k.field));
    }
    for (const auto& k : kCanshuSwitches) {
        this->*(k.field) = ini.ReadInt(kCanshuSwitchSection, CanshuKeyText(k.key), this->*(k.field));
    }
    fonts.zidong = ini.ReadInt(kCanshuFontSwitchSection, QStringLiteral("zidong"), fonts.zidong);
    for (const auto& f : kCanshuFonts) {
        const QString fontSection = CanshuKeyText(f.section);
        LogFont& font = fonts.*(f.font);
        for (const auto& k : kCanshuFontInts) {
            if (k.wide) {
                font.*(k.wide) = ini.ReadInt(fontSection, CanshuKeyText(k.key), font.*(k.wide));
            } else {
                // A one-byte member keeps only the low eight bits of the stored integer.
                font.*(k.byte) =
                    static_cast<uint8_t>(ini.ReadInt(fontSection, CanshuKeyText(k.key), font.*(k.byte)));
            }
        }
        // The face name is read with LogFont::kFaceNameLength as its bound.
        font.face_name = ini.ReadText(fontSection, kCanshuFaceKey, font.face_name, LogFont::kFaceNameLength);
    }

    // The logo follows logo_str, read with the texts above, so it is rebuilt only after those
    // reads; an empty path leaves no logo.
    logo.Clear();
    if (!logo_str.isEmpty()) logo.LoadFile(logo_str);
    return notice;
}

qsizetype jgPrintCanshu::RemarkLength(const QString& remark) {
    const QStringList lines = RemarkLines(remark);
    // Each of the lines-1 breaks counts as one character, whatever its form; "ab\r\ncd" is 2 + 2 +
    // 1 = 5.
    qsizetype length = lines.size() - 1;
    for (const QString& line : lines) length += line.size();
    return length;
}

QString jgPrintCanshu::RemarkLengthRefusal(const QString& remark) {
    const qsizetype length = RemarkLength(remark);
    // The result is empty within the limit; otherwise it is a message giving the limit and the
    // current length.
    if (length <= kMaxRemarkLength) return QString();
    return QStringLiteral("备注不能超过%1个字符(换行算一个字符),现在有%2个字符,请删减后再确定。")
        .arg(kMaxRemarkLength)
        .arg(length);
}

}  // namespace quorvan
