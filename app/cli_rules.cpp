// quorvan-cli move and marks: the exchange checks of the manual adjustment on a timetable file. Cells
// are written as their timeslice code (213: day 2, part of day 1, period 3). The answer is "OK" or the
// refusal text, printed as it is (refusals hold "\r\n").

#include "app/cli_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <cstdio>

#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "grids/presenters/cell_texts.h"
#include "platform/stderr_prompt.h"
#include "rules/course_check.h"
#include "storage/file_road.h"

namespace {

using quorvan::CCourseDoc;
using quorvan::CourseCheck;
using quorvan::jgCourseAll;
using quorvan::Timeslice;

// Writes the text as UTF-8 plus a line break.
void PrintRulesLine(FILE* out, const QString& text) { std::fprintf(out, "%s\n", text.toUtf8().constData()); }

// Every failure after parsing exits with status 1.
int FailRules(const QString& message) {
    PrintRulesLine(stderr, message);
    return 1;
}

// The switch names in the order of the checker's block of switches.
constexpr const char* kSwitchNames[CourseCheck::kSwitchCount] = {
    "check_subject_week_wubie_num",
    "check_subject_week_kejie_num",
    "check_subject_day_num",
    "check_subject_kepai",
    "check_subject_day_huchi",
    "check_subject_quanxiao",
    "check_teacher_kepai",
    "check_teacher_day_num",
    "check_teacher_week_kejie_num",
    "check_teacher_week_wubie_num",
    "check_teacher_kejie_huchi",
    "check_lock",
    "check_banji_kepai",
    "check_banji_huchi",
    "check_subject_jiange_daynum",
    "check_teacher_liangpai",
    "check_guding",
    "check_changdi_kepai",
};

// The switch names as the usage lists them.
QString SwitchNamesText() {
    // The names keep the checker's block order, so a name's index is its switch's slot.
    QStringList names;
    for (const char* name : kSwitchNames) names << QLatin1String(name);
    return QStringLiteral("开关: ") + names.join(u',');
}

// The commands' tables: each option takes its value into `options`, once.
CliSpec MoveSpec(QMap<QString, QString>& options) {
    // Each value option lands in `options` under its own name; the commands test the combinations
    // themselves after parsing.
    return {QStringLiteral("move"), QStringLiteral("文件"),
            CliValueOptions(options, {{"--class", QStringLiteral("班级编号")},
                                      {"--teacher", QStringLiteral("教师编号")},
                                      {"--from", QStringLiteral("课节")},
                                      {"--to", QStringLiteral("课节")},
                                      {"--apply", QStringLiteral("目标文件")},
                                      {"--switches", QStringLiteral("开关,...")}}),
            QStringLiteral("必须给出 --class 与 --teacher 之一, 以及 --from 和 --to; ") + SwitchNamesText(),
            true};
}

// Same as move, with one --cell instead of --from and --to.
CliSpec MarksSpec(QMap<QString, QString>& options) {
    return {QStringLiteral("marks"), QStringLiteral("文件"),
            CliValueOptions(options, {{"--class", QStringLiteral("班级编号")},
                                      {"--teacher", QStringLiteral("教师编号")},
                                      {"--cell", QStringLiteral("课节")},
                                      {"--switches", QStringLiteral("开关,...")}}),
            QStringLiteral("必须给出 --class 与 --teacher 之一, 以及 --cell; ") + SwitchNamesText(), true};
}

// Three alternatives with no switches; CellsCommand demands exactly one of them.
CliSpec CellsSpec(QMap<QString, QString>& options) {
    return {QStringLiteral("cells"), QStringLiteral("文件"),
            CliValueOptions(options, {{"--class", QStringLiteral("班级编号")},
                                      {"--teacher", QStringLiteral("教师编号")},
                                      {"--room", QStringLiteral("教室编号")}}),
            QStringLiteral("必须给出 --class、--teacher 与 --room 之一"), true};
}

// The file and the options of a command by its table; false after the usage block on anything else.
bool ParseArgs(CliSpec (*spec)(QMap<QString, QString>&), const QStringList& args, QString& file,
               QMap<QString, QString>& options) {
    QStringList files;
    // The table is built over `options`, so parsing fills the caller's map; exactly one file is
    // required.
    if (!ParseCliArgs(spec(options), args, files, 1)) return false;
    file = files[0];
    return true;
}

// One timetable opened with a checker bound to it: the class's or the teacher's lessons by cell.
class Session {
  public:
    // The message of what went wrong, empty when the session is ready.
    QString Open(const QString& file, const QMap<QString, QString>& options) {
        // The checker is bound to the document only after it was read.
        const QString result = OpenCliFile(doc_, file, prompt_);
        if (!result.isEmpty()) return result;
        check_.document = &doc_;
        // --teacher wins when present; callers have already ensured that exactly one of --class
        // and --teacher was given.
        byTeacher_ = options.contains(QStringLiteral("--teacher"));
        key_ = options.value(byTeacher_ ? QStringLiteral("--teacher") : QStringLiteral("--class"));
        if (byTeacher_ && doc_.current.tables.TeacherInfo.FindById(key_) < 0)
            return QStringLiteral("找不到教师: %1").arg(key_);
        if (!byTeacher_ && doc_.current.tables.BanjiInfo.FindById(key_) < 0)
            return QStringLiteral("找不到班级: %1").arg(key_);
        // Switches are turned off last, only after the file and the id were accepted.
        return SwitchesOff(options.value(QStringLiteral("--switches")));
    }

    // The school's cell of a code; false when the text is no cell of the school.
    bool Cell(const QString& text, Timeslice& ts) const {
        bool ok = false;
        // The code must be a positive integer; "abc", "0" or "-5" are refused before decoding.
        const int code = text.toInt(&ok);
        if (!ok || code <= 0) return false;
        // For example, 213 decodes as day 2, part of day 1, period 3, and is accepted only when
        // the school's timeslices contain it.
        ts = Timeslice::FromCode(code);
        return doc_.current.SchoolInfo.timeslice_info.Contains(ts);
    }

    // The record of the cell in the shown timetable: its first lesson there, else an empty cell.
    jgCourseAll At(Timeslice ts) const {
        // The record may be an empty cell, which the checks receive as it is.
        return quorvan::ShownCellRecord(doc_.current.CourseAll, byTeacher_, key_, ts);
    }

    QString Check(const jgCourseAll& source, const jgCourseAll& target) {
        // A teacher timetable asks the teacher adjustment check; a class timetable asks the cell
        // swap check.
        return byTeacher_ ? check_.CheckTeacherAdjust(source, target) : check_.CheckSwapCells(source, target);
    }

    // Carries out an exchange the check has allowed and saves the timetable as `out`.
    QString Apply(const jgCourseAll& source, const jgCourseAll& target, const QString& out) {
        // Called only after Check answered "OK"; it swaps in the same timetable kind the check
        // used, then saves.
        if (byTeacher_)
            check_.SwapInTeacherTimetable(0, source, target);
        else
            check_.SwapInClassTimetable(0, source, target);
        return quorvan::SaveCourseFileAs(doc_, out, prompt_);
    }

    // The school's timeslices in stored order, which marks walks.
    const QList<Timeslice>& Cells() const { return doc_.current.SchoolInfo.timeslice_info.Items(); }

  private:
    QString SwitchesOff(const QString& list) {
        if (list.isEmpty()) return QString();
        // Reads the checker's current switches so that only the named ones change.
        int32_t block[CourseCheck::kSwitchCount];
        check_.GetSwitches(block);
        // Empty parts are skipped, so "a,,b" names two switches; a repeated name only zeroes its
        // slot again.
        for (const QString& name : list.split(u',', Qt::SkipEmptyParts)) {
            int index = 0;
            while (index < CourseCheck::kSwitchCount && name != QLatin1String(kSwitchNames[index])) ++index;
            // An unknown name returns before SetSwitches, so no switch is changed.
            if (index == CourseCheck::kSwitchCount) return QStringLiteral("未知的开关: %1").arg(name);
            block[index] = 0;
        }
        check_.SetSwitches(block);
        return QString();
    }

    quorvan::StderrPrompt prompt_;
    // `check_` is declared after `doc_` and holds a pointer to it, so it is destroyed first.
    CCourseDoc doc_;
    CourseCheck check_;
    bool byTeacher_ = false;
    QString key_;
};

// Exactly one of --class and --teacher.
bool OneTimetable(const QMap<QString, QString>& options) {
    // `!=` acts as exclusive or: both options or neither give false.
    return options.contains(QStringLiteral("--class")) != options.contains(QStringLiteral("--teacher"));
}

// A JSON string.
QString Json(const QString& text) {
    // Serializes a one-element array and strips the brackets, leaving a quoted, escaped string:
    // a"b becomes ["a\"b"], then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}
QString JsonTexts(const QString& a, const QString& b, const QString& c) {
    // Builds a JSON array of the three texts, each quoted by Json.
    return u'[' + Json(a) + u',' + Json(b) + u',' + Json(c) + u']';
}

}  // namespace

int MoveCommand(QStringList args) {
    QString file;
    QMap<QString, QString> options;
    // Bad arguments exit with 2.
    if (!ParseArgs(MoveSpec, args, file, options)) return 2;
    if (!OneTimetable(options) || !options.contains(QStringLiteral("--from")) ||
        !options.contains(QStringLiteral("--to")))
        return CliUsage(MoveSpec(options));
    // The save target is checked before the timetable is read, so a refused target fails early.
    if (options.contains(QStringLiteral("--apply"))) {
        const QString refused = quorvan::CheckSaveTarget(options.value(QStringLiteral("--apply")));
        if (!refused.isEmpty()) return FailRules(refused);
    }
    Session session;
    if (const QString message = session.Open(file, options); !message.isEmpty()) return FailRules(message);
    Timeslice from;
    Timeslice to;
    // Both cells are decoded in turn; the first one the school lacks ends the command with its
    // text.
    for (const auto& [name, ts] :
         {std::pair{QStringLiteral("--from"), &from}, std::pair{QStringLiteral("--to"), &to}}) {
        if (!session.Cell(options.value(name), *ts))
            return FailRules(QStringLiteral("课程表中没有这个课节: %1").arg(options.value(name)));
    }
    // Both records are taken before any change, so Apply exchanges what was checked.
    const jgCourseAll source = session.At(from);
    const jgCourseAll target = session.At(to);
    const QString answer = session.Check(source, target);
    // The answer is printed whether allowed or refused; a refusal text keeps its "\r\n".
    PrintRulesLine(stdout, answer);
    // A refusal exits with 1 and nothing is saved.
    if (answer != QLatin1String("OK")) return 1;
    if (!options.contains(QStringLiteral("--apply"))) return 0;
    // A save failure prints its message and exits with 1.
    const QString result = session.Apply(source, target, options.value(QStringLiteral("--apply")));
    return result.isEmpty() ? 0 : FailRules(result);
}

int MarksCommand(QStringList args) {
    QString file;
    QMap<QString, QString> options;
    if (!ParseArgs(MarksSpec, args, file, options)) return 2;
    // Exactly one timetable and a --cell are required; otherwise the usage block is returned.
    if (!OneTimetable(options) || !options.contains(QStringLiteral("--cell")))
        return CliUsage(MarksSpec(options));
    Session session;
    if (const QString message = session.Open(file, options); !message.isEmpty()) return FailRules(message);
    Timeslice cell;
    if (!session.Cell(options.value(QStringLiteral("--cell")), cell))
        return FailRules(
            QStringLiteral("课程表中没有这个课节: %1").arg(options.value(QStringLiteral("--cell"))));
    const jgCourseAll source = session.At(cell);
    // Answers moving the source to every school cell in stored order, its own cell included, as
    // "CODE ANSWER" lines; the exit is 0 whatever the answers.
    for (const Timeslice& ts : session.Cells())
        PrintRulesLine(stdout,
                       QStringLiteral("%1 %2").arg(ts.Code()).arg(session.Check(source, session.At(ts))));
    return 0;
}

QString MoveUsage() { return CliUsageOf(MoveSpec); }

QString MarksUsage() { return CliUsageOf(MarksSpec); }

QString CellsUsage() { return CliUsageOf(CellsSpec); }

int CellsCommand(QStringList args) {
    QString file;
    QMap<QString, QString> options;
    if (!ParseArgs(CellsSpec, args, file, options)) return 2;
    // The spec knows only the three timetable options, so a size of 1 means exactly one of them
    // was given.
    if (options.size() != 1) return CliUsage(CellsSpec(options));
    quorvan::StderrPrompt prompt;
    CCourseDoc doc;
    if (const QString result = OpenCliFile(doc, file, prompt); !result.isEmpty()) return FailRules(result);
    const quorvan::DocTables& tables = doc.current.tables;
    quorvan::CellRecorder cells;
    quorvan::UnplacedRecorder list;
    if (options.contains(QStringLiteral("--class"))) {
        const QString id = options.value(QStringLiteral("--class"));
        if (tables.BanjiInfo.FindById(id) < 0) return FailRules(QStringLiteral("找不到班级: %1").arg(id));
        quorvan::FillBanjiTimetable(&cells, &list, nullptr, id, &doc, 1);
    } else if (options.contains(QStringLiteral("--teacher"))) {
        const QString id = options.value(QStringLiteral("--teacher"));
        if (tables.TeacherInfo.FindById(id) < 0) return FailRules(QStringLiteral("找不到教师: %1").arg(id));
        quorvan::FillTeacherTimetable(&cells, &list, id, &doc);
    } else {
        const QString id = options.value(QStringLiteral("--room"));
        if (tables.JiaoshiBanjiInfo.FindById(id) < 0)
            return FailRules(QStringLiteral("找不到教室: %1").arg(id));
        // A room fills no unplaced list, so a room timetable prints no entry lines.
        quorvan::FillRoomTimetable(&cells, id, &doc);
    }
    // One JSON line per school timeslice, empty cells included.
    for (const Timeslice& ts : doc.current.SchoolInfo.timeslice_info.Items()) {
        const quorvan::CellRecorder::Cell cell = cells.At(ts);
        const quorvan::CourseCellContent& c = cell.content;
        // "t" and "u" hold the first and second blocks' three texts; "corner" is the label text,
        // "color" its tag, "lesson" the cell's lesson id; ts, kind and color are written as bare
        // numbers.
        PrintRulesLine(
            stdout, QStringLiteral(
                        "{\"ts\":%1,\"kind\":%2,\"t\":%3,\"u\":%4,\"corner\":%5,\"color\":%6,\"lesson\":%7}")
                        .arg(ts.Code())
                        .arg(cell.kind)
                        .arg(JsonTexts(c.block1.text0, c.block1.text1, c.block1.text2),
                             JsonTexts(c.block2.text0, c.block2.text1, c.block2.text2), Json(c.label.text))
                        .arg(c.label.tag)
                        .arg(Json(cell.lesson.id)));
    }
    // Unplaced entries are numbered from 0 in recorder order.
    for (int i = 0; i < list.entries.size(); ++i) {
        const quorvan::UnplacedRecorder::Entry& e = list.entries[i];
        PrintRulesLine(stdout,
                       QStringLiteral("{\"entry\":%1,\"count\":%2,\"layout\":%3,\"t\":%4,\"u\":%5}")
                           .arg(i)
                           .arg(e.count)
                           .arg(e.layout)
                           .arg(JsonTexts(e.text.block1.text0, e.text.block1.text1, e.text.block1.text2),
                                JsonTexts(e.text.block2.text0, e.text.block2.text1, e.text.block2.text2)));
    }
    return 0;
}
