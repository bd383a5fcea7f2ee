#include "storage/file_road.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <optional>

#include "document/course_doc.h"
#include "model/data_file_marker.h"
#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "storage/file_bytes.h"
#include "storage/file_error_text.h"
#include "storage/jet_timetable_reader.h"
#include "storage/left_out_lessons.h"
#include "storage/ruz_file.h"
#include "storage/xml_scrambler.h"
#include "storage/xml_timetable_file.h"

namespace quorvan {

namespace {

constexpr int kSignatureBytes = 15;

const QString kCaption = QStringLiteral("提示");

// The container version whose signature begins the file; none for any other file.
std::optional<RuzVersion> RuzVersionOf(const QByteArray& head) {
    if (head == RuzSignatureV12()) return RuzVersion::k12;
    if (head == RuzSignatureV15()) return RuzVersion::k15;
    if (head == RuzSignatureV13()) return RuzVersion::k13;
    return std::nullopt;
}

// A container of the version its signature names. One from which no table of a timetable was read gets
// the message naming the file.
QString ReadRuzAt(CCourseDoc& doc, const QString& path, RuzVersion version, QList<LeftOutLesson>* leftOut) {
    QByteArray bytes;
    const QString loaded = LoadRuzFile(path, bytes);
    if (!loaded.isEmpty()) return loaded;
    return NamingTheFile(ReadRuzFile(doc, bytes, version, leftOut), path);
}

// The one message of a file that begins as a database but that neither the database reader nor a
// ".ruz" reader could read: the database reader's own error when it names the file (a damaged database,
// a format it does not know), else that error after the words naming the file.
QString DatabaseNotReadText(const QString& path, const JetError& error) {
    const QString reason = AdoErrorText(error);
    if (error.description.contains(path)) return reason;
    return QStringLiteral("打开文件:") + path + QStringLiteral("失败,\r\n") + reason;
}

// A file that is no database the reader can open: the ".ruz" readers of versions 1.5, 1.3 and 1.2 in
// turn, each on a cleared document, so that a container whose signature was damaged is still read (a
// foreign file whose bytes no reader takes for a table is none). When all fail, the document is left
// empty and one message names the file: the database error for a file that begins as a database, else
// the words of a file that is no timetable at all.
QString TryRuzReaders(CCourseDoc& doc, const QString& path, const QByteArray& head, const JetError& error,
                      QList<LeftOutLesson>* leftOut) {
    QByteArray bytes;
    QString message = LoadRuzFile(path, bytes);
    if (message.isEmpty()) {
        for (RuzVersion version : {RuzVersion::k15, RuzVersion::k13, RuzVersion::k12}) {
            doc.ClearAllData();
            leftOut->clear();
            message = ReadRuzFile(doc, bytes, version, leftOut);
            if (message.isEmpty()) return message;
        }
    }
    doc.ClearAllData();
    leftOut->clear();
    return HasDataFileHead(head) ? DatabaseNotReadText(path, error) : NotTimetableText(path);
}

QString OpenDatabase(CCourseDoc& doc, const QString& path, const QByteArray& head, JetTimetableReader& reader,
                     QList<LeftOutLesson>* leftOut) {
    JetError error;
    switch (reader.Open(path, error)) {
        case JetTimetableReader::OpenResult::kCopyFailed:
            return QStringLiteral("文件操作失败!01");
        case JetTimetableReader::OpenResult::kNoDatabase:
            return TryRuzReaders(doc, path, head, error, leftOut);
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
    LeaveOutLessonsThatDoNotFit(doc, leftOut);
    return QString();
}

// The file written becomes the baseline: every table and the lessons.
void TakeBaseline(CCourseDoc& doc) {
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
    doc.CopyWorkingToReference();
}

// Copies the file to the backup in one step, through the output road: a link or other non-regular file
// under the backup's name is replaced, never written through. "" when the backup now holds the file,
// else why it was not written, naming the backup; the backup is then as it was.
QString CopyToBackup(const QString& path) {
    const FileRead read = ReadFileBytes(path, -1, kTimetableMaxFileSize);
    if (read.openError != 0 || !read.complete)
        return QStringLiteral("不能写入") + BackupFilePath() + QStringLiteral(":不能读取") + path;
    return WriteDataFile(BackupFilePath(), read.bytes);
}

// Extensions are compared without case: "QV" and "Ruz" are the timetable's own.
bool IsExtension(const QString& extension, const char* wanted) {
    return extension.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// The identity of a file's content on disk: device, inode, size and modification time; empty when there
// is no regular file at the path.
QByteArray FileStamp(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return QByteArray();
    return QByteArray::number(static_cast<qulonglong>(info.st_dev)) + ':' +
           QByteArray::number(static_cast<qulonglong>(info.st_ino)) + ':' +
           QByteArray::number(static_cast<qlonglong>(info.st_size)) + ':' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qlonglong>(info.st_mtim.tv_nsec));
}

}  // namespace

QString BackupFilePath() { return DataFilePath(QStringLiteral("自动备份.dat")); }

QString BackupNotWrittenText(const QString& reason) {
    return QStringLiteral("课程表已保存,但是自动备份没有写入:\r\n") + reason;
}

QString FileExtension(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.mid(dot + 1) : QStringLiteral("ruz");
}

QString RuzTargetPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > slash && IsExtension(path.mid(dot + 1), "ruz")) return path;
    return dot > slash ? path.left(dot + 1) + QStringLiteral("ruz") : path + QStringLiteral(".ruz");
}

SaveTarget SaveTargetOf(const QString& path) {
    SaveTarget target;
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (path.isEmpty() || name.isEmpty() || name == u'.' || name == QStringLiteral("..") ||
        QFileInfo(path).isDir()) {
        target.error = QStringLiteral("不能保存到") + path + QStringLiteral(":这是一个文件夹,请给出文件名");
        return target;
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? name.mid(dot + 1) : QString();
    target.xml = IsExtension(extension, "qv");
    if (!target.xml && !IsExtension(extension, "ruz")) {
        target.error =
            QStringLiteral("不能保存到") + path + QStringLiteral(":课程表文件的扩展名只能是.ruz或.qv");
        return target;
    }
    if (dot == 0) {
        target.error = QStringLiteral("不能保存到") + path + QStringLiteral(":文件名不能为空");
        return target;
    }
    target.path = path;
    return target;
}

QString CheckSaveTarget(const QString& path) {
    const SaveTarget target = SaveTargetOf(path);
    if (!target.error.isEmpty()) return target.error;
    const QString folder = QFileInfo(target.path).absolutePath();
    const QByteArray native = QFile::encodeName(folder);
    if (::access(native.constData(), W_OK | X_OK) != 0) return WriteFailedText(target.path, errno);
    if (!QFileInfo(folder).isDir()) return WriteFailedText(target.path, ENOTDIR);
    return QString();
}

QString OverwriteQuestionText(const QString& path) {
    return path + QStringLiteral(" 已经存在!\r\n\t是否覆盖?");
}

QString SaveCancelledText() { return QStringLiteral("已取消保存"); }

QString ConfirmXmlLosses(const CCourseDoc& doc, Prompt& prompt) {
    const QStringList dropped = XmlDroppedData(doc);
    if (dropped.isEmpty()) return QString();
    const QString question = QStringLiteral("以XML格式(.qv)保存时,下列数据将不会保存:\r\n") +
                             dropped.join(u'、') + QStringLiteral("\r\n是否继续保存?");
    return prompt.Question(question, kCaption) == PromptAnswer::kYes ? QString() : SaveCancelledText();
}

QString OpenCourseFile(CCourseDoc& doc, const QString& path, JetTimetableReader* jet, QString* notice) {
    if (notice != nullptr) notice->clear();
    if (doc.IsOpen()) return QStringLiteral("当前已经打开了其它课程表,不允许再打开其它课程表");
    doc.ClearAllData();

    const FileRead head = ReadFileBytes(path, kSignatureBytes, kSignatureBytes);
    if (head.openError != 0) return OpenFailedText(path, head.openError);
    if (head.bytes.isEmpty()) return QStringLiteral(" 读取文件失败:不能读取数据");

    QList<LeftOutLesson> leftOut;
    QString result;
    if (HasXmlFileMarker(head.bytes)) {
        result = ReadXmlFile(doc, path, &leftOut);
        if (!result.isEmpty()) return result;
        doc.SetFileKind(CCourseDoc::kXmlFile);
    } else if (const auto version = RuzVersionOf(head.bytes)) {
        result = ReadRuzAt(doc, path, *version, &leftOut);
        if (!result.isEmpty()) return result;
        doc.SetFileKind(CCourseDoc::kContainerFile);
    } else {
        doc.SetFileKind(CCourseDoc::kContainerFile);
        result = OpenDatabase(doc, path, head.bytes, jet != nullptr ? *jet : DefaultJetTimetableReader(),
                              &leftOut);
        if (!result.isEmpty()) return result;
    }
    doc.SetOpen(true);
    doc.SetPath(path);
    doc.SetDiskStamp(FileStamp(path));
    doc.SetModifiedFlag(false);
    if (notice != nullptr) *notice = LeftOutLessonsText(doc.current, leftOut);
    return QString();
}

QString SaveCourseFile(CCourseDoc& doc, Prompt& prompt) {
    if (!doc.IsOpen()) return QStringLiteral("当前没有打开任何课程表");
    const QString target = RuzTargetPath(doc.Path());
    const QByteArray stamp = FileStamp(target);
    if (target != doc.Path()) {
        // A ".ruz" beside an opened ".qv" (or other file) is another file: replaced only when the user says
        // so.
        if (!stamp.isEmpty() &&
            prompt.Question(OverwriteQuestionText(target), kCaption) != PromptAnswer::kYes)
            return SaveCancelledText();
    } else if (!stamp.isEmpty() && stamp != doc.DiskStamp() &&
               prompt.Question(QStringLiteral("文件已被其他程序修改,是否覆盖?"), kCaption) !=
                   PromptAnswer::kYes) {
        return SaveCancelledText();
    }
    const QString backup = stamp.isEmpty() ? QString() : CopyToBackup(target);
    const QString result = WriteRuzFile(doc, target);
    if (!result.isEmpty()) return result;
    TakeBaseline(doc);
    doc.SetPath(target);
    doc.SetDiskStamp(FileStamp(target));
    doc.SetModifiedFlag(false);
    // The timetable is saved; the backup that could not be written is told once.
    if (!backup.isEmpty()) prompt.Message(BackupNotWrittenText(backup), kCaption, PromptIcon::kWarning);
    return QString();
}

QString SaveCourseFileAs(CCourseDoc& doc, const QString& path, Prompt& prompt) {
    const SaveTarget target = SaveTargetOf(path);
    if (!target.error.isEmpty()) return target.error;
    if (target.xml) {
        const QString refused = ConfirmXmlLosses(doc, prompt);
        if (!refused.isEmpty()) return refused;
    }
    const QString result = target.xml ? WriteXmlFile(doc, target.path) : WriteRuzFile(doc, target.path);
    if (!result.isEmpty()) return result;
    TakeBaseline(doc);
    doc.SetModifiedFlag(false);
    doc.SetPath(target.path);
    doc.SetDiskStamp(FileStamp(target.path));
    doc.SetOpen(true);
    return QString();
}

bool CloseCourseFile(CCourseDoc& doc, Prompt& prompt) {
    if (!doc.IsOpen()) return false;
    if (doc.IsModified()) {
        switch (prompt.Question(QStringLiteral("课程表数据有变动,是否保存?"), kCaption,
                                PromptButtons::kYesNoCancel)) {
            case PromptAnswer::kYes: {
                const QString result = SaveCourseFile(doc, prompt);
                if (result == SaveCancelledText()) return false;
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
    doc.SetDiskStamp(QByteArray());
    doc.SetCourseNameField(QString());
    return true;
}

}  // namespace quorvan
