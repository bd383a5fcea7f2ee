// The commands of quorvan-cli over the libraries, each a few calls; the page commands' own code is
// linked only into quorvan-cli-pages.

#include "app/cli_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <string_view>

#include "app/cli_adjust.h"
#include "app/cli_exams.h"
#include "app/cli_grid_click.h"
#include "app/cli_rules.h"
#include "app/cli_run.h"
#include "app/cli_schedule.h"
#include "document/course_doc.h"
#include "model/hanzi_table.h"
#include "platform/paths.h"
#include "platform/stderr_prompt.h"
#include "storage/file_bytes.h"
#include "storage/file_road.h"
#include "storage/timetable_dump.h"
#include "tools/sample_school/sample_school.h"

namespace {

using quorvan::CCourseDoc;

void Print(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

int Usage() {
    Print(
        stderr,
        QStringLiteral(
            "用法: quorvan-cli --version | pinyin-info | info 文件 | dump 文件 |"
            " convert [--yes] 源文件 目标文件 |"
            " sample --size small|medium|large [--constraints] [--seed N] 目标文件 |"
            " schedule 源文件 目标文件 [--classes all|班级编号,...] [--speed 0..3] [--seed N]"
            " [--runs K] [--save best|last] [--no-raise] |"
            " move 文件 --class 班级|--teacher 教师 --from 课节 --to 课节 [--apply 目标文件]"
            " [--switches 开关,...] |"
            " marks 文件 --class 班级|--teacher 教师 --cell 课节 [--switches 开关,...] |"
            " cells 文件 --class 班级|--teacher 教师|--room 教室 |"
            " soundness 文件 |"
            " copy 输入文件 输出文件 --classes all|班级,... (--day 原:目标 | --cell 原:目标) [--repeat "
            "次数] |"
            " export 文件 --kind weekdays|subjects|teachers|grades|classes|rooms|allowances|jiankao|daike "
            "目标.xlsx |"
            " grid-click 源文件 目标文件 --form subject|teacher|head-teacher|class|venue"
            " [--subjects 科目,...] [--members 编号,...] --cell 课节 [--state 0..4] |"
            " import 文件 --kind subjects|subjects-modify|teachers|teachers-modify|grades|classes|"
            "classes-modify|rooms-modify|allowances|daike 表格 目标文件"
            " [--yes] |"
            " invigilate 源文件 目标文件 [--seed N] [--rule classes|grades|subject] [--no-grade-subject]"
            " [--no-subject] [--slow] |"
            " print 文件 --what class|teacher|room (--id 编号[,编号...] | --all) --pdf 目标.pdf [--sheet "
            "N] |"
            " keshi 文件 --from YYYY-MM-DD --to YYYY-MM-DD [--teachers 教师编号,...] [--heban 方式,系数]"
            " [--zuhe 方式,系数] [--no-fangjia] [--no-daike] [--jintie | --fee chaokeshi|banzhuren|rentoufei"
            " [--weeks 周数] [--wubie 0,2,1,3]] [--xlsx 目标.xlsx] |"

            " notice 文件 [--print-date YYYY-MM-DD] [--pdf 目标.pdf]"));
    return 2;
}

// The pinyin table every name order needs; false (after the message) when it cannot be loaded.
bool LoadHanzi() {
    QString error;
    if (quorvan::LoadHanziKu(quorvan::ReadOnlyDataFilePath(QStringLiteral("HanziKu.dat")), &error))
        return true;
    if (!error.isEmpty()) Print(stderr, QString::fromUtf16(quorvan::kHanziKuErrorCaption) + u' ' + error);
    Print(stderr, QStringLiteral("初始化汉字库失败!"));
    return false;
}

// A command's failure: the system's message on standard error, exit status 1.
int Fail(const QString& message) {
    Print(stderr, message);
    return 1;
}

int PinyinInfo() {
    const QString sample = QStringLiteral("初一3班");
    Print(stdout, QStringLiteral("汉字库: %1 个汉字, %2 → %3 (%4)")
                      .arg(quorvan::HanziRowCount())
                      .arg(sample, quorvan::StringToPinyin(sample), quorvan::StringToInitials(sample)));
    return 0;
}

int Info(const QString& path) {
    CCourseDoc doc;
    quorvan::StderrPrompt prompt;
    const QString result = OpenCliFile(doc, path, prompt);
    if (!result.isEmpty()) return Fail(result);
    const QByteArray head = quorvan::ReadFileBytes(path, 15, 15).bytes;
    Print(stdout, QStringLiteral("文件类型: %1").arg(quorvan::TimetableFileKind(head)));
    for (int32_t code : quorvan::DumpTableCodes()) {
        Print(stdout, QStringLiteral("%1 %2")
                          .arg(quorvan::RuzTableKey(code), -28)
                          .arg(quorvan::TableRecordCount(doc.current, code), 6));
    }
    return 0;
}

int Dump(const QString& path) {
    CCourseDoc doc;
    quorvan::StderrPrompt prompt;
    const QString result = OpenCliFile(doc, path, prompt);
    if (!result.isEmpty()) return Fail(result);
    const QByteArray json = quorvan::DumpTimetableJson(doc.current);
    std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout);
    return 0;
}

int Convert(const QString& in, const QString& out, bool yes) {
    // A target no save would write is refused before the input is read.
    if (const QString refused = quorvan::CheckSaveTarget(out); !refused.isEmpty()) return Fail(refused);
    CCourseDoc doc;
    quorvan::StderrPrompt prompt(yes);
    QString result = OpenCliFile(doc, in, prompt);
    if (result.isEmpty()) result = quorvan::SaveCourseFileAs(doc, out, prompt);
    return result.isEmpty() ? 0 : Fail(result);
}

int Sample(const QStringList& args) {
    quorvan::SampleChoice choice;
    bool constraints = false;
    QString out;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--constraints")) {
            constraints = true;
            continue;
        }
        const quorvan::SampleOption taken = quorvan::TakeSampleOption(args, i, choice);
        if (taken == quorvan::SampleOption::kBadValue) return Usage();
        if (taken == quorvan::SampleOption::kTaken) continue;
        if (!out.isEmpty() || arg.startsWith(QLatin1String("--"))) return Usage();
        out = arg;
    }
    if (!choice.haveSize || out.isEmpty()) return Usage();
    if (const QString refused = quorvan::CheckSaveTarget(out); !refused.isEmpty()) return Fail(refused);
    CCourseDoc doc;
    quorvan::FillSampleSchool(doc, choice.size, choice.seed, constraints);
    quorvan::StderrPrompt prompt;
    const QString result = quorvan::SaveCourseFileAs(doc, out, prompt);
    return result.isEmpty() ? 0 : Fail(result);
}

}  // namespace

bool IsCliPagesCommand(const char* command) {
    const std::string_view name = command;
    return name == "print" || name == "notice" || name == "export" || name == "import" || name == "keshi";
}

int RunCliCommand(QStringList args, CliPagesRunner pages) {
    const QString command = args.value(0);
    if (args.size() == 1 && command == QLatin1String("--version")) {
        Print(stdout, QStringLiteral("quorvan-cli " QUORVAN_VERSION));
        return 0;
    }
    const bool known = command == QLatin1String("pinyin-info") || command == QLatin1String("info") ||
                       command == QLatin1String("dump") || command == QLatin1String("convert") ||
                       command == QLatin1String("sample") || command == QLatin1String("schedule") ||
                       command == QLatin1String("move") || command == QLatin1String("marks") ||
                       command == QLatin1String("cells") || command == QLatin1String("export") ||
                       command == QLatin1String("import") || command == QLatin1String("soundness") ||
                       command == QLatin1String("copy") || command == QLatin1String("invigilate") ||
                       command == QLatin1String("grid-click") || command == QLatin1String("print") ||
                       command == QLatin1String("keshi") || command == QLatin1String("notice");
    if (!known) return Usage();
    // Every command works on named data, which the pinyin table orders.
    if (!LoadHanzi()) return 1;
    args.removeFirst();
    if (command == QLatin1String("pinyin-info") && args.isEmpty()) return PinyinInfo();
    if (command == QLatin1String("info") && args.size() == 1) return Info(args[0]);
    if (command == QLatin1String("dump") && args.size() == 1) return Dump(args[0]);
    if (command == QLatin1String("convert")) {
        const bool yes = args.removeAll(QStringLiteral("--yes")) > 0;
        if (args.size() == 2) return Convert(args[0], args[1], yes);
    }
    if (command == QLatin1String("sample")) return Sample(args);
    if (command == QLatin1String("schedule")) return ScheduleCommand(args);
    if (command == QLatin1String("move")) return MoveCommand(args);
    if (command == QLatin1String("marks")) return MarksCommand(args);
    if (command == QLatin1String("cells")) return CellsCommand(args);
    if (command == QLatin1String("soundness")) return SoundnessCommand(args);
    if (command == QLatin1String("copy")) return CopyCommand(args);
    if (command == QLatin1String("grid-click")) return GridClickCommand(args);
    if (command == QLatin1String("invigilate")) return InvigilateCommand(args);
    if (pages != nullptr && IsCliPagesCommand(command.toUtf8().constData())) return pages(command, args);
    return Usage();
}

int RunCliProcess(const QCoreApplication& app, CliPagesRunner pages) {
    const int status = RunCliCommand(app.arguments().mid(1), pages);
    // Every command's output must reach its standard output: a full disk or a closed pipe is a failure.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Print(stderr, QStringLiteral("写入标准输出失败"));
        return 1;
    }
    return status;
}
