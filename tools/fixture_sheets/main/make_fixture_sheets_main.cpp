// make-fixture-sheets OUT_FOLDER: writes the exchange sheets that the workbooks under
// tests/data/saved_by_calc were made from into OUT_FOLDER, under the names of those workbooks.

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "platform/paths.h"
#include "tools/fixture_sheets/fixture_sheets.h"

namespace {

void Print(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, leaving only the user's arguments.
    const QStringList args = app.arguments().mid(1);
    // Exactly one argument is allowed, and anything starting with '-' gets the usage text instead
    // of becoming a folder named like an option.
    if (args.size() != 1 || args[0].startsWith(u'-')) {
        Print(stderr, QStringLiteral("用法: make-fixture-sheets OUT_FOLDER"));
        return 2;
    }
    const QString folder = args[0];
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        Print(stderr, QStringLiteral("不能创建文件夹:") + folder);
        return 1;
    }
    const QString error =
        quorvan::WriteFixtureSheets(folder, quorvan::ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")));
    if (!error.isEmpty()) {
        Print(stderr, error);
        return 1;
    }
    // Every listed sheet has been written by this point, because any refusal returned earlier, so
    // the sum of the three list sizes is the number of workbooks.
    const size_t count = quorvan::CourseKindSheets().size() + quorvan::AssignmentSheets().size() +
                         quorvan::ExamSheets().size();
    Print(stdout, QStringLiteral("%1 workbooks written to %2").arg(count).arg(QDir(folder).absolutePath()));
    return 0;
}
