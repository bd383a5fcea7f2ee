#include "shell/users/presenters/remembered_names.h"

#include <QFile>
#include <QFileInfo>
#include <pugixml.hpp>
#include <sstream>

#include "platform/output_file.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace quorvan {

namespace {

// A names file is a few hundred bytes; anything far larger is no names file.
constexpr int64_t kMaxFileBytes = 1024 * 1024;

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The text of a node as the DOM gives it: a text node's own value, else the texts under it joined in
// document order. Walked without recursion, so that no depth of nesting exhausts the stack.
QString NodeText(const pugi::xml_node& node) {
    if (IsText(node)) return QString::fromUtf8(node.value());
    QString text;
    pugi::xml_node at = node.first_child();
    while (at && at != node) {
        if (IsText(at)) text += QString::fromUtf8(at.value());
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        while (at && at != node && !at.next_sibling()) at = at.parent();
        if (at && at != node) at = at.next_sibling();
    }
    return text;
}

}  // namespace

QString RememberedNamesPath() { return DataFilePath(QStringLiteral("old_user.xml")); }

bool LoadRememberedNames(const QString& path, QStringList& names) {
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return true;
    QByteArray bytes;
    if (ReadRegularFile(path, kMaxFileBytes, bytes) != 0) return false;
    pugi::xml_document doc;
    // A name made only of blanks is kept: it is the one text of its element.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), options)) return false;
    const pugi::xml_node root = doc.document_element();
    for (const pugi::xml_node& user : root.children()) {
        for (const pugi::xml_node& field : user.children()) names.append(NodeText(field));
    }
    return true;
}

QString SaveRememberedNames(const QString& path, const QStringList& names) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("登陆用户");
    for (const QString& name : names) {
        root.append_child("用户").append_child("名字").text().set(name.toUtf8().constData());
    }
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string text = out.str();

    return WriteDataFile(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace quorvan
