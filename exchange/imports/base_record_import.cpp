#include "exchange/imports/base_record_import.h"

#include <QDir>

#include "model/text_util.h"
#include "model/value_conversions.h"
#include "platform/finite_number.h"
#include "platform/paths.h"

namespace quorvan {

bool HasRecordDelimiter(const QString& text) {
    return text.contains(QStringLiteral("*>")) || text.contains(QStringLiteral("<*"));
}

QString DelimiterReason(bool twoBlanks) {
    return QStringLiteral("在文本中不能包含以下字符:") +
           (twoBlanks ? QStringLiteral("  ") : QStringLiteral(" ")) + QStringLiteral("*>  或者  <*");
}

QString ImportedName(const QString& text) {
    QString out = text;
    out.remove(QChar(0x0020));
    out.remove(QChar(0x3000));
    return StripC1(out);
}

QString IdAfterLineBreaks(const QString& cell, int breaks) {
    qsizetype from = 0;
    for (int n = 0; n < breaks; ++n) {
        const qsizetype at = cell.indexOf(QStringLiteral("\r\n"), from);
        if (at < 0) return cell.mid(1);
        from = at + 2;
    }
    return cell.mid(from);
}

BaseRecordImport::BaseRecordImport(const QString& logName, Prompt& prompt, Opener& opener)
    : logPath_(DataFolder() + QStringLiteral("/logs/") + logName), prompt_(prompt), opener_(opener) {}

BaseRecordImport::~BaseRecordImport() { log_.close(); }

bool BaseRecordImport::OpenLog() {
    QDir().mkpath(QFileInfo(logPath_).absolutePath());
    log_.setFileName(logPath_);
    if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        prompt_.Message(QStringLiteral("不能打开日志文件"), QStringLiteral("提示"), PromptIcon::kNone);
        return false;
    }
    logOpened_ = true;
    log_.write("\xEF\xBB\xBF");
    Write(QStringLiteral(" 错误行列号                错误原因 \n  "));
    Write(QStringLiteral("  \n"));
    Write(QString(78, u'-') + u'\n');
    Write(QStringLiteral("\n"));
    return true;
}

bool BaseRecordImport::ReadSheet(const QString& path) {
    const QString error = sheet_.Open(path);
    if (error.isEmpty()) return true;
    prompt_.Message(SheetErrorText(path, error), SheetErrorCaption(), PromptIcon::kWarning);
    return false;
}

QString BaseRecordImport::Text(int row, int column) const {
    return ImportedName(VariantToText(sheet_.Cell(row, column)));
}

int BaseRecordImport::Int(int row, int column) const { return VariantToInt(sheet_.Cell(row, column)); }

double BaseRecordImport::Real(int row, int column, bool& refused) {
    const CellValue cell = sheet_.Cell(row, column);
    if (HoldsNonFiniteNumber(cell)) {
        Refuse(row, column,
               QStringLiteral("          ") + NotAFiniteNumberText() + u':' + VariantToText(cell));
        refused = true;
        return 0.0;
    }
    return VariantToDouble(cell);
}

void BaseRecordImport::Refuse(int row, int column, const QString& text) {
    failed_ = true;
    Note(row, column, text);
}

void BaseRecordImport::Note(int row, int column, const QString& text) {
    Write(QStringLiteral("\n第%1行%2列").arg(row).arg(column) + text);
}

void BaseRecordImport::Fail(const QString& text) {
    failed_ = true;
    Write(text);
}

void BaseRecordImport::UndoIfFailed() {
    if (!failed_) return;
    for (const std::function<void()>& undo : undo_) undo();
}

void BaseRecordImport::CloseLog() {
    if (!log_.isOpen()) return;
    log_.close();
    if (failed_) opener_.OpenLocalPath(logPath_);
}

QString BaseRecordImport::LogNote() const {
    if (!failed_ || !logOpened_) return QString();
    return QStringLiteral("\r\n详细信息见日志文件:") + QDir::toNativeSeparators(logPath_);
}

int BaseRecordImport::Report(const QString& tally, int count) {
    prompt_.Message(tally.arg(count) + LogNote(), QString());
    return count;
}

void BaseRecordImport::Write(const QString& text) {
    if (!log_.isOpen()) return;
    // A line end of a message, CR LF or LF alone, is one CR LF in the file.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\n', QStringLiteral("\r\n"));
    log_.write(lines.toUtf8());
}

}  // namespace quorvan
