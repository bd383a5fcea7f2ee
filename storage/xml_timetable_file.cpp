#include "storage/xml_timetable_file.h"

#include <QSysInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "document/course_doc.h"
#include "storage/file_bytes.h"
#include "storage/file_error_text.h"
#include "storage/left_out_lessons.h"
#include "storage/markup_writer.h"
#include "storage/ruz_file.h"
#include "storage/xml_elements.h"
#include "storage/xml_scrambler.h"

namespace quorvan {

namespace {

QString BadFormatMessage() { return QStringLiteral("文件格式不正确,解析文件出错!"); }

// No DTD and no entities beyond the predefined ones and character references; line ends and texts of
// blanks are kept as written, so that every text reads back as it was saved.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata;

}  // namespace

QString BuildXmlText(const CCourseDoc& doc, QString& text) {
    text.clear();
    auto* root = new MarkupNode(QStringLiteral("qrvn_data"), QString());
    MarkupNode::AddVersionAttr(root);
    MarkupDocument tree(root);
    const QString refusal = xml::WriteBaseElements(doc.current, root);
    if (!refusal.isEmpty()) return refusal;
    xml::WriteConstraintElements(doc.current, root);
    xml::WriteLessonElements(doc.current, root);
    text = tree.ToText();
    return QString();
}

namespace {

// Empties `doc` and fills it from the UTF-8 text, which the parser takes in place (no copy of it is
// made; the text is spent), then leaves out the lessons the timetable cannot hold. A root
// without a table element holds no timetable: NotTimetableReason(), the document as it was.
QString ParseXmlUtf8(CCourseDoc& doc, QByteArray& utf8, QList<LeftOutLesson>* leftOut) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        utf8.data(), static_cast<size_t>(utf8.size()), kParseOptions, pugi::encoding_utf8);
    if (!parsed || std::strcmp(document.document_element().name(), "qrvn_data") != 0)
        return BadFormatMessage();

    const xml::TableIndex tables(document);
    if (tables.IsEmpty()) return NotTimetableReason();
    doc.ClearAllData();
    xml::ReadBaseElements(doc, tables);
    xml::ReadConstraintElements(doc, tables);
    xml::ReadLessonElements(doc, tables);
    LeaveOutLessonsThatDoNotFit(doc, leftOut);
    return QString();
}

// The UTF-8 text of the file's body: the bytes after the marker, unscrambled and moved to the start of
// `bytes` in place, are UTF-16LE units up to the first unit 0 (a last odd byte is ignored). `bytes` is
// released before the text is parsed, so that the file's bytes, its text and its tree are never held all
// at once.
QByteArray BodyText(QByteArray& bytes) {
    const int64_t length = bytes.size();
    UnscrambleXmlBytes(bytes, length, kXmlMarkerSize);
    char* data = bytes.data();
    const qsizetype bodySize = bytes.size() - kXmlMarkerSize;
    std::memmove(data, data + kXmlMarkerSize, static_cast<size_t>(bodySize));
    auto* units = reinterpret_cast<char16_t*>(data);
    const qsizetype count = bodySize / 2;
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (qsizetype i = 0; i < count; ++i)
            units[i] = static_cast<char16_t>(qFromLittleEndian(static_cast<quint16>(units[i])));
    }
    const qsizetype end = std::find(units, units + count, u'\0') - units;
    QByteArray utf8 = QStringView(units, end).toUtf8();
    bytes = QByteArray();
    return utf8;
}

}  // namespace

QString ParseXmlText(CCourseDoc& doc, const QString& text, QList<LeftOutLesson>* leftOut) {
    QByteArray utf8 = text.toUtf8();
    return ParseXmlUtf8(doc, utf8, leftOut);
}

QString ReadXmlFile(CCourseDoc& doc, const QString& path, QList<LeftOutLesson>* leftOut) {
    bool tooLarge = false;
    FileRead read = ReadFileBytes(path, -1, kTimetableMaxFileSize, &tooLarge);
    if (read.openError != 0) return OpenFailedText(path, read.openError);
    if (tooLarge) return TooLargeText(path);
    if (!read.complete) return QStringLiteral("读取数据失败");

    if (!HasXmlFileMarker(read.bytes)) return BadFormatMessage();
    // The marker alone holds no table.
    if (read.bytes.size() < kXmlMarkerSize + 1) return NotTimetableText(path);
    QByteArray text = BodyText(read.bytes);
    return NamingTheFile(ParseXmlUtf8(doc, text, leftOut), path);
}

QString WriteXmlFile(const CCourseDoc& doc, const QString& path) {
    QString text;
    const QString refusal = BuildXmlText(doc, text);
    if (!refusal.isEmpty()) return refusal;

    QByteArray body;
    body.reserve(2 * text.size());
    for (QChar c : text) {
        body.append(static_cast<char>(c.unicode() & 0xFF));
        body.append(static_cast<char>(c.unicode() >> 8));
    }
    text.clear();
    ScrambleXmlBytes(body, kXmlMarkerSize + body.size());

    body.prepend(kXmlFileMarker, kXmlMarkerSize);
    const int systemError = WriteFileAtomically(path, body);
    return systemError == 0 ? QString() : WriteFailedText(path, systemError);
}

QStringList XmlDroppedData(const CCourseDoc& doc) {
    const DocTables& t = doc.current.tables;
    QStringList names;
    if (t.changdi_res_kepai.Count() > 0) names << QStringLiteral("场地课节是否可排");
    if (t.banji_res_huchi.Count() > 0) names << QStringLiteral("班级课节互斥");
    if (t.jiaoyan_huodong_ts.Count() > 0) names << QStringLiteral("教研组活动时间");
    if (t.quanxiao_gudingke.Count() > 0) names << QStringLiteral("全校固定课");
    if (t.print_course_hang.Count() > 0) names << QStringLiteral("课表行信息");

    // A teacher pair reads back with the default period, so any other period is lost.
    const int32_t defaultCode = jgTeacherResKejieHuchi{}.Timeslice.Code();
    for (const jgTeacherResKejieHuchi& pair : t.TeacherResKejieHuchi.Items()) {
        if (pair.Timeslice.Code() != defaultCode) {
            names << QStringLiteral("教师课节互斥的节次");
            break;
        }
    }
    // An alternate-week course carries one class and no group head counts.
    for (const jgDanshuangke_id& course : t.DanshuangKe.Ids()) {
        const int first = FindDanshuangkeClassByIdFirst(t.DanshuangKe, course.id);
        if (first >= 0 && FindDanshuangkeClassByIdLast(t.DanshuangKe, course.id) > first) {
            names << QStringLiteral("单双周课的其余班级");
            break;
        }
    }
    for (const jgDanshuangKeT& entry : t.DanshuangKe.EntriesById()) {
        if (entry.renshu != 0) {
            names << QStringLiteral("单双周课的组合人数");
            break;
        }
    }
    return names;
}

}  // namespace quorvan
