// quorvan-cli keshi: the statistics forms' counts on an opened timetable, printed as JSON with the
// numbers unrounded, and optionally the form's export of them.

#include "app/cli_keshi.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "app/cli_pages.h"
#include "app/cli_run.h"
#include "app/cli_usage.h"
#include "document/course_doc.h"
#include "platform/output_file.h"
#include "platform/stderr_prompt.h"
#include "sheet/sheet_export.h"
#include "sheet/sheet_model.h"
#include "statistics/keshi_tongji_canshu.h"
#include "statistics/presenters/fee_counting.h"
#include "statistics/presenters/keshi_tongji_calc.h"
#include "statistics/presenters/keshi_tongji_sheets.h"
#include "statistics/presenters/tongji_feiyong_doc.h"
#include "statistics/tongji_feiyong_canshu.h"
#include "storage/file_road.h"

namespace {

using namespace quorvan;

// Writes the bytes as they are plus a newline; it carries the JSON line and the UTF-8 error
// messages.
void WriteLine(std::FILE* out, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out);
    std::fputc('\n', out);
}

// Only ISO dates are accepted; an invalid text returns false and leaves `out` unchanged.
bool ParseDate(const QString& text, OleDate& out) {
    const QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid()) return false;
    out = OleDate::FromDate(d.year(), d.month(), d.day());
    return true;
}

// "CODE,X" of `option`: one of the three method codes and a coefficient from 0 to 100.
bool ParseMethod(const QString& option, const QString& text, int32_t& code, double& xishu, QString& refusal) {
    // The value must hold exactly one comma, as in "2,50"; "2" or "2,5,1" return false with no
    // refusal text from this function.
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) return false;
    bool okCode = false;
    const int c = parts[0].toInt(&okCode);
    double x = 0.0;
    // The code must equal one of the three method constants, and the coefficient is read by
    // CliNumber, which may fill `refusal` itself.
    if (!okCode || (c != kFangshiExtraClasses && c != kFangshiClassesPlusOne && c != kFangshiClasses) ||
        !CliNumber(option, parts[1], x, refusal))
        return false;
    if (!KeshiXishuAccepted(x)) {
        refusal =
            QStringLiteral("选项 %1 的系数应在0到%2之间:%3").arg(option).arg(kMaxKeshiXishu).arg(parts[1]);
        return false;
    }
    // The outputs are written only after every check passes, so a refused value leaves the stored
    // parameter in place.
    code = c;
    xishu = x;
    return true;
}

struct KeshiArgs {
    QString file, xlsx, fee;
    QStringList teachers;
    bool jintie = false;
    // It starts with the parameters read from storage in KeshiCommand, and each given option
    // overwrites its own field.
    jgTongjiFeiyongCanshu canshu;
    // `canshu` may already hold stored dates, so these flags record whether the command line gave
    // each date; ParseKeshiArgs requires both.
    bool haveFrom = false, haveTo = false;
    bool weeksOrWubie = false;  // options that only a fee takes
};

CliSpec KeshiSpec(KeshiArgs& a) {
    jgKeshiTongjiCanshu& k = a.canshu.keshi;
    // Builds a take bound by reference to one date and its flag. The flag receives the parse
    // result, so a bad date leaves it false and the take refuses without text.
    const auto date = [](OleDate& out, bool& have) {
        return [&out, &have](const QString& value, QString&) { return have = ParseDate(value, out); };
    };
    // The option name is captured by value because the take outlives this call; the code and
    // coefficient are references into a.canshu.
    const auto method = [](const QString& option, int32_t& code, double& xishu) {
        return [option, &code, &xishu](const QString& value, QString& refusal) {
            return ParseMethod(option, value, code, xishu, refusal);
        };
    };
    const QString methodValue = QStringLiteral("%1|%2|%3,系数(0-%4)")
                                    .arg(kFangshiExtraClasses)
                                    .arg(kFangshiClassesPlusOne)
                                    .arg(kFangshiClasses)
                                    .arg(kMaxKeshiXishu);
    return {QStringLiteral("keshi"),
            QStringLiteral("文件"),
            {
                {QStringLiteral("--from"), QStringLiteral("YYYY-MM-DD"), date(k.start_date, a.haveFrom)},
                {QStringLiteral("--to"), QStringLiteral("YYYY-MM-DD"), date(k.end_date, a.haveTo)},
                {QStringLiteral("--teachers"), QStringLiteral("教师编号,..."), CliTakeList(a.teachers)},
                {QStringLiteral("--heban"), methodValue,
                 method(QStringLiteral("--heban"), k.heban_fangshi, k.heban_xishu)},
                {QStringLiteral("--zuhe"), methodValue,
                 method(QStringLiteral("--zuhe"), k.zuhe_fangshi, k.zuhe_xishu)},
                {QStringLiteral("--no-fangjia"), QString(), CliSetInt(k.fangjia, 0)},
                {QStringLiteral("--no-daike"), QString(), CliSetInt(k.daike, 0)},
                {QStringLiteral("--jintie"), QString(), CliSetFlag(a.jintie)},
                {QStringLiteral("--fee"), QStringLiteral("chaokeshi|banzhuren|rentoufei"),
                 CliTakeWord(
                     {QStringLiteral("chaokeshi"), QStringLiteral("banzhuren"), QStringLiteral("rentoufei")},
                     a.fee)},
                {QStringLiteral("--weeks"), QStringLiteral("周数(0-%1)").arg(kMaxTongjiWeeks),
                 [&a](const QString& value, QString& refusal) {
                     // The flag is set before the value is checked, so even a refused --weeks
                     // marks the run as needing --fee.
                     a.weeksOrWubie = true;
                     if (!CliNumber(QStringLiteral("--weeks"), value, a.canshu.weeks, refusal)) return false;
                     if (TongjiWeeksAccepted(a.canshu.weeks)) return true;
                     refusal =
                         QStringLiteral("选项 --weeks 的值应在0到%1之间:%2").arg(kMaxTongjiWeeks).arg(value);
                     return false;
                 },
                 QStringLiteral("仅与 --fee 同用")},
                {QStringLiteral("--wubie"), QStringLiteral("0,2,1,3"),
                 [&a](const QString& value, QString&) {
                     a.weeksOrWubie = true;
                     // Clearing first makes a repeated --wubie replace the earlier list.
                     // SkipEmptyParts reads "0,,2" as 0 and 2, and any part that is not an integer
                     // from 0 to 3 refuses the option.
                     a.canshu.wubie.clear();
                     for (const QString& w : value.split(u',', Qt::SkipEmptyParts)) {
                         bool ok = false;
                         const uint v = w.toUInt(&ok);
                         if (!ok || v > 3) return false;
                         AddTongjiWubie(a.canshu, v);
                     }
                     return true;
                 },
                 QStringLiteral("仅与 --fee 同用")},
                {QStringLiteral("--xlsx"), QStringLiteral("目标.xlsx"),
                 CliTakeFile(QStringLiteral("--xlsx"), a.xlsx)},
            },
            QStringLiteral("必须给出 --from 和 --to (开始日期不晚于结束日期); --jintie 与 --fee 不可同用")};
}

// The file and the options; false after the usage when they are bad.
bool ParseKeshiArgs(const QStringList& args, KeshiArgs& a) {
    // The spec is built from `a` so that parsing writes straight into it.
    const CliSpec spec = KeshiSpec(a);
    QStringList files;
    if (!ParseCliArgs(spec, args, files, 1)) return false;
    a.file = files[0];
    // The usage is shown when --jintie is given with --fee, when --weeks or --wubie is given
    // without --fee, when the file is empty, or when either date is missing.
    if ((a.jintie && !a.fee.isEmpty()) || (a.weeksOrWubie && a.fee.isEmpty()) || a.file.isEmpty() ||
        !a.haveFrom || !a.haveTo) {
        CliUsage(spec);
        return false;
    }
    return true;
}

// The chosen teachers (all of the document's when none is named); false naming an unknown id.
bool ChooseTeachers(const CCourseDoc& doc, const QStringList& ids, TeacherInfoTable& out) {
    // With no ids the whole table is copied; otherwise only the named teachers are collected.
    const TeacherInfoTable& all = doc.current.tables.TeacherInfo;
    if (ids.isEmpty()) {
        out = all;
        return true;
    }
    for (const QString& id : ids) {
        // Stops at the first unknown id after naming it, and the caller exits 1.
        if (all.FindById(id) < 0) {
            WriteLine(stderr, QStringLiteral("教师编号 %1 不存在!").arg(id).toUtf8());
            return false;
        }
        // A repeated id is inserted only once, so "T1,T1" gives one row.
        if (out.FindById(id) < 0) out.Insert(all.GetById(id));
    }
    return true;
}

// One object per teacher row, with the counts written as the row holds them.
QJsonArray PeriodJson(const QList<jgKejieTongji>& rows) {
    QJsonArray out;
    for (const jgKejieTongji& r : rows)
        out.append(QJsonObject{{QStringLiteral("id"), r.id},
                               {QStringLiteral("teacher"), r.teacher},
                               {QStringLiteral("zhengke"), r.zhengke},
                               {QStringLiteral("zaodu"), r.zaodu},
                               {QStringLiteral("wanzixi"), r.wanzixi},
                               {QStringLiteral("zong"), r.zong}});
    return out;
}

// One object per teacher, each holding its own list of allowance rows.
QJsonArray JintieJson(const QList<jintie_tongji_jieshu>& tables) {
    QJsonArray out;
    for (const jintie_tongji_jieshu& t : tables) {
        QJsonArray rows;
        for (const jgjintie_tongji_jieshu& r : t.rows.Rows())
            rows.append(QJsonObject{{QStringLiteral("key"), r.jintie},
                                    {QStringLiteral("zhengke"), r.zhengke_jieshu},
                                    {QStringLiteral("wanzixi"), r.wanshang_jieshu},
                                    {QStringLiteral("zaodu"), r.zaodu_jieshu},
                                    {QStringLiteral("type"), r.type},
                                    {QStringLiteral("xishu"), r.xishu}});
        out.append(QJsonObject{{QStringLiteral("id"), t.id},
                               {QStringLiteral("teacher"), t.rows.name},
                               {QStringLiteral("rows"), rows}});
    }
    return out;
}

// Rows are written in the order ByName returns them.
QJsonArray FeeJson(const KeshifeiDataSet& set) {
    QJsonArray out;
    for (const jgtongji_keshifei_data& r : set.ByName())
        out.append(QJsonObject{{QStringLiteral("teacher"), r.teacher},
                               {QStringLiteral("item"), r.item},
                               {QStringLiteral("amount"), r.amount},
                               {QStringLiteral("periods"), r.periods},
                               {QStringLiteral("remark"), r.remark}});
    return out;
}

}  // namespace

QString KeshiUsage() { return CliUsageOf(KeshiSpec); }

int KeshiCommand(QStringList args) {
    KeshiArgs a;
    // The parameters as the forms read them; the options then change them.
    ReadKeshiTongjiCanshu(KeshiTongjiCanshuPath(), a.canshu.keshi);
    // Parsing comes after the stored parameters are read, so the options override them.
    if (!ParseKeshiArgs(args, a)) return 2;
    const jgKeshiTongjiCanshu& k = a.canshu.keshi;
    // Dates are compared as calendar dates; equal start and end dates pass.
    if (k.end_date.ToDate() < k.start_date.ToDate()) {
        WriteLine(stderr, QStringLiteral("开始日期不能晚于结束日期!").toUtf8());
        return 2;
    }
    // A further limit on the range from KeshiRangeRefusal; it is also treated as bad arguments,
    // status 2.
    if (const QString refused = KeshiRangeRefusal(k.start_date, k.end_date); !refused.isEmpty()) {
        WriteLine(stderr, refused.toUtf8());
        return 2;
    }
    // The workbook target is checked before the timetable is opened, so a bad path costs no
    // counting.
    if (!a.xlsx.isEmpty()) {
        const QString refused = CheckOutputPath(a.xlsx, OutputKind::kWorkbook, a.file);
        if (!refused.isEmpty()) return CliFail(refused);
    }
    StderrPrompt prompt(false);
    CCourseDoc doc;
    const QString opened = OpenCliFile(doc, a.file, prompt);
    if (!opened.isEmpty()) {
        WriteLine(stderr, opened.toUtf8());
        return 1;
    }
    TeacherInfoTable teachers;
    if (!ChooseTeachers(doc, a.teachers, teachers)) return 1;
    // The leave setting is taken from the document, replacing any stored value.
    a.canshu.keshi.qingjia = doc.GetQingjiaXingzhi();

    SheetModel sheet;
    QJsonArray json;
    if (!a.fee.isEmpty()) {
        KeshifeiDataSet set;
        // CliTakeWord admits only the three fee words, so the final branch is "rentoufei".
        if (a.fee == QLatin1String("chaokeshi"))
            CountChaoKeshiFeeAll(doc, a.canshu, teachers, set);
        else if (a.fee == QLatin1String("banzhuren"))
            CountBanzhurenJintieAll(doc, a.canshu, teachers, set);
        else
            CountRentoufeiAll(doc, a.canshu, teachers, set);
        json = FeeJson(set);
        // The sheet comes from a table seeded with the chosen teachers and then merged with the
        // counted set.
        tongji_feiyong_doc table;
        table.ResetWithTeachers(teachers);
        table.MergeResults(set);
        sheet = table.BuildSheet();
    } else {
        // The calculator is given the document and the parameters before any count runs.
        KeshiTongjiCalc calc;
        calc.SetDocument(&doc);
        calc.SetCanshu(a.canshu.keshi);
        if (a.jintie) {
            calc.CountTeacherJintie(teachers);
            json = JintieJson(calc.Jintie());
            FillKeshiJintieSheet(sheet, doc.current.tables.jintie_info, calc.Jintie());
        } else {
            calc.CountTeacherPeriods(teachers);
            json = PeriodJson(calc.Periods());
            FillKeshiPeriodsSheet(sheet, calc.Periods());
        }
    }
    // The JSON is printed before the workbook is saved, so a failed save still leaves the counts
    // on standard output but exits 1.
    WriteLine(stdout, QJsonDocument(json).toJson(QJsonDocument::Compact));
    if (!a.xlsx.isEmpty()) {
        const QString error = sheet.SaveXlsx(a.xlsx, a.file);
        if (!error.isEmpty()) {
            WriteLine(stderr, ExportFailureText(a.xlsx, error).toUtf8());
            return 1;
        }
    }
    return 0;
}
