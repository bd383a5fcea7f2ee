#include "tools/hanziku/hanziku_builder.h"

#include <bzlib.h>

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace quorvan {
namespace {

// Unihan lists a character's most usual reading first, but for some characters it is not the one a
// school's names and subjects use. Readings that are right already need no entry: 单 dan (单双周,
// rather than the surname Shan), 重 zhong (重点班), 行 xing (行政班), 数 shu, 调 diao, and 长 zhang,
// which in a school's lists stands mostly in titles (校长, 组长, 班长).
struct SchoolReading {
    char16_t hanzi;
    const char* syllable;
};
constexpr SchoolReading kSchoolReadings[] = {
    {u'乐', "yue"},   // 音乐 (Unihan: le)
    {u'地', "di"},    // 地理 (Unihan: the particle de)
    {u'曾', "zeng"},  // surname (Unihan: ceng)
    {u'卜', "bu"},    // surname (Unihan: the bo of 萝卜)
    {u'仇', "qiu"},   // surname (Unihan: chou)
    {u'解', "xie"},   // surname (Unihan: jie)
    {u'查', "zha"},   // surname (Unihan: cha)
    {u'朴', "piao"},  // surname (Unihan: pu)
    {u'翟', "zhai"},  // surname (Unihan: di)
    {u'覃', "qin"},   // surname (Unihan: tan)
    {u'缪', "miao"},  // surname (Unihan: mou)
};

constexpr char kHeader[11] = {'H', 'a', 'n', 'z', 'i', 'K', 'u', '1', '.', '0', '\0'};

bool Bunzip(const QByteArray& in, QByteArray* out, QString* error) {
    out->clear();
    if (in.size() > (qsizetype(1) << 30)) {
        *error = QStringLiteral("bzip2: 文件过大");
        return false;
    }
    qsizetype pos = 0;
    // A .bz2 file may hold several streams one after another; together they are the text.
    while (pos < in.size()) {
        bz_stream s;
        std::memset(&s, 0, sizeof s);
        if (BZ2_bzDecompressInit(&s, 0, 0) != BZ_OK) {
            *error = QStringLiteral("bzip2: 无法初始化");
            return false;
        }
        s.next_in = const_cast<char*>(in.constData() + pos);
        s.avail_in = static_cast<unsigned>(in.size() - pos);
        int rc = BZ_OK;
        char chunk[1 << 16];
        while (rc == BZ_OK) {
            s.next_out = chunk;
            s.avail_out = sizeof chunk;
            rc = BZ2_bzDecompress(&s);
            out->append(chunk, static_cast<qsizetype>(sizeof chunk - s.avail_out));
            if (rc == BZ_OK && s.avail_in == 0 && s.avail_out != 0) rc = BZ_UNEXPECTED_EOF;
        }
        pos = in.size() - s.avail_in;
        BZ2_bzDecompressEnd(&s);
        if (rc != BZ_STREAM_END) {
            *error = QStringLiteral("bzip2: 数据损坏 (%1)").arg(rc);
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadUnihanFile(const QString& path, QByteArray* text, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法打开 %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray raw = file.readAll();
    if (!raw.startsWith("BZh")) {
        *text = raw;
        return true;
    }
    return Bunzip(raw, text, error);
}

QString PlainSyllable(QStringView reading) {
    // Decomposed, a toned vowel is its base letter followed by combining marks; the diaeresis after u
    // makes the ü that is written v.
    const QString nfd = reading.toString().normalized(QString::NormalizationForm_D);
    QString out;
    for (qsizetype i = 0; i < nfd.size(); ++i) {
        const char16_t u = QChar::toLower(nfd[i].unicode());
        const bool diaeresis = i + 1 < nfd.size() && nfd[i + 1].unicode() == 0x0308;
        if (u == u'u' && diaeresis)
            out.append(QLatin1Char('v'));
        else if (u >= u'a' && u <= u'z')
            out.append(QChar(u));
    }
    return out;
}

HanziReadings MandarinReadings(QByteArrayView unihan) {
    HanziReadings readings;
    qsizetype pos = 0;
    while (pos < unihan.size()) {
        qsizetype eol = unihan.indexOf('\n', pos);
        if (eol < 0) eol = unihan.size();
        const QByteArrayView line = unihan.sliced(pos, eol - pos);
        pos = eol + 1;
        // "U+4E50<TAB>kMandarin<TAB>lè" (a second, Taiwan reading may follow after a blank)
        const qsizetype tab1 = line.indexOf('\t');
        if (!line.startsWith("U+") || tab1 < 0) continue;
        const qsizetype tab2 = line.indexOf('\t', tab1 + 1);
        if (tab2 < 0 || line.sliced(tab1 + 1, tab2 - tab1 - 1) != "kMandarin") continue;
        bool ok = false;
        const uint code = line.sliced(2, tab1 - 2).toUInt(&ok, 16);
        if (!ok || code == 0 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF)) continue;
        QByteArrayView value = line.sliced(tab2 + 1).trimmed();
        const qsizetype blank = value.indexOf(' ');
        if (blank >= 0) value = value.first(blank);
        const QString syllable = PlainSyllable(QString::fromUtf8(value));
        if (!syllable.isEmpty()) readings[static_cast<char16_t>(code)] = syllable;
    }
    return readings;
}

void ApplySchoolReadings(HanziReadings& readings) {
    for (const SchoolReading& r : kSchoolReadings) readings[r.hanzi] = QString::fromLatin1(r.syllable);
}

QByteArray EncodeHanziKu(const HanziReadings& readings) {
    QByteArray out(kHeader, sizeof kHeader);
    auto unit = [&out](char16_t u) {
        char b[2];
        qToLittleEndian<quint16>(u, b);
        out.append(b, 2);
    };
    char count[4];
    qToLittleEndian<qint32>(static_cast<qint32>(readings.size()), count);
    out.append(count, 4);
    for (const auto& [hanzi, syllable] : readings) {
        unit(hanzi);
        for (const QChar ch : syllable) unit(ch.unicode());
        unit(u';');
    }
    return out;
}

}  // namespace quorvan
