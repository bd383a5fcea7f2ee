// make-hanziku [UNIHAN_READINGS] OUTPUT
// Writes "HanziKu.dat" from the Unihan readings (default: Debian's unicode-data copy) and checks the
// result by loading it back.

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "model/hanzi_table.h"
#include "tools/hanziku/hanziku_builder.h"

namespace {

void PrintError(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Not const, because takeLast removes the output path from the list.
    QStringList args = app.arguments().mid(1);
    // Accepts one argument (output only) or two (input, then output).
    if (args.isEmpty() || args.size() > 2) {
        PrintError(QStringLiteral("用法: make-hanziku [Unihan_Readings.txt(.bz2)] HanziKu.dat"));
        return 2;
    }
    // The output is always the last argument, so with a single argument the input falls back to
    // the system Unihan copy.
    const QString output = args.takeLast();
    const QString input =
        args.isEmpty() ? QStringLiteral("/usr/share/unicode/Unihan_Readings.txt.bz2") : args.first();

    QByteArray text;
    QString error;
    if (!quorvan::ReadUnihanFile(input, &text, &error)) {
        PrintError(error);
        return 1;
    }
    quorvan::HanziReadings readings = quorvan::MandarinReadings(text);
    // An empty map means no kMandarin line was recognised, which usually points to the wrong input
    // file.
    if (readings.empty()) {
        PrintError(QStringLiteral("%1 中没有 kMandarin 读音").arg(input));
        return 1;
    }
    // Applied after parsing, so the school readings overwrite whatever Unihan listed for those
    // characters.
    quorvan::ApplySchoolReadings(readings);
    const QByteArray bytes = quorvan::EncodeHanziKu(readings);

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed
    // write leaves any earlier file intact.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        PrintError(QStringLiteral("无法写入 %1: %2").arg(output, file.errorString()));
        return 1;
    }
    // Loads the written file with the program's own loader and compares its row count with the map
    // size, so a file the loader reads differently is rejected.
    if (!quorvan::LoadHanziKu(output, &error) || quorvan::HanziRowCount() != int(readings.size())) {
        PrintError(QStringLiteral("写出的文件无法读回: %1").arg(output));
        return 1;
    }
    std::printf("%s: %d 行, %lld 字节\n", output.toUtf8().constData(), quorvan::HanziRowCount(),
                static_cast<long long>(bytes.size()));
    return 0;
}
