/*
 * Builds and serialises a heap tree of markup elements. AddChild and AppendChild link elements
 * into doubly linked child lists, and AppendAttr and AddVersionAttr hang attributes off an
 * element. MarkupToText walks the tree depth-first into one string. WriteMarkupFile turns that
 * string into UTF-16LE bytes behind an FF FE mark and hands them to OutputFile. The linking checks
 * refuse an element that is already linked or would enclose its parent, which keeps the lists
 * acyclic for FreeTree, run from the root that MarkupDocument holds.
 */
#include "storage/markup_writer.h"

#include <vector>

#include "platform/output_file.h"

namespace quorvan {

MarkupAttr::MarkupAttr(const QString& attrName, const QString& value) {
    name = attrName;
    text = value;
}

MarkupNode::MarkupNode(const QString& elementName, const QString& elementText) {
    name = elementName;
    text = elementText;
}

MarkupNode* MarkupNode::AddChild(MarkupNode* parent, const QString& name, const QString& text) {
    // The check comes before the allocation, so a null parent leaks nothing.
    if (parent == nullptr) return nullptr;
    auto* child = new MarkupNode(name, text);
    AppendChild(child, parent);
    return child;
}

void MarkupNode::AppendChild(MarkupNode* child, MarkupNode* parent) {
    if (child == nullptr || parent == nullptr) return;
    // An element already in a tree, or one that would become its own ancestor, is not linked: either
    // would break the lists.
    if (child->parent_ != nullptr || child->prev_ != nullptr || child->next_ != nullptr) return;
    // Walks from `parent` up to its root; meeting `child` means `parent` lies in child's subtree.
    // For example, appending A under its grandchild C visits C, then B, then A, and stops.
    for (const MarkupNode* up = parent; up != nullptr; up = up->parent_) {
        if (up == child) return;
    }
    child->parent_ = parent;
    // The new child becomes the tail; when the list is empty (lastChild_ null), it also becomes
    // the head.
    child->prev_ = parent->lastChild_;
    if (parent->lastChild_ != nullptr) {
        parent->lastChild_->next_ = child;
    } else {
        parent->firstChild_ = child;
    }
    parent->lastChild_ = child;
}

void MarkupNode::AppendAttr(MarkupAttr* attr, MarkupNode* element) {
    if (attr == nullptr || element == nullptr) return;
    if (attr->prev_ != nullptr || attr->next_ != nullptr || element->firstAttr_ == attr) return;
    attr->prev_ = element->lastAttr_;
    if (element->lastAttr_ != nullptr) {
        element->lastAttr_->next_ = attr;
    } else {
        element->firstAttr_ = attr;
    }
    element->lastAttr_ = attr;
}

MarkupAttr* MarkupNode::AddVersionAttr(MarkupNode* element) {
    if (element == nullptr) return nullptr;
    auto* attr = new MarkupAttr(QStringLiteral("visua"), QStringLiteral("1.0.8"));
    AppendAttr(attr, element);
    return attr;
}

void MarkupNode::FreeTree(MarkupNode* node) {
    // Without recursion, so that no depth of tree can exhaust the stack.
    std::vector<MarkupNode*> pending;
    if (node != nullptr) pending.push_back(node);
    while (!pending.empty()) {
        // Each popped element has its attributes freed, then its children queued, and only then is
        // it freed. Each child's next_ is read while that child is still alive, since children are
        // freed on later passes.
        MarkupNode* n = pending.back();
        pending.pop_back();
        for (MarkupAttr* a = n->firstAttr_; a != nullptr;) {
            MarkupAttr* next = a->next_;
            Free(a);
            a = next;
        }
        for (MarkupNode* c = n->firstChild_; c != nullptr; c = c->next_) pending.push_back(c);
        Free(n);
    }
}

void MarkupNode::DeleteTree(MarkupNode*& node) {
    FreeTree(node);
    // Nulls the caller's pointer, so a second DeleteTree on it does nothing.
    node = nullptr;
}

void MarkupNode::Free(MarkupNode* node) { delete node; }

void MarkupNode::Free(MarkupAttr* attr) { delete attr; }

namespace {

void AppendMarkup(const MarkupNode* node, QString& out) {
    if (node->kind == MarkupItem::kText) {
        out += node->text;
        return;
    }
    // An empty name drops both tags: name "" with text "x" and child <b>y</b> gives "x<b>y</b>".
    const bool tagged = !node->name.isEmpty();
    if (tagged) {
        out += u'<';
        out += node->name;
        for (const MarkupAttr* a = node->FirstAttr(); a != nullptr; a = a->Next()) {
            out += u' ';
            out += a->name;
            out += u"=\"";
            out += a->text;
            out += u'"';
        }
        out += u'>';
    }
    // Text goes before all children: element p with text "a" and child i with text "b" yields
    // "<p>a<i>b</i></p>".
    out += node->text;
    for (const MarkupNode* c = node->FirstChild(); c != nullptr; c = c->Next()) AppendMarkup(c, out);
    if (tagged) {
        out += u"</";
        out += node->name;
        out += u'>';
    }
}

}  // namespace

QString MarkupToText(const MarkupNode* node) {
    QString out;
    if (node != nullptr) AppendMarkup(node, out);
    return out;
}

void MarkupDocument::SetRoot(MarkupNode* root) {
    // Without this check, setting the current root again would free its tree and keep the freed
    // pointer.
    if (root == root_) return;
    MarkupNode::FreeTree(root_);
    root_ = root;
}

QString WriteMarkupFile(const MarkupDocument& document, const QString& path, const QString& openedTimetable) {
    OutputFile output(path, OutputKind::kWebPage, openedTimetable);
    // A non-empty error means OutputFile refused the target or could not open it; the text is then
    // never built.
    if (!output.Error().isEmpty()) return output.Error();
    const QString text = document.ToText();
    QByteArray bytes;
    // Two mark bytes plus two bytes per UTF-16 unit.
    bytes.reserve(2 + 2 * text.size());
    bytes.append('\xFF');
    bytes.append('\xFE');
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        // Low byte first: 'A' (0x0041) gives 41 00. A surrogate pair goes out as its two units in
        // turn.
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    }
    return output.CommitBytes(bytes);
}

}  // namespace quorvan
