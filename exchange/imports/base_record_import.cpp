#include "exchange/imports/base_record_import.h"

#include <QDir>
#include <limits>

#include "model/text_util.h"
#include "model/value_conversions.h"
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

FreeIdSearch::FreeIdSearch(int width) : width_(width), padded_(1) {
    for (int i = 0; i < width; ++i) padded_ *= 10;
}

QString FreeIdSearch::Next(const std::function<bool(const QString&)>& taken) {
    for (; next_ < std::numeric_limits<int>::max(); ++next_) {
        const QString id = next_ < padded_ ? QStringLiteral("%1").arg(next_, width_, 10, QLatin1Char('0'))
                                           : QString::number(next_);
        if (!taken(id)) return id;
    }
    return QString();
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

void BaseRecordImport::Write(const QString& text) {
    if (!log_.isOpen()) return;
    // A line end of a message, CR LF or LF alone, is one CR LF in the file.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\n', QStringLiteral("\r\n"));
    log_.write(lines.toUtf8());
}

}  // namespace quorvan
