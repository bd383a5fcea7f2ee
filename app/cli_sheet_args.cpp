#include "app/cli_sheet_args.h"

#include "app/cli_run.h"
#include "platform/stderr_prompt.h"

void WriteSheetLine(std::FILE* out, const QString& text) {
    const QByteArray bytes = (text + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
}

bool OpenSheetFile(quorvan::CCourseDoc& doc, const SheetArgs& a, quorvan::StderrPrompt& prompt) {
    const QString opened = OpenCliFile(doc, a.files[0], prompt);
    if (!opened.isEmpty()) WriteSheetLine(stderr, opened);
    return opened.isEmpty();
}

bool ParseSheetArgs(const QStringList& args, SheetArgs& out) {
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--kind") && i + 1 < args.size()) {
            out.kind = args[++i];
        } else if (args[i] == QLatin1String("--yes")) {
            out.yes = true;
        } else if (args[i] == QLatin1String("--across")) {
            out.across = true;
        } else if (args[i] == QLatin1String("--short-names")) {
            out.shortNames = true;
        } else if (args[i] == QLatin1String("--no-teacher-rows")) {
            out.noTeacherRows = true;
        } else if (args[i] == QLatin1String("--layout") && i + 1 < args.size()) {
            bool ok = false;
            out.layout = args[++i].toInt(&ok);
            if (!ok || out.layout < 1 || out.layout > 5) return false;
        } else if (args[i] == QLatin1String("--sheet") && i + 1 < args.size()) {
            bool ok = false;
            out.sheet = args[++i].toInt(&ok);
            if (!ok || out.sheet < 1) return false;
        } else if (args[i] == QLatin1String("--xishu") && i + 1 < args.size()) {
            if (!CliNumber(args[i], args[i + 1], out.tongji.xishu)) return false;
            ++i;
        } else if (args[i] == QLatin1String("--fangshi") && i + 1 < args.size()) {
            bool ok = false;
            out.tongji.fangshi = args[++i].toInt(&ok);
            if (!ok) return false;
        } else if (args[i] == QLatin1String("--what") && i + 1 < args.size()) {
            out.what = args[++i];
        } else if (args[i] == QLatin1String("--id") && i + 1 < args.size()) {
            out.ids = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return false;
        } else {
            out.files << args[i];
        }
    }
    return true;
}

int SheetUsage() {
    WriteSheetLine(
        stderr,
        QStringLiteral(
            "用法: quorvan-cli export 文件 --kind "
            "weekdays|subjects|teachers|grades|classes|rooms|allowances|jiankao|danshuangke|zuheke|hebanke|"
            "master-across|master-down|affairs-log|teacher-master|files|selected|html|hours|hours2|"
            "assignments|"
            "assignments-num|assignments-rows|assignments-teachers|workload|unassigned|headteachers|daike "
            "[--across] [--short-names] [--no-teacher-rows] [--what class|teacher|room --id 编号[,编号...]] "
            "[--sheet N] "
            "[--layout 1..5 --xishu X --fangshi M] 目标.xlsx|目标文件夹 |"
            " import 文件 --kind "
            "subjects|subjects-modify|teachers|teachers-modify|grades|classes|classes-modify|rooms-modify|"
            "allowances|hours|hours2|hours2-modify|assignments|assignments-num|assignments-rows|headteachers|"
            "headteachers-modify|danshuangke|zuheke|hebanke|daike [--across] 表格 目标文件"));
    return 2;
}
