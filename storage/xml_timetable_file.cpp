#include "storage/xml_timetable_file.h"

#include "document/course_doc.h"
#include "storage/file_bytes.h"
#include "storage/file_error_text.h"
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

QString ParseXmlText(CCourseDoc& doc, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        utf8.constData(), static_cast<size_t>(utf8.size()), kParseOptions, pugi::encoding_utf8);
    if (!parsed || std::strcmp(document.document_element().name(), "qrvn_data") != 0)
        return BadFormatMessage();

    doc.ClearAllData();
    const xml::TableIndex tables(document);
    xml::ReadBaseElements(doc, tables);
    xml::ReadConstraintElements(doc, tables);
    xml::ReadLessonElements(doc, tables);
    return QString();
}

QString ReadXmlFile(CCourseDoc& doc, const QString& path) {
    bool tooLarge = false;
    FileRead read = ReadFileBytes(path, -1, kRuzMaxFileSize, &tooLarge);
    if (read.openError != 0) return OpenFailedText(path, read.openError);
    if (tooLarge) return QStringLiteral("没有足够的内存.");
    if (!read.complete) return QStringLiteral("读取数据失败");
    QByteArray bytes = std::move(read.bytes);

    if (!HasXmlFileMarker(bytes)) return BadFormatMessage();
    const int64_t length = bytes.size();
    if (length < kXmlMarkerSize + 1) return QString();  // the marker alone: an empty timetable

    QByteArray body = bytes.mid(kXmlMarkerSize);
    bytes.clear();
    UnscrambleXmlBytes(body, length);
    // UTF-16LE units up to the first unit 0; a last odd byte is ignored.
    const qsizetype units = body.size() / 2;
    QString text;
    text.reserve(units);
    const auto* data = reinterpret_cast<const unsigned char*>(body.constData());
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
        if (unit == 0) break;
        text.append(QChar(unit));
    }
    body.clear();
    return ParseXmlText(doc, text);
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
