#pragma once
// The container of the XML timetable file: the 15-byte marker, then the UTF-16LE text with every byte
// offset by a generator seeded from the file's length. The generator is the engines' one
// (s = s * 214013 + 2531011, draws (s >> 16) & 0x7FFF); seeded with the length L it makes one draw and
// continues from that draw's value, and each byte in file order takes the next draw modulo 251.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace quorvan {

inline constexpr char kXmlFileMarker[] = "QRVN1.1.2_DATA0";
inline constexpr int kXmlMarkerSize = 15;
inline constexpr int kXmlScrambleModulus = 251;

// True when the bytes begin with the marker.
bool HasXmlFileMarker(QByteArrayView bytes);

// Adds (scrambles) or subtracts (unscrambles) the offsets, modulo 256, to the bytes that follow the
// marker in a file of `fileLength` bytes; those bytes are `bytes` from index `from` on, in file order
// (`from` 0: `bytes` holds them alone; kXmlMarkerSize: `bytes` is the whole file, changed in place).
void ScrambleXmlBytes(QByteArray& bytes, int64_t fileLength, qsizetype from = 0);
void UnscrambleXmlBytes(QByteArray& bytes, int64_t fileLength, qsizetype from = 0);

}  // namespace quorvan
