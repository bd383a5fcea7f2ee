#include "shell/users/core/remembered_names.h"

#include <QFile>
#include <QSaveFile>
#include <pugixml.hpp>
#include <sstream>

#include "platform/paths.h"

namespace quorvan {

namespace {

// The text of a node as the DOM gives it: a text node's own value, else the texts under it joined.
QString NodeText(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return QString::fromUtf8(node.value());
    }
    QString text;
    for (const pugi::xml_node& child : node.children()) text += NodeText(child);
    return text;
}

}  // namespace

QString RememberedNamesPath() { return DataFilePath(QStringLiteral("old_user.xml")); }

void LoadRememberedNames(const QString& path, QStringList& names) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    pugi::xml_document doc;
    // A name made only of blanks is kept: it is the one text of its element.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), options)) return;
    const pugi::xml_node root = doc.document_element();
    for (const pugi::xml_node& user : root.children()) {
        for (const pugi::xml_node& field : user.children()) names.append(NodeText(field));
    }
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

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        return file.errorString();
    }
    return QString();
}

}  // namespace quorvan
