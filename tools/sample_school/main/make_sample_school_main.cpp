// make-sample-school --size small|medium|large [--seed N]: generates a sample school into a document
// and prints the record count of every table.

#include <QCoreApplication>
#include <cstdio>

#include "document/course_doc.h"
#include "model/hanzi_table.h"
#include "platform/paths.h"
#include "tools/sample_school/sample_school.h"
#include "tools/sample_school/table_blocks.h"

namespace {

void Print(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

int Usage() {
    Print(stderr, QStringLiteral("用法: make-sample-school --size small|medium|large [--seed N]"));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    quorvan::SampleChoice choice;
    for (int i = 0; i < args.size(); ++i) {
        if (quorvan::TakeSampleOption(args, i, choice) != quorvan::SampleOption::kTaken) return Usage();
    }
    if (!choice.haveSize) return Usage();

    // The pinyin orders of the name-keyed tables need the hanzi table; without it they fall back to
    // code-unit order, which changes no record.
    if (!quorvan::LoadHanziKu(quorvan::ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")))) {
        Print(stderr, QStringLiteral("初始化汉字库失败!"));
    }

    quorvan::CCourseDoc doc;
    quorvan::FillSampleSchool(doc, choice.size, choice.seed);
    Print(stdout, QStringLiteral("%1 (%2, seed %3)")
                      .arg(doc.current.SchoolInfo.SchoolName, quorvan::SampleSizeName(choice.size))
                      .arg(choice.seed));
    for (const quorvan::TableBlock& block : quorvan::EncodeTables(doc.current)) {
        Print(stdout, QStringLiteral("%1 %2").arg(block.name, -28).arg(block.count, 6));
    }
    return 0;
}
