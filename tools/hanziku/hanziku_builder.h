#pragma once
// Builds the hanzi-to-pinyin file "HanziKu.dat" from the Unihan database's Mandarin readings: for each
// character of the Basic Multilingual Plane its first kMandarin reading, lower-case ASCII without tone
// marks and with "ü" written "v", corrected by a short list of readings a school office needs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <map>

namespace quorvan {

using HanziReadings = std::map<char16_t, QString>;  // ascending by code unit, as the file must be

// Reads a Unihan text file, uncompressing it when it is a bzip2 stream; false with a message on failure.
bool ReadUnihanFile(const QString& path, QByteArray* text, QString* error);

// The first kMandarin reading of every character that is one UTF-16 unit, as a plain syllable.
HanziReadings MandarinReadings(QByteArrayView unihan);

// "lǜ" → "lv", "Zhōng" → "zhong": tone marks dropped, ü as v, only the letters a to z kept.
QString PlainSyllable(QStringView reading);

// Replaces the readings that the Unihan order gets wrong for school data (subjects, surnames).
void ApplySchoolReadings(HanziReadings& readings);

// The file's bytes: 11 header bytes, the row count, then per row the character, its syllable and ';',
// all UTF-16LE.
QByteArray EncodeHanziKu(const HanziReadings& readings);

}  // namespace quorvan
