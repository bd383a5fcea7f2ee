// quorvan-cli: the headless program. Each command is a few calls into the libraries.

#include <QCoreApplication>
#include <cstdio>

#include "model/hanzi_table.h"
#include "platform/paths.h"

namespace {

void Print(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

int PinyinInfo() {
    QString error;
    if (!quorvan::LoadHanziKu(quorvan::ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")), &error)) {
        if (!error.isEmpty()) Print(stderr, QString::fromUtf16(quorvan::kHanziKuErrorCaption) + u' ' + error);
        Print(stderr, QStringLiteral("初始化汉字库失败!"));
        return 1;
    }
    const QString sample = QStringLiteral("初一3班");
    Print(stdout, QStringLiteral("汉字库: %1 个汉字, %2 → %3 (%4)")
                      .arg(quorvan::HanziRowCount())
                      .arg(sample, quorvan::StringToPinyin(sample), quorvan::StringToInitials(sample)));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (args.size() == 1 && command == QLatin1String("--version")) {
        Print(stdout, QStringLiteral("quorvan-cli " QUORVAN_VERSION));
        return 0;
    }
    if (args.size() == 1 && command == QLatin1String("pinyin-info")) return PinyinInfo();
    Print(stderr, QStringLiteral("用法: quorvan-cli --version | pinyin-info"));
    return 2;
}
