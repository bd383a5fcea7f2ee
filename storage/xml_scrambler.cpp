/*
 * Adds or subtracts a stream of pseudo-random offsets to the body bytes. The stream depends only
 * on the file length, so unscrambling with the length used when scrambling restores every byte.
 */
#include "storage/xml_scrambler.h"

#include <cstring>

#include "platform/engine_random.h"

namespace quorvan {

namespace {

// `sign` +1 scrambles, -1 unscrambles.
void Offset(QByteArray& bytes, int64_t fileLength, qsizetype from, int sign) {
    EngineRandom generator(static_cast<uint32_t>(fileLength));
    generator.Seed(static_cast<uint32_t>(generator.Next()));
    char* data = bytes.data();
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const int offset = generator.Next() % kXmlScrambleModulus;
        // Masking with 0xFF wraps the sum modulo 256, so subtracting undoes adding: 250 plus an
        // offset of 10 stores 4, and 4 minus 10 gives 250 again.
        data[i] = static_cast<char>((static_cast<unsigned char>(data[i]) + sign * offset) & 0xFF);
    }
}

}  // namespace

bool HasXmlFileMarker(QByteArrayView bytes) {
    return bytes.size() >= kXmlMarkerSize && std::memcmp(bytes.data(), kXmlFileMarker, kXmlMarkerSize) == 0;
}

void ScrambleXmlBytes(QByteArray& bytes, int64_t fileLength, qsizetype from) {
    Offset(bytes, fileLength, from, +1);
}

void UnscrambleXmlBytes(QByteArray& bytes, int64_t fileLength, qsizetype from) {
    Offset(bytes, fileLength, from, -1);
}

}  // namespace quorvan
