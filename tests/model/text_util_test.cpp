// Ordinal comparison orders texts as Qt's case-sensitive comparison does: by UTF-16 code units, a
// prefix first, so the sorted tables keep the order the stored files were written in.

#include "model/text_util.h"

#include <gtest/gtest.h>

namespace quorvan {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CompareOrdinal, OrdersAsQtsCaseSensitiveComparison) {
    const QString surrogatePair = QString::fromUcs4(U"\U00010000");
    const QString texts[] = {QString(),
                             QStringLiteral(""),
                             QStringLiteral("001"),
                             QStringLiteral("0010"),
                             QStringLiteral("002"),
                             QStringLiteral("A"),
                             QStringLiteral("a"),
                             QStringLiteral("初一"),
                             QString(QChar(0xFF61)),
                             surrogatePair};
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            EXPECT_EQ(Sign(CompareOrdinal(a, b)), Sign(QString::compare(a, b, Qt::CaseSensitive)))
                << qPrintable(a) << " / " << qPrintable(b);
        }
    }
    // Code units, not code points: the surrogate pair sorts before U+FF61.
    EXPECT_LT(CompareOrdinal(surrogatePair, QString(QChar(0xFF61))), 0);
}

}  // namespace
}  // namespace quorvan
