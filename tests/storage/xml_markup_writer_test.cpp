/*
 * Checks the markup tree writer. A MarkupDocument holds a root MarkupNode, and nodes are linked by
 * AddChild and AppendChild with attributes chained by AppendAttr. Text is produced by ToText or
 * MarkupToText, and WriteMarkupFile stores it as a byte order mark followed by UTF-16LE. Null
 * pointers, text nodes and invalid relinking are shown to be harmless.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "storage/markup_writer.h"
#include "test_text.h"

namespace quorvan {
namespace {

TEST(MarkupWriterTest, PutsOutNamesAttributesTextsAndChildrenInOrder) {
    // The test frees none of the nodes or attributes it creates with new; the document is left to
    // release them.
    MarkupDocument doc(new MarkupNode(Q("table"), Q("")));
    MarkupNode* root = doc.Root();
    auto* a = new MarkupAttr(Q("border"), Q("1"));
    auto* b = new MarkupAttr(Q("class"), Q(""));
    MarkupNode::AppendAttr(a, root);
    MarkupNode::AppendAttr(b, root);
    root->text = Q("t");
    // Child text is put out raw, so "<br>&nbsp;" lands in the output unescaped.
    MarkupNode::AddChild(root, Q("tr"), Q("<br>&nbsp;"));
    // A node with an empty name writes no tags of its own, only its text followed by its children.
    MarkupNode* empty = MarkupNode::AddChild(root, Q(""), Q("x"));
    MarkupNode::AddChild(empty, Q("td"), Q(""));
    MarkupNode::AddChild(empty, Q("th"), Q(""));

    EXPECT_EQ(doc.ToText(),
              Q("<table border=\"1\" class=\"\">t<tr><br>&nbsp;</tr>x<td></td><th></th></table>"));
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(b->Prev(), a);
    EXPECT_EQ(empty->Parent(), root);
    // Prev is the earlier sibling, here the tr node that was added first.
    EXPECT_EQ(empty->Prev(), root->FirstChild());
}

TEST(MarkupWriterTest, TextNodeGivesItsTextAlone) {
    MarkupDocument doc(new MarkupNode(Q("style"), Q("")));
    MarkupNode* text = MarkupNode::AddChild(doc.Root(), Q("ignored"), Q("\r\ntable\r\n{"));
    // A text node writes only its text, so the child added below never appears.
    text->kind = MarkupItem::kText;
    MarkupNode::AddChild(text, Q("child"), Q("lost"));
    EXPECT_EQ(MarkupToText(text), Q("\r\ntable\r\n{"));
    EXPECT_EQ(doc.ToText(), Q("<style>\r\ntable\r\n{</style>"));
}

TEST(MarkupWriterTest, NullAndVersionAndRelinking) {
    EXPECT_EQ(MarkupToText(nullptr), QString());
    MarkupNode::FreeTree(nullptr);
    MarkupNode* node = nullptr;
    // DeleteTree takes the pointer by reference and sets it to null afterwards.
    MarkupNode::DeleteTree(node);
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(MarkupNode::AddChild(nullptr, Q("a"), Q("")), nullptr);

    node = new MarkupNode(Q("qrvn_data"), Q(""));
    // Adds the same visua="1.0.8" attribute that the XML timetable file's root carries.
    MarkupNode::AddVersionAttr(node);
    MarkupNode* child = MarkupNode::AddChild(node, Q("c"), Q(""));
    // Linking an element that is already in a tree, or the root under its own child, changes nothing.
    MarkupNode::AppendChild(child, node);
    MarkupNode::AppendChild(node, child);
    // Appending a null child is ignored.
    MarkupNode::AppendChild(child, nullptr);
    EXPECT_EQ(MarkupToText(node), Q("<qrvn_data visua=\"1.0.8\"><c></c></qrvn_data>"));
    MarkupNode::DeleteTree(node);
    EXPECT_EQ(node, nullptr);
}

TEST(MarkupWriterTest, FileHoldsByteOrderMarkAndUtf16) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        MarkupNode* root;
        QByteArray bytes;
    };
    // A null root gives only the byte order mark. The character 课 is U+8BFE, written low byte
    // first as fe 8b.
    const Case cases[] = {
        {nullptr, QByteArray::fromHex("fffe")},
        {new MarkupNode(Q("p"), Q("课")), QByteArray::fromHex("fffe"
                                                              "3c007000"
                                                              "3e00"
                                                              "fe8b"
                                                              "3c002f00"
                                                              "70003e00")},
    };
    for (const Case& c : cases) {
        MarkupDocument doc(c.root);
        const QString path = dir.filePath(Q("page.html"));
        // An empty result means the write succeeded.
        EXPECT_EQ(WriteMarkupFile(doc, path, QString()), QString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }
    MarkupDocument doc(new MarkupNode(Q("p"), Q("")));
    // A path inside a folder that does not exist gives a non-empty error.
    EXPECT_NE(WriteMarkupFile(doc, dir.filePath(Q("no/such/folder/page.html")), QString()), QString());
}

}  // namespace
}  // namespace quorvan
