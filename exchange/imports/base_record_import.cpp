/*
 * Holds the shared pieces of the spreadsheet imports: text helpers, a free-id search, the
 * readable-heading check and BaseRecordImport. The run writes its log to a temporary file behind
 * an OutputFile that is committed only on close or destruction. Refuse and Fail set a failure flag
 * and Added fills the undo list. UndoIfFailed, CloseLog and Report read that state, so they follow
 * the row checks.
 */
#include "exchange/imports/base_record_import.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "document/course_doc.h"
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

// Trace: "ab\r\ncd" skips the CR because an LF follows, and the LF becomes a blank, giving "ab
// cd". A surrogate pair counts as one kept character and is appended whole.
QString QuotedCell(const QString& text) {
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), 2 * kQuotedCellLength + 1));
    int kept = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t u = text[i].unicode();
        if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF: one blank
        // Other C0 controls, DEL, the C1 range and U+FFFE/U+FFFF are dropped without counting.
        if (u == u'\r' || u == u'\n' || u == u'\t') {
            u = u' ';
        } else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || u >= 0xFFFE) {
            continue;
        }
        // Tested before appending, so a text of exactly kQuotedCellLength characters gets no "…";
        // only a further kept character adds it.
        if (kept == kQuotedCellLength) return out + u'…';
        out.append(QChar(u));
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out.append(text[++i]);
        ++kept;
    }
    return out;
}

// Removes U+0020 and the ideographic space U+3000 anywhere in the text, then the C1 controls.
QString ImportedName(const QString& text) {
    QString out = text;
    out.remove(QChar(0x0020));
    out.remove(QChar(0x3000));
    return StripC1(out);
}

// padded_ is 10^width: width 2 gives 100, so 7 reads "07" and 100 reads "100".
FreeIdSearch::FreeIdSearch(int width) : width_(width), padded_(1) {
    for (int i = 0; i < width; ++i) padded_ *= 10;
}

// A returned id stays in next_, so the next call tests it again and moves on once the caller has
// taken it.
QString FreeIdSearch::Next(const std::function<bool(const QString&)>& taken) {
    for (; next_ < std::numeric_limits<int>::max(); ++next_) {
        const QString id = next_ < padded_ ? QStringLiteral("%1").arg(next_, width_, 10, QLatin1Char('0'))
                                           : QString::number(next_);
        if (!taken(id)) return id;
    }
    return QString();
}

QString IdAfterLastLineBreak(const QString& cell) {
    for (qsizetype i = cell.size() - 1; i >= 0; --i) {
        if (cell.at(i) == u'\n' || cell.at(i) == u'\r') return cell.mid(i + 1);
    }
    return cell.mid(1);
}

namespace {

struct HeadingCell {
    int row;
    int column;
};

// The refusal when none of the filled cells gives a known id; "" otherwise.
QString UnreadHeadingOf(const SheetReader& sheet, const QString& what, const std::vector<HeadingCell>& cells,
                        const std::function<bool(const QString&)>& known) {
    // Empty cells are skipped, and the first cell whose id is known ends the search with "", since
    // one readable heading suffices; otherwise the first filled cell is kept for the message.
    const HeadingCell* firstFilled = nullptr;
    for (const HeadingCell& cell : cells) {
        const QString text = ImportedName(VariantToText(sheet.Cell(cell.row, cell.column)));
        if (text.isEmpty()) continue;
        if (known(IdAfterLastLineBreak(text))) return QString();
        if (firstFilled == nullptr) firstFilled = &cell;
    }
    // A sheet with no filled heading of this kind is not refused here.
    if (firstFilled == nullptr) return QString();
    const QString cell = VariantToText(sheet.Cell(firstFilled->row, firstFilled->column));
    // The break is looked for in the raw text; only a cell with a break and a non-empty id gets
    // the "not in this timetable" reason, all others "cannot read".
    const bool hasBreak = cell.contains(u'\n') || cell.contains(u'\r');
    const QString id = IdAfterLastLineBreak(ImportedName(cell));
    const QString why = hasBreak && !id.isEmpty()
                            ? QStringLiteral("中的%1ID“%2”在当前课表中不存在").arg(what, QuotedCell(id))
                            : QStringLiteral("读不出%1ID(应为名称、换行、ID)").arg(what);
    return QStringLiteral("导入失败:第%1行%2列的%3“%4”%5,表格中没有一个可以读出的%3,未导入任何记录。")
        .arg(firstFilled->row)
        .arg(firstFilled->column)
        .arg(what, QuotedCell(cell.trimmed()), why);
}

}  // namespace

// Classes are checked first and their refusal returns without a subject check.
QString UnreadHeadingsText(const SheetReader& sheet, const CCourseDoc& doc, SubjectHeadings subjects,
                           int step) {
    const DocTables& tables = doc.current.tables;
    std::vector<HeadingCell> classes;
    for (int r = 2; r <= sheet.RowCount(); ++r) classes.push_back({r, 1});
    const QString classRefusal =
        UnreadHeadingOf(sheet, QStringLiteral("班级"), classes,
                        [&](const QString& id) { return tables.BanjiInfo.FindById(id) >= 0; });
    if (!classRefusal.isEmpty() || subjects == SubjectHeadings::kNone) return classRefusal;
    std::vector<HeadingCell> headings;
    if (subjects == SubjectHeadings::kDown) {
        for (int r = 2; r <= sheet.RowCount(); ++r) headings.push_back({r, 2});
    } else {
        // A step below 1 counts as 1, so the loop always advances.
        for (int c = 2; c <= sheet.ColumnCount(); c += std::max(step, 1)) headings.push_back({1, c});
    }
    return UnreadHeadingOf(sheet, QStringLiteral("科目"), headings,
                           [&](const QString& id) { return tables.SubjectInfo.FindById(id) >= 0; });
}

BaseRecordImport::BaseRecordImport(const QString& logName, const QString& openedTimetable,
                                   const QString& importedSheet, Prompt& prompt, Opener& opener)
    : logPath_(DataFolder() + QStringLiteral("/logs/") + logName),
      openedTimetable_(openedTimetable),
      importedSheet_(importedSheet),
      prompt_(prompt),
      opener_(opener) {}

// A run that ends without closing its log still leaves it in place.
BaseRecordImport::~BaseRecordImport() {
    // Commits a log that CloseLog never closed.
    if (!log_.isOpen()) return;
    log_.close();
    logOutput_->Commit();
}

bool BaseRecordImport::OpenLog() {
    QDir().mkpath(QFileInfo(logPath_).absolutePath());
    logOutput_ = std::make_unique<OutputFile>(logPath_, OutputKind::kText, openedTimetable_, importedSheet_);
    log_.setFileName(logOutput_->TemporaryPath());
    // On failure logOutput_ is released and logOpened_ stays false, so Write does nothing and
    // LogNote stays empty for the rest of the run.
    if (!logOutput_->Error().isEmpty() || !log_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString reason = logOutput_->Error();
        prompt_.Message(QStringLiteral("不能打开日志文件") + (reason.isEmpty() ? QString() : u'\n' + reason),
                        QStringLiteral("提示"), PromptIcon::kNone);
        logOutput_.reset();
        return false;
    }
    logOpened_ = true;
    // The UTF-8 byte-order mark goes out raw, ahead of the header written through Write.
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
    // A non-finite cell is refused with its quoted text and reads as 0.0.
    if (HoldsNonFiniteNumber(cell)) {
        Refuse(
            row, column,
            QStringLiteral("          ") + NotAFiniteNumberText() + u':' + QuotedCell(VariantToText(cell)));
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
    // The write error is read after close; a failed write discards the temporary file through Fail
    // with EIO's reason instead of committing it. Any error text is shown and the log is not
    // opened.
    const bool written = log_.error() == QFileDevice::NoError;
    const QString error = written ? logOutput_->Commit() : logOutput_->Fail(OutputErrorReason(EIO));
    if (!error.isEmpty()) {
        prompt_.Message(error, QStringLiteral("提示"), PromptIcon::kNone);
        return;
    }
    if (failed_) opener_.OpenLocalPath(logPath_);
}

QString BaseRecordImport::LogNote() const {
    // logOpened_ survives CloseLog, so the note still names the log after closing.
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
    // CR LF is collapsed to LF first; otherwise this replace would turn "\r\n" into "\r\r\n".
    lines.replace(u'\n', QStringLiteral("\r\n"));
    log_.write(lines.toUtf8());
}

}  // namespace quorvan
