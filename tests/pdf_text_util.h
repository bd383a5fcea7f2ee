#pragma once
// The text layer of a PDF file as poppler's pdftotext extracts it (what a search or a copy finds).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvan {

inline QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Whether the text holds a Kangxi or CJK supplement radical.
inline bool HasRadicals(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) return true;
    return false;
}

}  // namespace quorvan
