#include "storage/file_road.h"

#include "storage/xml_scrambler.h"

#include <QByteArray>
#include <QStringList>

#include "document/course_doc.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "storage/file_bytes.h"
#include "storage/file_error_text.h"
#include "storage/jet_timetable_reader.h"
#include "storage/ruz_file.h"
#include "storage/xml_timetable_file.h"

namespace quorvan {

namespace {

constexpr int kSignatureBytes = 15;

const QString kCaption = QStringLiteral("提示");

using RuzReader = QString (*)(CCourseDoc&, QByteArrayView);

// The reader of the container version whose signature begins the file; null for any other file.
RuzReader ReaderOf(const QByteArray& head) {
    if (head == RuzSignatureV12()) return &ReadRuzFileV12;
    if (head == RuzSignatureV15()) return &ReadRuzFileV15;
    if (head == RuzSignatureV13()) return &ReadRuzFileV13;
    return nullptr;
}

QString ReadRuzAt(CCourseDoc& doc, const QString& path, RuzReader reader) {
    QByteArray bytes;
    const QString loaded = LoadRuzFile(path, bytes);
    return loaded.isEmpty() ? reader(doc, bytes) : loaded;
}

// A file that is no database the reader can open: the ".ruz" readers of versions 1.5, 1.3 and 1.2 in
// turn, each on a cleared document; when all fail, the database error after the last reader's message.
QString TryRuzReaders(CCourseDoc& doc, const QString& path, const JetError& error, Prompt* prompt) {
    QByteArray bytes;
    QString message = LoadRuzFile(path, bytes);
    if (message.isEmpty()) {
        for (RuzReader reader : {&ReadRuzFileV15, &ReadRuzFileV13, &ReadRuzFileV12}) {
            doc.ClearAllData();
            message = reader(doc, bytes);
            if (message.isEmpty()) return message;
        }
    }
    const QString databaseError = QStringLiteral("ADO访问出错:") + error.source + u' ' + error.description +
                                  u'\n' + error.systemMessage;
    if (prompt != nullptr) {
        prompt->Show(databaseError, QStringLiteral("错误提示"), PromptButtons::kOk, PromptIcon::kWarning);
    }
    return message + databaseError;
}

QString OpenDatabase(CCourseDoc& doc, const QString& path, Prompt* prompt, JetTimetableReader& reader) {
    JetError error;
    switch (reader.Open(path, error)) {
        case JetTimetableReader::OpenResult::kCopyFailed:
            return QStringLiteral("文件操作失败!01");
        case JetTimetableReader::OpenResult::kNoDatabase:
            return TryRuzReaders(doc, path, error, prompt);
        case JetTimetableReader::OpenResult::kOpened:
            break;
    }
    if (!reader.UpgradeSchema()) {
        reader.Close();
        return QStringLiteral("文件操作失败!03");
    }
    if (!reader.Load(doc)) {
        doc.ClearAllData();
        reader.Close();
        return QStringLiteral("读取文件失败04");
    }
    reader.Close();
    return QString();
}

// The file written becomes the baseline: every table and the lessons.
void TakeBaseline(CCourseDoc& doc) {
    doc.saved.CourseAll = doc.current.CourseAll;
    doc.CopyWorkingToReference();
}

// Copies the file to the backup in one step; a file that cannot be read leaves the backup as it was.
void CopyToBackup(const QString& path) {
    const FileRead read = ReadFileBytes(path, -1, kRuzMaxFileSize);
    if (read.openError != 0 || !read.complete) return;
    WriteFileAtomically(BackupFilePath(), read.bytes);
}

}  // namespace

QString BackupFilePath() { return DataFilePath(QStringLiteral("自动备份.dat")); }

QString FileExtension(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.mid(dot + 1) : QStringLiteral("ruz");
}

QString RuzTargetPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.left(dot + 1) + QStringLiteral("ruz") : path + QStringLiteral(".ruz");
}

QString OpenCourseFile(CCourseDoc& doc, const QString& path, Prompt* prompt, JetTimetableReader* jet) {
    if (doc.IsOpen()) return QStringLiteral("当前已经打开了其它课程表,不允许再打开其它课程表");
    doc.ClearAllData();

    const FileRead head = ReadFileBytes(path, kSignatureBytes, kSignatureBytes);
    if (head.openError != 0) return OpenFailedText(path, head.openError);
    if (head.bytes.isEmpty()) return QStringLiteral(" 读取文件失败:不能读取数据");

    QString result;
    if (HasXmlFileMarker(head.bytes)) {
        result = ReadXmlFile(doc, path);
        if (!result.isEmpty()) return result;
        doc.SetFileKind(CCourseDoc::kXmlFile);
    } else if (auto reader = ReaderOf(head.bytes)) {
        result = ReadRuzAt(doc, path, reader);
        if (!result.isEmpty()) return result;
        doc.SetFileKind(CCourseDoc::kContainerFile);
    } else {
        doc.SetFileKind(CCourseDoc::kContainerFile);
        result = OpenDatabase(doc, path, prompt, jet != nullptr ? *jet : DefaultJetTimetableReader());
        if (!result.isEmpty()) return result;
    }
    doc.SetOpen(true);
    doc.SetPath(path);
    doc.SetModifiedFlag(false);
    return QString();
}

QString SaveCourseFile(CCourseDoc& doc) {
    if (!doc.IsOpen()) return QStringLiteral("当前没有打开任何课程表");
    CopyToBackup(doc.Path());
    const QString target = RuzTargetPath(doc.Path());
    const QString result = WriteRuzFile(doc, target);
    if (!result.isEmpty()) return result;
    TakeBaseline(doc);
    doc.SetPath(target);
    doc.SetModifiedFlag(false);
    return QString();
}

QString SaveCourseFileAs(CCourseDoc& doc, const QString& path, Prompt& prompt) {
    QString written;
    if (FileExtension(path) == QStringLiteral("qv")) {
        const QStringList dropped = XmlDroppedData(doc);
        if (!dropped.isEmpty()) {
            const QString question = QStringLiteral("以XML格式(.qv)保存时,下列数据将不会保存:\r\n") +
                                     dropped.join(u'、') + QStringLiteral("\r\n是否继续保存?");
            if (prompt.Question(question, kCaption) != PromptAnswer::kYes)
                return QStringLiteral("已取消保存");
        }
        const QString result = WriteXmlFile(doc, path);
        if (!result.isEmpty()) return result;
        written = path;
    } else {
        written = RuzTargetPath(path);
        const QString result = WriteRuzFile(doc, written);
        if (!result.isEmpty()) return result;
    }
    TakeBaseline(doc);
    doc.SetModifiedFlag(false);
    doc.SetPath(written);
    doc.SetOpen(true);
    return QString();
}

bool CloseCourseFile(CCourseDoc& doc, Prompt& prompt) {
    if (!doc.IsOpen()) return false;
    if (doc.IsModified()) {
        switch (prompt.Question(QStringLiteral("课程表数据有变动,是否保存?"), kCaption,
                                PromptButtons::kYesNoCancel)) {
            case PromptAnswer::kYes: {
                const QString result = SaveCourseFile(doc);
                if (!result.isEmpty()) {
                    prompt.Message(result, kCaption, PromptIcon::kWarning);
                    return false;
                }
                break;
            }
            case PromptAnswer::kNo:
                break;
            default:
                return false;
        }
    }
    doc.ClearAllData();
    doc.SetModifiedFlag(false);
    doc.SetOpen(false);
    doc.SetPath(QString());
    doc.SetCourseNameField(QString());
    return true;
}

}  // namespace quorvan
